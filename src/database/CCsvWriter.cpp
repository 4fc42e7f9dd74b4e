/*
 * Builds a ";"-separated text file from a growing matrix of cells and, apart from that, turns such
 * a text back into fields. The setters store text and mark number and time cells in m_verbatim;
 * write() turns the rows into lines, guards and quotes the unmarked cells, picks the encoding and
 * replaces the file as a whole. The reading side is static and shares no state with the matrix:
 * textOfFile decodes the bytes, then splitLine undoes quoting and guard line by line. A file name
 * has to be set before write().
 */
#include "database/CCsvWriter.h"

#include <QDebug>
#include <QSaveFile>
#include <QTextCodec>

#include <algorithm>

CCsvWriter::CCsvWriter() : QObject(nullptr)
{
    // The matrix starts with one empty row, so rowCount() is 1 before any cell is set.
    m_rows.append(QStringList());
}

CCsvWriter::~CCsvWriter() = default;

namespace {

bool needsQuotes(const QString& field)
{
    return field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"'));
}

QString quoted(QString field)
{
    // Inner quotes are doubled before the outer pair is added; the other order would double the
    // outer pair too. a"b becomes "a""b".
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// A text a spreadsheet would run as a formula, also behind apostrophes, so that a text that
// begins with an apostrophe of its own keeps it when the guard is taken off again.
bool looksLikeFormula(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('\''))
        ++i;
    // The bound check covers an empty text and one made of apostrophes alone; neither counts as a
    // formula.
    return i < text.size() && QStringLiteral("=+-@\t\r").contains(text.at(i));
}

QString guarded(const QString& text)
{
    // =1 becomes '=1, and a text that already is '=1 becomes ''=1, so taking one apostrophe off
    // gives the set text in both cases.
    return looksLikeFormula(text) ? QLatin1Char('\'') + text : text;
}

QString unguarded(const QString& field)
{
    // Takes off one apostrophe, and only where guarded() would have put it: '80s keeps its own,
    // because 8 begins no formula.
    return field.startsWith(QLatin1Char('\'')) && looksLikeFormula(field) ? field.mid(1) : field;
}

bool fitsLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

const QByteArray utf8ByteOrderMark("\xef\xbb\xbf");

} // namespace

QString CCsvWriter::textOfFile(const QByteArray& bytes)
{
    if (bytes.startsWith(utf8ByteOrderMark))
        return QString::fromUtf8(bytes.mid(utf8ByteOrderMark.size()));
    // Pure ASCII reads the same in both encodings, so the trial decoding is left to texts with a
    // byte above 0x7f.
    const bool beyondAscii =
        std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return (c & 0x80) != 0; });
    if (beyondAscii) {
        QTextCodec::ConverterState state;
        const QString text =
            QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
        // remainingChars is not 0 when the bytes end inside a multi-byte character; that also
        // rules out UTF-8.
        if (state.invalidChars == 0 && state.remainingChars == 0)
            return text;
    }
    return QString::fromLatin1(bytes);
}

void CCsvWriter::setCell(int column, int row, const QString& value)
{
    if (column < 0 || row < 0)
        return;
    // A cell overwritten with text must lose its mark, or the text would go out unquoted. The
    // number and time setters therefore add the mark after this call, not before.
    m_verbatim.remove(qMakePair(row, column));
    if (row >= m_rows.size())
        ensureRows(row + 1);
    if (!hasCell(row, column))
        ensureCells(row, column + 1);
    m_rows[row][column] = value;
}

void CCsvWriter::setCell(int column, int row, int value)
{
    setCell(column, row, QString::number(value));
    // Repeats the check of the text overload: a negative index stored nothing there and must leave
    // no mark.
    if (column >= 0 && row >= 0)
        m_verbatim.insert(qMakePair(row, column));
}

void CCsvWriter::setCell(int column, int row, double value)
{
    // Six significant digits: 1234567.0 is stored as 1.23457e+06. The decimal separator is a point
    // in every locale.
    setCell(column, row, QString::number(value, 'g', 6));
    if (column >= 0 && row >= 0)
        m_verbatim.insert(qMakePair(row, column));
}

void CCsvWriter::setCell(int column, int row, bool value)
{
    setCell(column, row, value ? tr("ja") : tr("nein"));
}

