#include "model/IniVariantCheck.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// A decoded character of the INI text and where it began in the raw bytes.
struct Decoded
{
    int value; // a Latin-1 code, or notLatin1
    int rawPos;
};

// A raw byte outside ASCII: Qt may decode it with a codec, so its value is not known here.
constexpr int notLatin1 = 0x100;
// A raw line break ends a value for Qt's reader; a value checked here never goes on past one, so
// the lines of a text are checked independently of each other.
constexpr int lineBreak = 0x101;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The character Qt's value reader makes of an escaped number: a QChar, which becomes "?" when it
// is turned into Latin-1 bytes for the data stream.
int latin1Of(qint64 escaped)
{
    const int code = int(escaped & 0xFFFF);
    return code > 0xFF ? '?' : code;
}

// Decodes the whole text with the escapes of Qt's INI values. Quotes are dropped; section,
// key and comment texts are decoded too, which can only report more, never less.
QVector<Decoded> decode(const QByteArray& raw)
{
    QVector<Decoded> out;
    out.reserve(raw.size());
    const int size = raw.size();
    int i = 0;
    while (i < size) {
        const int start = i;
        const char c = raw.at(i++);
        if (c == '"')
            continue;
        if (c == '\n' || c == '\r') {
            out.append({lineBreak, start});
            continue;
        }
        if (uchar(c) >= 0x80) {
            out.append({notLatin1, start});
            continue;
        }
        if (c != '\\') {
            out.append({uchar(c), start});
            continue;
        }
        if (i == size)
            break;
        const char e = raw.at(i++);
        switch (e) {
        case 'a':
            out.append({'\a', start});
            break;
        case 'b':
            out.append({'\b', start});
            break;
        case 'f':
            out.append({'\f', start});
            break;
        case 'n':
            out.append({'\n', start});
            break;
        case 'r':
            out.append({'\r', start});
            break;
        case 't':
            out.append({'\t', start});
            break;
        case 'v':
            out.append({'\v', start});
            break;
        case '"':
        case '?':
        case '\'':
        case '\\':
            out.append({uchar(e), start});
            break;
        case 'x': {
            if (i == size || hexDigit(raw.at(i)) < 0)
                break;
            qint64 value = 0;
            while (i < size && hexDigit(raw.at(i)) >= 0) {
                value = ((value << 4) + hexDigit(raw.at(i++))) & 0xFFFFFFFF;
            }
            out.append({latin1Of(value), start});
            break;
        }
        case '\n':
        case '\r':
            // A continued line.
            if (i < size && (raw.at(i) == '\n' || raw.at(i) == '\r') && raw.at(i) != e)
                ++i;
            break;
        default:
            if (e >= '0' && e <= '7') {
                qint64 value = e - '0';
                while (i < size && raw.at(i) >= '0' && raw.at(i) <= '7')
                    value = ((value << 3) + (raw.at(i++) - '0')) & 0xFFFFFFFF;
                out.append({latin1Of(value), start});
            }
            // Any other escaped character is dropped, as Qt drops it.
            break;
        }
    }
    return out;
}

bool startsWith(const QVector<Decoded>& text, int at, const char* marker)
{
    for (int k = 0; marker[k]; ++k) {
        if (at + k >= text.size() || text.at(at + k).value != uchar(marker[k]))
            return false;
    }
    return true;
}

quint32 typeAt(const QVector<Decoded>& text, int at)
{
    quint32 type = 0;
    for (int k = 0; k < 4; ++k)
        type = (type << 8) | quint32(text.at(at + k).value & 0xFF);
    return type;
}

// Our own files stream times (QTime) and dates (QDate) as "@Variant(" with a 4-byte type and a
// 4-byte value, and local or UTC date-times as "@DateTime(" with a 4-byte type, an 8-byte day,
// a 4-byte time and a 1-byte kind. Anything else is refused, whatever follows.
bool isOwnKind(const QVector<Decoded>& text, int at, bool dateTime)
{
    const int payload = dateTime ? 13 : 4;
    const int length = 4 + payload;
    if (at + length >= text.size())
        return false;
    for (int k = 0; k <= length; ++k) {
        if (text.at(at + k).value > 0xFF)
            return false;
    }
    if (text.at(at + length).value != ')')
        return false;
    const quint32 type = typeAt(text, at);
    if (dateTime)
        return type == 16 && text.at(at + length - 1).value <= 1;
    return type == 14 || type == 15;
}

