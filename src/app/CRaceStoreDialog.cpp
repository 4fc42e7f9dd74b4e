/*
 * Collects a race name and two storage choices in a modal dialog laid out by RaceNameDialogLayout.
 * The getters read the widgets directly, so the caller runs execDialog first and queries the
 * dialog object while it still exists.
 */
#include "app/CRaceStoreDialog.h"

#include "app/CRaceNameDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CRaceStoreDlg::CRaceStoreDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Rennen speichern"));
    m_storeButton = new QPushButton(tr("Rennen &speichern"), this);
    m_cancelButton = new QPushButton(tr("&Abbrechen"), this);
    m_nameEdit = RaceNameDialogLayout::createNameEdit(this);
    m_csvCheckBox = new QCheckBox(tr("Als CSV Datei Speichern"), this);
    m_databaseCheckBox = new QCheckBox(tr("In Datenbank Speichern"), this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Name des Rennens: "), this), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(m_csvCheckBox, 1, 1);
    grid->addWidget(m_databaseCheckBox, 2, 1);
    RaceNameDialogLayout::arrange(this,
                                  tr("Bitte geben Sie einen Namen für das Rennen ein. Das\nRennen "
                                     "wird unter diesem Namen abgespeichert."),
                                  grid, m_storeButton, m_cancelButton);
}

// Returns the QDialog result. The getters also answer after a cancel, so the caller has to check
// this value first.
int CRaceStoreDlg::execDialog()
{
    return exec();
}

bool CRaceStoreDlg::storeAsCsv() const
{
    return m_csvCheckBox->isChecked();
}

bool CRaceStoreDlg::storeInDatabase() const
{
    return m_databaseCheckBox->isChecked();
}

QString CRaceStoreDlg::raceName() const
{
    // Only a text without characters is replaced; one made of blanks is returned as typed.
    const QString name = m_nameEdit->text();
    return name.isEmpty() ? tr("Default") : name;
}
