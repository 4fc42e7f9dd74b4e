#pragma once

#include "model/CCar.h"
#include "model/CDriver.h"
#include "model/CLap.h"
#include "model/CRacePosition.h"
#include "model/CTrack.h"

#include <QObject>
#include <QTime>
#include <QVector>

// One participant of a race on one track. A Qt object that can still be copied: a copy is a new
// object without parent holding the same data.
class CRaceMember : public QObject
{
    Q_OBJECT

public:
    // Member status values.
    enum Status
    {
        StatusNotInRace = 1,
        StatusWaiting = 2,
        StatusStartGiven = 3,
        StatusRunning = 4,
        StatusFalseStart = 5,
        StatusFinished = 6,
        StatusWinner = 7,
        StatusPaused = 8
    };

    CRaceMember();
    CRaceMember(const CCar& car, const CDriver& driver);
    CRaceMember(const CRaceMember& other);
    CRaceMember& operator=(const CRaceMember& other);
    ~CRaceMember() override = default;

    CCar car() const { return m_car; }
    void setCar(const CCar& car) { m_car = car; }
    // In-place access for the race engine (fuel, driven distance).
    CCar& carRef() { return m_car; }
    CDriver driver() const { return m_driver; }
    void setDriver(const CDriver& driver) { m_driver = driver; }
    CTrack track() const { return m_track; }
    void setTrack(const CTrack& track) { m_track = track; }
    int trackId() const { return m_track.id(); }
    CRacePosition result() const { return m_result; }
    void setResult(const CRacePosition& result) { m_result = result; }
    int resultPosition() const { return m_result.position(); }
    int status() const { return m_status; }
    void setStatus(int status) { m_status = status; }

    int numberOfLaps() const { return m_laps.size(); }
    // Completed lap i; an all-zero lap for an index outside the list.
    CLap lap(int i) const;
    int bestLapIndex() const { return m_bestLapIndex; }
    // Kept by the race engine: the index of the fastest completed lap.
    void setBestLapIndex(int index) { m_bestLapIndex = index; }
    // The lap in progress, driven by the race engine in place.
    CLap& currentLap() { return m_currentLap; }
    const CLap& currentLap() const { return m_currentLap; }
    int lastLapTimeStamp() const { return m_lastLapTimeStamp; }
    quint32 totalLapTime() const { return m_totalLapTime; }

    bool isValid() const { return m_car.isValid() && m_driver.isValid(); }
    void addDistance(int centimetres);
    int fuelLevelPercent() const { return m_car.fuelLevelPercent(); }
    void setFuelLevelPercent(int percent) { m_car.setFuelLevelPercent(percent); }

    void addLap(const CLap& lap, int stamp);
    // Clears the laps and the lap in progress; status, stamp, car, driver, track and standing
    // stay.
    void resetLaps();
    // Restarts the lap in progress at 0; its end stamp and lap time stay.
    void resetCurrentLap();

    // Durations as times of day counted from midnight.
    QTime averageLapTime() const;
    QTime lastLapTime() const;
    QTime bestLapTime() const;
    QTime sector1Time() const;
    QTime sector2Time() const;
    QTime sector3Time() const;
    QTime intermediateTime1() const;
    QTime intermediateTime2() const;
    QTime intermediateTime3() const;
    // Speed of the last completed lap in m/s; 0.0 without laps or for a lap time of 0.
    double lastLapSpeed() const;

private:
    void copyDataFrom(const CRaceMember& other);
    CLap lastLap() const;

    CCar m_car;
    CDriver m_driver;
    QVector<CLap> m_laps;
    int m_bestLapIndex = 0;
    CLap m_currentLap;
    int m_status = StatusNotInRace;
    quint32 m_totalLapTime = 0;
    int m_lastLapTimeStamp = 0;
    CTrack m_track;
    CRacePosition m_result;
};
