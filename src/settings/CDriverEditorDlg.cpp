/*
 * Lets the operator type a driver's name, for a new driver or an existing one. newDriver and
 * editDriver prepare the one name edit and pass the driver on to run, which shows the dialog
 * modally and sets the name once it is accepted.
 */
#include "settings/CDriverEditorDlg.h"

#include "settings/EditorDialogLayout.h"
#include "settings/WholeText.h"

#include "model/CDriver.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int nameLength = 120;
}

CDriverEditorDlg::CDriverEditorDlg(QWidget* parent)
    : QDialog(parent), m_okButton(new QPushButton(tr("&Ok"), this)),
      m_cancelButton(new QPushButton(tr("&Abbrechen"), this)), m_nameEdit(new QLineEdit(this))
{
    setWindowTitle(tr("Fahrer Editor"));
    m_nameEdit->setMaxLength(nameLength);
    m_nameEdit->setMaximumWidth(256);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Fahrer Name: "), this), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);

    layOutEditorDialog(this, grid, m_okButton, m_cancelButton);
}

int CDriverEditorDlg::newDriver(CDriver* driver)
{
    // The same edit serves both entry points, so its limit and text are set anew here instead of
    // relying on the previous run.
    m_nameEdit->setMaxLength(nameLength);
    m_nameEdit->clear();
    if (!driver)
        return 0;
    return run(driver);
}

int CDriverEditorDlg::editDriver(CDriver* driver)
{
    if (!driver)
        return 0;
    showWholeText(m_nameEdit, driver->name(), nameLength);
    return run(driver);
}

int CDriverEditorDlg::run(CDriver* driver)
{
    // Both callers have already turned a null driver away; run uses the pointer unchecked.
    m_nameEdit->setFocus();
    const int result = exec();
    if (result == QDialog::Accepted)
        driver->setName(m_nameEdit->text());
    return result;
}

void CDriverEditorDlg::storeDriver()
{
    emit accepted();
}
