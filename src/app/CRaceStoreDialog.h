#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Asks for a race's name and whether to store it as a CSV file, in the database, or both.
class CRaceStoreDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CRaceStoreDlg(QWidget* parent = nullptr);

    int execDialog();
    bool storeAsCsv() const;
    bool storeInDatabase() const;
    // The text typed, or "Default" for none.
    QString raceName() const;

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* storeButton() const { return m_storeButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QCheckBox* csvCheckBox() const { return m_csvCheckBox; }
    QCheckBox* databaseCheckBox() const { return m_databaseCheckBox; }

private:
    QPushButton* m_storeButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QCheckBox* m_csvCheckBox = nullptr;
    QCheckBox* m_databaseCheckBox = nullptr;
};
