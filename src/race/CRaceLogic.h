#pragma once

#include "io/CRacewayIo.h"
#include "model/CRaceEvent.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "race/CRaceManagementCommand.h"
#include "race/CRaceManagementProgress.h"
#include "race/CRaceMemberLogicList.h"
#include "race/CRaceOutputControl.h"

#include <QBitArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class CCar;
class CCarreraCuIo;
class CCarList;
class CEndCondition;
class CFuelSettings;
class CFastestLapList;
class CRace;
class CRaceList;
class CRaceMemberLogic;
class CRaceSettings;
class CRaceStart;
class CRaceway;
class CRacewayIo;
class CRacewayList;
class CWinningCondition;
class QTimer;

// Runs a race: owns the lane logics, the raceway's hardware interface, the race clock and the
// start procedure, end and winning condition of the running phase, and drives them through the
// phase state machine over an optional training, an optional qualifying and the race. It needs
// no window: it is driven by its slots, its timers and the sensor events posted to it.
class CRaceLogic : public QObject
{
    Q_OBJECT

public:
    // Phase states.
    enum State
    {
        Idle = 0,
        TrainingPrepared = 1,
        TrainingRunning = 2,
        TrainingFinished = 3,
        QualifyingPrepared = 4,
        QualifyingRunning = 5,
        QualifyingFinished = 6,
        RacePrepared = 7,
        RaceRunning = 8,
        RaceFinished = 9,
    };

    // Events of the phase state machine.
    enum StateEvent
    {
        EventStart = 0,
        EventStop = 1,
        EventNext = 2,
        EventRepeat = 3,
        EventNone = 4
    };

    // Builds the hardware interface for a raceway; the caller owns the result.
    using IoCreator = std::function<std::unique_ptr<CRacewayIo>(const CRaceway&)>;

    static constexpr int defaultIoStopTimeoutMs = 3000;

    CRaceLogic(CSettingsData* settings, CRace* race, QObject* parent = nullptr);
    ~CRaceLogic() override;

    // Replaces the raceway's own interface factory, e.g. with a fake in tests.
    void setIoCreator(IoCreator creator);
    // How long finishing a race waits for the interface to report that it has stopped.
    void setIoStopTimeout(int milliseconds);
    CRacewayIo* io() const { return m_io.get(); }
    // The start procedure of the current phase; null before the first preparation.
    CRaceStart* raceStart() const { return m_raceStart.get(); }

    CRaceSettings raceSettings() const;
    int numberOfRaceMembers() const;
    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }
    int phaseState() const { return m_state; }
    // A training, qualifying or race is over and waits for the operator or for its finish.
    bool phaseHasEnded() const
    {
        return m_state == TrainingFinished || m_state == QualifyingFinished ||
               m_state == RaceFinished;
    }
    // The race clock of the running phase in ms: the current stretch plus the earlier ones.
    int raceClockMs() const;
    CSettingsData settings() const;
    // Copies only while no race runs.
    void setSettings(const CSettingsData& settings);
    // The lane logic of that index, null when there is none.
    const CRaceMemberLogic* raceMemberLogic(int index) const;
    void setMemberStatusChecked(int status, int member);
    void stopRace();

public slots:
    void vStop();
    void vStartRecordedRace(CRace* race, QString name);
    void vStartQuickRace(CRace* race);
    void startTournamentRace(CRace* theRaceToUse);
    void vPause();
    void resumeTriggered();
    void vResume();
    void vReset();
    // Both stores answer whether they succeeded and report it with storeFinished().
    bool saveToDatabase(QString raceName);
    bool saveToCsv(QString pathAndFilename);
    void allTracksPower(bool powerOn);
    void trackPower(int trackNum, bool powerOn);
    void trackPowerToggle(int trackNum);
    // Refused while a race runs.
    void adaptToRaceway();
    void handleRaceManagementCommand(CRaceManagementCommand command);
    void vStartLightsUpdate(int action);
    void endConditionIsMet();
    void vOneSecondEvent();
    void vUpdateRaceMember(int member, int kind);
    void vHandleRaceStartTrigger();
    void stutterFrequencyTimerTimeout();
    void raceMemberRefuelHappened(int member);
    void vStart();

