/*
 * Streams a lap as six 32-bit integers, so both operators must keep the same order and widths; a
 * read past the end of the data yields zeros instead of the -1 defaults.
 */
#include "database/CFastestLap.h"

QDataStream& operator<<(QDataStream& stream, const CFastestLap& lap)
{
    stream << qint32(lap.m_id) << qint32(lap.m_racewayId) << qint32(lap.m_trackId)
           << qint32(lap.m_driverId) << qint32(lap.m_carId) << quint32(lap.m_time);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CFastestLap& lap)
{
    qint32 id = 0, racewayId = 0, trackId = 0, driverId = 0, carId = 0;
    quint32 time = 0;
    stream >> id >> racewayId >> trackId >> driverId >> carId >> time;
    lap.m_id = id;
    lap.m_racewayId = racewayId;
    lap.m_trackId = trackId;
    lap.m_driverId = driverId;
    lap.m_carId = carId;
    lap.m_time = time;
    return stream;
}
