/*
 * Turns the sensor inputs of one lane into laps, sector stamps, fuel use and refuelling.
 * evaluateInputs() finds out which sensors fired, writes their stamps into the member's current
 * lap and returns flags telling the caller what happened; a finished lap goes through
 * completeLap(), which also burns its fuel. An empty tank can leave a penalty or uncounted laps
 * behind, and these last until refuel(), driven by the timer that handlePitSensors() starts and
 * stops, has put in enough. Throughout, a stamp of 0 means that none was taken.
 */
#include "race/CRaceMemberLogic.h"

#include "model/CFuelTank.h"
#include "model/CRaceMember.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <limits>

CRaceMemberLogic::CRaceMemberLogic() : m_refuelTimer(new QTimer(this))
{
    connectRefuelTimer();
}

CRaceMemberLogic::CRaceMemberLogic(const CRacewayTrack& track, int index)
    : m_track(track), m_index(index), m_refuelTimer(new QTimer(this))
{
    connectRefuelTimer();
}

// A QObject cannot be copied, so the base starts fresh and without a parent, and the new timer is
// wired to this object's own refuel().
CRaceMemberLogic::CRaceMemberLogic(const CRaceMemberLogic& other)
    : QObject(), m_refuelTimer(new QTimer(this))
{
    connectRefuelTimer();
    copyFieldsFrom(other);
}

CRaceMemberLogic& CRaceMemberLogic::operator=(const CRaceMemberLogic& other)
{
    if (this != &other) {
        m_refuelTimer->stop();
        copyFieldsFrom(other);
    }
    return *this;
}

CRaceMemberLogic::~CRaceMemberLogic()
{
    // The timer is a child and is deleted only by the QObject base, after this class's members are
    // gone.
    m_refuelTimer->disconnect(this);
}

void CRaceMemberLogic::connectRefuelTimer()
{
    connect(m_refuelTimer, &QTimer::timeout, this, &CRaceMemberLogic::refuel);
}

void CRaceMemberLogic::copyFieldsFrom(const CRaceMemberLogic& other)
{
    // Everything but the timer: a copy's refuel timer is its own and stopped.
    m_track = other.m_track;
    m_lastLapStart = other.m_lastLapStart;
    m_lastLapEnd = other.m_lastLapEnd;
    m_index = other.m_index;
    m_disabled = other.m_disabled;
    m_minimumLapTime = other.m_minimumLapTime;
    m_lapSensor = other.m_lapSensor;
    m_pitInSensor = other.m_pitInSensor;
    m_pitOutSensor = other.m_pitOutSensor;
    m_sector2Sensor = other.m_sector2Sensor;
    m_sector3Sensor = other.m_sector3Sensor;
    m_endSensor = other.m_endSensor;
    m_refuelEnabled = other.m_refuelEnabled;
    m_refuelInterval = other.m_refuelInterval;
    m_refuelAmount = other.m_refuelAmount;
    m_emptyFuelReaction = other.m_emptyFuelReaction;
    m_emptyFuelPenalty = other.m_emptyFuelPenalty;
    m_lapsNotCounted = other.m_lapsNotCounted;
    m_penalty = other.m_penalty;
    m_lapRunning = other.m_lapRunning;
    m_member = other.m_member;
    m_reportsCrossings = other.m_reportsCrossings;
    m_previousInputs = other.m_previousInputs;
}

bool CRaceMemberLogic::isSet(const QBitArray& inputs, int input)
{
    // Input 0 is the port's idle state and stands for "no sensor".
    return input > 0 && input < inputs.size() && inputs.testBit(input);
}

// On an interface that reports states a held sensor fires once: active in three successive events,
// it fires in the first and needs an inactive event before it can fire again. Reported crossings
// are momentary, so there each set bit counts.
bool CRaceMemberLogic::fires(const QBitArray& inputs, int input) const
{
    if (!isSet(inputs, input))
        return false;
    return m_reportsCrossings || !isSet(m_previousInputs, input);
}

