/*
 * Converts times to single words and back; both directions need the same format.
 */
#include "model/TextLineTime.h"

#include <QTextStream>

namespace TextLineTime {

QString toWord(const QTime& time, const QString& format)
{
    if (!time.isValid())
        return QString::fromLatin1(unsetWord);
    return time.toString(format);
}

QTime fromWord(const QString& word, const QString& format)
{
    return QTime::fromString(word, format);
}

QTime readWord(QTextStream& stream, const QString& format)
{
    QString word;
    // Skips leading whitespace; at the stream's end the word stays empty and gives an invalid
    // time.
    stream >> word;
    return fromWord(word, format);
}

} // namespace TextLineTime
