#pragma once

#include <QDialog>

class CRaceDataCaptureTab;
class CRaceFuelTab;
class CRaceSettings;
class CRaceSignalsTab;
class CRaceStartEndTab;
class CRaceTrainingTab;
class QCheckBox;
class QPushButton;
class QTabWidget;

// Edits a race-settings record in place: the caller's record changes only on "&Ok". Drivers,
// cars, raceway and the Control Unit key flag are never touched; the raceway only decides which
// choices its hardware allows.
class CKovexRaceSettings : public QDialog
{
    Q_OBJECT

public:
    // The caller keeps the record alive for the dialog's whole life.
    CKovexRaceSettings(CRaceSettings* settings, QWidget* parent = nullptr);

    // Shows the edited record again, then runs the dialog.
    int execDialog();

    CRaceSettings raceSettings() const;
    void setRaceSettings(CRaceSettings* settings);

    void copyRaceSettingsToUi(const CRaceSettings& settings);
    void copyUiToRaceSettings(CRaceSettings& settings) const;

public slots:
    void storeSettings();
    void setDefaultSettings();
    void exportSettings();
    void importSettings();

private:
    CRaceSettings* m_settings;
    QTabWidget* m_tabs;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QPushButton* m_defaultsButton;
    QPushButton* m_exportButton;
    QPushButton* m_importButton;
    QCheckBox* m_storeAsDefaults;
    CRaceStartEndTab* m_startEndTab;
    CRaceTrainingTab* m_trainingTab;
    CRaceFuelTab* m_fuelTab;
    CRaceSignalsTab* m_signalsTab;
    CRaceDataCaptureTab* m_dataCaptureTab;
};
