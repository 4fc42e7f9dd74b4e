/*
 * Takes one race at a time through optional training, optional qualifying and the race itself. A
 * start goes through startWith(), which rebuilds the lanes and the interface from the raceway,
 * binds the race's members to the lanes and then sends EventStart to the state machine. Each phase
 * gets a new end condition, start and winning condition; its clock runs from the start's go signal
 * until the end condition or the operator moves the state on. Lanes, clock and phase objects are
 * shared by all phases, so preparePhase() resets them before the new state is announced.
 */
#include "race/CRaceLogic.h"

#include "database/CCarList.h"
#include "database/CFastestLapList.h"
#include "database/CRaceList.h"
#include "database/CRacewayList.h"
#include "io/CDriveThroughEvent.h"
#include "io/CRacewayIo.h"
#include "io/CRacewayIoFactory.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "model/CRacePosition.h"
#include "model/CRaceway.h"
#include "race/CEndCondition.h"
#include "race/CRaceMemberLogic.h"
#include "race/CRaceStart.h"
#include "race/CWinningCondition.h"
#include "race/LightsAction.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int maxLanes = 8;
// The settings keep durations as times since midnight: 00:01:30.500 gives 90500. An invalid time
// gives 0.
int msOf(const QTime& duration)
{
    return QTime(0, 0).msecsTo(duration);
}

// Replaced phase objects may still be inside one of their own signals (an end condition that
// reports from lapCompleted), so they are cut loose at once and deleted later.
template <typename T>
void retire(std::unique_ptr<T>& object, QObject* receiver)
{
    if (!object)
        return;
    // Only the connections to the receiver are cut; others that listen to the object still hear it
    // until it is deleted.
    QObject::disconnect(object.get(), nullptr, receiver, nullptr);
    T* old = object.release();
    // If the receiver goes before the event loop gets to the deletion, the parent link still frees
    // the object.
    old->setParent(receiver);
    old->deleteLater();
}

} // namespace

// Builds neither lanes nor an interface; both come with adaptToRaceway() or the first start.
CRaceLogic::CRaceLogic(CSettingsData* settings, CRace* race, QObject* parent)
    : QObject(parent), m_settings(settings)
{
    CRacewayIoFactory::registerWithRaceway();
    setRace(race);

    m_oneSecondTimer = new QTimer(this);
    // The tick only triggers the display. The time itself is read from the stop watch, so a late
    // tick adds no error to it.
    m_oneSecondTimer->setTimerType(Qt::PreciseTimer);
    m_oneSecondTimer->setInterval(1000);
    m_stutterTimer = new QTimer(this);
    m_stutterTimer->setTimerType(Qt::CoarseTimer);

    m_raceList = std::make_unique<CRaceList>(this);
    m_racewayList = std::make_unique<CRacewayList>(this);
    m_fastestLapList = std::make_unique<CFastestLapList>(this);
    m_carList = std::make_unique<CCarList>(this);

    connect(m_oneSecondTimer, &QTimer::timeout, this, &CRaceLogic::vOneSecondEvent);
    connect(m_stutterTimer, &QTimer::timeout, this, &CRaceLogic::stutterFrequencyTimerTimeout);
}

CRaceLogic::~CRaceLogic()
{
    // The interface's threads post to us: they must have ended before we go.
    if (m_io) {
        m_io->stop();
        waitForIoStopped();
        m_io.reset();
    }
    clearRaceMembers();
}

void CRaceLogic::setIoCreator(IoCreator creator)
{
    m_ioCreator = std::move(creator);
}

void CRaceLogic::setIoStopTimeout(int milliseconds)
{
    m_ioStopTimeoutMs = std::max(0, milliseconds);
}

CRaceSettings CRaceLogic::raceSettings() const
{
    return m_race ? m_race->raceSettings() : CRaceSettings();
}

int CRaceLogic::numberOfRaceMembers() const
{
    return static_cast<int>(m_memberLogics.size());
}

// Adds the stretch now on the stop watch to the stretches already stored: 60000 ms stored and 2500
// ms running give 62500. With the watch invalid only the stored part counts, so the clock stands
// still.
int CRaceLogic::raceClockMs() const
{
    return (m_stopWatch.isValid() ? static_cast<int>(m_stopWatch.elapsed()) : 0) +
           m_accumulatedTime;
}

CSettingsData CRaceLogic::settings() const
{
    return m_settings ? *m_settings : CSettingsData();
}

// Writes through to the object given to the constructor. While a race runs, or without such an
// object, the call is dropped without a message.
void CRaceLogic::setSettings(const CSettingsData& settings)
{
    if (!m_running && m_settings)
        *m_settings = settings;
}

