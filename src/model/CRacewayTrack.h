/*
 * Holds what a raceway keeps for one track on top of the CTrack base: int patterns for the sensors
 * and a power flag. The setters store whatever they are given, without a range check. The
 * comparison and the stream operators cover each field declared here, so a new field has to be
 * added to all three.
 */
#pragma once

#include "model/CTrack.h"

#include <QDataStream>

// A raceway's entry for one track: the track with its sensor patterns and its power state.
class CRacewayTrack : public CTrack
{
public:
    CRacewayTrack() = default;

    int portClosedState() const { return m_portClosedState; }
    void setPortClosedState(int state) { m_portClosedState = state; }
    int portOpenState() const { return m_portOpenState; }
    void setPortOpenState(int state) { m_portOpenState = state; }
    int fuelSensorClosedState() const { return m_fuelSensorClosedState; }
    void setFuelSensorClosedState(int state) { m_fuelSensorClosedState = state; }
    int fuelFinishedSensorClosedState() const { return m_fuelFinishedSensorClosedState; }
    void setFuelFinishedSensorClosedState(int state) { m_fuelFinishedSensorClosedState = state; }
    int sector2BeginSensorClosedState() const { return m_sector2BeginSensorClosedState; }
    void setSector2BeginSensorClosedState(int state) { m_sector2BeginSensorClosedState = state; }
    int sector3BeginSensorClosedState() const { return m_sector3BeginSensorClosedState; }
    void setSector3BeginSensorClosedState(int state) { m_sector3BeginSensorClosedState = state; }
    int endSensorClosedState() const { return m_endSensorClosedState; }
    void setEndSensorClosedState(int state) { m_endSensorClosedState = state; }
    // Held by the race engine's track logic only; never stored in the database.
    bool trackPower() const { return m_trackPower; }
    // The flag takes part in operator== and in the stream, so two tracks that differ only in power
    // are unequal.
    void setTrackPower(bool on) { m_trackPower = on; }

    bool operator==(const CRacewayTrack& other) const;
    bool operator!=(const CRacewayTrack& other) const { return !(*this == other); }

    // The stream form carries no database id.
    friend QDataStream& operator<<(QDataStream& stream, const CRacewayTrack& track);
    // Does not set the id: the target keeps the one it had.
    friend QDataStream& operator>>(QDataStream& stream, CRacewayTrack& track);

private:
    // A default track has 255 for each closed state and 127 for the open one; the two differ by
    // 128, the top bit of a byte.
    int m_portClosedState = 255;
    int m_portOpenState = 127;
    int m_fuelSensorClosedState = 255;
    int m_fuelFinishedSensorClosedState = 255;
    int m_sector2BeginSensorClosedState = 255;
    int m_sector3BeginSensorClosedState = 255;
    int m_endSensorClosedState = 255;
    bool m_trackPower = false;
};
