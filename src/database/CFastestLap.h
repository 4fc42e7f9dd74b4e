#pragma once

#include <QDataStream>

// One row of the table of fastest laps: the best lap ever driven by one driver with one car on
// one track (the id of the track row, not the lane number) of one raceway.
class CFastestLap
{
public:
    CFastestLap() = default;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    int racewayId() const { return m_racewayId; }
    void setRacewayId(int id) { m_racewayId = id; }
    int trackId() const { return m_trackId; }
    void setTrackId(int id) { m_trackId = id; }
    int driverId() const { return m_driverId; }
    void setDriverId(int id) { m_driverId = id; }
    int carId() const { return m_carId; }
    void setCarId(int id) { m_carId = id; }
    // Milliseconds.
    unsigned int time() const { return m_time; }
    void setTime(unsigned int ms) { m_time = ms; }

    friend QDataStream& operator<<(QDataStream& stream, const CFastestLap& lap);
    friend QDataStream& operator>>(QDataStream& stream, CFastestLap& lap);

private:
    int m_id = -1;
    int m_racewayId = -1;
    int m_trackId = -1;
    int m_driverId = -1;
    int m_carId = -1;
    unsigned int m_time = 0;
};
