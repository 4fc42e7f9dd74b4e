#pragma once

#include "model/CDriver.h"

#include <QModelIndex>
#include <QModelIndexList>
#include <QObject>
#include <QString>

#include <memory>

class CDatabase;
class QSqlQueryModel;

// Access to the table of drivers. Rows are positions in ascending order of name; drivers of
// equal name follow their ids.
class CDriverList : public QObject
{
    Q_OBJECT

public:
    explicit CDriverList(QObject* parent = nullptr);
    ~CDriverList() override;

    bool addDriver(const CDriver& driver);
    bool updateDriver(QModelIndex index, const CDriver& driver);
    bool removeDriver(QModelIndex index);
    bool removeDrivers(const QModelIndexList& indexes);
    CDriver driver(int row);
    CDriver driver(QModelIndex index) { return driver(index.row()); }
    static int count();
    void ensureDefaultDriver();
    void deleteAll();

    QSqlQueryModel* driverNameModel();
    QSqlQueryModel* driverTableModel() { return driverNameModel(); }

    static int rowOfDriver(const CDriver& driver);
    static int rowOfDriverName(const QString& name);

    // True when the file was written completely.
    bool exportCsv(const QString& fileName);
    // Number of drivers added; -1 when the file cannot be read.
    int importCsv(const QString& fileName);

    // The stored driver with that id; id 0 and an empty name when there is none.
    static CDriver driverWithId(int id);

private:
    static int idOfRow(int row);

    CDatabase* m_database;
    std::unique_ptr<QSqlQueryModel> m_nameModel;
};
