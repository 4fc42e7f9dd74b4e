#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// A matrix of text cells written as a ";"-separated ISO 8859-1 file, one line per row. Cells
// are neither quoted nor escaped.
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
    QList<QStringList> m_rows;
    QString m_fileName;
};
