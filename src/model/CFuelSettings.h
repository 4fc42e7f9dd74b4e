#pragma once

#include <QDataStream>
#include <QSettings>
#include <QStringList>
#include <QTextStream>
#include <QTime>

// Fuel simulation set-up of a race: where the tank values come from, how refuelling proceeds,
// the usage per lap, the common tank and the reaction on an empty tank. Times are durations held
// as the time of day that lies that long after midnight.
class CFuelSettings
{
public:
    enum FuelFunction
    {
        NoFuelFunction = 0,
        CarSpecificFuel = 1,
        CommonFuel = 2
    };
    enum EmptyFuelReaction
    {
        DontCountLaps = 0,
        TrackPowerOff = 1,
        TimePenaltyPerLap = 2,
        StutterTrackPower = 3
    };

    // The range the race settings dialog offers. Values read from a stream, a file or the
    // settings store are kept inside it, because the stutter period divides by the frequency.
    static constexpr int minStutterFrequency = 1;
    static constexpr int maxStutterFrequency = 10;
    // The smallest tank the race settings dialog accepts. A tank read from outside is never
    // sized 0 or less, because the fuel level in percent divides by the size.
    static constexpr double minTankSize = 0.1;

    CFuelSettings() = default;

    int fuelFunction() const { return m_fuelFunction; }
    // Stores 1 and 2; any other value as 0.
    void setFuelFunction(int fuelFunction);
    QTime refuelInterval() const { return m_refuelInterval; }
    void setRefuelInterval(const QTime& interval) { m_refuelInterval = interval; }
    double refuelAmount() const { return m_refuelAmount; }
    void setRefuelAmount(double amount) { m_refuelAmount = amount; }
    double minFuelUsageAmount() const { return m_minFuelUsageAmount; }
    void setMinFuelUsageAmount(double amount) { m_minFuelUsageAmount = amount; }
    QTime minFuelUsageTime() const { return m_minFuelUsageTime; }
    void setMinFuelUsageTime(const QTime& lapTime) { m_minFuelUsageTime = lapTime; }
    double maxFuelUsageAmount() const { return m_maxFuelUsageAmount; }
    void setMaxFuelUsageAmount(double amount) { m_maxFuelUsageAmount = amount; }
    QTime maxFuelUsageTime() const { return m_maxFuelUsageTime; }
    void setMaxFuelUsageTime(const QTime& lapTime) { m_maxFuelUsageTime = lapTime; }
    double tankSize() const { return m_tankSize; }
    void setTankSize(double size) { m_tankSize = size; }
    double reserveLevel() const { return m_reserveLevel; }
    void setReserveLevel(double level) { m_reserveLevel = level; }
    // A stored value outside 1 to 3 answers 0.
    int emptyFuelReaction() const;
    // Stores 1, 2 and 3; any other value as 0.
    void setEmptyFuelReaction(int reaction);
    QTime emptyFuelPenaltyTime() const { return m_emptyFuelPenaltyTime; }
    void setEmptyFuelPenaltyTime(const QTime& penalty) { m_emptyFuelPenaltyTime = penalty; }
    int emptyFuelStutterFrequency() const { return m_emptyFuelStutterFrequency; }
    void setEmptyFuelStutterFrequency(int frequency) { m_emptyFuelStutterFrequency = frequency; }

    // The group "DefaultFuelSettings" below the settings' current group.
    void save(QSettings& settings) const;
    // Unreadable values give their load defaults; their keys are added to unreadable.
    void load(QSettings& settings, QStringList* unreadable = nullptr);

    // Input from outside: the frequency clamped to the dialog's range, a tank that is not a
    // positive number replaced by the smallest tank.
    static int boundedStutterFrequency(int frequency);
    static double boundedTankSize(double size);

    bool operator==(const CFuelSettings& other) const;
    bool operator!=(const CFuelSettings& other) const { return !(*this == other); }

    // Twelve blank-separated words, as inside the race settings' text line.
    friend QTextStream& operator<<(QTextStream& stream, const CFuelSettings& settings);
    friend QTextStream& operator>>(QTextStream& stream, CFuelSettings& settings);
    // 64 bytes.
    friend QDataStream& operator<<(QDataStream& stream, const CFuelSettings& settings);
    friend QDataStream& operator>>(QDataStream& stream, CFuelSettings& settings);

private:
    static int normalizedFuelFunction(int value);
    static int normalizedReaction(int value);
    // Keeps the values that come from outside usable by the race engine.
    void boundInput();

    int m_fuelFunction = NoFuelFunction;
    QTime m_refuelInterval = QTime(0, 0, 0, 500);
    double m_refuelAmount = 20.0;
    double m_minFuelUsageAmount = 1.0;
    QTime m_minFuelUsageTime = QTime(0, 0, 7, 500);
    double m_maxFuelUsageAmount = 5.0;
    QTime m_maxFuelUsageTime = QTime(0, 0, 4, 500);
    double m_tankSize = 100.0;
    double m_reserveLevel = 20.0;
    int m_emptyFuelReaction = DontCountLaps;
    QTime m_emptyFuelPenaltyTime = QTime(0, 0, 5, 0);
    int m_emptyFuelStutterFrequency = 5;
};
