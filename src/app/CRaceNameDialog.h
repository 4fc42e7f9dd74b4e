#pragma once

#include <QDialog>

class QGridLayout;
class QLineEdit;
class QPushButton;

// Asks for the name under which a recorded race is stored when it is finished.
class CRaceStartDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CRaceStartDlg(QWidget* parent = nullptr);

    // Runs modally; only when accepted is name set to the text typed (also an empty one).
    int getRaceName(QString& name);

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    QPushButton* m_startButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLineEdit* m_nameEdit = nullptr;
};

namespace RaceNameDialogLayout {
// The name edit both dialogs share: 120 characters, at most 256 pixels wide.
QLineEdit* createNameEdit(QWidget* parent);
// Intro text, the grid, 20 pixels of space and the centred button row, on the dialog.
void arrange(QDialog* dialog, const QString& intro, QGridLayout* grid, QPushButton* confirm,
             QPushButton* cancel);
} // namespace RaceNameDialogLayout
