/*
 * Compares raceway tracks and moves them through a QDataStream. Writer and reader share one fixed
 * field order, so a change to one has to be made in the other as well. The id stays out of the
 * stream yet counts in the comparison, so a track read back can differ from its source by id
 * alone.
 */
#include "model/CRacewayTrack.h"

bool CRacewayTrack::operator==(const CRacewayTrack& other) const
{
    return m_portClosedState == other.m_portClosedState &&
           m_portOpenState == other.m_portOpenState &&
           m_fuelSensorClosedState == other.m_fuelSensorClosedState &&
           m_fuelFinishedSensorClosedState == other.m_fuelFinishedSensorClosedState &&
           m_sector2BeginSensorClosedState == other.m_sector2BeginSensorClosedState &&
           m_sector3BeginSensorClosedState == other.m_sector3BeginSensorClosedState &&
           m_endSensorClosedState == other.m_endSensorClosedState &&
           m_trackPower == other.m_trackPower && length() == other.length() && id() == other.id();
}

QDataStream& operator<<(QDataStream& stream, const CRacewayTrack& track)
{
    // Eight numbers of 32 bits and one bool of a byte make 33 bytes a track. The open state goes
    // before the closed one, and the power flag sits right after the length.
    stream << qint32(track.m_portOpenState) << qint32(track.m_portClosedState)
           << qint32(track.length()) << track.m_trackPower << qint32(track.m_fuelSensorClosedState)
           << qint32(track.m_fuelFinishedSensorClosedState)
           << qint32(track.m_sector2BeginSensorClosedState)
           << qint32(track.m_sector3BeginSensorClosedState) << qint32(track.m_endSensorClosedState);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CRacewayTrack& track)
{
    qint32 openState = 0;
    qint32 closedState = 0;
    qint32 length = 0;
    qint32 fuel = 0;
    qint32 fuelFinished = 0;
    qint32 sector2 = 0;
    qint32 sector3 = 0;
    qint32 end = 0;
    // A stream that ends early gives 0 for the numbers it lacks, and these are still assigned
    // below, so the caller has to look at the stream's status.
    stream >> openState >> closedState >> length >> track.m_trackPower >> fuel >> fuelFinished >>
        sector2 >> sector3 >> end;
    track.m_portOpenState = openState;
    track.m_portClosedState = closedState;
    track.setLength(length);
    track.m_fuelSensorClosedState = fuel;
    track.m_fuelFinishedSensorClosedState = fuelFinished;
    track.m_sector2BeginSensorClosedState = sector2;
    track.m_sector3BeginSensorClosedState = sector3;
    track.m_endSensorClosedState = end;
    return stream;
}
