#pragma once

#include <QDialog>

#include <array>

class CCarEditorConfig;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Lets the operator switch each of a car's ten free fields on or off and give it a title.
class CCarEditorConfigDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CCarEditorConfigDlg(QWidget* parent = nullptr);

    // Shows the record, runs the dialog and writes the rows back only when it is accepted.
    // 0 for a null record, else the dialog's result. Does not save.
    int editConfig(CCarEditorConfig* config);

public slots:
    // A title can be typed only while its field is switched on.
    void updateFreeFields();

private:
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    std::array<QCheckBox*, 10> m_showBoxes;
    std::array<QLineEdit*, 10> m_titleEdits;
};
