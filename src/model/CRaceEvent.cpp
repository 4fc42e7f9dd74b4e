/*
 * Carries race events through a data stream as a fixed sequence of fields without tags or a
 * version, so writer and reader have to name the same fields in the same order and width. Integers
 * travel as 32 bits, and times are checked after reading, so that a receiver meets either a time
 * of day or null.
 */
#include "model/CRaceEvent.h"

#include <QDebug>

namespace {

// A time read from another PC that is neither null nor a time of day becomes null.
void dropInvalidTime(QTime& time)
{
    // A null time is itself not valid, so without the first test each unset time, such as those of
    // an event built from a type alone, would raise the warning.
    if (!time.isNull() && !time.isValid()) {
        qWarning() << "Race event in data stream with a time outside the day; time dropped.";
        time = QTime();
    }
}

} // namespace

// Midnight stands for a duration of zero, unlike the null times the other constructor leaves;
// dropInvalidTime() lets both pass.
CRaceEvent::CRaceEvent()
    : m_lapTime(0, 0, 0, 0), m_sector1Time(0, 0, 0, 0), m_sector2Time(0, 0, 0, 0),
      m_sector3Time(0, 0, 0, 0), m_intermediateTime1(0, 0, 0, 0), m_intermediateTime2(0, 0, 0, 0),
      m_intermediateTime3(0, 0, 0, 0), m_bestLapTime(0, 0, 0, 0), m_averageLapTime(0, 0, 0, 0)
{}

CRaceEvent::CRaceEvent(const int& type) : m_type(type) {}

QDataStream& operator<<(QDataStream& stream, const CRaceEvent& event)
{
    stream << qint32(event.m_type) << qint32(event.m_subType) << qint32(event.m_track)
           << qint32(event.m_laps) << event.m_lapTime << event.m_sector1Time << event.m_sector2Time
           << event.m_sector3Time << event.m_intermediateTime1 << event.m_intermediateTime2
           << event.m_intermediateTime3 << event.m_bestLapTime << qint32(event.m_status)
           << event.m_averageLapTime << event.m_speed << qint32(event.m_scale)
           << qint32(event.m_fuelLevelPercent) << qint32(event.m_position) << event.m_raceActive;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CRaceEvent& event)
{
    qint32 type = 0;
    qint32 subType = 0;
    qint32 track = 0;
    qint32 laps = 0;
    qint32 status = 0;
    qint32 scale = 0;
    qint32 fuel = 0;
    qint32 position = 0;
    stream >> type >> subType >> track >> laps >> event.m_lapTime >> event.m_sector1Time >>
        event.m_sector2Time >> event.m_sector3Time >> event.m_intermediateTime1 >>
        event.m_intermediateTime2 >> event.m_intermediateTime3 >> event.m_bestLapTime >> status >>
        event.m_averageLapTime >> event.m_speed >> scale >> fuel >> position >> event.m_raceActive;
    event.m_type = type;
    event.m_subType = subType;
    event.m_track = track;
    event.m_laps = laps;
    event.m_status = status;
    event.m_scale = scale;
    event.m_fuelLevelPercent = fuel;
    event.m_position = position;
    // Just the faulty time is lost; the rest of the event keeps what was read. A new time field
    // needs an entry here as well.
    for (QTime* time :
         {&event.m_lapTime, &event.m_sector1Time, &event.m_sector2Time, &event.m_sector3Time,
          &event.m_intermediateTime1, &event.m_intermediateTime2, &event.m_intermediateTime3,
          &event.m_bestLapTime, &event.m_averageLapTime})
        dropInvalidTime(*time);
    return stream;
}
