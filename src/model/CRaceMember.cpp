/*
 * Keeps one car and driver's progress through a race: finished laps are appended to a list with a
 * running sum of their times, while the lap under way is held apart. The time getters turn
 * milliseconds into times of day. Those for sectors and intermediates prefer the lap under way and
 * fall back on the last finished one while the value wanted is still 0.
 */
#include "model/CRaceMember.h"

namespace {

QTime fromMidnight(int ms)
{
    return QTime(0, 0, 0, 0).addMSecs(ms);
}

} // namespace

CRaceMember::CRaceMember() : QObject(nullptr) {}

CRaceMember::CRaceMember(const CCar& car, const CDriver& driver)
    : QObject(nullptr), m_car(car), m_driver(driver)
{}

// A QObject cannot be copied, so the new member starts as a fresh one without parent and takes
// over the data alone.
CRaceMember::CRaceMember(const CRaceMember& other) : QObject(nullptr)
{
    copyDataFrom(other);
}

CRaceMember& CRaceMember::operator=(const CRaceMember& other)
{
    if (this != &other)
        copyDataFrom(other);
    return *this;
}

void CRaceMember::copyDataFrom(const CRaceMember& other)
{
    m_car = other.m_car;
    m_driver = other.m_driver;
    m_laps = other.m_laps;
    m_bestLapIndex = other.m_bestLapIndex;
    m_currentLap = other.m_currentLap;
    m_status = other.m_status;
    m_totalLapTime = other.m_totalLapTime;
    m_lastLapTimeStamp = other.m_lastLapTimeStamp;
    m_track = other.m_track;
    m_result = other.m_result;
}

CLap CRaceMember::lap(int i) const
{
    if (i < 0 || i >= m_laps.size())
        return CLap();
    return m_laps.at(i);
}

CLap CRaceMember::lastLap() const
{
    return m_laps.isEmpty() ? CLap() : m_laps.last();
}

void CRaceMember::addDistance(int centimetres)
{
    m_car.setDistanceDriven(m_car.distanceDriven() + centimetres);
}

// The lap must have ended, since its lap time goes into the sum behind averageLapTime(); the best
// lap index is not updated here.
void CRaceMember::addLap(const CLap& lap, int stamp)
{
    m_laps.append(lap);
    m_totalLapTime += static_cast<quint32>(lap.lapTime());
    m_lastLapTimeStamp = stamp;
}

void CRaceMember::resetLaps()
{
    m_laps.clear();
    m_bestLapIndex = 0;
    m_currentLap.reset();
    m_totalLapTime = 0;
}

void CRaceMember::resetCurrentLap()
{
    m_currentLap.setStart(0);
    m_currentLap.setSector1End(0);
    m_currentLap.setSector2End(0);
}

QTime CRaceMember::averageLapTime() const
{
    if (m_laps.isEmpty())
        return fromMidnight(0);
    // Whole milliseconds: laps of 5000 and 6001 average 5500.
    return fromMidnight(static_cast<int>(m_totalLapTime / static_cast<quint32>(m_laps.size())));
}

QTime CRaceMember::lastLapTime() const
{
    return fromMidnight(lastLap().lapTime());
}

QTime CRaceMember::bestLapTime() const
{
    return fromMidnight(lap(m_bestLapIndex).lapTime());
}

QTime CRaceMember::sector1Time() const
{
    const int current = m_currentLap.sector1Time();
    return fromMidnight(current != 0 ? current : lastLap().sector1Time());
}

QTime CRaceMember::sector2Time() const
{
    const int current = m_currentLap.sector2Time();
    return fromMidnight(current != 0 ? current : lastLap().sector2Time());
}

QTime CRaceMember::sector3Time() const
{
    const int current = m_currentLap.sector3Time();
    return fromMidnight(current != 0 ? current : lastLap().sector3Time());
}

QTime CRaceMember::intermediateTime1() const
{
    return sector1Time();
}

QTime CRaceMember::intermediateTime2() const
{
    // Both sectors are taken from the same lap, so a running lap still in sector 2 never mixes
    // with the previous one.
    const CLap& source = m_currentLap.sector2Time() != 0 ? m_currentLap : lastLap();
    return fromMidnight(source.sector1Time() + source.sector2Time());
}

QTime CRaceMember::intermediateTime3() const
{
    const CLap& source = m_currentLap.sector3Time() != 0 ? m_currentLap : lastLap();
    return fromMidnight(source.sector1Time() + source.sector2Time() + source.sector3Time());
}

double CRaceMember::lastLapSpeed() const
{
    if (m_laps.isEmpty())
        return 0.0;
    const quint32 lapTime = static_cast<quint32>(m_laps.last().lapTime());
    if (lapTime == 0)
        return 0.0;
    // Length times ten over milliseconds: a length of 1200 driven in 5000 ms gives 12000 / 5000 =
    // 2.4, the fraction kept by dividing as double.
    const quint32 decimetres = static_cast<quint32>(m_track.length()) * 10u;
    return double(decimetres) / double(lapTime);
}
