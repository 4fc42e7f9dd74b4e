#pragma once

#include "database/CCsvImportResult.h"
#include "model/CDriver.h"

#include <QModelIndex>
#include <QModelIndexList>
#include <QObject>
#include <QString>

#include <memory>

class CDatabase;
class QSqlQueryModel;
class QStandardItemModel;

// Access to the table of drivers. Rows are positions in ascending order of name; drivers of
// equal name follow their ids.
class CDriverList : public QObject
{
    Q_OBJECT

public:
    explicit CDriverList(QObject* parent = nullptr);
    ~CDriverList() override;

    // The new driver's id; 0 when the insert failed.
    int addDriver(const CDriver& driver);
    bool updateDriver(QModelIndex index, const CDriver& driver);
    // Rename or delete the driver of that id, wherever it stands in the list; false when no
    // driver has the id or the statement failed.
    bool updateDriverWithId(int id, const CDriver& driver);
    bool removeDriverWithId(int id);
    bool removeDriver(QModelIndex index);
    bool removeDrivers(const QModelIndexList& indexes);
    CDriver driver(int row);
    CDriver driver(QModelIndex index) { return driver(index.row()); }
    static int count();
    void ensureDefaultDriver();
    void deleteAll();

    QSqlQueryModel* driverNameModel();
    QSqlQueryModel* driverTableModel() { return driverNameModel(); }
    // A new model of the driver names (display role) with each driver's id (Qt::UserRole), in
    // row order; owned by parent (the caller, without one).
    QStandardItemModel* driverNameIdModel(QObject* parent);

    static int rowOfDriver(const CDriver& driver);
    static int rowOfDriverName(const QString& name);

    // True when the file was written completely.
    bool exportCsv(const QString& fileName);
    // Number of drivers added; -1 when the file cannot be read.
    int importCsv(const QString& fileName);
    // The same with the lines skipped and why a file was refused.
    CCsvImportResult importCsvFile(const QString& fileName);

    // The stored driver with that id; id 0 and an empty name when there is none.
    static CDriver driverWithId(int id);

private:
    static int idOfRow(int row);

    CDatabase* m_database;
    std::unique_ptr<QSqlQueryModel> m_nameModel;
};
