/*
 * Keeps the fuel rules and converts them between three forms: the settings store, a line of words
 * separated by spaces, and a binary stream. Each form has its own keys or field order, so its
 * writer and reader have to be changed together. The setters, the settings reader and the text
 * reader map unknown enumeration values to a default. All three readers end with boundInput(),
 * which brings the stutter frequency and the tank size into a usable range.
 */
#include "model/CFuelSettings.h"

#include "model/SettingsReader.h"

#include "model/TextLineTime.h"

#include <QDebug>
#include <cmath>

namespace {

// Shared by save() and load(); a different name would hide settings stored earlier.
const char* const groupName = "DefaultFuelSettings";

// Time formats of the text form.
const QString usageTimeFormat = QStringLiteral("mm:ss:zzz");
// 500 ms reads "0:500" in this format. Neither format contains a space, which matters because
// spaces separate the words of the line.
const QString refuelIntervalFormat = QStringLiteral("s:zzz");

// The text stream's default real-number form (%g with six digits), independent of the locale
// of the stream written to.
QString realWord(double value)
{
    // Six significant digits turn 12.3456789 into 12.3457, so a value may change slightly on its
    // way through the text form. Large values switch to an exponent, 1234567 to 1.23457e+06, and
    // remain one word.
    return QString::number(value, 'g', 6);
}

} // namespace

void CFuelSettings::setFuelFunction(int fuelFunction)
{
    m_fuelFunction = normalizedFuelFunction(fuelFunction);
}

int CFuelSettings::emptyFuelReaction() const
{
    // Normalized here as well as in the setter, because the binary reader stores the reaction
    // unchecked.
    return normalizedReaction(m_emptyFuelReaction);
}

void CFuelSettings::setEmptyFuelReaction(int reaction)
{
    m_emptyFuelReaction = normalizedReaction(reaction);
}

int CFuelSettings::normalizedFuelFunction(int value)
{
    // Anything but the two named functions, negative numbers included, means no fuel function.
    return (value == CarSpecificFuel || value == CommonFuel) ? value : NoFuelFunction;
}

int CFuelSettings::normalizedReaction(int value)
{
    // Treats the reactions from TrackPowerOff to StutterTrackPower as one unbroken range. A new
    // reaction outside it would be turned into DontCountLaps until these limits are moved.
    return (value >= TrackPowerOff && value <= StutterTrackPower) ? value : DontCountLaps;
}

int CFuelSettings::boundedStutterFrequency(int frequency)
{
    return qBound(minStutterFrequency, frequency, maxStutterFrequency);
}

double CFuelSettings::boundedTankSize(double size)
{
    // The test for a finite value is needed because infinity would pass size > 0.0. NaN, infinity,
    // zero and negative sizes give minTankSize, while a positive size is kept even if it is
    // smaller than that.
    if (std::isfinite(size) && size > 0.0)
        return size;
    return minTankSize;
}

void CFuelSettings::boundInput()
{
    // The bounded value is compared with the old one first, so a message appears only when
    // something is changed.
    const int frequency = boundedStutterFrequency(m_emptyFuelStutterFrequency);
    if (frequency != m_emptyFuelStutterFrequency) {
        qDebug() << "Fuel settings: stutter frequency" << m_emptyFuelStutterFrequency
                 << "out of range, using" << frequency;
        m_emptyFuelStutterFrequency = frequency;
    }
    const double size = boundedTankSize(m_tankSize);
    // NaN is unequal to everything, itself included, so a NaN tank size also enters this branch
    // and is replaced.
    if (!(size == m_tankSize)) {
        qDebug() << "Fuel settings: tank size" << m_tankSize << "unusable, using" << size;
        m_tankSize = size;
    }
}