// The lane stays owned by this class, and the pointer is good only until the lanes are next
// rebuilt or cleared.
const CRaceMemberLogic* CRaceLogic::raceMemberLogic(int index) const
{
    if (index < 0 || index >= numberOfRaceMembers())
        return nullptr;
    return m_memberLogics[static_cast<size_t>(index)].get();
}

// For indexes from outside: setMemberStatus() uses its index unchecked, so a bad one has to be
// stopped here.
void CRaceLogic::setMemberStatusChecked(int status, int member)
{
    if (member >= 0 && member < numberOfRaceMembers())
        setMemberStatus(status, member);
}

void CRaceLogic::stopRace()
{
    finishRace();
    emit RaceStopped();
}

// ---- start paths --------------------------------------------------------------------------

void CRaceLogic::setRace(CRace* race)
{
    // Setting the same race again changes nothing; above all, m_raceDriven keeps its value and the
    // destroyed signal is not connected twice.
    if (m_race == race)
        return;
    if (m_race)
        disconnect(m_race, &QObject::destroyed, this, nullptr);
    m_race = race;
    // A race just set counts as not driven, so adaptToRaceway() may still give its members new
    // lanes.
    m_raceDriven = false;
    if (race)
        connect(race, &QObject::destroyed, this, &CRaceLogic::onRaceDestroyed);
}

void CRaceLogic::onRaceDestroyed()
{
    // The lane logics point into the race's members: they go with it.
    qDebug() << "CRaceLogic: the race was deleted by its owner; its lanes are dropped";
    const bool wasActive = m_state != Idle;
    // Done before the state change and RaceCancelled, so that receivers find no lane pointing at a
    // deleted member.
    clearRaceMembers();
    if (wasActive) {
        setState(Idle);
        finishRace();
        emit RaceCancelled();
    }
}

void CRaceLogic::vStartQuickRace(CRace* race)
{
    startWith(race, false, false, &CRaceLogic::RaceStarted);
}

void CRaceLogic::vStartRecordedRace(CRace* race, QString name)
{
    // startWith() ignores a null race, so the name of the last recorded race must stay untouched
    // then too.
    if (race)
        m_recordedRaceName = name;
    startWith(race, true, false, &CRaceLogic::RecordedRaceStarted);
}

void CRaceLogic::startTournamentRace(CRace* theRaceToUse)
{
    startWith(theRaceToUse, false, true, &CRaceLogic::tournamentRaceStarted);
}

// The common path of the three kinds of start, which differ in two flags and in the signal passed
// as `started`. That signal goes out after the lanes are bound but before EventStart, so listeners
// learn of the race before its first phase is announced.
void CRaceLogic::startWith(CRace* race, bool recorded, bool tournament,
                           void (CRaceLogic::*started)())
{
    if (!race)
        return;
    m_recorded = recorded;
    m_tournament = tournament;
    setRace(race);
    vStart();
    emit(this->*started)();
    handleStateEvent(EventStart);
}

// Runs at the start and again before each phase, so a setting changed between two phases counts
// from the next one on.
void CRaceLogic::cacheSettings()
{
    const CRaceSettings settings = raceSettings();
    m_cached.fuelFunction = settings.fuelSettings().fuelFunction();
    m_cached.endType = settings.endType();
    m_cached.stopCounting = settings.maxRoundsStopCounting();
    m_cached.raceLaps = settings.numberOfLaps();
    m_cached.trainingType = settings.trainingType();
    m_cached.trainingLaps = settings.trainingNumberOfLaps();
    m_cached.qualifyingType = settings.qualifyingType();
    m_cached.qualifyingLaps = settings.qualifyingNumberOfLaps();
    m_cached.lapsCountDown = settings.lapsCountDown();
}

void CRaceLogic::vStart()
{
    ++m_startCount;
    cacheSettings();
    m_falseStarter = -1;
    // Creates new lanes without members, so binding must follow. The interface is started only
    // after that, so that its events meet bound lanes.
    rebuildForRaceway();
    bindRaceMembers();
    m_raceDriven = true;
    initPowerMode();
    m_running = true;
    setPaused(false);
    if (m_io)
        m_io->start();
    m_outputControl.setRaceEndSignal(false);
}

void CRaceLogic::adaptToRaceway()
{
    // Replacing the interface and the lanes under a running race would lose its laps: the
    // next start adapts anyway.
    if (m_running) {
        qDebug() << "CRaceLogic: not adapting to the raceway while a race runs";
        return;
    }
    rebuildForRaceway();
    // A race that was driven stays as it was (its summary, store and CSV read it): the new lanes
    // take members only when the next race starts.
    if (!m_raceDriven)
        bindRaceMembers();
}