void CCsvWriter::setTimeCell(int column, int row, const QTime& time, int timeFormat)
{
    setCell(column, row, timeText(time, timeFormat));
    // Format 0 brings its own quotes; without the mark they would be doubled on writing.
    if (column >= 0 && row >= 0)
        m_verbatim.insert(qMakePair(row, column));
}

QString CCsvWriter::timeText(const QTime& time, int timeFormat)
{
    if (!time.isValid())
        return QString();
    switch (timeFormat) {
    case 0:
        return time.toString(QStringLiteral("\"mm:ss:zzz\t\""));
    case 1: {
        // For 1 min 23.456 s, ms is 83456, giving 83 and 456. The remainder is padded to three
        // digits, so 5 becomes 005.
        const int ms = QTime(0, 0).msecsTo(time);
        return QStringLiteral("%1,%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
    }
    default:
        return time.toString(QStringLiteral("mm:ss,zzz"));
    }
}

QString CCsvWriter::timeText(int ms, int timeFormat)
{
    // QTime wraps at midnight, so 86400000 ms gives the same text as 0.
    return timeText(QTime(0, 0).addMSecs(ms), timeFormat);
}

QStringList CCsvWriter::splitLine(const QString& line)
{
    QStringList fields;
    QString field;
    int i = 0;
    const int n = line.size();
    // Each pass adds one field, even at the end of the line: an empty line gives one empty field,
    // and a; gives two.
    while (true) {
        field.clear();
        if (i < n && line.at(i) == QLatin1Char('"')) {
            // A quoted field ends at a quote that is not doubled; an unclosed one runs to the end.
            ++i;
            while (i < n) {
                if (line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line.at(i++);
            }
            // Anything between the closing quote and the next separator belongs to the field.
            while (i < n && line.at(i) != QLatin1Char(';'))
                field += line.at(i++);
        } else {
            while (i < n && line.at(i) != QLatin1Char(';'))
                field += line.at(i++);
        }
        // The guard comes off after the quotes, the reverse of the order in lineOfRow.
        fields.append(unguarded(field));
        if (i >= n)
            break;
        ++i; // the separator
    }
    return fields;
}

QString CCsvWriter::lineOfRow(int row) const
{
    const QStringList& cells = m_rows.at(row);
    QStringList written;
    written.reserve(cells.size());
    for (int column = 0; column < cells.size(); ++column) {
        if (m_verbatim.contains(qMakePair(row, column))) {
            written.append(cells.at(column));
            continue;
        }
        // Guarding first puts the apostrophe inside the quotes: =A;B is written as "'=A;B".
        const QString cell = guarded(cells.at(column));
        written.append(needsQuotes(cell) ? quoted(cell) : cell);
    }
    return written.join(QLatin1Char(';'));
}

bool CCsvWriter::writeToFile(const QString& name)
{
    m_fileName = name;
    return write();
}

bool CCsvWriter::write()
{
    QSaveFile file(m_fileName);
    // Never written in place: a write that fails half-way (a full disk) would lose the old file.
    // Where no new file can be made beside it, the write fails and the old file stays.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning().noquote() << "CCsvWriter: cannot write" << m_fileName << ":"
                             << file.errorString();
        return false;
    }
    QString text;
    for (int row = 0; row < m_rows.size(); ++row)
        text += lineOfRow(row) + QLatin1Char('\n');
    // Readers that know no byte-order mark still get ISO 8859-1 whenever it holds every name.
    const QByteArray bytes = fitsLatin1(text) ? text.toLatin1() : utf8ByteOrderMark + text.toUtf8();
    // The new text takes the old file's place in commit(); leaving before that discards it and
    // keeps the old file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning().noquote() << "CCsvWriter: writing" << m_fileName
                             << "failed:" << file.errorString();
        return false;
    }
    return true;
}

bool CCsvWriter::hasRow(int row) const
{
    return row >= 0 && row < m_rows.size();
}

bool CCsvWriter::hasCell(int row, int column) const
{
    return hasRow(row) && column >= 0 && column < m_rows.at(row).size();
}

void CCsvWriter::ensureRows(int count)
{
    while (m_rows.size() < count)
        m_rows.append(QStringList());
}

void CCsvWriter::ensureCells(int row, int count)
{
    if (!hasRow(row))
        return;
    QStringList& cells = m_rows[row];
    // Cells skipped over hold one space, not an empty text: setting column 2 of an empty row fills
    // columns 0 and 1 this way.
    while (cells.size() < count)
        cells.append(QStringLiteral(" "));
}
