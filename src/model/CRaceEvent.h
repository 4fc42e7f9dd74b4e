/*
 * Holds a snapshot of one track's standing, or the notice that a race ended, as plain values that
 * are filled through setters and read through getters or sent through the stream operators. The
 * setters derive and check nothing: sector, intermediate, best and average times are independent
 * fields, so whoever fills the event has to keep them consistent. The constructor decides whether
 * unfilled times look like zero durations or are null.
 */
#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QTime>

// What the race engine reports about one track, or the end of a race. Durations are times of
// day counted from midnight.
class CRaceEvent
{
public:
    // The numbers go over the stream as they are, so changing one makes a peer built with the old
    // values misread the event.
    enum Type
    {
        TypeRaceFinished = 5,
        TypeMemberUpdate = 6
    };

    // Every time 00:00:00.000.
    CRaceEvent();
    // Every time null (not set); used for the end of a race.
    explicit CRaceEvent(const int& type);

    // An int rather than the enum, so values outside Type are kept too, such as the 0 of a default
    // event.
    int type() const { return m_type; }
    void setType(const int& type) { m_type = type; }
    int subType() const { return m_subType; }
    void setSubType(const int& subType) { m_subType = subType; }
    int track() const { return m_track; }
    void setTrack(const int& track) { m_track = track; }
    int laps() const { return m_laps; }
    void setLaps(const int& laps) { m_laps = laps; }
    QTime lapTime() const { return m_lapTime; }
    void setLapTime(const QTime& time) { m_lapTime = time; }
    QTime sector1Time() const { return m_sector1Time; }
    void setSector1Time(const QTime& time) { m_sector1Time = time; }
    QTime sector2Time() const { return m_sector2Time; }
    void setSector2Time(const QTime& time) { m_sector2Time = time; }
    QTime sector3Time() const { return m_sector3Time; }
    void setSector3Time(const QTime& time) { m_sector3Time = time; }
    QTime intermediateTime1() const { return m_intermediateTime1; }
    void setIntermediateTime1(const QTime& time) { m_intermediateTime1 = time; }
    QTime intermediateTime2() const { return m_intermediateTime2; }
    void setIntermediateTime2(const QTime& time) { m_intermediateTime2 = time; }
    QTime intermediateTime3() const { return m_intermediateTime3; }
    void setIntermediateTime3(const QTime& time) { m_intermediateTime3 = time; }
    QTime bestLapTime() const { return m_bestLapTime; }
    void setBestLapTime(const QTime& time) { m_bestLapTime = time; }
    int status() const { return m_status; }
    void setStatus(const int& status) { m_status = status; }
    QTime averageLapTime() const { return m_averageLapTime; }
    void setAverageLapTime(const QTime& time) { m_averageLapTime = time; }
    // Metres per second.
    double speed() const { return m_speed; }
    void setSpeed(const double& speed) { m_speed = speed; }
    int scale() const { return m_scale; }
    void setScale(int scale) { m_scale = scale; }
    int fuelLevelPercent() const { return m_fuelLevelPercent; }
    void setFuelLevelPercent(int percent) { m_fuelLevelPercent = percent; }
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    bool raceActive() const { return m_raceActive; }
    void setRaceActive(const bool& active) { m_raceActive = active; }

    friend QDataStream& operator<<(QDataStream& stream, const CRaceEvent& event);
    friend QDataStream& operator>>(QDataStream& stream, CRaceEvent& event);

private:
    // A field added here also needs its place in both stream operators, at the same position.
    int m_type = 0;
    int m_subType = 0;
    int m_track = 0;
    int m_laps = 0;
    // A QTime without initializer is null; the default constructor sets these to 00:00:00.000
    // instead.
    QTime m_lapTime;
    QTime m_sector1Time;
    QTime m_sector2Time;
    QTime m_sector3Time;
    QTime m_intermediateTime1;
    QTime m_intermediateTime2;
    QTime m_intermediateTime3;
    QTime m_bestLapTime;
    int m_status = 0;
    QTime m_averageLapTime;
    double m_speed = 0.0;
    int m_scale = 0;
    int m_fuelLevelPercent = 0;
    int m_position = 0;
    bool m_raceActive = false;
};

// Lets a QVariant hold the event, which requires the public default constructor and copying.
Q_DECLARE_METATYPE(CRaceEvent)