void CRaceLogic::rebuildForRaceway()
{
    // One read of the stored raceway serves the lanes and the interface.
    m_raceway = m_racewayList->currentRaceway();
    clearRaceMembers();
    createRaceMembers(m_raceway);
    adaptToRacewaySettings(m_raceway);
    // Comes last because it needs both the new lanes and the interface just chosen; without an
    // interface the lanes are told that crossings are not reported.
    applyCrossingMode();
}

void CRaceLogic::applyCrossingMode()
{
    const bool crossings = m_io && m_io->reportsCrossings();
    for (auto& logic : m_memberLogics)
        logic->setReportsCrossings(crossings);
}

// Keeps or replaces the interface, then hands it to the output control along with what the raceway
// can switch. Without an interface the race can still be run, and the output control gets null.
void CRaceLogic::adaptToRacewaySettings(const CRaceway& raceway)
{
    if (m_io) {
        m_io->stop();
        // Only an AT2560 with an unchanged configuration is kept. An interface of any other type
        // is made anew each time, even when its settings are the same.
        const bool reusable = m_io->ioType() == CRacewayIo::LtAt2560 &&
                              m_io->getConfiguration() == raceway.ioSettings();
        if (!reusable) {
            // The interface's threads post to this object, so they are waited for before the
            // interface is deleted.
            waitForIoStopped();
            m_io.reset();
            m_unavailableText.clear();
            // A new interface reports its own inputs; what the old one held is gone with it.
            m_sourceInputs.erase(CDriveThroughEvent::interfaceSource);
            // It has a clock of its own too, whose offset its first event tells.
            m_interfaceClockOffset.reset();
        }
    }
    if (!m_io) {
        if (m_ioCreator)
            m_io = m_ioCreator(raceway);
        else
            m_io.reset(raceway.createIo());
        if (!m_io)
            qDebug() << "CRaceLogic: no hardware interface for the raceway" << raceway.name();
    }
    if (m_io) {
        m_io->setReceiver(this);
        watchConnection(*m_io);
    }
    // Must follow every replacement, since the output control was last given the pointer to the
    // old interface.
    m_outputControl.setIo(m_io.get());
    m_outputControl.setLightsAvailable(raceway.externalLightsAvailable());
    m_outputControl.setPowerOffAvailable(raceway.pwrOffFeatureAvailable());
    m_outputControl.setChaosPhaseOutputAvailable(raceway.chaosPhaseOutputAvailable());
    m_outputControl.setRaceEndOutputAvailable(raceway.raceEndOutputAvailable());
    m_chaosButtonAvailable = raceway.chaosButtonAvailable();
    m_powerSwitchingAvailable = raceway.pwrOffFeatureAvailable();
    // Called after the signals are connected and the outputs set up, so that a connection problem
    // reported from here on reaches the user.
    if (m_io)
        m_io->reconnect();
}

// Qt cannot recognise a repeated connection to a lambda, so the old ones are cut first. Otherwise
// a reused interface would send one more copy of each message after every start.
void CRaceLogic::watchConnection(CRacewayIo& io)
{
    // A reused interface is already watched.
    disconnect(&io, &CRacewayIo::connectionLost, this, nullptr);
    disconnect(&io, &CRacewayIo::connectionRestored, this, nullptr);
    disconnect(&io, &CRacewayIo::unavailable, this, nullptr);
    CRacewayIo* watched = &io;
    connect(watched, &CRacewayIo::connectionLost, this,
            [this, watched] { emit raceInfoText(connectionText(watched->ioType(), false)); });
    connect(watched, &CRacewayIo::connectionRestored, this, [this, watched] {
        m_unavailableText.clear();
        emit raceInfoText(connectionText(watched->ioType(), true));
    });
    connect(watched, &CRacewayIo::unavailable, this, [this, watched](CRacewayIo::Problem problem) {
        showUnavailable(unavailableText(watched->ioType(), problem));
    });
}

// The text is also remembered, because resetRace() sends it again: a reset must not hide that the
// interface is still missing. A restored connection or a new interface clears it.
void CRaceLogic::showUnavailable(const QString& text)
{
    m_unavailableText = text;
    emit raceInfoText(text);
}

