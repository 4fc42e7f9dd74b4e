#pragma once

#include <QDataStream>
#include <QtGlobal>

// Fuel model of one car: size, reserve and level share one fuel unit; the usage per lap is
// interpolated between a fast and a slow reference lap.
class CFuelTank
{
public:
    // Results of consumeLap().
    enum LevelState
    {
        LevelOk = 1,
        LevelReserve = 2,
        LevelEmpty = 3
    };

    CFuelTank() = default;

    double tankSize() const { return m_tankSize; }
    double reserveLevel() const { return m_reserveLevel; }
    double level() const { return m_level; }
    double fastLapUsage() const { return m_fastLapUsage; }
    double slowLapUsage() const { return m_slowLapUsage; }
    bool isEnabled() const { return m_enabled; }

    // The reserve never exceeds the size; the level is left alone.
    void setTank(double size, double reserve);
    void setFastLapUsage(double amount, int lapTimeMs);
    void setSlowLapUsage(double amount, int lapTimeMs);
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool isEmpty() const;
    // Fuel needed for one lap of the given duration.
    double usageForLap(int lapTimeMs) const;
    void consume(int lapTimeMs);
    // consume(), then the state of the new level (LevelState).
    int consumeLap(int lapTimeMs);
    int classifyLevel() const;
    void refuel(double amount);
    int levelPercent() const;
    // Percentages above 100 are ignored.
    void setLevelPercent(int percent);

    friend QDataStream& operator<<(QDataStream& stream, const CFuelTank& tank);
    friend QDataStream& operator>>(QDataStream& stream, CFuelTank& tank);

private:
    double m_tankSize = 100.0;
    double m_reserveLevel = 15.0;
    double m_level = 100.0;
    double m_fastLapUsage = 5.0;
    double m_slowLapUsage = 1.0;
    quint32 m_fastLapTime = 1000;
    quint32 m_slowLapTime = 5000;
    bool m_enabled = true;
};
