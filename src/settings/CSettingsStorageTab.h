#pragma once

#include <QWidget>

class CSettingsData;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "Speichern" tab: where a race's CSV file goes and the time format in it.
class CSettingsStorageTab : public QWidget
{
    Q_OBJECT

public:
    explicit CSettingsStorageTab(QWidget* parent = nullptr);

    void fill(const CSettingsData& settings);
    void store(CSettingsData& settings) const;
    // Why the choices cannot be stored, ready to be shown; empty when they can.
    QString problem() const;

public slots:
    void vSelectStorageDefaultPath();
    void vStorageUpdateStates();

private:
    QRadioButton* m_askEveryTime;
    QRadioButton* m_alwaysFolder;
    QLineEdit* m_path;
    QPushButton* m_browse;
    QButtonGroup* m_approach;
    QButtonGroup* m_timeFormat;
};