// A problem without a text of its own for the interface type falls through to that type's general
// one: NotIdentified on an IO-Warrior gives "Kein IO-Warrior gefunden".
QString CRaceLogic::unavailableText(int ioType, CRacewayIo::Problem problem)
{
    using Problem = CRacewayIo::Problem;
    switch (ioType) {
    case CRacewayIo::ParallelPort:
        if (problem == Problem::NoDriver)
            return tr("Treiber der Parallelschnittstelle nicht gefunden");
        if (problem == Problem::NoPermission)
            return tr("Keine Berechtigung für die Parallelschnittstelle");
        return tr("Keine Parallelschnittstelle an der eingestellten Adresse");
    case CRacewayIo::IoWarrior24:
    case CRacewayIo::IoWarrior28:
    case CRacewayIo::IoWarrior40:
    case CRacewayIo::IoWarrior56:
    case CRacewayIo::IoWarrior100:
        if (problem == Problem::NoDriver)
            return tr("IO-Warrior-Bibliothek nicht gefunden");
        return tr("Kein IO-Warrior gefunden");
    case CRacewayIo::CarreraCu:
        if (problem == Problem::NotIdentified)
            return tr("Die Control Unit antwortet nicht");
        return tr("Schnittstelle der Control Unit lässt sich nicht öffnen");
    case CRacewayIo::LtAt2560:
        if (problem == Problem::NotIdentified)
            return tr("Das AT2560 meldet sich nicht");
        return tr("Schnittstelle des AT2560 lässt sich nicht öffnen");
    case CRacewayIo::RaceControl:
        if (problem == Problem::NoDriver)
            return tr("RaceControl-Bibliothek nicht gefunden");
        return tr("Schnittstelle der RaceControl-Boxen lässt sich nicht öffnen");
    default:
        return tr("Schnittstelle nicht verfügbar");
    }
}

QString CRaceLogic::connectionText(int ioType, bool restored)
{
    switch (ioType) {
    case CRacewayIo::CarreraCu:
        return restored ? tr("Verbindung zur Control Unit wiederhergestellt")
                        : tr("Verbindung zur Control Unit verloren");
    case CRacewayIo::LtAt2560:
        return restored ? tr("Verbindung zum AT2560 wiederhergestellt")
                        : tr("Verbindung zum AT2560 verloren");
    case CRacewayIo::RaceControl:
        return restored ? tr("Verbindung zu den RaceControl-Boxen wiederhergestellt")
                        : tr("Verbindung zu den RaceControl-Boxen verloren");
    default:
        return restored ? tr("Verbindung zur Schnittstelle wiederhergestellt")
                        : tr("Verbindung zur Schnittstelle verloren");
    }
}

void CRaceLogic::vReset()
{
    resetRace();
    setState(Idle);
}

// Everything of vReset() but the state, which the phase machine sets itself right after.
void CRaceLogic::resetRace()
{
    if (m_race)
        m_race->vReset();
    for (auto& logic : m_memberLogics) {
        // Standings belong to their phase: nobody holds a place before the next one ranks.
        if (CRaceMember* member = logic->raceMember())
            member->setResult(CRacePosition());
        logic->reset();
    }
    m_lastChaosPress = 0;
    m_falseStarter = -1;
    emit UpdateRaceTime(m_race ? m_race->raceTime() : QTime(0, 0));
    // Replaces the last message, either with the standing interface problem or with an empty text.
    emit raceInfoText(m_unavailableText);
}

// ---- lanes --------------------------------------------------------------------------------

void CRaceLogic::clearRaceMembers()
{
    ++m_laneGeneration;
    for (auto& logic : m_memberLogics)
        disconnect(logic.get(), nullptr, this, nullptr);
    m_memberLogics.clear();
}

