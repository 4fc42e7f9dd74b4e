#pragma once

#include <QString>
#include <QTime>

// Lap, sector, average and result times as the user sees and hears them: "mm:ss:zzz" (two-digit
// minutes and seconds, three-digit milliseconds), and from an hour on the hours in front,
// "h:mm:ss:zzz", so that a long lap or race is not shown as a short one.
namespace TimeText {

QString fromMs(qint64 ms);
// The time of day as a duration since midnight; an invalid time gives an empty text.
QString fromTime(const QTime& time);

} // namespace TimeText
