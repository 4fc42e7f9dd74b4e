#pragma once

#include "database/CCsvImportResult.h"
#include "model/CCar.h"

#include <QModelIndex>
#include <QModelIndexList>
#include <QObject>
#include <QString>

#include <memory>

class CDatabase;
class QSqlQueryModel;
class QSqlRecord;
class QStandardItemModel;

// Access to the table of cars. Rows are positions among all cars (guest cars included) in
// ascending order of name; cars of equal name follow their ids, so every model and lookup of
// the list agrees on the row of each car.
class CCarList : public QObject
{
    Q_OBJECT

public:
    explicit CCarList(QObject* parent = nullptr);
    ~CCarList() override;

    // The new car's id; 0 when the insert failed.
    int addCar(const CCar& car);
    CCar car(int row);
    CCar car(QModelIndex index) { return car(index.row()); }
    bool updateCar(QModelIndex index, const CCar& car);
    bool updateDistanceDriven(const CCar& car);
    // Rewrite or delete the car of that id, wherever it stands in the list; false when no car has
    // the id or the statement failed. Removing keeps at least one car, as removeCars does.
    bool updateCarWithId(int id, const CCar& car);
    bool removeCarWithId(int id);
    static int count();
    void ensureDefaultCar();
    bool removeCar(QModelIndex index);
    bool removeCars(QModelIndexList indexes);
    void deleteAll();

    QSqlQueryModel* nonGuestCarNameModel();
    QSqlQueryModel* carNameModel();
    QSqlQueryModel* carTableModel(bool withGuestCars);
    QSqlQueryModel* fullTableModel();
    // A new model of the car names (display role) with each car's id (Qt::UserRole), in row
    // order, guest cars only when asked for; owned by parent (the caller, without one). Unlike
    // the shared query model, later calls leave it alone.
    QStandardItemModel* carNameIdModel(bool withGuestCars, QObject* parent);
    QSqlQueryModel* queryModel() { return m_queryModel.get(); }

    static int rowOfCar(const CCar& car);
    static int rowOfCarName(const QString& name);

    // Number of cars added, or -1 when the file cannot be read or has no known header line.
    int importCsv(const QString& fileName);
    // The same with what happened to each line and why a file was refused.
    CCsvImportResult importCsvFile(const QString& fileName);
    // True when the file was written completely.
    bool exportCsv(const QString& fileName);

    // The car of a result row holding the columns of the table.
    static CCar carFromRecord(const QSqlRecord& record);
    // The stored car with that id; a car with id 0 when there is none.
    static CCar carWithId(int id);

private:
    static int idOfRow(int row);

    CDatabase* m_database;
    std::unique_ptr<QSqlQueryModel> m_queryModel;
};