int CRaceMemberLogic::evaluateInputs(const QBitArray& inputs, int t, int raceClock)
{
    // All four must be read before m_previousInputs is overwritten, or no input would look newly
    // active.
    const bool lapActive = fires(inputs, m_lapSensor);
    const bool endActive = fires(inputs, m_endSensor);
    const bool sector2Active = fires(inputs, m_sector2Sensor);
    const bool sector3Active = fires(inputs, m_sector3Sensor);
    // Also while disabled: a sensor held through a pause is no crossing after the resume.
    m_previousInputs = inputs;

    if (m_disabled || !m_member)
        return 0;

    CLap& lap = m_member->currentLap();
    if ((lapActive || endActive || sector2Active || sector3Active) && isBeforeLastStamp(t)) {
        // The device's clock went back (a reset mid-race): nothing can be timed against the
        // old stamps, so the lap in progress is dropped and a crossing starts a fresh one.
        qDebug() << "CRaceMemberLogic: lane" << m_index + 1 << "stamp" << t
                 << "lies before the lap in progress; the lap starts afresh";
        // startLap() alone would leave the old end and sector stamps ahead of t, and the next
        // crossing would again seem to lie in the past.
        dropLapInProgress();
        if (!lapActive)
            return 0;
        startLap(t);
        return LapStarted;
    }
    // A lap or end crossing takes precedence; a sector sensor firing in the same event is not
    // timed.
    if (!lapActive && !endActive) {
        if (sector2Active) {
            if (!m_lapRunning)
                return 0;
            lap.setSector1End(t);
            return Sector1Ended;
        }
        if (sector3Active && m_lapRunning) {
            lap.setSector2End(t);
            return Sector2Ended;
        }
        return 0;
    }

    // With no lap open there is nothing to complete: an end sensor is ignored and the lap sensor
    // only opens a lap.
    if (lap.startStamp() == 0) {
        if (!lapActive)
            return 0;
        startLap(t);
        return LapStarted;
    }

    int flags = 0;
    // Guards against a car triggering twice: with a minimum of 3000 and the last end at 10000, an
    // end at 12000 is ignored and one at 13000 counts.
    const bool endAfterMinimum = m_lastLapEnd == 0 || t - m_lastLapEnd >= m_minimumLapTime;
    const bool lapAfterMinimum =
        static_cast<unsigned>(t - lap.startStamp()) >= static_cast<unsigned>(m_minimumLapTime);
    // Must run before startLap(), which overwrites the start stamp this lap is measured from.
    // While laps are not counted this is skipped, yet the start below still restarts the lap, so
    // the driven one vanishes.
    if (endActive && !m_lapsNotCounted && endAfterMinimum && m_lapRunning && lapAfterMinimum)
        flags = completeLap(t, raceClock);

    if (lapActive && (m_lastLapStart == 0 || t - m_lastLapStart >= m_minimumLapTime)) {
        flags |= LapStarted;
        startLap(t);
    }
    return flags;
}

int CRaceMemberLogic::completeLap(int t, int raceClock)
{
    m_lapRunning = false;
    CLap& lap = m_member->currentLap();
    // The penalty moves only the recorded end: 5000 on a crossing at 18000 ends the lap at 23000,
    // while m_lastLapEnd stays 18000 for the next minimum check. A penalty set further down first
    // applies to the following lap.
    lap.setEnd(t + m_penalty);
    m_member->addLap(lap, raceClock);
    m_member->addDistance(m_track.length());

    int best = 0;
    const int newIndex = m_member->numberOfLaps() - 1;
    const int bestIndex = m_member->bestLapIndex();
    // A tie keeps the earlier lap as the best, and a lap compared with itself raises no flag.
    if (bestIndex < m_member->numberOfLaps() &&
        m_member->lap(newIndex).lapTime() < m_member->lap(bestIndex).lapTime()) {
        m_member->setBestLapIndex(newIndex);
        best = NewBestLap;
    }

    int flags = 0;
    switch (m_member->carRef().consumeFuel(m_member->lap(newIndex).lapTime())) {
    case CFuelTank::LevelEmpty:
        flags = best | TankEmpty | LapCompleted;
        // Both are cleared first so that at most one reaction is in force. With refuelling off
        // neither is set, since no pit stop could lift it.
        m_lapsNotCounted = false;
        m_penalty = 0;
        if (m_refuelEnabled) {
            if (m_emptyFuelReaction == LapsNotCounted)
                m_lapsNotCounted = true;
            else if (m_emptyFuelReaction == TimePenalty)
                m_penalty = m_emptyFuelPenalty;
        }
        break;
    case CFuelTank::LevelReserve:
        flags = best | TankOnReserve | LapCompleted;
        break;
    default:
        flags = best | LapCompleted;
        break;
    }
    m_lastLapEnd = t;
    return flags;
}

// Counted laps, fuel and penalty stay. With both stamps at 0 the minimum lap time does not hold
// back the next crossing.
void CRaceMemberLogic::dropLapInProgress()
{
    if (m_member)
        m_member->resetCurrentLap();
    m_lapRunning = false;
    m_lastLapStart = 0;
    m_lastLapEnd = 0;
}

