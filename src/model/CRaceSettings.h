#pragma once

#include "model/CCar.h"
#include "model/CDriver.h"
#include "model/CFuelSettings.h"
#include "model/CRaceway.h"

#include <QDataStream>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

// The complete set-up of a race with training, qualifying and race: start, end and winning
// conditions, driver and car of each track (slot i belongs to track i + 1), the raceway, the fuel
// simulation and the outputs switched at the end of a race. Times are durations held as the time
// of day that lies that long after midnight.
class CRaceSettings
{
public:
    static constexpr int numberOfSlots = 8;

    CRaceSettings() = default;

    // 1 timed start with start lights; anything else a flying start.
    int startType() const { return m_startType; }
    void setStartType(int type) { m_startType = type; }
    QTime startDelay() const { return m_startDelay; }
    void setStartDelay(const QTime& delay) { m_startDelay = delay; }
    unsigned int startLightsMinDelay() const { return m_startLightsMinDelay; }
    void setStartLightsMinDelay(const unsigned int& ms) { m_startLightsMinDelay = ms; }
    unsigned int startLightsMaxDelay() const { return m_startLightsMaxDelay; }
    void setStartLightsMaxDelay(const unsigned int& ms) { m_startLightsMaxDelay = ms; }

    // 1 time limit, 2 lap limit, anything else no end condition.
    int endType() const { return m_endType; }
    void setEndType(int type) { m_endType = type; }
    QTime endTime() const { return m_endTime; }
    void setEndTime(const QTime& time) { m_endTime = time; }
    int numberOfLaps() const { return m_numberOfLaps; }
    void setNumberOfLaps(int laps) { m_numberOfLaps = laps; }
    bool allMaxRounds() const { return m_allMaxRounds; }
    void setAllMaxRounds(bool all) { m_allMaxRounds = all; }
    bool maxRoundsStopCounting() const { return m_maxRoundsStopCounting; }
    void setMaxRoundsStopCounting(bool stop) { m_maxRoundsStopCounting = stop; }
    bool lapsCountDown() const { return m_lapsCountDown; }
    void setLapsCountDown(bool countDown) { m_lapsCountDown = countDown; }

    // 0 none, 1 most laps, 2 fastest lap, 3 best average, 4 lap closest to the target time,
    // 5 average closest to the target time, 6 most constant lap times; anything else none.
    int winningCondition() const { return m_winningCondition; }
    void setWinningCondition(int condition) { m_winningCondition = condition; }
    QTime winningTargetTime() const { return m_winningTargetTime; }
    void setWinningTargetTime(const QTime& time) { m_winningTargetTime = time; }
    bool useTargetTime() const { return m_useTargetTime; }
    void setUseTargetTime(const bool& use) { m_useTargetTime = use; }
    int numOfWorstLapsToIgnore() const { return m_numOfWorstLapsToIgnore; }
    void setNumOfWorstLapsToIgnore(const int& laps) { m_numOfWorstLapsToIgnore = laps; }

    // Slots 0 to 7; any other index answers a default record or changes nothing.
    CDriver driver(int index) const;
    void setDriver(const CDriver& driver, int index);
    CCar car(int index) const;
    void setCar(const CCar& car, int index);

    CRaceway raceway() const { return m_raceway; }
    void setRaceway(const CRaceway& raceway) { m_raceway = raceway; }
    CFuelSettings fuelSettings() const { return m_fuelSettings; }
    void setFuelSettings(const CFuelSettings& settings) { m_fuelSettings = settings; }

    bool monitorDistanceDriven() const { return m_monitorDistanceDriven; }
    void setMonitorDistanceDriven(bool monitor) { m_monitorDistanceDriven = monitor; }
    bool monitorFastestLap() const { return m_monitorFastestLap; }
    void setMonitorFastestLap(bool monitor) { m_monitorFastestLap = monitor; }
    bool redLightsOnRaceStopped() const { return m_redLightsOnRaceStopped; }
    void setRedLightsOnRaceStopped(bool red) { m_redLightsOnRaceStopped = red; }
    bool leavePowerOnWhenRaceStopped() const { return m_leavePowerOnWhenRaceStopped; }
    void setLeavePowerOnWhenRaceStopped(bool leaveOn) { m_leavePowerOnWhenRaceStopped = leaveOn; }
    bool raceEndSignalAlsoOnChaos() const { return m_raceEndSignalAlsoOnChaos; }
    void setRaceEndSignalAlsoOnChaos(bool alsoOnChaos) { m_raceEndSignalAlsoOnChaos = alsoOnChaos; }

