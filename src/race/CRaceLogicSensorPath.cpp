// The road from a sensor event to the race events of every lane.
#include "race/CRaceLogic.h"

#include "io/CCarreraCuStatusEvent.h"
#include "io/CDriveThroughEvent.h"
#include "io/CRacewayIo.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "model/CStopWatch.h"
#include "race/CEndCondition.h"
#include "race/CRaceMemberLogic.h"
#include "race/CRaceStart.h"
#include "race/CWinningCondition.h"
#include "race/LightsAction.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

constexpr int maxLanes = 8;
constexpr int chaosButtonInput = 9;
constexpr int redLampCount = 5;
constexpr int lapLimitType = 2; // end, training and qualifying type of a lap limit
// How far a sensor stamp may stray from the race clock before it is anchored anew.
constexpr qint64 maxStampDriftMs = 1000;

// Update kinds of a lane's race event.
constexpr int kindUpdate = 0;
constexpr int kindLap = 1;
constexpr int kindBestLap = 2;
constexpr int kindReserve = 3;
constexpr int kindSector1 = 4;
constexpr int kindSector2 = 5;
constexpr int kindEmpty = 6;

} // namespace

void CRaceLogic::customEvent(QEvent* event)
{
    if (event->type() == CDriveThroughEvent::eventType) {
        const auto* driveThrough = static_cast<CDriveThroughEvent*>(event);
        const int source = driveThrough->source;
        const int timeStamp = stampOnInterfaceClock(source, driveThrough->timeStamp);
        if (driveThrough->inputs.size() == CRacewayIo::inputCount) {
            handleSensorEvent(combinedInputs(source, driveThrough->inputs), timeStamp);
        } else {
            // Missing inputs read as inactive, surplus ones are dropped.
            qDebug() << "CRaceLogic: sensor event with" << driveThrough->inputs.size()
                     << "inputs instead of" << CRacewayIo::inputCount;
            QBitArray inputs(CRacewayIo::inputCount);
            const int count = std::min(driveThrough->inputs.size(), inputs.size());
            for (int i = 0; i < count; ++i)
                inputs.setBit(i, driveThrough->inputs.testBit(i));
            handleSensorEvent(combinedInputs(source, inputs), timeStamp);
        }
        return;
    }
    if (event->type() == CCarreraCuStatusEvent::eventType) {
        const auto* status = static_cast<CCarreraCuStatusEvent*>(event);
        // The Control Unit's fuel rules only when the race simulates none of its own.
        if (m_running && m_cached.fuelFunction == 0)
            applyFuelLevels(status->fuel, 15, CCarreraCuStatusEvent::carCount);
        applyStatusLights(status->startLight);
        return;
    }
    QObject::customEvent(event);
}

// The inputs the lanes evaluate for one event of a source. Interfaces that report states and
// the simulator both send the whole state of their own inputs, so the lanes see the union of
// every source's last state and a source clears only its own bits. An interface that reports
// crossings sends momentary bits that must not linger; beside it a state source counts only with
// the inputs that have just become active.
QBitArray CRaceLogic::combinedInputs(int source, const QBitArray& inputs)
{
    QBitArray& last = m_sourceInputs.try_emplace(source, CRacewayIo::inputCount).first->second;
    if (m_io && m_io->reportsCrossings()) {
        if (source == CDriveThroughEvent::interfaceSource)
            return inputs;
        const QBitArray rising = inputs & ~last;
        last = inputs;
        return rising;
    }
    last = inputs;
    if (m_sourceInputs.size() == 1)
        return inputs;
    QBitArray combined(CRacewayIo::inputCount);
    for (const auto& entry : m_sourceInputs)
        combined |= entry.second;
    return combined;
}

// The simulator stamps on the PC's clock, a Control Unit (say) on its own timer, and a lane times
// all its crossings against each other: the simulator's stamps are carried over onto the
// interface's clock as it read at the interface's latest event. Until its first event the clocks'
// offset is unknown and the stamps stay on the PC's clock; that event carries them over.
int CRaceLogic::stampOnInterfaceClock(int source, int timestamp)
{
    if (!m_io || !m_io->stampsOnOwnClock())
        return timestamp;
    if (source == CDriveThroughEvent::interfaceSource) {
        const qint64 offset = qint64(timestamp) - CStopWatch::sharedClockMs();
        if (!m_interfaceClockOffset)
            carryStampsOver(offset);
        m_interfaceClockOffset = offset;
        m_interfaceStamp = timestamp;
        return timestamp;
    }
    if (!m_interfaceClockOffset)
        return timestamp;
    // A click queued before the interface's event is handled after it: never before its stamp.
    const qint64 stamp = std::max<qint64>(timestamp + *m_interfaceClockOffset, m_interfaceStamp);
    return static_cast<int>(std::min<qint64>(stamp, std::numeric_limits<int>::max()));
}