// Whether a physical line goes on in the next one: it ends with an escaping backslash.
bool continues(const char* begin, const char* end)
{
    if (end > begin && end[-1] == '\r')
        --end;
    int backslashes = 0;
    while (end - backslashes > begin && end[-1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

// The physical lines of a text, found once, so that each value is placed without going over the
// whole text again.
class Lines
{
public:
    explicit Lines(const QByteArray& raw) : m_raw(raw)
    {
        m_starts.append(0);
        for (int pos = raw.indexOf('\n'); pos >= 0; pos = raw.indexOf('\n', pos + 1))
            m_starts.append(pos + 1);
    }

    int count() const { return m_starts.size(); }

    // The line of raw position pos.
    int lineOf(int pos) const
    {
        return int(std::upper_bound(m_starts.constBegin(), m_starts.constEnd(), pos) -
                   m_starts.constBegin()) -
               1;
    }

    // Line without its line break.
    QByteArray line(int line) const { return m_raw.mid(m_starts.at(line), length(line)); }

    bool continues(int line) const
    {
        const char* begin = m_raw.constData() + m_starts.at(line);
        return ::continues(begin, begin + length(line));
    }

    // The logical line around raw position pos and its key.
    IniVariantCheck::UnsafeValue valueAt(int pos) const
    {
        const int line = lineOf(pos);
        IniVariantCheck::UnsafeValue value;
        value.line = line;
        while (value.line > 0 && continues(value.line - 1))
            --value.line;
        value.lastLine = line;
        while (value.lastLine + 1 < count() && continues(value.lastLine))
            ++value.lastLine;
        const QByteArray text = this->line(value.line);
        const int equals = text.indexOf('=');
        value.key = QString::fromLatin1(equals < 0 ? text : text.left(equals)).trimmed();
        return value;
    }

private:
    int length(int line) const
    {
        const int end = line + 1 < count() ? m_starts.at(line + 1) - 1 : m_raw.size();
        return end - m_starts.at(line);
    }

    const QByteArray& m_raw;
    QVector<int> m_starts;
};

} // namespace

namespace IniVariantCheck {

QVector<UnsafeValue> unsafeValues(const QByteArray& ini)
{
    static const char* const variant = "@Variant(";
    static const char* const dateTime = "@DateTime(";
    QVector<UnsafeValue> found;
    const QVector<Decoded> text = decode(ini);
    const Lines lines(ini);
    for (int at = 0; at < text.size(); ++at) {
        // "@@" is how a text that begins with "@" is written; it is read back as that text.
        if (text.at(at).value != '@' || (at > 0 && text.at(at - 1).value == '@'))
            continue;
        const bool isVariant = startsWith(text, at, variant);
        const bool isDateTime = !isVariant && startsWith(text, at, dateTime);
        if (!isVariant && !isDateTime)
            continue;
        const int content = at + int(qstrlen(isVariant ? variant : dateTime));
        if (isOwnKind(text, content, isDateTime))
            continue;
        if (!found.isEmpty() && lines.lineOf(text.at(at).rawPos) <= found.last().lastLine)
            continue;
        found.append(lines.valueAt(text.at(at).rawPos));
    }
    return found;
}

QByteArray withoutUnsafeValues(const QByteArray& ini, QVector<UnsafeValue>* removed)
{
    QByteArray text = ini;
    // No value goes on past a line break, so removing lines leaves the others as they were
    // checked; the check of the result only makes sure of it.
    for (;;) {
        const QVector<UnsafeValue> found = unsafeValues(text);
        if (found.isEmpty())
            return text;
        if (removed)
            *removed += found;
        const Lines lines(text);
        QByteArray kept;
        kept.reserve(text.size());
        int next = 0;
        for (const UnsafeValue& value : found) {
            for (int line = next; line < value.line; ++line)
                kept += lines.line(line) + '\n';
            next = value.lastLine + 1;
        }
        for (int line = next; line < lines.count(); ++line)
            kept += lines.line(line) + '\n';
        kept.chop(1);
        text = kept;
    }
}

QString namedKeys(const QStringList& keys)
{
    constexpr int mostNamed = 10;
    // A key of a made-up file can be as long as the file.
    constexpr int longestKey = 60;
    QStringList named;
    for (int i = 0; i < keys.size() && i < mostNamed; ++i) {
        const QString& key = keys.at(i);
        named << (key.size() > longestKey ? key.left(longestKey) + QChar(0x2026) : key);
    }
    QString text = named.join(QStringLiteral(", "));
    if (keys.size() > mostNamed)
        text = QCoreApplication::translate("IniVariantCheck", "%1 und %n weitere", nullptr,
                                           keys.size() - mostNamed)
                   .arg(text);
    return text;
}

QString namedKeys(const QVector<UnsafeValue>& values)
{
    QStringList keys;
    for (const UnsafeValue& value : values)
        keys << value.key;
    return namedKeys(keys);
}

} // namespace IniVariantCheck
