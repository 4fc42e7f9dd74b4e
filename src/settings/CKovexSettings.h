#pragma once

#include <QDialog>

class CRacewayList;
class CRacewayTab;
class CRacewayWizard;
class CSettingsCarTab;
class CSettingsData;
class CSettingsDisplayTab;
class CSettingsDriverTab;
class CSettingsNetworkTab;
class CSettingsQrCodeTab;
class CSettingsSoundTab;
class CSettingsStorageTab;
class QPushButton;
class QTabWidget;

// The application settings dialog. It edits the shared settings record, which it saves on OK
// only; the raceway, car and driver tabs change the database at once.
class CKovexSettings : public QDialog
{
    Q_OBJECT

public:
    // `settings` is not owned and outlives the dialog.
    explicit CKovexSettings(CSettingsData* settings, QWidget* parent = nullptr);
    ~CKovexSettings() override;

    // Reloads the record from the settings store, fills every tab and runs the dialog; 1 after
    // OK (the settings are saved), 0 otherwise. After a save that failed, the record in memory
    // is what holds until a save succeeds, so it is shown instead of the store.
    int execDialog();

    CRacewayTab* racewayTab() const { return m_racewayTab; }
    QTabWidget* tabs() const { return m_tabs; }
    CSettingsCarTab* carTab() const { return m_carTab; }
    CSettingsDriverTab* driverTab() const { return m_driverTab; }
    CSettingsDisplayTab* displayTab() const { return m_displayTab; }
    CSettingsSoundTab* soundTab() const { return m_soundTab; }
    CSettingsStorageTab* storageTab() const { return m_storageTab; }
    CSettingsNetworkTab* networkTab() const { return m_networkTab; }
    CSettingsQrCodeTab* qrCodeTab() const { return m_qrCodeTab; }

public slots:
    // Writes the tabs into the record, saves it and accepts the dialog; a choice that cannot be
    // stored is shown instead, and the dialog stays open.
    void storeSettings();

signals:
    // A raceway was edited, deleted or made the current one: the current raceway may differ.
    void raceTrackChanged();

private:
    void fill();

    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    CSettingsData* m_settings;
    // The last OK could not write the store: the store holds older settings than the record.
    bool m_unsaved = false;
    QTabWidget* m_tabs;
    CRacewayList* m_raceways;
    CRacewayWizard* m_wizard;
    CRacewayTab* m_racewayTab;
    CSettingsCarTab* m_carTab;
    CSettingsDriverTab* m_driverTab;
    CSettingsDisplayTab* m_displayTab;
    CSettingsSoundTab* m_soundTab;
    CSettingsStorageTab* m_storageTab;
    CSettingsNetworkTab* m_networkTab;
    CSettingsQrCodeTab* m_qrCodeTab;
};