    // Training and qualifying: 0 not held, 1 time limit, 2 lap limit, anything else held
    // without an end condition.
    int trainingType() const { return m_trainingType; }
    void setTrainingType(int type) { m_trainingType = type; }
    QTime trainingTime() const { return m_trainingTime; }
    void setTrainingTime(const QTime& time) { m_trainingTime = time; }
    int trainingNumberOfLaps() const { return m_trainingNumberOfLaps; }
    void setTrainingNumberOfLaps(int laps) { m_trainingNumberOfLaps = laps; }
    int qualifyingType() const { return m_qualifyingType; }
    void setQualifyingType(int type) { m_qualifyingType = type; }
    QTime qualifyingTime() const { return m_qualifyingTime; }
    void setQualifyingTime(const QTime& time) { m_qualifyingTime = time; }
    int qualifyingNumberOfLaps() const { return m_qualifyingNumberOfLaps; }
    void setQualifyingNumberOfLaps(int laps) { m_qualifyingNumberOfLaps = laps; }

    bool cuKeyPressesOnPauseAndResume() const { return m_cuKeyPressesOnPauseAndResume; }
    void setCuKeyPressesOnPauseAndResume(bool send) { m_cuKeyPressesOnPauseAndResume = send; }
    bool useStartConditionToResume() const { return m_useStartConditionToResume; }
    void setUseStartConditionToResume(bool use) { m_useStartConditionToResume = use; }

    // The group "DefaultRaceSettings" below the settings' current group. Of the drivers and cars
    // only the ids are kept; the raceway is not kept. A value that cannot be read gives its load
    // default; its key, below "DefaultRaceSettings", is added to unreadable.
    void save(QSettings& settings) const;
    void load(QSettings& settings, QStringList* unreadable = nullptr);
    // The user's own settings store. False when the store could not be written.
    bool saveToRegistry() const;
    void loadFromRegistry();
    // A race-settings file (INI format).
    // False when the file could not be written.
    bool saveToFile(const QString& path) const;
    // False, with the reason for the user in error, when the file holds values that no
    // race-settings file holds (files travel between clubs) or cannot be read; the record is
    // then left as it was. A file without race settings gives the load defaults, and so does each
    // value that cannot be read; the keys of those go into unreadable, as the file writes them
    // ("Training\\trainingTime").
    bool loadFromFile(const QString& path, QString* error = nullptr,
                      QStringList* unreadable = nullptr);

    // The one-line text form of 39 words, without drivers, cars and raceway.
    QString toString() const;
    void fromString(const QString& line);

    // Everything, drivers, cars and raceway included.
    friend QDataStream& operator<<(QDataStream& stream, const CRaceSettings& settings);
    friend QDataStream& operator>>(QDataStream& stream, CRaceSettings& settings);

private:
    int m_startType = 0;
    QTime m_startDelay = QTime(0, 0, 5);
    unsigned int m_startLightsMinDelay = 500;
    unsigned int m_startLightsMaxDelay = 2500;
    int m_endType = 0;
    QTime m_endTime = QTime(0, 5, 0);
    int m_numberOfLaps = 25;
    bool m_allMaxRounds = false;
    bool m_maxRoundsStopCounting = false;
    bool m_lapsCountDown = false;
    int m_winningCondition = 1;
    QTime m_winningTargetTime = QTime(0, 0, 10);
    bool m_useTargetTime = false;
    int m_numOfWorstLapsToIgnore = 0;
    std::array<CDriver, numberOfSlots> m_drivers;
    std::array<CCar, numberOfSlots> m_cars;
    CRaceway m_raceway;
    CFuelSettings m_fuelSettings;
    bool m_monitorDistanceDriven = false;
    bool m_monitorFastestLap = false;
    bool m_redLightsOnRaceStopped = false;
    bool m_leavePowerOnWhenRaceStopped = false;
    bool m_raceEndSignalAlsoOnChaos = false;
    int m_trainingType = 0;
    QTime m_trainingTime = QTime(0, 1, 0);
    int m_trainingNumberOfLaps = 5;
    int m_qualifyingType = 0;
    QTime m_qualifyingTime = QTime(0, 1, 0);
    int m_qualifyingNumberOfLaps = 5;
    bool m_cuKeyPressesOnPauseAndResume = false;
    bool m_useStartConditionToResume = false;
};