void CFuelSettings::save(QSettings& settings) const
{
    settings.beginGroup(QString::fromLatin1(groupName));
    settings.setValue("/fuelFunction", m_fuelFunction);
    settings.setValue("/maxFuelUsageAmount", m_maxFuelUsageAmount);
    settings.setValue("/maxFuelUsageTime", m_maxFuelUsageTime);
    settings.setValue("/minFuelUsageAmount", m_minFuelUsageAmount);
    settings.setValue("/minFuelUsageTime", m_minFuelUsageTime);
    settings.setValue("/refuelAmount", m_refuelAmount);
    settings.setValue("/refuelInterval", m_refuelInterval);
    settings.setValue("/tankSize", m_tankSize);
    settings.setValue("/reserveLevel", m_reserveLevel);
    // Stores the member as it is, not the getter's normalized answer; load() normalizes it on the
    // way back.
    settings.setValue("/emptyFuelReaction", m_emptyFuelReaction);
    settings.setValue("/emptyFuelPenaltyTime", m_emptyFuelPenaltyTime);
    settings.setValue("/emptyFuelStutterFrequency", m_emptyFuelStutterFrequency);
    settings.endGroup();
}

void CFuelSettings::load(QSettings& settings, QStringList* unreadable)
{
    SettingsReader read(settings, unreadable);
    settings.beginGroup(QString::fromLatin1(groupName));
    m_fuelFunction = normalizedFuelFunction(read.integer("/fuelFunction", 0));
    // The values given here pair the higher usage with the shorter time: 5.0 at 4.5 s against 1.0
    // at 7.5 s.
    m_maxFuelUsageAmount = read.number("/maxFuelUsageAmount", 5.0);
    m_maxFuelUsageTime = read.time("/maxFuelUsageTime", QTime(0, 0, 4, 500));
    m_minFuelUsageAmount = read.number("/minFuelUsageAmount", 1.0);
    m_minFuelUsageTime = read.time("/minFuelUsageTime", QTime(0, 0, 7, 500));
    m_refuelAmount = read.number("/refuelAmount", 20.0);
    m_refuelInterval = read.time("/refuelInterval", QTime(0, 0, 0, 500));
    m_tankSize = read.number("/tankSize", 20.0);
    m_reserveLevel = read.number("/reserveLevel", 20.0);
    m_emptyFuelReaction = normalizedReaction(read.integer("/emptyFuelReaction", 0));
    m_emptyFuelPenaltyTime = read.time("/emptyFuelPenaltyTime", QTime(0, 0, 5, 0));
    m_emptyFuelStutterFrequency = read.integer("/emptyFuelStutterFrequency", 5);
    settings.endGroup();
    // Has to follow the reads above, since it works on the members they filled.
    boundInput();
}

bool CFuelSettings::operator==(const CFuelSettings& other) const
{
    // Amounts are compared exactly, so settings that went through the six-digit text form may
    // differ from their source. The raw reaction is compared too: two different unknown values are
    // unequal although the getter answers the same for both.
    return m_fuelFunction == other.m_fuelFunction && m_refuelInterval == other.m_refuelInterval &&
           m_refuelAmount == other.m_refuelAmount &&
           m_minFuelUsageAmount == other.m_minFuelUsageAmount &&
           m_minFuelUsageTime == other.m_minFuelUsageTime &&
           m_maxFuelUsageAmount == other.m_maxFuelUsageAmount &&
           m_maxFuelUsageTime == other.m_maxFuelUsageTime && m_tankSize == other.m_tankSize &&
           m_reserveLevel == other.m_reserveLevel &&
           m_emptyFuelReaction == other.m_emptyFuelReaction &&
           m_emptyFuelPenaltyTime == other.m_emptyFuelPenaltyTime &&
           m_emptyFuelStutterFrequency == other.m_emptyFuelStutterFrequency;
}

