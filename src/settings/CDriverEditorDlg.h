#pragma once

#include <QDialog>

class CDriver;
class QLineEdit;
class QPushButton;

// Types the name of a new driver or changes an existing driver's name. The caller stores it.
class CDriverEditorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDriverEditorDlg(QWidget* parent = nullptr);

    // Both set the driver's name only when the dialog is accepted; 0 for a null driver, else
    // the dialog's result.
    int newDriver(CDriver* driver);
    int editDriver(CDriver* driver);

public slots:
    // Reports acceptance without closing; kept for callers that want to store early.
    void storeDriver();

private:
    int run(CDriver* driver);

    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QLineEdit* m_nameEdit;
};
