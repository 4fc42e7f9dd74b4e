/*
 * Takes a marker for sector or best lap off the front of a text, says it as a word and leaves the
 * rest to value(). That tries the time form, then a whole number, and hands back anything else
 * unchanged, so free text is spoken as written. The word table picked from the language is passed
 * down through these steps.
 */
#include "SpeechText.h"

#include <QRegularExpression>

namespace {

// Both tables below are filled by position, so a new member needs its word at the same place in
// each.
struct Words
{
    const char* bestLap;
    const char* sector;
    const char* hour;
    const char* hours;
    const char* minute;
    const char* minutes;
    const char* second;
    const char* seconds;
    const char* minus;
    QChar decimalPoint;
};

const Words german{"Bestzeit", "Sektor",  "Stunde",   "Stunden", "Minute",
                   "Minuten",  "Sekunde", "Sekunden", "minus",   ','};
const Words english{"Best lap", "Sector", "hour",    "hours", "minute",
                    "minutes",  "second", "seconds", "minus", '.'};

// The conversion drops leading zeros: "012" gives "12" and "-05" gives "minus 5". Digits too many
// for 64 bits come back as written.
QString number(const QString& digits, const Words& words)
{
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok)
        return digits;
    if (value < 0)
        return QLatin1String(words.minus) + QLatin1Char(' ') + QString::number(-value);
    return QString::number(value);
}

QString unit(int count, const char* one, const char* many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many) +
           QLatin1Char(' ');
}

// "mm:ss:zzz" or "h:mm:ss:zzz" as hours, minutes and seconds; hours and minutes of 0 and
// trailing zeros of the milliseconds are not said.
QString time(int hours, int minutes, int seconds, int ms, const Words& words)
{
    QString text;
    if (hours > 0)
        text = unit(hours, words.hour, words.hours);
    if (minutes > 0)
        text += unit(minutes, words.minute, words.minutes);
    // Padding to three digits keeps the place value: 50 ms becomes "050", then "05", so 5 s are
    // said as "5.05". At 0 ms nothing is left and the decimal point is dropped too.
    QString fraction = QStringLiteral("%1").arg(ms, 3, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    text += QString::number(seconds);
    if (!fraction.isEmpty())
        text += words.decimalPoint + fraction;
    const bool one = seconds == 1 && fraction.isEmpty();
    return text + QLatin1Char(' ') + QLatin1String(one ? words.second : words.seconds);
}

QString value(const QString& text, const Words& words)
{
    // The hours appear only from an hour on.
    static const QRegularExpression timeForm(
        QStringLiteral("^(?:(\\d+):)?(\\d+):(\\d\\d):(\\d\\d\\d)$"));
    static const QRegularExpression numberForm(QStringLiteral("^-?\\d+$"));
    const QRegularExpressionMatch match = timeForm.match(text);
    // Without hours the first group is empty and converts to 0. "1:02:03:400" gives "1 hour 2
    // minutes 3.4 seconds".
    if (match.hasMatch())
        return time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                    match.captured(4).toInt(), words);
    if (numberForm.match(text).hasMatch())
        return number(text, words);
    return text;
}

} // namespace

namespace SpeechText {

QString toWords(const QString& text, const QString& language)
{
    const Words& words = language == QLatin1String("de") ? german : english;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // Only sectors 1 to 3 match; "S4" falls through and is spoken as it stands.
    static const QRegularExpression sector(QStringLiteral("^S([1-3])(.*)$"));
    const QRegularExpressionMatch match = sector.match(trimmed);
    if (match.hasMatch())
        return QLatin1String(words.sector) + QLatin1Char(' ') + match.captured(1) +
               QLatin1Char(' ') + value(match.captured(2).trimmed(), words);
    // The digit keeps words that merely begin with B, such as "Bravo", from being read as a best
    // lap.
    if (trimmed.startsWith(QLatin1Char('B')) && trimmed.size() > 1 && trimmed[1].isDigit())
        return QLatin1String(words.bestLap) + QLatin1Char(' ') + value(trimmed.mid(1), words);
    return value(trimmed, words);
}

} // namespace SpeechText
