/*
 * Charges a car's fuel lap by lap: the lap time is turned into a usage between two reference laps,
 * that usage is taken off the level, and the level that remains is classified as ok, reserve or
 * empty. Refuelling and percentages work on the same level, measured against the tank size.
 */
#include "model/CFuelTank.h"

#include <QDebug>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <cmath>

void CFuelTank::setTank(double size, double reserve)
{
    m_tankSize = size;
    m_reserveLevel = reserve > size ? size : reserve;
}

void CFuelTank::setFastLapUsage(double amount, int lapTimeMs)
{
    m_fastLapUsage = amount;
    m_fastLapTime = static_cast<quint32>(lapTimeMs);
}

void CFuelTank::setSlowLapUsage(double amount, int lapTimeMs)
{
    m_slowLapUsage = amount;
    m_slowLapTime = static_cast<quint32>(lapTimeMs);
}

bool CFuelTank::isEmpty() const
{
    return m_level <= 0.0;
}

// Laps between the references are interpolated linearly. With 5.0 at 1000 ms and 1.0 at 5000 ms
// the slope is 0.001 per ms, so a 3000 ms lap costs 5.0 - 0.001 * 2000 = 3.0.
double CFuelTank::usageForLap(int lapTimeMs) const
{
    const quint32 t = static_cast<quint32>(lapTimeMs);
    if (t <= m_fastLapTime)
        return m_fastLapUsage;
    if (t >= m_slowLapTime)
        return m_slowLapUsage;
    // Strictly between the two reference times, so the divisor is positive.
    if (m_fastLapUsage >= m_slowLapUsage) {
        const double slope =
            (m_fastLapUsage - m_slowLapUsage) / double(m_slowLapTime - m_fastLapTime);
        return m_fastLapUsage - slope * double(t - m_fastLapTime);
    }
    return m_fastLapUsage;
}

void CFuelTank::consume(int lapTimeMs)
{
    // A disabled tank keeps its level, yet consumeLap() still reports the state of that level.
    if (!m_enabled)
        return;
    const double usage = usageForLap(lapTimeMs);
    if (m_level >= usage)
        m_level -= usage;
    else
        m_level = 0.0;
}

int CFuelTank::consumeLap(int lapTimeMs)
{
    consume(lapTimeMs);
    return classifyLevel();
}

int CFuelTank::classifyLevel() const
{
    // Empty first: with a reserve of 0 an empty tank would otherwise count as ok.
    if (isEmpty())
        return LevelEmpty;
    // A level exactly on the reserve still counts as ok.
    if (m_level >= m_reserveLevel)
        return LevelOk;
    return LevelReserve;
}

void CFuelTank::refuel(double amount)
{
    m_level += amount;
    if (m_level > m_tankSize)
        m_level = m_tankSize;
}

int CFuelTank::levelPercent() const
{
    // Written as a negation so that a NaN size ends here too.
    if (!(m_tankSize > 0.0))
        return 0;
    const double percent = 100.0 * m_level / m_tankSize;
    if (!std::isfinite(percent))
        return 0;
    // Converting a double outside the int range is undefined behaviour, hence the clamp; the cast
    // then drops the fraction, so 2 of 3 gives 66.
    return static_cast<int>(std::clamp(percent, double(INT_MIN), double(INT_MAX)));
}

void CFuelTank::setLevelPercent(int percent)
{
    if (percent > 100)
        return;
    m_level = percent * m_tankSize / 100.0;
}

QDataStream& operator<<(QDataStream& stream, const CFuelTank& tank)
{
    stream << tank.m_tankSize << tank.m_reserveLevel << tank.m_level << tank.m_fastLapUsage
           << tank.m_slowLapUsage << qint32(tank.m_fastLapTime) << qint32(tank.m_slowLapTime)
           << tank.m_enabled;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CFuelTank& tank)
{
    // Reading into a separate tank takes every field off the stream before the check, so a
    // rejected tank neither changes the target nor shifts what follows.
    CFuelTank read;
    qint32 fastLapTime = 0;
    qint32 slowLapTime = 0;
    stream >> read.m_tankSize >> read.m_reserveLevel >> read.m_level >> read.m_fastLapUsage >>
        read.m_slowLapUsage >> fastLapTime >> slowLapTime >> read.m_enabled;
    read.m_fastLapTime = static_cast<quint32>(fastLapTime);
    read.m_slowLapTime = static_cast<quint32>(slowLapTime);

    // The tank comes from another PC: a size that is no positive number, or any value that is
    // not finite, would poison every percentage; keep the tank as it was instead.
    const bool finite = std::isfinite(read.m_tankSize) && std::isfinite(read.m_reserveLevel) &&
                        std::isfinite(read.m_level) && std::isfinite(read.m_fastLapUsage) &&
                        std::isfinite(read.m_slowLapUsage);
    if (!finite || read.m_tankSize <= 0.0) {
        qWarning() << "Fuel tank with invalid size or values in data stream ignored.";
        return stream;
    }
    tank = read;
    return stream;
}
