/*
 * Asks for a race name in a modal dialog and provides the helpers that lay out such name dialogs.
 * CRaceStartDlg creates its widgets, taking the edit from createNameEdit, and hands them to
 * arrange, which places them and connects the buttons. getRaceName then runs the dialog and passes
 * the text back.
 */
#include "app/CRaceNameDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace RaceNameDialogLayout {

QLineEdit* createNameEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(120);
    edit->setMaximumWidth(256);
    return edit;
}

void arrange(QDialog* dialog, const QString& intro, QGridLayout* grid, QPushButton* confirm,
             QPushButton* cancel)
{
    auto* layout = new QVBoxLayout(dialog);
    auto* introLabel = new QLabel(intro, dialog);
    layout->addWidget(introLabel);
    // The grid arrives without a parent; adding it here gives it to the dialog's layout.
    layout->addLayout(grid);
    layout->addSpacing(20);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    QObject::connect(confirm, &QPushButton::clicked, dialog, &QDialog::accept);
    // Closing a visible QDialog rejects it, so exec() returns Rejected, just as for Escape.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::close);
}

} // namespace RaceNameDialogLayout

CRaceStartDlg::CRaceStartDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Wettkampf Rennen"));
    m_startButton = new QPushButton(tr("Rennen &Starten"), this);
    m_cancelButton = new QPushButton(tr("&Abbrechen"), this);
    m_nameEdit = RaceNameDialogLayout::createNameEdit(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Name des Rennens: "), this), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    RaceNameDialogLayout::arrange(this,
                                  tr("Bitte geben Sie einen Namen für das Rennen ein. Das\nRennen "
                                     "wird unter diesem Namen abgespeichert."),
                                  grid, m_startButton, m_cancelButton);
}

int CRaceStartDlg::getRaceName(QString& name)
{
    const int result = exec();
    // The edit outlives exec(), since closing only hides the dialog, so its text can still be
    // read.
    if (result == QDialog::Accepted)
        name = m_nameEdit->text();
    return result;
}