// Every sensor stamp held so far came from the simulator, on the PC's clock.
void CRaceLogic::carryStampsOver(qint64 offset)
{
    for (auto& logic : m_memberLogics)
        logic->carryStampsOver(offset);
    if (m_stampAnchor) {
        const std::optional<int> stamp =
            CRaceMemberLogic::carriedStamp(m_stampAnchor->timestamp, offset);
        if (stamp)
            m_stampAnchor->timestamp = *stamp;
        else
            m_stampAnchor.reset();
    }
    if (m_lastChaosPress != 0)
        m_lastChaosPress = CRaceMemberLogic::carriedStamp(m_lastChaosPress, offset).value_or(0);
}

void CRaceLogic::handleSensorEvent(const QBitArray& inputs, int timestamp)
{
    // The chaos button is tracked also between races, so a button held at the start is no press.
    const bool chaos = inputs.testBit(chaosButtonInput);
    const bool crossings = m_io && m_io->reportsCrossings();
    const bool chaosPressed = chaos && (crossings || !m_chaosButtonWasSet);
    m_chaosButtonWasSet = chaos;
    if (!m_running)
        return;
    if (chaosPressed)
        handlePauseButton(timestamp);
    handleDriveThrough(inputs, timestamp);
}

int CRaceLogic::kindFromFlags(int flags)
{
    if (flags == 0)
        return kindUpdate;
    if (flags & CRaceMemberLogic::LapCompleted) {
        if (flags & CRaceMemberLogic::NewBestLap)
            return kindBestLap;
        if (flags & CRaceMemberLogic::TankOnReserve)
            return kindReserve;
        if (flags & CRaceMemberLogic::TankEmpty)
            return kindEmpty;
        return kindLap;
    }
    if (flags & CRaceMemberLogic::Sector1Ended)
        return kindSector1;
    if (flags & CRaceMemberLogic::Sector2Ended)
        return kindSector2;
    return kindUpdate;
}

void CRaceLogic::handleDriveThrough(const QBitArray& inputs, int timestamp)
{
    // A phase that has ended keeps its result while it waits for the operator; the lanes still
    // follow the sensors, so the next phase sees a car's first crossing as one.
    if (phaseHasEnded()) {
        for (auto& logic : m_memberLogics)
            logic->noteInputs(inputs);
        return;
    }
    const int startCount = m_startCount;
    const int laneGeneration = m_laneGeneration;
    const int state = m_state;
    // A receiver of a lane's signals may stop, replace or delete the race under us.
    const auto lanesGone = [&] {
        return startCount != m_startCount || laneGeneration != m_laneGeneration;
    };
    const auto interrupted = [&] { return lanesGone() || state != m_state; };
    // One stamp for the whole event: every lane's lap of it ranks alike.
    const int lapStamp = lapStampAt(timestamp);
    std::array<int, maxLanes> flags{};

    for (size_t i = 0; i < m_memberLogics.size() && i < flags.size(); ++i) {
        CRaceMemberLogic* logic = m_memberLogics[i].get();
        const int lane = static_cast<int>(i);
        if (lapLimitReached(lane)) {
            logic->noteInputs(inputs);
            finishLane(*logic);
            if (interrupted())
                return;
            continue;
        }
        const int f = logic->evaluateInputs(inputs, timestamp, lapStamp);
        flags[i] = f;
        if (f & CRaceMemberLogic::LapStarted) {
            if (m_raceStart && m_raceStart->isStarted())
                logic->setStatus(CRaceMember::StatusRunning);
            else
                handleFalseStart(lane);
            if (interrupted())
                return;
        }
        if (f & CRaceMemberLogic::LapCompleted) {
            if (lapLimitReached(lane))
                finishLane(*logic);
            else
                handleEmptyTank(lane);
            if (interrupted())
                return;
        }
        logic->handlePitSensors(inputs, timestamp);
    }

    if (m_winningCondition)
        m_winningCondition->updateRanking();
    if (m_endCondition)
        m_endCondition->lapCompleted();
    // A receiver of the race's end may have started the next race or deleted this one.
    if (lanesGone())
        return;

    for (size_t i = 0; i < m_memberLogics.size() && i < flags.size(); ++i) {
        vUpdateRaceMember(static_cast<int>(i), kindFromFlags(flags[i]));
        if (lanesGone())
            return;
    }
}

int CRaceLogic::lapStampAt(int timestamp)
{
    const int clock = raceClockMs();
    // Within one stretch of the race clock laps are stamped by the sensor's own time, so that
    // events queued behind each other still rank in the order the cars crossed. A stamp that
    // goes back or strays from the clock (another device, a restarted one) anchors anew, never
    // before a stamp already given: a later anchor must not put its laps ahead of earlier ones.
    if (m_stampAnchor) {
        const qint64 stamp = qint64(m_stampAnchor->clock) + timestamp - m_stampAnchor->timestamp;
        if (timestamp >= m_stampAnchor->timestamp && std::abs(stamp - clock) <= maxStampDriftMs) {
            m_latestLapStamp = std::max(m_latestLapStamp, static_cast<int>(stamp));
            return static_cast<int>(stamp);
        }
    }
    const int anchor = std::max(clock, m_latestLapStamp);
    m_stampAnchor = StampAnchor{anchor, timestamp};
    m_latestLapStamp = anchor;
    return anchor;
}

