#pragma once

#include "model/CRace.h"
#include "model/CRaceSettings.h"

#include <QVector>

// Fills races for tests: members with drivers, cars, tracks and completed laps.
namespace RaceBuilder {

struct LapTimes
{
    int sector1;
    int sector2;
    int sector3; // 0: the lap ends after sector 2 (or 1)
};

// A completed lap with the given sector times; the lap time is their sum.
inline CLap lap(int start, const LapTimes& times)
{
    CLap lap;
    lap.setStart(start);
    int t = start + times.sector1;
    if (times.sector2 > 0) {
        lap.setSector1End(t);
        t += times.sector2;
        if (times.sector3 > 0) {
            lap.setSector2End(t);
            t += times.sector3;
        }
    }
    lap.setEnd(t);
    return lap;
}

// Appends a member on the track with that id and its laps.
inline CRaceMember* addMember(CRace& race, const QString& driverName, int driverId,
                              const QString& carName, int carId, int trackId,
                              const QVector<LapTimes>& laps)
{
    CDriver driver;
    driver.setName(driverName);
    driver.setId(driverId);
    CCar car;
    car.setName(carName);
    car.setId(carId);
    race.addRaceMember(driver, car);
    CRaceMember* member = race.raceMemberRef(race.numberOfRaceMembers() - 1);
    CTrack track;
    track.setId(trackId);
    member->setTrack(track);
    int stamp = 1000;
    for (const LapTimes& times : laps) {
        const CLap completed = lap(stamp, times);
        stamp += completed.lapTime();
        member->addLap(completed, stamp);
    }
    return member;
}

} // namespace RaceBuilder
