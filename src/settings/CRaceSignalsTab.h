#pragma once

#include <QWidget>

class CRaceSettings;
class CRaceway;
class QCheckBox;
class QGroupBox;

// Tab "Signalsteuerung" of the race settings dialog: start lights, race-end signal and track
// power when a race ends or is paused by the chaos button.
class CRaceSignalsTab : public QWidget
{
    Q_OBJECT

public:
    explicit CRaceSignalsTab(QWidget* parent = nullptr);

    void fill(const CRaceSettings& settings);
    void copyBack(CRaceSettings& settings) const;
    // Judged on the raceway of the record being edited, never on one loaded from elsewhere.
    void enableForRaceway(const CRaceway& raceway);

private:
    QCheckBox* m_redLights;
    QCheckBox* m_raceEndOnChaos;
    QCheckBox* m_restartWithStartCondition;
    QGroupBox* m_trackPowerGroup;
    QCheckBox* m_leavePowerOn;
};
