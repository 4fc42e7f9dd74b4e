#include "model/TextLineTime.h"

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

} // namespace TextLineTime
