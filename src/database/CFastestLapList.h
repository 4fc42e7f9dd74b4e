#pragma once

#include "database/CFastestLap.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>

#include <memory>

class CDatabase;
class QSqlQueryModel;

// Access to the table of fastest laps: one row per raceway, track, car and driver, which the
// race engine keeps so. Rows of the row-based operations are positions in ascending id order.
class CFastestLapList : public QObject
{
    Q_OBJECT

public:
    explicit CFastestLapList(QObject* parent = nullptr);
    ~CFastestLapList() override;

    // The fastest row of the combination; id -1 and time 0 when there is none.
    CFastestLap bestLap(int racewayId, int trackId, int carId, int driverId);
    bool addFastestLap(const CFastestLap& lap);
    // Writes the time into the row matching the lap's id and its four ids; false when none does.
    bool updateFastestLapTime(const CFastestLap& lap);
    static bool removeFastestLap(const CFastestLap& lap);

    // Driver name, car name, lane number and time of the laps matching the filters (-1 = any),
    // fastest first; every row fetched. A driver or car no longer stored is named by
    // deletedEntryText().
    QSqlQueryModel* fastestLapDisplayModel(int racewayId, int trackId, int carId, int driverId);
    // True when the file was written completely. The times are in a CSV time format of the
    // application settings (CCsvWriter::timeText).
    bool exportCsv(const QString& fileName, const QString& racewayText, int csvTimeFormat,
                   int racewayId, int trackId, int carId, int driverId);

    // The name shown for a lap's driver or car that was deleted; the lap itself is kept.
    static QString deletedEntryText();
    // The number of stored laps driven by any of these cars or drivers.
    static int lapsOfCars(const QList<int>& carIds);
    static int lapsOfDrivers(const QList<int>& driverIds);

    CFastestLap fastestLap(int row);
    CFastestLap fastestLap(QModelIndex index) { return fastestLap(index.row()); }
    bool updateFastestLap(QModelIndex index, const CFastestLap& lap);
    bool removeFastestLapRow(QModelIndex index);
    CFastestLap bestLapOfCar(int carId, int racewayId);
    CFastestLap bestLapOfDriver(int driverId, int racewayId);
    CFastestLap bestLapOfRaceway(int racewayId);
    QSqlQueryModel* fastestLapModel(int racewayId);
    QSqlQueryModel* allFastestLapsModel();
    void deleteAll();
    int count();
    // -1 when the lap's id is not stored.
    int rowOfFastestLap(const CFastestLap& lap);

private:
    static CFastestLap firstLap(const QString& condition, const QVariantList& values);
    void setRawHeaders();
    static int idOfRow(int row);

    CDatabase* m_database;
    std::unique_ptr<QSqlQueryModel> m_queryModel;
};
