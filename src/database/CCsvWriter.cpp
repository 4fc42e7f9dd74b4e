#include "database/CCsvWriter.h"

#include <QDebug>
#include <QSaveFile>
#include <QTextStream>

CCsvWriter::CCsvWriter() : QObject(nullptr)
{
    m_rows.append(QStringList());
}

CCsvWriter::~CCsvWriter() = default;

void CCsvWriter::setCell(int column, int row, const QString& value)
{
    if (column < 0 || row < 0)
        return;
    if (row >= m_rows.size())
        ensureRows(row + 1);
    if (!hasCell(row, column))
        ensureCells(row, column + 1);
    m_rows[row][column] = value;
}

void CCsvWriter::setCell(int column, int row, int value)
{
    setCell(column, row, QString::number(value));
}

void CCsvWriter::setCell(int column, int row, double value)
{
    setCell(column, row, QString::number(value, 'g', 6));
}

void CCsvWriter::setCell(int column, int row, bool value)
{
    setCell(column, row, value ? tr("ja") : tr("nein"));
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
    QTextStream stream(&file);
    stream.setCodec("ISO 8859-1");
    for (const QStringList& row : qAsConst(m_rows))
        stream << row.join(QLatin1Char(';')) << '\n';
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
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
    while (cells.size() < count)
        cells.append(QStringLiteral(" "));
}
