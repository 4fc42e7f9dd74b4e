#pragma once

#include "app/CKovexMainDialog.h"
#include "app/CTrackDisplay.h"
#include "model/CRace.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "race/CRaceLogic.h"
#include "race/FakeRacewayIo.h"
#include "race/RaceLogicHarness.h"

#include "RecordingVoice.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"

#include <QApplication>
#include <QObject>
#include <QtTest>

#include <memory>

// A main window over its own settings, race settings and race, as the top-level object makes it.
struct MainWindowFixture
{
    explicit MainWindowFixture(const CSettingsData& initial = CSettingsData())
        : settings(initial), race(new CRace(raceSettings))
    {
        // No effect files: Qt's sample cache can hang when a sound that failed to load (there is
        // no audio service here) is deleted.
        settings.setNewBestLapSound(QString());
        settings.setDriveThroughSound(QString());
        settings.setRedLightSound(QString());
        settings.setGreenLightSound(QString());
        settings.setFuelReserveSound(QString());
        settings.setRaceEndSound(QString());
    }
    ~MainWindowFixture()
    {
        window.reset();
        delete race;
    }

    CKovexMainDialog& create()
    {
        window = std::make_unique<CKovexMainDialog>(&settings, &raceSettings, race);
        return *window;
    }

    // The lane displays in list order, captions left out.
    QList<CTrackDisplay*> lanes() const
    {
        QList<CTrackDisplay*> result;
        for (CTrackDisplay* display : window->trackDisplays())
            if (display->displayMode() == CTrackDisplay::LaneMode)
                result.append(display);
        return result;
    }

    CSettingsData settings;
    CRaceSettings raceSettings;
    CRace* race;
    std::unique_ptr<CKovexMainDialog> window;
};

// A race logic of a window test on the race tests' fake interface, adapted to the current
// raceway; `io`, when given, holds the interface of the latest adaptation.
inline void useFakeInterface(CRaceLogic& logic, FakeRacewayIo** io = nullptr)
{
    logic.setIoStopTimeout(200);
    logic.setIoCreator([io](const CRaceway&) {
        auto fake = std::make_unique<FakeRacewayIo>();
        if (io)
            *io = fake.get();
        return std::unique_ptr<CRacewayIo>(std::move(fake));
    });
    logic.adaptToRaceway();
}

// The connections of the top-level object between a race logic and the main window.
inline void connectWindowAndLogic(CKovexMainDialog* window, CRaceLogic* logic)
{
    using W = CKovexMainDialog;
    using L = CRaceLogic;
    QObject::connect(logic, &L::RaceEventHappened, window, &W::HandleEventRace);
    QObject::connect(logic, &L::RaceStarted, window, &W::vSetUiRaceStarted);
    QObject::connect(logic, &L::RecordedRaceStarted, window, &W::vSetUiRecordedRaceStarted);
    QObject::connect(logic, &L::RaceStopped, window, &W::vSetUiRaceStopped);
    QObject::connect(logic, &L::RaceCancelled, window, &W::vSetUiRaceStopped);
    QObject::connect(logic, &L::RacePaused, window, &W::vSetUiRacePaused);
    QObject::connect(logic, &L::RaceResumed, window, &W::vSetUiRaceResumed);
    QObject::connect(logic, &L::UpdateLights, window, &W::updateLightsDisplay);
    QObject::connect(logic, &L::UpdateRaceTime, window, &W::setRaceTime);
    QObject::connect(logic, &L::raceInfoText, window, &W::setAdditionalInfo);
    QObject::connect(logic, &L::trackPowerStateChanged, window, &W::trackPowerNotification);
    QObject::connect(logic, &L::tournamentRaceStarted, window, &W::setUiTournamentRaceStarted);
    QObject::connect(logic, &L::emitRaceManagementEvent, window, &W::HandleRaceManagementEvent);
    QObject::connect(logic, &L::storeFinished, window, &W::raceStoreFinished);
    QObject::connect(window, &W::raceStartRecordedRace, logic, &L::vStartRecordedRace);
    QObject::connect(window, &W::raceStartQuickRace, logic, &L::vStartQuickRace);
    QObject::connect(window, &W::raceStop, logic, &L::vStop);
    QObject::connect(window, &W::racePause, logic, &L::vPause);
    QObject::connect(window, &W::raceResume, logic, &L::resumeTriggered);
    QObject::connect(window, &W::raceStoreToCsv, logic, &L::saveToCsv);
    QObject::connect(window, qOverload<bool>(&W::raceTrackPowerSwitch), logic, &L::allTracksPower);
    QObject::connect(window, &W::raceTrackPowerToggle, logic, &L::trackPowerToggle);
    QObject::connect(window, &W::racewayChanged, logic, &L::adaptToRaceway);
    QObject::connect(window, &W::emitRaceManagementCommand, logic, &L::handleRaceManagementCommand);
}

// The common frame of the main window's test executables: lanes with recorded voices, no stored
// drivers or cars at the start of a test, and no window left over after it.
class MainWindowTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase()
    {
        qRegisterMetaType<CRace*>();
        // The lanes' voices would each start the desktop's speech service.
        RecordingVoice::install(m_voiceLog);
    }
    void cleanupTestCase() { RecordingVoice::uninstall(); }
    void init()
    {
        CDriverList().deleteAll();
        CCarList().deleteAll();
    }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

protected:
    // The current raceway with this many lanes; it counts a lap of any length.
    static CRaceway installRaceway(int lanes, bool power = false)
    {
        RaceLogicHarness::RacewayOptions options;
        options.lanes = lanes;
        options.powerSwitching = power;
        options.minTime = 1;
        return RaceLogicHarness::installRaceway(options);
    }

    QStringList m_voiceLog;
};