QTextStream& operator<<(QTextStream& stream, const CFuelSettings& settings)
{
    // Twelve words in the order operator>> takes them. Maximum usage comes before minimum here,
    // while the binary stream has the minimum first.
    const QStringList words = {
        QString::number(settings.m_fuelFunction),
        realWord(settings.m_maxFuelUsageAmount),
        TextLineTime::toWord(settings.m_maxFuelUsageTime, usageTimeFormat),
        realWord(settings.m_minFuelUsageAmount),
        TextLineTime::toWord(settings.m_minFuelUsageTime, usageTimeFormat),
        realWord(settings.m_refuelAmount),
        TextLineTime::toWord(settings.m_refuelInterval, refuelIntervalFormat),
        realWord(settings.m_tankSize),
        realWord(settings.m_reserveLevel),
        QString::number(settings.emptyFuelReaction()),
        TextLineTime::toWord(settings.m_emptyFuelPenaltyTime, usageTimeFormat),
        QString::number(settings.m_emptyFuelStutterFrequency),
    };
    // Nothing follows the last word, so a caller that writes more on the same line has to add the
    // separator.
    stream << words.join(QLatin1Char(' '));
    return stream;
}

QTextStream& operator>>(QTextStream& stream, CFuelSettings& settings)
{
    // Read into a local so that an unknown number is normalized before it reaches the member. A
    // word that is no number gives 0.
    int fuelFunction = 0;
    stream >> fuelFunction;
    settings.m_fuelFunction = CFuelSettings::normalizedFuelFunction(fuelFunction);
    stream >> settings.m_maxFuelUsageAmount;
    // Takes its word from the same stream as the numbers around it, so leaving out or swapping one
    // read would shift all that follow.
    settings.m_maxFuelUsageTime = TextLineTime::readWord(stream, usageTimeFormat);
    stream >> settings.m_minFuelUsageAmount;
    settings.m_minFuelUsageTime = TextLineTime::readWord(stream, usageTimeFormat);
    stream >> settings.m_refuelAmount;
    settings.m_refuelInterval = TextLineTime::readWord(stream, refuelIntervalFormat);
    stream >> settings.m_tankSize;
    stream >> settings.m_reserveLevel;
    int reaction = 0;
    stream >> reaction;
    settings.m_emptyFuelReaction = CFuelSettings::normalizedReaction(reaction);
    settings.m_emptyFuelPenaltyTime = TextLineTime::readWord(stream, usageTimeFormat);
    stream >> settings.m_emptyFuelStutterFrequency;
    // The tank size and stutter frequency went straight into the members above and are brought
    // into range only here.
    settings.boundInput();
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const CFuelSettings& settings)
{
    // The widths belong to the format: 16 bits for the two enumerations, 32 for the frequency. The
    // raw reaction is sent, unlike in the text form.
    stream << qint16(settings.m_fuelFunction) << settings.m_refuelInterval
           << settings.m_refuelAmount << settings.m_minFuelUsageAmount
           << settings.m_minFuelUsageTime << settings.m_maxFuelUsageAmount
           << settings.m_maxFuelUsageTime << settings.m_tankSize << settings.m_reserveLevel
           << qint16(settings.m_emptyFuelReaction) << settings.m_emptyFuelPenaltyTime
           << qint32(settings.m_emptyFuelStutterFrequency);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CFuelSettings& settings)
{
    // The two enumerations are kept as sent (the reaction's getter maps unknown values to 0).
    quint16 fuelFunction = 0;
    quint16 reaction = 0;
    qint32 frequency = 0;
    // The order and widths have to mirror operator<<, because the stream carries no field names
    // and one wrong width would shift all later fields.
    stream >> fuelFunction >> settings.m_refuelInterval >> settings.m_refuelAmount >>
        settings.m_minFuelUsageAmount >> settings.m_minFuelUsageTime >>
        settings.m_maxFuelUsageAmount >> settings.m_maxFuelUsageTime >> settings.m_tankSize >>
        settings.m_reserveLevel >> reaction >> settings.m_emptyFuelPenaltyTime >> frequency;
    settings.m_fuelFunction = fuelFunction;
    settings.m_emptyFuelReaction = reaction;
    settings.m_emptyFuelStutterFrequency = frequency;
    // Bounds the frequency and tank size just received; a tank size of 0.0, for example, becomes
    // minTankSize.
    settings.boundInput();
    return stream;
}