signals:
    void UpdateLights(int iAction);
    void RaceStarted();
    void RecordedRaceStarted();
    void RaceStopped();
    void RaceCancelled();
    void RacePaused();
    void RaceResumed();
    void UpdateRaceTime(QTime time);
    void RaceEventHappened(CRaceEvent event);
    void raceInfoText(QString text);
    void trackPowerStateChanged(int track, bool on);
    void tournamentRaceStarted();
    void emitRaceManagementEvent(CRaceManagementProgress event);
    void tournamentRaceFinished();
    // Every change of the phase state.
    void phaseStateChanged(int state);
    // Result of storing the race in the database or as CSV, with a text for the operator; also
    // a failure to store the driven distances or fastest laps at the end of a race.
    void storeFinished(bool success, QString message);

protected:
    void customEvent(QEvent* event) override;

private:
    void startWith(CRace* race, bool recorded, bool tournament, void (CRaceLogic::*started)());
    void handleStateEvent(int event);
    void setState(int state);
    void resetRace();
    // The prepared state of the first phase from this one on that the race settings ask for.
    int firstPhaseFrom(int preparedState) const;
    // Prepares the phase of that prepared state and starts it at once.
    void enterPhase(int preparedState);
    void preparePhase(CEndCondition* endCondition, CRaceStart* start,
                      CWinningCondition* winningCondition);
    void startPhase();
    // End of a training or qualifying, and the common start of the race's completion.
    void finishPhase(const QString& infoText);
    // Stops the race clock of an ended phase and writes its exact reading to the race.
    void stopPhaseClock();
    void completeRace();
    void abortRace();
    void cancelRace();
    void cancelToIdle();
    void markFalseStarter();
    void finishRace();
    void emitManagementProgress(int type);

    void clearRaceMembers();
    // One lane logic per lane of the raceway, not yet bound to a member of the race.
    void createRaceMembers(const CRaceway& raceway);
    // Binds lane i to race member i, adding default members the race lacks, and gives the
    // member the lane's track and a full tank.
    void bindRaceMembers();
    void addRaceMember(std::unique_ptr<CRaceMemberLogic> logic);
    static void prepareTank(CCar& car, const CFuelSettings& fuel);
    void adaptToRacewaySettings(const CRaceway& raceway);
    // New lanes and interface for the current raceway of the database.
    void rebuildForRaceway();
    // The interface's lost and restored connection become information texts.
    void watchConnection(CRacewayIo& io);
    static QString connectionText(int ioType, bool restored);
    static QString unavailableText(int ioType, CRacewayIo::Problem problem);
    void showUnavailable(const QString& text);
    void setMemberStatus(int status, int member);
    void setAllMembersStatus(int status);
    void setPaused(bool paused);
    void resumeLanes();
    // The Control Unit, when the race settings ask to press its keys on pause and resume.
    CCarreraCuIo* controlUnitForKeys() const;
    void endPauseForPhaseStart();
    void restoreLanesForPhase();

    void handleSensorEvent(const QBitArray& inputs, int timestamp);
    QBitArray combinedInputs(int source, const QBitArray& inputs);
    // A source's stamp on the clock the interface stamps its events on.
    int stampOnInterfaceClock(int source, int timestamp);
    // Moves the stamps the race holds onto the interface's clock, offset ms ahead of the PC's.
    void carryStampsOver(qint64 offset);
    void handleDriveThrough(const QBitArray& inputs, int timestamp);
    // The race-clock stamp of a lap completed at this sensor time.
    int lapStampAt(int timestamp);
    void applyCrossingMode();
    bool lapLimitReached(int member) const;
    static void finishLane(CRaceMemberLogic& logic);
    // The lap limit of the phase that state belongs to (idle counts as the race), if it has one.
    std::optional<int> phaseLapLimit(int state) const;
    void handleFalseStart(int member);
    void applyFuelLevels(const uchar* values, int scale, int count);
    void applyStatusLights(uchar value);
    void handlePauseButton(int timestamp);
    void initPowerMode();
    void handleEmptyTank(int member);
    void showLights(int action);
    void waitForIoStopped();
    void updateDistanceDriven();
    void updateFastestLaps();
    void reportFastestLapNotStored(size_t lane);
    void onRaceDestroyed();
    void setRace(CRace* race);
    static int kindFromFlags(int flags);
    void cacheSettings();

    // What the sensor path reads of the race settings on every event, taken at each start and
    // phase preparation instead of copying the whole record per event.
    struct CachedSettings
    {
        int fuelFunction = 0;
        int endType = 0;
        bool stopCounting = false;
        int raceLaps = 0;
        int trainingType = 0;
        int trainingLaps = 0;
        int qualifyingType = 0;
        int qualifyingLaps = 0;
        bool lapsCountDown = false;
    };

    CRaceMemberLogicList m_memberLogics;
    // The raceway the lanes and the interface were built for: a running race's own, since no
    // adaptation happens while it runs.
    CRaceway m_raceway;
    CSettingsData* m_settings = nullptr;
    std::unique_ptr<CRacewayIo> m_io;
    IoCreator m_ioCreator;
    int m_ioStopTimeoutMs = defaultIoStopTimeoutMs;
    bool m_running = false;
    QElapsedTimer m_stopWatch;
    QTimer* m_oneSecondTimer = nullptr;
    QTimer* m_stutterTimer = nullptr;
    int m_accumulatedTime = 0;
    // Owned here: not every list takes its parent as a QObject parent.
    std::unique_ptr<CRaceList> m_raceList;
    std::unique_ptr<CRacewayList> m_racewayList;
    std::unique_ptr<CFastestLapList> m_fastestLapList;
    std::unique_ptr<CCarList> m_carList;
    QString m_recordedRaceName;
    // What the information line says of an interface that cannot be used, until it is replaced
    // or its connection comes back; a reset shows it again.
    QString m_unavailableText;
    bool m_recorded = false;
    bool m_tournament = false;
    std::unique_ptr<CRaceStart> m_raceStart;
    std::unique_ptr<CEndCondition> m_endCondition;
    std::unique_ptr<CWinningCondition> m_winningCondition;
    bool m_chaosButtonAvailable = false;
    bool m_powerSwitchingAvailable = false;
    bool m_powerOffOnEmptyTank = false;
    bool m_stutterOnEmptyTank = false;
    bool m_stutterPhase = true;
    bool m_paused = false;
    int m_lastChaosPress = 0;
    CRaceOutputControl m_outputControl;
    int m_falseStarter = -1;
    QPointer<CRace> m_race;
    // The race has been started: its members are its result now.
    bool m_raceDriven = false;
    int m_state = Idle;
    CachedSettings m_cached;

    // The start procedure's next go() starts a phase, not a resume.
    bool m_phaseStartPending = false;
    // Counts the starts, so a drive-through notices when its race was replaced under it.
    int m_startCount = 0;
    // Red start lamps lit by the last lights actions, whoever sent them.
    int m_redLampsShown = 0;
    // Counts the rebuilds of the lane logics, so a drive-through notices when they went.
    int m_laneGeneration = 0;
    // A race-clock reading and the sensor stamp of the same event, for stamping laps.
    struct StampAnchor
    {
        int clock = 0;
        int timestamp = 0;
    };
    std::optional<StampAnchor> m_stampAnchor;
    // The latest lap stamp given in the running phase.
    int m_latestLapStamp = 0;
    // The chaos button's state in the previous sensor event: only a new press counts.
    bool m_chaosButtonWasSet = false;
    // The last inputs of every event source (interface, simulator), so that one source's event
    // neither releases nor re-presses what another source holds.
    std::map<int, QBitArray> m_sourceInputs;
    // The interface's clock minus the PC's, taken at the interface's latest sensor event.
    std::optional<qint64> m_interfaceClockOffset;
    int m_interfaceStamp = 0;
};
