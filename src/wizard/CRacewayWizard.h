#pragma once

#include "wizard/ComplexWizard.h"

#include <QList>
#include <QSet>

class CRaceway;
class CRacewayIo;
class CRacewayWizardPage;
class CRwWizardAvailableFeaturesPage;
class CRwWizardChaosButtonPage;
class CRwWizardChaosPhaseOutputPage;
class CRwWizardDebounceTimePage;
class CRwWizardEndSensorPage;
class CRwWizardFinishPage;
class CRwWizardFuelFinishedSensorPage;
class CRwWizardFuelSensorPage;
class CRwWizardIoInterfacePage;
class CRwWizardLightsPage;
class CRwWizardOpenPage;
class CRwWizardPowerOffFeaturePage;
class CRwWizardRaceEndOutputPage;
class CRwWizardSector2SensorPage;
class CRwWizardSector3SensorPage;
class CRwWizardSensorPage;
class CRwWizardSlotPage;
class CRwWizardStartPage;

// Creates or edits one raceway record: name, scale, tracks, hardware interface with its learned
// inputs and output pins, features and minimum lap time. Built once and reused for every run;
// the interface object of a run is released when the run ends.
class CRacewayWizard : public ComplexWizard
{
    Q_OBJECT

public:
    // Where the feature chain continues; each page of the chain goes on from the step after its
    // own.
    enum class FeatureStep
    {
        ChaosButton,
        ChaosPhaseOutput,
        RaceEndOutput,
        PowerOff,
        Lights,
        Tracks
    };
    // The per-track pages, in the order they follow one another.
    enum class SensorStep
    {
        Lap,
        Fuel,
        FuelFinished,
        Sector2,
        Sector3,
        End,
        NextTrack
    };

    explicit CRacewayWizard(QWidget* parent = nullptr);

    // 1 when the operator finished and the record was written, else 0; the record is untouched
    // then.
    int newRaceway(CRaceway* raceway);
    int editRaceway(CRaceway* raceway);
    void resetAllPages();

    bool isEditing() const { return m_editing; }

    CRwWizardStartPage* startPage() const { return m_startPage; }
    CRwWizardOpenPage* openPage() const { return m_openPage; }
    CRwWizardFinishPage* finishPage() const { return m_finishPage; }
    CRwWizardChaosButtonPage* chaosButtonPage() const { return m_chaosButtonPage; }
    CRwWizardChaosPhaseOutputPage* chaosPhaseOutputPage() const { return m_chaosPhaseOutputPage; }
    CRwWizardRaceEndOutputPage* raceEndOutputPage() const { return m_raceEndOutputPage; }
    CRwWizardPowerOffFeaturePage* powerOffPage() const { return m_powerOffPage; }
    CRwWizardIoInterfacePage* interfacePage() const { return m_interfacePage; }
    CRwWizardAvailableFeaturesPage* featuresPage() const { return m_featuresPage; }
    CRwWizardLightsPage* lightsPage() const { return m_lightsPage; }
    CRwWizardDebounceTimePage* debounceTimePage() const { return m_debounceTimePage; }
    CRwWizardSlotPage* slotPage(int track) const { return m_slotPages.value(track); }
    CRwWizardFuelSensorPage* fuelSensorPage(int track) const { return m_fuelPages.value(track); }
    CRwWizardFuelFinishedSensorPage* fuelFinishedSensorPage(int track) const
    {
        return m_fuelFinishedPages.value(track);
    }
    CRwWizardSector2SensorPage* sector2SensorPage(int track) const
    {
        return m_sector2Pages.value(track);
    }
    CRwWizardSector3SensorPage* sector3SensorPage(int track) const
    {
        return m_sector3Pages.value(track);
    }
    CRwWizardEndSensorPage* endSensorPage(int track) const { return m_endPages.value(track); }

    // The first page of the feature chain from step on, given the handle (the minimum-lap-time
    // page when nothing else is due).
    WizardPage* featurePageFrom(FeatureStep step, CRacewayIo** io);
    // The page after the per-track page `after` of track.
    WizardPage* sensorPageAfter(SensorStep after, int track, CRacewayIo** io);

    // Inputs learned by "Ermitteln" or given a pin in this run.
    void markLearned(int input) { m_learnedInputs.insert(input); }
    bool isLearned(int input) const { return m_learnedInputs.contains(input); }
    // "Ermitteln": reads input from the interface into value and marks it learned. When the
    // interface has read nothing, the operator is told so and why, and value is left as it was.
    bool learnInput(CRacewayIo* io, int input, uint* value);
    // Warns before the operator leaves a learning page whose input looks wrong: not learned, the
    // open state, or the same as an input learned on an earlier page. True to go on.
    bool confirmLearnedInput(const CRacewayWizardPage* page);

private:
    void fillPages(const CRaceway& raceway);
    void writeBack(CRaceway& raceway) const;
    int runAndWrite(CRaceway* raceway);
    QStringList inputProblems(const CRacewayWizardPage* page) const;
    QString learnProblem(const CRacewayIo& io) const;

    CRwWizardStartPage* m_startPage;
    CRwWizardOpenPage* m_openPage;
    CRwWizardChaosButtonPage* m_chaosButtonPage;
    CRwWizardChaosPhaseOutputPage* m_chaosPhaseOutputPage;
    CRwWizardRaceEndOutputPage* m_raceEndOutputPage;
    CRwWizardPowerOffFeaturePage* m_powerOffPage;
    CRwWizardIoInterfacePage* m_interfacePage;
    CRwWizardAvailableFeaturesPage* m_featuresPage;
    CRwWizardLightsPage* m_lightsPage;
    CRwWizardFinishPage* m_finishPage;
    QList<CRwWizardSlotPage*> m_slotPages;
    QList<CRwWizardFuelSensorPage*> m_fuelPages;
    QList<CRwWizardFuelFinishedSensorPage*> m_fuelFinishedPages;
    QList<CRwWizardSector2SensorPage*> m_sector2Pages;
    QList<CRwWizardSector3SensorPage*> m_sector3Pages;
    QList<CRwWizardEndSensorPage*> m_endPages;
    CRwWizardDebounceTimePage* m_debounceTimePage;
    bool m_editing = false;
    QSet<int> m_learnedInputs;
};