// Creates the lanes with their sensors and limits but without members; bindRaceMembers() adds
// those. Without a race there are no lanes at all, since the fuel settings come from it.
void CRaceLogic::createRaceMembers(const CRaceway& raceway)
{
    if (!m_race)
        return;
    const CFuelSettings fuel = m_race->raceSettings().fuelSettings();
    const bool refuelEnabled = fuel.fuelFunction() != 0;
    const int lanes = std::min(raceway.numberOfTracks(), maxLanes);
    if (raceway.numberOfTracks() > maxLanes)
        qDebug() << "CRaceLogic: the raceway" << raceway.name() << "has" << raceway.numberOfTracks()
                 << "lanes; only the first" << maxLanes << "take part";

    for (int i = 0; i < lanes; ++i) {
        auto logic = std::make_unique<CRaceMemberLogic>(raceway.track(i), i);
        const int lapSensor = CRacewayIo::trackSensorIndex(i);
        logic->setTrackSensor(lapSensor);
        // Without separate sensors one sensor serves as both start and end of the lap.
        logic->setEndSensor(raceway.startAndEndSensorSeparate() ? CRacewayIo::endSensorIndex(i)
                                                                : lapSensor);
        logic->setRefuelEnabled(refuelEnabled);
        if (refuelEnabled) {
            logic->setRefuelInterval(msOf(fuel.refuelInterval()));
            logic->setRefuelAmount(fuel.refuelAmount());
            // Setup 1 has a sensor of its own for the pit entry, 2 for the exit, and 4 for both.
            // Setup 3 has one for the entry and takes the lap sensor as the exit. Where a setup
            // names no entry the lap sensor stands in, and where it names no exit pitOut stays 0.
            int pitIn = lapSensor;
            int pitOut = 0;
            switch (raceway.fuelSensorSetup()) {
            case 1:
                pitIn = CRacewayIo::fuelSensorIndex(i);
                break;
            case 2:
                pitOut = CRacewayIo::fuelFinishedSensorIndex(i);
                break;
            case 3:
                pitIn = CRacewayIo::fuelSensorIndex(i);
                pitOut = lapSensor;
                break;
            case 4:
                pitIn = CRacewayIo::fuelSensorIndex(i);
                pitOut = CRacewayIo::fuelFinishedSensorIndex(i);
                break;
            default:
                break;
            }
            logic->setFuelSensor(pitIn);
            logic->setFuelFinishedSensor(pitOut);
            logic->setEmptyFuelReaction(fuel.emptyFuelReaction());
            logic->setEmptyFuelPenalty(msOf(fuel.emptyFuelPenaltyTime()));
        }
        logic->setMinimumLapTime(raceway.minTime());
        const int sectors = raceway.numberOfSectors();
        // Two sectors need one extra sensor and three need two. With any other number, 1 or 4 for
        // example, no sector sensor is set.
        if (sectors == 2 || sectors == 3)
            logic->setSector2Sensor(CRacewayIo::sector2SensorIndex(i));
        if (sectors == 3)
            logic->setSector3Sensor(CRacewayIo::sector3SensorIndex(i));
        addRaceMember(std::move(logic));
    }
}

// Ties lane i to member i of the race and fills that member's tank. Members beyond the last lane
// stay unbound.
void CRaceLogic::bindRaceMembers()
{
    if (!m_race)
        return;
    const CFuelSettings fuel = m_race->raceSettings().fuelSettings();
    for (auto& logic : m_memberLogics) {
        const int i = logic->index();
        // Lanes are visited in rising order, so one added member per lane is enough: two members
        // on four lanes get a third at index 2 and a fourth at index 3.
        if (m_race->numberOfRaceMembers() <= i)
            m_race->addRaceMember(CDriver(), CCar());
        CRaceMember* member = m_race->raceMemberRef(i);
        logic->setRaceMember(member);
        member->setTrack(logic->track());
        prepareTank(member->carRef(), fuel);
    }
}

void CRaceLogic::addRaceMember(std::unique_ptr<CRaceMemberLogic> logic)
{
    // The signals are connected before the move below, which leaves `logic` empty.
    connect(logic.get(), &CRaceMemberLogic::update, this, &CRaceLogic::vUpdateRaceMember,
            Qt::UniqueConnection);
    connect(logic.get(), &CRaceMemberLogic::refuelEnoughForAtLeastOneLap, this,
            &CRaceLogic::raceMemberRefuelHappened, Qt::UniqueConnection);
    m_memberLogics.push_back(std::move(logic));
}

// Function 0 switches the car's tank off, 1 uses it with the car's own values, and 2 first
// overwrites these with the race's values. Any other number leaves the tank's settings as they
// are.
void CRaceLogic::prepareTank(CCar& car, const CFuelSettings& fuel)
{
    CFuelTank& tank = car.tankRef();
    switch (fuel.fuelFunction()) {
    case 0:
        tank.setEnabled(false);
        break;
    case 1:
        tank.setEnabled(true);
        break;
    case 2:
        tank.setTank(fuel.tankSize(), fuel.reserveLevel());
        tank.setFastLapUsage(fuel.maxFuelUsageAmount(), msOf(fuel.maxFuelUsageTime()));
        tank.setSlowLapUsage(fuel.minFuelUsageAmount(), msOf(fuel.minFuelUsageTime()));
        tank.setEnabled(true);
        break;
    default:
        break;
    }
    // Fills the tank in every case, and only after the switch, so that a size set by function 2 is
    // the one filled up to.
    car.refuel(tank.tankSize());
}

