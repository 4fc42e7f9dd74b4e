/*
 * Reads typed values from QSettings, each with a fallback. The public readers fetch through
 * value(), where an invalid QVariant means that the key is absent and gives the fallback silently.
 * A stored value that fails its conversion gives the fallback too, but is reported through
 * noteUnreadable(). Keys are relative to the group open in the settings object at the time of the
 * call.
 */
#include "model/SettingsReader.h"

namespace {

// Keeps the joined key free of a double slash: "/trainingTime" in group "Training" is listed as
// "Training/trainingTime".
QString withoutSlash(const QString& key)
{
    return key.startsWith(QLatin1Char('/')) ? key.mid(1) : key;
}

} // namespace

QVariant SettingsReader::value(const QString& key) const
{
    return m_settings.contains(key) ? m_settings.value(key) : QVariant();
}

void SettingsReader::noteUnreadable(const QString& key)
{
    // Nothing filters duplicates, so a key that fails twice is listed twice.
    if (!m_unreadable)
        return;
    const QString group = m_settings.group();
    *m_unreadable << (group.isEmpty() ? withoutSlash(key)
                                      : group + QLatin1Char('/') + withoutSlash(key));
}

int SettingsReader::integer(const QString& key, int fallback)
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    // toInt() returns 0 on failure, so only this flag tells a bad value from a stored 0.
    bool ok = false;
    const int read = stored.toInt(&ok);
    if (ok)
        return read;
    noteUnreadable(key);
    return fallback;
}

unsigned int SettingsReader::unsignedInteger(const QString& key, unsigned int fallback)
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    bool ok = false;
    const unsigned int read = stored.toUInt(&ok);
    if (ok)
        return read;
    noteUnreadable(key);
    return fallback;
}

double SettingsReader::number(const QString& key, double fallback)
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    bool ok = false;
    const double read = stored.toDouble(&ok);
    if (ok)
        return read;
    noteUnreadable(key);
    return fallback;
}

bool SettingsReader::flag(const QString& key, bool fallback)
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    if (stored.userType() == QMetaType::Bool)
        return stored.toBool();
    // The store writes "true" and "false"; a number is read as Qt reads it.
    const QString text = stored.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Text such as "0" gives false and "1" or "-3" true; "yes" fails the conversion and is noted.
    bool ok = false;
    const int read = text.toInt(&ok);
    if (ok && stored.userType() == QMetaType::QString)
        return read != 0;
    noteUnreadable(key);
    return fallback;
}

QTime SettingsReader::time(const QString& key, const QTime& fallback)
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    // A stored time is taken as it is, an unset one too: records hold those.
    if (stored.userType() == QMetaType::QTime)
        return stored.toTime();
    // Here an invalid time means a failed conversion, unlike the stored QTime above, where it is a
    // legitimate value.
    const QTime read = stored.toTime();
    if (read.isValid())
        return read;
    noteUnreadable(key);
    return fallback;
}