// Yields nothing when the result is not a positive int, as 0 would read as "not taken": 5000 with
// an offset of -6000 has no valid stamp, with 2000 it becomes 7000.
std::optional<int> CRaceMemberLogic::carriedStamp(int stamp, qint64 offset)
{
    const qint64 moved = stamp + offset;
    if (moved <= 0 || moved > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(moved);
}

void CRaceMemberLogic::carryStampsOver(qint64 offset)
{
    // 0 marks a stamp not taken; it stays so.
    bool fits = true;
    const auto carried = [offset, &fits](int stamp) {
        if (stamp == 0)
            return 0;
        const std::optional<int> moved = carriedStamp(stamp, offset);
        fits = fits && moved.has_value();
        return moved.value_or(0);
    };
    // All stamps are converted before any is written, so a failure drops the whole lap instead of
    // leaving stamps of two clocks mixed.
    const int lastLapStart = carried(m_lastLapStart);
    const int lastLapEnd = carried(m_lastLapEnd);
    int start = 0;
    int sector1End = 0;
    int sector2End = 0;
    if (m_member) {
        const CLap& lap = m_member->currentLap();
        start = carried(lap.startStamp());
        sector1End = carried(lap.sector1EndStamp());
        sector2End = carried(lap.sector2EndStamp());
    }
    if (!fits) {
        dropLapInProgress();
        return;
    }
    m_lastLapStart = lastLapStart;
    m_lastLapEnd = lastLapEnd;
    if (!m_member || start == 0)
        return;
    CLap& lap = m_member->currentLap();
    lap.setStart(start);
    if (sector1End != 0)
        lap.setSector1End(sector1End);
    if (sector2End != 0)
        lap.setSector2End(sector2End);
}

// Needs a member. An equal stamp is accepted, so several sensors may fire at the same time.
bool CRaceMemberLogic::isBeforeLastStamp(int t) const
{
    const CLap& lap = m_member->currentLap();
    const int latest = std::max({m_lastLapStart, m_lastLapEnd, lap.startStamp(),
                                 lap.sector1EndStamp(), lap.sector2EndStamp()});
    return t < latest;
}

void CRaceMemberLogic::startLap(int t)
{
    m_member->currentLap().setStart(t);
    m_lapRunning = true;
    m_lastLapStart = t;
}

void CRaceMemberLogic::handlePitSensors(const QBitArray& inputs, int)
{
    if (!m_refuelEnabled || m_disabled)
        return;
    // Pit sensors are states: the car refuels while it stands on them.
    if (isSet(inputs, m_pitInSensor)) {
        // Restarting a running timer at each sensor event would keep putting off its timeout.
        if (!m_refuelTimer->isActive())
            m_refuelTimer->start(m_refuelInterval);
        return;
    }
    if (m_pitOutSensor != 0 && !isSet(inputs, m_pitOutSensor))
        return; // between pit-in and pit-out: keep refuelling
    // Reached when pit-out is active or, without a pit-out sensor, as soon as pit-in is left.
    m_refuelTimer->stop();
}

void CRaceMemberLogic::refuel()
{
    // A pause leaves the timer running but its ticks add nothing, so refuelling carries on after
    // the resume.
    if (m_disabled || !m_member)
        return;
    CCar& car = m_member->carRef();
    car.refuel(m_refuelAmount);
    // Some fuel is not enough to lift the reaction: with a fast lap using 12, a level of 11 keeps
    // it and 12 ends it. The signal repeats on further ticks above that level.
    if (car.fuelLevelPercent() >= car.tankRef().fastLapUsage()) {
        m_lapsNotCounted = false;
        m_penalty = 0;
        emit refuelEnoughForAtLeastOneLap(m_index);
    }
    emit update(m_index, 0);
}

// The lap in progress is given up, so the paused time enters no lap; resume() does not bring it
// back.
void CRaceMemberLogic::pause()
{
    if (m_member)
        m_member->resetCurrentLap();
    m_disabled = true;
}

void CRaceMemberLogic::resume()
{
    m_disabled = false;
}

void CRaceMemberLogic::stopRefuel()
{
    m_refuelTimer->stop();
}

bool CRaceMemberLogic::isRefuelling() const
{
    return m_refuelTimer->isActive();
}

// The previous inputs and the disabled state survive, so a sensor held through the reset is no new
// crossing and a paused lane still needs resume().
void CRaceMemberLogic::reset()
{
    m_lastLapStart = 0;
    m_lastLapEnd = 0;
    m_refuelTimer->stop();
    m_lapsNotCounted = false;
    m_penalty = 0;
    m_lapRunning = false;
    emit update(m_index, 0);
}

void CRaceMemberLogic::setStatus(int status)
{
    if (!m_member || m_member->status() == status)
        return;
    m_member->setStatus(status);
    // Emitted last, because a receiver may stop or replace the race that owns this lane.
    emit update(m_index, 0);
}

// A lane without a member reads as not empty, so the power reactions to an empty tank pass it
// over.
bool CRaceMemberLogic::isTankEmpty() const
{
    return m_member && m_member->carRef().tankRef().isEmpty();
}
