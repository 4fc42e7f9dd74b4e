/*
 * Formats durations by integer division, so parts of a unit are cut off, not rounded.
 */
#include "model/TimeText.h"

namespace TimeText {

QString fromMs(qint64 ms)
{
    // The sign is split off first, or each field would carry its own: -1500 gives "-00:01:500".
    if (ms < 0)
        return QLatin1Char('-') + fromMs(-ms);
    // For example, 3723004 ms gives "1:02:03:004".
    const qint64 hours = ms / 3600000;
    const QString belowAnHour = QStringLiteral("%1:%2:%3")
                                    .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
                                    .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
                                    .arg(ms % 1000, 3, 10, QLatin1Char('0'));
    if (hours == 0)
        return belowAnHour;
    return QString::number(hours) + QLatin1Char(':') + belowAnHour;
}

QString fromTime(const QTime& time)
{
    if (!time.isValid())
        return QString();
    return fromMs(time.msecsSinceStartOfDay());
}

} // namespace TimeText
