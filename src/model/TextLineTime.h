#pragma once

#include <QString>
#include <QTime>

class QTextStream;

// Times inside the blank-separated text lines of the settings records. An unset time would
// otherwise be an empty word and shift every following word one place, so it is written as a
// word of its own that no time format accepts.
namespace TextLineTime {

inline constexpr const char* unsetWord = "x";

// The time in the given QTime format, or unsetWord when the time is not a valid time of day.
QString toWord(const QTime& time, const QString& format);
// The time that the word gives in the format; an unset time when it does not match.
QTime fromWord(const QString& word, const QString& format);
// Reads the next word of the stream as a time in the format.
QTime readWord(QTextStream& stream, const QString& format);

} // namespace TextLineTime
