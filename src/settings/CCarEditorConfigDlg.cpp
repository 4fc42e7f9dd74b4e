/*
 * Builds one row per free field, a check box beside a title edit, and copies a CCarEditorConfig
 * record into the rows and back. editConfig fills the rows, runs the dialog modally and stores the
 * rows in the record once the dialog is accepted. updateFreeFields ties each title edit to its
 * check box and reads all the rows at once.
 */
#include "settings/CCarEditorConfigDlg.h"

#include "settings/EditorDialogLayout.h"

#include "model/CCarEditorConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CCarEditorConfigDlg::CCarEditorConfigDlg(QWidget* parent)
    : QDialog(parent), m_okButton(new QPushButton(tr("&Ok"), this)),
      m_cancelButton(new QPushButton(tr("&Abbrechen"), this))
{
    setWindowTitle(tr("Konfiguration des Fahrzeug Editor"));

    auto* grid = new QGridLayout;
    for (int i = 0; i < CCarEditorConfig::numberOfFreeFields; ++i) {
        m_showBoxes[i] = new QCheckBox(this);
        m_titleEdits[i] = new QLineEdit(this);
        // The operator counts the fields from 1.
        m_titleEdits[i]->setPlaceholderText(tr("Freifeld %1").arg(i + 1));
        grid->addWidget(m_showBoxes[i], i, 0);
        grid->addWidget(m_titleEdits[i], i, 1, 1, 2);
        connect(m_showBoxes[i], &QCheckBox::stateChanged, this,
                &CCarEditorConfigDlg::updateFreeFields);
    }

    layOutEditorDialog(this, grid, m_okButton, m_cancelButton);
}

int CCarEditorConfigDlg::editConfig(CCarEditorConfig* config)
{
    if (!config)
        return 0;
    for (int i = 0; i < CCarEditorConfig::numberOfFreeFields; ++i) {
        m_showBoxes[i]->setChecked(config->showFreeField(i));
        m_titleEdits[i]->setText(config->titleFreeField(i));
    }
    // setChecked emits stateChanged only when the state really changes. On a first run with all
    // fields off no box changes, so without this call the title edits would stay enabled.
    updateFreeFields();

    const int result = exec();
    if (result != QDialog::Accepted)
        return result;
    // Switched-off rows keep their titles, so switching them on again later shows them.
    for (int i = 0; i < CCarEditorConfig::numberOfFreeFields; ++i) {
        config->setShowFreeField(i, m_showBoxes[i]->isChecked());
        config->setTitleFreeField(i, m_titleEdits[i]->text());
    }
    return result;
}

void CCarEditorConfigDlg::updateFreeFields()
{
    for (int i = 0; i < CCarEditorConfig::numberOfFreeFields; ++i)
        m_titleEdits[i]->setEnabled(m_showBoxes[i]->isChecked());
}
