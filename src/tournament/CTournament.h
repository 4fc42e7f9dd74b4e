#pragma once

#include "model/CCar.h"
#include "model/CDriver.h"
#include "model/CRaceSettings.h"
#include "model/CRaceway.h"

#include <QList>
#include <QString>
#include <QTime>

// One tournament: a fixed field of participants, each a driver with a car, who race one another
// in heats on one raceway under one set of race settings. Participant i is driver i with car i;
// a car with id 0 stands for a participant whose car is missing.
class CTournament
{
public:
    enum Mode
    {
        LaneRotation = 0, // every driver drives every lane once
        Groups = 3        // every driver drives one race
    };

    CTournament();

    // Empties the field and the training values; keeps race settings, raceway, name and id.
    void reset();

    int tournamentMode() const { return m_tournamentMode; }
    void setTournamentMode(int mode) { m_tournamentMode = mode; }
    int trainingMode() const { return m_trainingMode; }
    void setTrainingMode(int mode) { m_trainingMode = mode; }
    int trainingNumberOfLaps() const { return m_trainingNumberOfLaps; }
    void setTrainingNumberOfLaps(int laps) { m_trainingNumberOfLaps = laps; }
    QTime trainingDuration() const { return m_trainingDuration; }
    void setTrainingDuration(const QTime& duration) { m_trainingDuration = duration; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    bool isInProgress() const { return m_inProgress; }
    void setInProgress(bool inProgress) { m_inProgress = inProgress; }

    CRaceSettings raceSettings() const { return m_raceSettings; }
    void setRaceSettings(const CRaceSettings& settings) { m_raceSettings = settings; }
    // Also the raceway of the race settings.
    CRaceway raceway() const { return m_raceway; }
    void setRaceway(const CRaceway& raceway);

    void addDriver(const CDriver& driver) { m_drivers.append(driver); }
    void addCar(const CCar& car) { m_cars.append(car); }
    int driverCount() const { return m_drivers.size(); }
    int carCount() const { return m_cars.size(); }
    // i from 0 to the count - 1.
    CDriver driver(int i) const { return m_drivers.at(i); }
    CCar car(int i) const { return m_cars.at(i); }

    static int tournamentModeFromInt(int mode);
    static int trainingModeFromInt(int mode);

private:
    int m_tournamentMode = LaneRotation;
    CRaceSettings m_raceSettings;
    int m_trainingMode = 0;
    int m_trainingNumberOfLaps = 5;
    QTime m_trainingDuration = QTime(0, 1, 0);
    CRaceway m_raceway;
    QString m_name;
    int m_id = 0;
    bool m_inProgress = false;
    QList<CDriver> m_drivers;
    QList<CCar> m_cars;
};