void CRaceLogic::setMemberStatus(int status, int member)
{
    m_memberLogics[static_cast<size_t>(member)]->setStatus(status);
}

void CRaceLogic::setAllMembersStatus(int status)
{
    for (auto& logic : m_memberLogics)
        logic->setStatus(status);
}

// ---- phase state machine ------------------------------------------------------------------

void CRaceLogic::setState(int state)
{
    // Setting the current state again sends no signal, so each phaseStateChanged stands for a real
    // change.
    if (m_state == state)
        return;
    m_state = state;
    emit phaseStateChanged(state);
}

// The one place where events move the phases on; an event that has no meaning in the current state
// is ignored.
void CRaceLogic::handleStateEvent(int event)
{
    // Each phase runs through three consecutive states: prepared, running, finished.
    const int state = m_state;
    // The arithmetic below relies on the order of the state numbers: running is prepared + 1,
    // finished is prepared + 2, and the next phase's prepared state follows directly. The local
    // copy keeps the state in which the event came, since m_state can change during the calls.
    switch (state) {
    case Idle:
        if (event == EventStart)
            enterPhase(firstPhaseFrom(TrainingPrepared));
        return;
    case TrainingPrepared:
    case QualifyingPrepared:
    case RacePrepared:
        if (event == EventNext) {
            startPhase();
            setState(state + 1);
        }
        return;
    case TrainingRunning:
    case QualifyingRunning:
        if (event == EventNext) {
            // Training and qualifying wait for the operator when they are over.
            const bool training = state == TrainingRunning;
            finishPhase(training ? tr("Training wurde beendet") : tr("Qualifying wurde beendet"));
            // A receiver of the phase's end may have deleted the race, which ends it.
            if (m_state != state)
                return;
            setState(state + 1);
            emitManagementProgress(training ? CRaceManagementProgress::TrainingFinished
                                            : CRaceManagementProgress::QualifyingFinished);
        } else if (event == EventStop) {
            cancelToIdle();
        }
        return;
    case RaceRunning:
        if (event != EventNext && event != EventStop)
            return;
        if (event == EventNext)
            completeRace();
        else
            abortRace();
        // As above, a receiver may have deleted the race, and onRaceDestroyed() has then already
        // gone to Idle and announced the end.
        if (m_state != RaceRunning)
            return;
        // Outside a tournament the event is handled a second time in this new state: EventNext
        // ends with RaceStopped, EventStop with RaceCancelled.
        setState(RaceFinished);
        // A tournament heat waits for the operator; any other race moves on with the same event.
        if (m_tournament)
            emitManagementProgress(CRaceManagementProgress::TournamentRaceFinished);
        else
            handleStateEvent(event);
        return;
    case TrainingFinished:
    case QualifyingFinished:
    case RaceFinished:
        if (event == EventNext) {
            if (state == RaceFinished) {
                // Idle is set before the signal, because EventStart is accepted only in Idle and a
                // receiver of RaceStopped may start the next race at once.
                setState(Idle);
                finishRace();
                emit RaceStopped();
            } else {
                // state + 1 is only the earliest candidate: after training it is
                // QualifyingPrepared, but without a qualifying the result is RacePrepared.
                enterPhase(firstPhaseFrom(state + 1));
            }
        } else if (event == EventRepeat) {
            // Back to the prepared state of the same phase, which builds new phase objects and
            // resets laps and clock.
            enterPhase(state - 2);
        } else if (event == EventStop) {
            cancelToIdle();
        }
        return;
    default:
        return;
    }
}

// Returns the first phase, from the given one on, that the settings switch on. Asked from
// TrainingPrepared with training type 0 and no Control Unit it gives RacePrepared, even if a
// qualifying type is set. The race itself cannot be skipped.
int CRaceLogic::firstPhaseFrom(int preparedState) const
{
    const CRaceSettings settings = raceSettings();
    if (preparedState <= TrainingPrepared && settings.trainingType() != 0)
        return TrainingPrepared;
    // Only a Control Unit offers qualifying; elsewhere the operator could not switch it off.
    if (preparedState <= QualifyingPrepared && settings.qualifyingType() != 0 &&
        m_raceway.isCarreraCu())
        return QualifyingPrepared;
    return RacePrepared;
}