// A lane that has reached its phase's lap limit counts no further laps.
void CRaceLogic::finishLane(CRaceMemberLogic& logic)
{
    logic.setStatus(CRaceMember::StatusFinished);
    logic.stopRefuel();
}

std::optional<int> CRaceLogic::phaseLapLimit(int state) const
{
    if (state >= TrainingPrepared && state <= TrainingFinished)
        return m_cached.trainingType == lapLimitType ? std::optional<int>(m_cached.trainingLaps)
                                                     : std::nullopt;
    if (state >= QualifyingPrepared && state <= QualifyingFinished)
        return m_cached.qualifyingType == lapLimitType ? std::optional<int>(m_cached.qualifyingLaps)
                                                       : std::nullopt;
    return m_cached.endType == lapLimitType ? std::optional<int>(m_cached.raceLaps) : std::nullopt;
}

bool CRaceLogic::lapLimitReached(int member) const
{
    const CRaceMember* m = m_memberLogics[static_cast<size_t>(member)]->raceMember();
    if (!m)
        return false;
    // Only a running phase stops counting, and the race only when its settings ask for it.
    if (m_state != TrainingRunning && m_state != QualifyingRunning && m_state != RaceRunning)
        return false;
    if (m_state == RaceRunning && !m_cached.stopCounting)
        return false;
    const std::optional<int> limit = phaseLapLimit(m_state);
    return limit && m->numberOfLaps() >= *limit;
}

void CRaceLogic::handleFalseStart(int member)
{
    if (member >= 0 && member < numberOfRaceMembers() && m_falseStarter < 0)
        m_falseStarter = member;
    if (m_falseStarter >= 0)
        handleStateEvent(EventStop);
}

void CRaceLogic::vUpdateRaceMember(int member, int kind)
{
    if (member < 0 || member >= numberOfRaceMembers())
        return;
    // Not const: the car is read in place instead of copied for every lane and event.
    CRaceMember* m = m_memberLogics[static_cast<size_t>(member)]->raceMember();
    if (!m)
        return;
    CRaceEvent event;
    event.setType(CRaceEvent::TypeMemberUpdate);
    event.setTrack(member);
    int laps = m->numberOfLaps();
    if (m_cached.lapsCountDown) {
        if (const std::optional<int> limit = phaseLapLimit(m_state))
            laps = *limit - laps; // may go below 0
    }
    event.setLaps(laps);
    event.setLapTime(m->lastLapTime());
    event.setBestLapTime(m->bestLapTime());
    event.setStatus(m->status());
    event.setAverageLapTime(m->averageLapTime());
    event.setFuelLevelPercent(m->fuelLevelPercent());
    event.setSpeed(m->lastLapSpeed());
    event.setScale(m->carRef().scale());
    event.setSector1Time(m->sector1Time());
    event.setSector2Time(m->sector2Time());
    event.setSector3Time(m->sector3Time());
    event.setIntermediateTime1(m->intermediateTime1());
    event.setIntermediateTime2(m->intermediateTime2());
    event.setIntermediateTime3(m->intermediateTime3());
    event.setSubType(kind >= kindUpdate && kind <= kindEmpty ? kind : kindUpdate);
    event.setPosition(m->resultPosition());
    event.setRaceActive(m_running);
    emit RaceEventHappened(event);
}

void CRaceLogic::applyFuelLevels(const uchar* values, int scale, int count)
{
    const int lanes = std::min(count, numberOfRaceMembers());
    for (int i = 0; i < lanes; ++i) {
        if (CRaceMember* member = m_memberLogics[static_cast<size_t>(i)]->raceMember())
            member->setFuelLevelPercent(values[i] * 100 / scale);
    }
}

void CRaceLogic::applyStatusLights(uchar value)
{
    if (value == 7) {
        showLights(LightsAction::AllOff);
        return;
    }
    if (value < 2 || value > 6)
        return;
    // The unit repeats a status record whenever another of its fields changes: the value says
    // how many red lamps are lit (2 is the first), so only the difference is switched.
    const int lamps = value - 1;
    if (lamps < m_redLampsShown)
        showLights(LightsAction::AllOff); // a new countdown
    while (m_redLampsShown < lamps)
        showLights(LightsAction::NextRedOn);
}

void CRaceLogic::showLights(int action)
{
    switch (action) {
    case LightsAction::AllOff:
    case LightsAction::GreenOn:
        m_redLampsShown = 0;
        break;
    case LightsAction::NextRedOn:
        m_redLampsShown = std::min(m_redLampsShown + 1, redLampCount);
        break;
    case LightsAction::AllRed:
        m_redLampsShown = redLampCount;
        break;
    default:
        break;
    }
    m_outputControl.updateLights(action);
    emit UpdateLights(action);
}

void CRaceLogic::vStartLightsUpdate(int action)
{
    showLights(action);
}
