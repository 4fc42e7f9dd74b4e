#pragma once

#include <QByteArray>
#include <QFile>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>
#include <QtTest>

// Small helpers shared by the tests of the stored lists.
namespace ListTestHelpers {

inline void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An index in the given row, as a view would hand it to a list's row operations.
inline QModelIndex rowIndex(int row)
{
    static QStandardItemModel rows(1000, 1);
    return rows.index(row, 0);
}

} // namespace ListTestHelpers
