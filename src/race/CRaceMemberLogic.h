#pragma once

#include "model/CRacewayTrack.h"

#include <QBitArray>
#include <QObject>

#include <optional>

class CRaceMember;
class QTimer;

// Evaluates the sensor inputs of one lane for one race member: laps after the minimum lap time,
// sector times, the best lap, fuel per lap with the reaction to an empty tank, refuelling while
// the car stands in the pit, and the lane's power state. Times are the stamps passed in; the
// lane logic has no clock of its own.
class CRaceMemberLogic : public QObject
{
    Q_OBJECT

public:
    // Flags returned by evaluateInputs().
    enum Flag
    {
        LapStarted = 1,
        LapCompleted = 2,
        Sector1Ended = 4,
        Sector2Ended = 8,
        NewBestLap = 16,
        TankOnReserve = 32,
        TankEmpty = 64
    };

    // Reactions to an empty tank.
    enum EmptyFuelReaction
    {
        LapsNotCounted = 0,
        PowerOff = 1,
        TimePenalty = 2,
        Stutter = 3
    };

    CRaceMemberLogic();
    CRaceMemberLogic(const CRacewayTrack& track, int index);
    CRaceMemberLogic(const CRaceMemberLogic& other);
    CRaceMemberLogic& operator=(const CRaceMemberLogic& other);
    ~CRaceMemberLogic() override;

    int evaluateInputs(const QBitArray& inputs, int timestamp, int raceClock);
    // Takes the inputs as the lane's last seen without counting anything: a sensor released
    // while nothing is counted must read as free afterwards.
    void noteInputs(const QBitArray& inputs) { m_previousInputs = inputs; }
    void handlePitSensors(const QBitArray& inputs, int timestamp);
    // Moves the lane's stamps onto a clock that reads offset ms ahead of theirs. A lap whose
    // stamps would fall before that clock's start cannot be timed on it and starts afresh.
    void carryStampsOver(qint64 offset);
    // The stamp on a clock offset ms ahead; none when it falls outside that clock's stamps.
    static std::optional<int> carriedStamp(int stamp, qint64 offset);

    void pause();
    void resume();
    bool isDisabled() const { return m_disabled; }
    void stopRefuel();
    bool isRefuelling() const;
    void reset();
    void setStatus(int status);
    bool isTankEmpty() const;

    bool trackPower() const { return m_track.trackPower(); }
    void setTrackPower(bool on) { m_track.setTrackPower(on); }

    CRaceMember* raceMember() const { return m_member; }
    void setRaceMember(CRaceMember* member) { m_member = member; }
    int index() const { return m_index; }

    // True when the interface reports single crossings (every set bit is one), false when it
    // reports input states and only a sensor that becomes active counts.
    bool reportsCrossings() const { return m_reportsCrossings; }
    void setReportsCrossings(bool crossings) { m_reportsCrossings = crossings; }

    void setMinimumLapTime(int ms) { m_minimumLapTime = ms; }
    int minimumLapTime() const { return m_minimumLapTime; }
    void setTrackSensor(int input) { m_lapSensor = input; }
    int trackSensor() const { return m_lapSensor; }
    void setEndSensor(int input) { m_endSensor = input; }
    int endSensor() const { return m_endSensor; }
    void setFuelSensor(int input) { m_pitInSensor = input; }
    int fuelSensor() const { return m_pitInSensor; }
    void setFuelFinishedSensor(int input) { m_pitOutSensor = input; }
    int fuelFinishedSensor() const { return m_pitOutSensor; }
    void setSector2Sensor(int input) { m_sector2Sensor = input; }
    int sector2Sensor() const { return m_sector2Sensor; }
    void setSector3Sensor(int input) { m_sector3Sensor = input; }
    int sector3Sensor() const { return m_sector3Sensor; }
    void setRefuelEnabled(bool enabled) { m_refuelEnabled = enabled; }
    bool isRefuelEnabled() const { return m_refuelEnabled; }
    void setRefuelInterval(int ms) { m_refuelInterval = ms; }
    int refuelInterval() const { return m_refuelInterval; }
    void setRefuelAmount(double amount) { m_refuelAmount = amount; }
    double refuelAmount() const { return m_refuelAmount; }
    void setEmptyFuelReaction(int reaction) { m_emptyFuelReaction = reaction; }
    int emptyFuelReaction() const { return m_emptyFuelReaction; }
    void setEmptyFuelPenalty(int ms) { m_emptyFuelPenalty = ms; }
    int emptyFuelPenalty() const { return m_emptyFuelPenalty; }

    // Fuel state, for tests and displays.
    bool lapsNotCounted() const { return m_lapsNotCounted; }
    int penalty() const { return m_penalty; }
    bool isLapRunning() const { return m_lapRunning; }

    CRacewayTrack track() const { return m_track; }
    void setTrack(const CRacewayTrack& track) { m_track = track; }

public slots:
    void refuel();

signals:
    void update(int index, int kind);
    void refuelEnoughForAtLeastOneLap(int index);

private:
    void connectRefuelTimer();
    void copyFieldsFrom(const CRaceMemberLogic& other);
    // A lap, end, sector or chaos input counts only when it is set now and, for interfaces that
    // report states, was not set in the previous event: a car standing on a sensor is no lap.
    bool fires(const QBitArray& inputs, int input) const;
    static bool isSet(const QBitArray& inputs, int input);
    int completeLap(int t, int raceClock);
    void startLap(int t);
    // Forgets the lap in progress and the stamps it was timed against.
    void dropLapInProgress();
    // True when t lies before a stamp the lane has taken already.
    bool isBeforeLastStamp(int t) const;

    CRacewayTrack m_track;
    int m_lastLapStart = 0;
    int m_lastLapEnd = 0;
    int m_index = 0;
    bool m_disabled = false;
    int m_minimumLapTime = 200;
    int m_lapSensor = 0;
    int m_pitInSensor = 0;
    int m_pitOutSensor = 0;
    int m_sector2Sensor = 0;
    int m_sector3Sensor = 0;
    int m_endSensor = 0;
    bool m_refuelEnabled = false;
    int m_refuelInterval = 0;
    double m_refuelAmount = 0.0;
    QTimer* m_refuelTimer = nullptr;
    int m_emptyFuelReaction = LapsNotCounted;
    int m_emptyFuelPenalty = 0;
    bool m_lapsNotCounted = false;
    int m_penalty = 0;
    bool m_lapRunning = false;
    CRaceMember* m_member = nullptr;
    bool m_reportsCrossings = false;
    QBitArray m_previousInputs;
};
