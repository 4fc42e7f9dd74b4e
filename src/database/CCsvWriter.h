#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

// A matrix of text cells written as a ";"-separated file, one line per row: in ISO 8859-1 when
// every character fits, otherwise in UTF-8 with a byte-order mark, so no name is changed. A text
// cell that a spreadsheet would take for a formula (beginning with "=", "+", "-", "@", a tab or a
// carriage return) gets an apostrophe before it; numbers and times are written as they stand. A
// cell holding ";" or a double quote is written in double quotes, its quotes doubled, so it stays
// one field; every other cell is written as it stands, as readers without quoting expect.
class CCsvWriter : public QObject
{
    Q_OBJECT

public:
    CCsvWriter();
    ~CCsvWriter() override;

    void setCell(int column, int row, const QString& value);
    void setCell(int column, int row, const char* value)
    {
        setCell(column, row, QString::fromUtf8(value));
    }
    void setCell(int column, int row, int value);
    void setCell(int column, int row, double value);
    void setCell(int column, int row, bool value);
    // A time in one of the CSV time formats of the application settings (timeText); the cell is
    // written exactly as formatted.
    void setTimeCell(int column, int row, const QTime& time, int timeFormat);

    // 0: the time as mm:ss:zzz and a tab inside double quotes, so spreadsheets keep it as text;
    // 1: total seconds with a comma and milliseconds ("83,456"); any other value: mm:ss,zzz.
    // Hours are left out except in the seconds of format 1. An invalid time gives an empty text.
    static QString timeText(const QTime& time, int timeFormat);
    static QString timeText(int ms, int timeFormat);

    // The fields of a line as the writer writes it, each the text that was set: quotes of a quoted
    // field are removed and doubled quotes inside become one, the apostrophe before a formula
    // text is removed. Plain fields are taken as they stand.
    static QStringList splitLine(const QString& line);
    // The text of a CSV file as this writer or a spreadsheet saves it: UTF-8 when it begins with a
    // byte-order mark, or when it is valid UTF-8 and holds a character beyond ASCII (a text in
    // ISO 8859-1 with umlauts is, in practice, never valid UTF-8); otherwise ISO 8859-1. The mark
    // is not part of the text.
    static QString textOfFile(const QByteArray& bytes);

    void setFileName(const QString& name) { m_fileName = name; }
    QString fileName() const { return m_fileName; }

    // Sets the file name and writes; true only when every line reached the file.
    bool writeToFile(const QString& name);
    // Writes the matrix to fileName(), replacing the file only once the whole text is written;
    // false (with a debug line) when the file cannot be written.
    bool write();

    bool hasRow(int row) const;
    bool hasCell(int row, int column) const;
    void ensureRows(int count);
    void ensureCells(int row, int count);

    int rowCount() const { return m_rows.size(); }
    QStringList row(int row) const { return hasRow(row) ? m_rows.at(row) : QStringList(); }

private:
    QString lineOfRow(int row) const;

    QList<QStringList> m_rows;
    // Cells (row, column) that hold no text (numbers and times): written exactly as set, never
    // quoted or guarded.
    QSet<QPair<int, int>> m_verbatim;
    QString m_fileName;
};