// Builds the three objects of the phase from the current settings. The conditions get the address
// of the lane list itself, not of single lanes, so they see whatever lanes it holds when they
// look.
void CRaceLogic::enterPhase(int preparedState)
{
    const CRaceSettings settings = raceSettings();
    switch (preparedState) {
    case TrainingPrepared:
        preparePhase(CEndCondition::createForTraining(settings, &m_memberLogics),
                     CRaceStart::createForTraining(settings),
                     CWinningCondition::createForTraining(settings, &m_memberLogics));
        break;
    case QualifyingPrepared:
        preparePhase(CEndCondition::createForQualifying(settings, &m_memberLogics),
                     CRaceStart::createForQualifying(settings),
                     CWinningCondition::createForQualifying(settings, &m_memberLogics));
        break;
    default:
        preparePhase(CEndCondition::createForRace(settings, &m_memberLogics),
                     CRaceStart::createForRace(settings),
                     CWinningCondition::createForRace(settings, &m_memberLogics));
        break;
    }
    setState(preparedState);
    // The prepared state is announced but not waited in: this event starts the phase at once.
    handleStateEvent(EventNext);
}

void CRaceLogic::cancelToIdle()
{
    // The state changes first, so that a receiver of RaceCancelled already finds Idle and can
    // start another race.
    setState(Idle);
    cancelRace();
}

// Turns the operator's answer into an event. Repeat has an effect only in a finished state, Abort
// only in a running or finished one.
void CRaceLogic::handleRaceManagementCommand(CRaceManagementCommand command)
{
    switch (command.type()) {
    case CRaceManagementCommand::Continue:
        handleStateEvent(EventNext);
        break;
    case CRaceManagementCommand::Repeat:
        handleStateEvent(EventRepeat);
        break;
    case CRaceManagementCommand::Abort:
        handleStateEvent(EventStop);
        break;
    default:
        break;
    }
}

void CRaceLogic::vStop()
{
    handleStateEvent(EventStop);
}

void CRaceLogic::endConditionIsMet()
{
    // A lap limit reports again with each further lap once it is reached. In a finished state such
    // a late report would pass for the operator's EventNext and skip the wait, so it is dropped.
    if (m_state == TrainingRunning || m_state == QualifyingRunning || m_state == RaceRunning)
        handleStateEvent(EventNext);
}

// Takes ownership of the three objects. Laps, clock and lanes are reset first, then the old
// objects are stopped and retired, so that nothing left from the last phase can act on the new
// one.
void CRaceLogic::preparePhase(CEndCondition* endCondition, CRaceStart* start,
                              CWinningCondition* winningCondition)
{
    cacheSettings();
    resetRace();
    restoreLanesForPhase();
    setAllMembersStatus(CRaceMember::StatusWaiting);

    if (m_endCondition)
        m_endCondition->stop();
    retire(m_endCondition, this);
    m_endCondition.reset(endCondition);
    connect(m_endCondition.get(), &CEndCondition::endConditionReached, this,
            &CRaceLogic::endConditionIsMet);

    // An old start may still be counting down, for example when a phase was stopped before its
    // signal.
    if (m_raceStart)
        m_raceStart->vStop();
    retire(m_raceStart, this);
    m_raceStart.reset(start);
    connect(m_raceStart.get(), &CRaceStart::go, this, &CRaceLogic::vHandleRaceStartTrigger);
    connect(m_raceStart.get(), &CRaceStart::UpdateLights, this, &CRaceLogic::vStartLightsUpdate);

    retire(m_winningCondition, this);
    m_winningCondition.reset(winningCondition);
}

// Each phase starts from a clean slate: the clock of the previous phase, a pause taken while
// waiting, empty tanks and lanes switched off must not carry over.
void CRaceLogic::restoreLanesForPhase()
{
    m_phaseStartPending = false;
    m_oneSecondTimer->stop();
    // An invalid watch and zero stored time make raceClockMs() read 0 until the start signal
    // comes.
    m_stopWatch.invalidate();
    m_stampAnchor.reset();
    m_latestLapStamp = 0;
    m_accumulatedTime = 0;
    endPauseForPhaseStart();
    m_stutterTimer->stop();
    m_stutterPhase = true;
    const CFuelSettings fuel = raceSettings().fuelSettings();
    for (size_t i = 0; i < m_memberLogics.size(); ++i) {
        CRaceMemberLogic* logic = m_memberLogics[i].get();
        // A refuelling still under way is ended before the tank is filled for the new phase.
        logic->stopRefuel();
        if (CRaceMember* member = logic->raceMember())
            prepareTank(member->carRef(), fuel);
        // Power is touched only where the raceway can switch it, and only on lanes that are off.
        if (m_powerSwitchingAvailable && !logic->trackPower())
            trackPower(static_cast<int>(i), true);
    }
}

void CRaceLogic::startPhase()
{
    // Set before vStart(), because a flying start gives its signal from within that call. With the
    // flag still false the signal would be taken for a resume or be lost.
    m_phaseStartPending = true;
    if (m_raceStart)
        m_raceStart->vStart();
    // Each phase overwrites the date, so what remains at the end is the start of the last phase.
    if (m_race)
        m_race->setDateTime(QDateTime::currentDateTime());
}

// The go signal has two meanings: the first one of a phase starts it, a later one ends a pause.
// When neither applies it is ignored.
void CRaceLogic::vHandleRaceStartTrigger()
{
    if (m_phaseStartPending) {
        // The start signal of a phase: a pause taken during the countdown ends with it.
        m_phaseStartPending = false;
        endPauseForPhaseStart();
        setAllMembersStatus(CRaceMember::StatusStartGiven);
        // The clock starts here and not in startPhase(), so the countdown does not count as race
        // time.
        m_stopWatch.start();
        m_stampAnchor.reset();
        m_latestLapStamp = 0;
        m_accumulatedTime = 0;
        m_oneSecondTimer->start(1000);
        // Started after the clock has been set going, so that a time limit does not include the
        // countdown.
        if (m_endCondition)
            m_endCondition->start();
        return;
    }
    if (m_paused)
        vResume();
}

void CRaceLogic::vOneSecondEvent()
{
    // A clock of 62500 ms becomes 00:01:02.500.
    const QTime time = QTime(0, 0).addMSecs(raceClockMs());
    if (m_race)
        m_race->setRaceTime(time);
    emit UpdateRaceTime(time);
}

void CRaceLogic::stopPhaseClock()
{
    // The check makes a second call harmless: once the watch is invalid nothing more is added to
    // the stored time.
    if (m_stopWatch.isValid()) {
        m_accumulatedTime += static_cast<int>(m_stopWatch.elapsed());
        m_stopWatch.invalidate();
    }
    m_oneSecondTimer->stop();
    // The race's time is the clock at the end, not its last whole-second tick.
    vOneSecondEvent();
}

void CRaceLogic::finishPhase(const QString& infoText)
{
    // Comes first, so that the race already holds its final time when the receivers of the message
    // are told.
    stopPhaseClock();
    for (auto& logic : m_memberLogics)
        logic->stopRefuel();
    setAllMembersStatus(CRaceMember::StatusFinished);
    emit raceInfoText(infoText);
    // Only ranks the lanes; the result text is sent by completeRace() and so only for the race
    // itself.
    if (m_winningCondition)
        m_winningCondition->determineWinner();
}

void CRaceLogic::completeRace()
{
    finishPhase(tr("Rennen wurde abgeschlossen"));
    if (m_winningCondition)
        emit raceInfoText(m_winningCondition->getResultText());
    emit RaceEventHappened(CRaceEvent(CRaceEvent::TypeRaceFinished));
}

// Ends the race without ranking anyone, unlike completeRace(), but stores the time driven so far
// and sends the same race event.
void CRaceLogic::abortRace()
{
    // The state is RaceRunning from the beginning of the countdown, so an abort can come before
    // the start signal. The start must then be stopped, or it could still set the clock going.
    if (m_raceStart)
        m_raceStart->vStop();
    stopPhaseClock();
    for (auto& logic : m_memberLogics)
        logic->stopRefuel();
    setAllMembersStatus(CRaceMember::StatusFinished);
    emit raceInfoText(tr("Rennen wurde abgebrochen"));
    // Must come after all lanes were set to finished, which would otherwise overwrite the false
    // start.
    markFalseStarter();
    emit RaceEventHappened(CRaceEvent(CRaceEvent::TypeRaceFinished));
}

void CRaceLogic::cancelRace()
{
    setAllMembersStatus(CRaceMember::StatusFinished);
    // abortRace() may have marked the lane already, but the line above has just overwritten it.
    markFalseStarter();
    emit raceInfoText(tr("Rennen wurde beendet"));
    finishRace();
    emit RaceCancelled();
}

void CRaceLogic::markFalseStarter()
{
    // -1 stands for no false start.
    if (m_falseStarter >= 0 && m_falseStarter < numberOfRaceMembers())
        setMemberStatus(CRaceMember::StatusFalseStart, m_falseStarter);
}

void CRaceLogic::emitManagementProgress(int type)
{
    CRaceManagementProgress progress;
    progress.setRace(m_race.data());
    progress.setType(type);
    // The answer comes back through handleRaceManagementCommand() as continue, repeat or abort.
    emit emitRaceManagementEvent(progress);
}
