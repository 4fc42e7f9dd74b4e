/*
 * Runs the SQL behind the table of fastest laps and turns its rows into lap objects or table
 * models. Lookups by ids share one helper that sorts by time and takes the first row, while edits
 * by row first translate the position into an id and then address the row by that id. The
 * functions that return a model refill the same member model, so each such call replaces what an
 * earlier caller may still be showing. An object takes the database in its constructor and
 * releases it in its destructor.
 */
#include "database/CFastestLapList.h"

#include "database/CCsvWriter.h"
#include "database/CDatabase.h"
#include "database/SqlRows.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStringList>
#include <QTime>

namespace {

// The order matters: lapFromQuery() reads these columns by position and setRawHeaders() labels
// them by position, so a change here must be made in both.
const char* const lapColumns = "id, carId, driverId, racewayId, trackId, time";

CFastestLap lapFromQuery(const QSqlQuery& query)
{
    CFastestLap lap;
    lap.setId(query.value(0).toInt());
    lap.setCarId(query.value(1).toInt());
    lap.setDriverId(query.value(2).toInt());
    lap.setRacewayId(query.value(3).toInt());
    lap.setTrackId(query.value(4).toInt());
    // Read as 64 bits because an unsigned time may exceed the range of int; 3000000000, for
    // example, would not survive toInt().
    lap.setTime(static_cast<unsigned int>(query.value(5).toLongLong()));
    return lap;
}

} // namespace

CFastestLapList::CFastestLapList(QObject* parent)
    : QObject(parent), m_database(CDatabase::instance()),
      m_queryModel(std::make_unique<QSqlQueryModel>())
{}

CFastestLapList::~CFastestLapList()
{
    // The model holds a query on the database, so it goes before the release. Left to the member's
    // own destruction, it would outlive the call below.
    m_queryModel.reset();
    CDatabase::release();
}

// The condition becomes part of the SQL text and must hold one placeholder per entry of values, in
// the same order. No matching row and a failed statement look alike to the caller: both give a
// default lap with id -1 and time 0.
CFastestLap CFastestLapList::firstLap(const QString& condition, const QVariantList& values)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (SqlRows::run(query,
                     QStringLiteral("SELECT %1 FROM fastestLapTimes WHERE %2 ORDER BY time ASC "
                                    "LIMIT 1")
                         .arg(QLatin1String(lapColumns), condition),
                     values) &&
        query.next())
        return lapFromQuery(query);
    return CFastestLap();
}

CFastestLap CFastestLapList::bestLap(int racewayId, int trackId, int carId, int driverId)
{
    return firstLap(QStringLiteral("racewayId = ? AND trackId = ? AND carId = ? AND driverId = ?"),
                    {racewayId, trackId, carId, driverId});
}

CFastestLap CFastestLapList::bestLapOfCar(int carId, int racewayId)
{
    return firstLap(QStringLiteral("carId = ? AND racewayId = ?"), {carId, racewayId});
}

CFastestLap CFastestLapList::bestLapOfDriver(int driverId, int racewayId)
{
    return firstLap(QStringLiteral("driverId = ? AND racewayId = ?"), {driverId, racewayId});
}

CFastestLap CFastestLapList::bestLapOfRaceway(int racewayId)
{
    return firstLap(QStringLiteral("racewayId = ?"), {racewayId});
}

bool CFastestLapList::addFastestLap(const CFastestLap& lap)
{
    return SqlRows::run(
        QStringLiteral("INSERT INTO fastestLapTimes (carId, driverId, racewayId, "
                       "trackId, time) VALUES (?, ?, ?, ?, ?)"),
        {lap.carId(), lap.driverId(), lap.racewayId(), lap.trackId(), qlonglong(lap.time())});
}

// All five ids must match, not just the row id, so a lap whose car or driver no longer agrees with
// the stored row changes nothing. An update that matches no row still runs without error, hence
// the check of the affected row count.
bool CFastestLapList::updateFastestLapTime(const CFastestLap& lap)
{
    QSqlQuery query;
    return SqlRows::run(query,
                        QStringLiteral("UPDATE fastestLapTimes SET time = ? WHERE id = ? AND "
                                       "carId = ? AND driverId = ? AND racewayId = ? AND "
                                       "trackId = ?"),
                        {qlonglong(lap.time()), lap.id(), lap.carId(), lap.driverId(),
                         lap.racewayId(), lap.trackId()}) &&
           query.numRowsAffected() == 1;
}

bool CFastestLapList::removeFastestLap(const CFastestLap& lap)
{
    return SqlRows::run(QStringLiteral("DELETE FROM fastestLapTimes WHERE id = ?"), {lap.id()});
}

QSqlQueryModel* CFastestLapList::fastestLapDisplayModel(int racewayId, int trackId, int carId,
                                                        int driverId)
{
    // The two placeholders in the select list come before those of the WHERE clause, so their
    // texts must be bound first. Outer joins keep laps whose driver, car or track row is gone; an
    // inner join would drop them from the list.
    QString sql = QStringLiteral("SELECT f.id, CASE WHEN d.id IS NULL THEN ? ELSE d.name END, "
                                 "CASE WHEN c.id IS NULL THEN ? ELSE c.name END, t.noOfTrack, "
                                 "f.time FROM fastestLapTimes f "
                                 "LEFT OUTER JOIN cars c ON c.id=f.carId "
                                 "LEFT OUTER JOIN driver d ON d.id=f.driverId "
                                 "LEFT OUTER JOIN tracks t ON t.id=f.trackId ");
    QStringList conditions;
    QVariantList values = {deletedEntryText(), deletedEntryText()};
    const struct
    {
        int value;
        const char* condition;
    } filters[] = {{racewayId, "f.racewayId=? "},
                   {trackId, "f.trackId=? "},
                   {carId, "f.carId=? "},
                   {driverId, "f.driverId=? "}};
    for (const auto& filter : filters) {
        // Each active filter adds its condition and its value together, which keeps placeholders
        // and values aligned. With trackId 7 and the others -1, the clause is "WHERE f.trackId=? "
        // and the values are the two texts followed by 7.
        if (filter.value != -1) {
            conditions.append(QLatin1String(filter.condition));
            values.append(filter.value);
        }
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral("WHERE ") + conditions.join(QStringLiteral("AND "));
    // Equal times keep a fixed order, so a view and its export list the same rows alike.
    sql += QStringLiteral("ORDER BY f.time ASC, f.id ASC");
    SqlRows::setQuery(m_queryModel.get(), sql, values);
    // Headers are set after the query because the model accepts them only for columns it already
    // has.
    m_queryModel->setHeaderData(0, Qt::Horizontal, tr("Id"));
    m_queryModel->setHeaderData(1, Qt::Horizontal, tr("Fahrer"));
    m_queryModel->setHeaderData(2, Qt::Horizontal, tr("Fahrzeug"));
    m_queryModel->setHeaderData(3, Qt::Horizontal, tr("Spur"));
    m_queryModel->setHeaderData(4, Qt::Horizontal, tr("Zeit"));
    return m_queryModel.get();
}

QString CFastestLapList::deletedEntryText()
{
    return tr("(gelöscht)");
}

namespace {

// The column name goes into the SQL text unescaped, so it must be a fixed name from the code. One
// count is run per id and the results are added: an id listed twice is counted twice, and an empty
// list gives 0.
int lapsWith(const char* column, const QList<int>& ids)
{
    int laps = 0;
    for (int id : ids)
        laps +=
            SqlRows::firstValue(QStringLiteral("SELECT COUNT(*) FROM fastestLapTimes WHERE %1 = ?")
                                    .arg(QLatin1String(column)),
                                {id})
                .toInt();
    return laps;
}

} // namespace

int CFastestLapList::lapsOfCars(const QList<int>& carIds)
{
    return lapsWith("carId", carIds);
}

int CFastestLapList::lapsOfDrivers(const QList<int>& driverIds)
{
    return lapsWith("driverId", driverIds);
}

bool CFastestLapList::exportCsv(const QString& fileName, const QString& racewayText,
                                int csvTimeFormat, int racewayId, int trackId, int carId,
                                int driverId)
{
    // The export reads the shared display model, so it lists the same rows in the same order as a
    // view with these filters. It also leaves that model filled with the exported selection.
    QSqlQueryModel* model = fastestLapDisplayModel(racewayId, trackId, carId, driverId);
    const int rows = model->rowCount(); // every row is fetched by the display model
    CCsvWriter writer;
    writer.setCell(0, 0, tr("Rennstrecke"));
    writer.setCell(1, 0, tr("Fahrer"));
    writer.setCell(2, 0, tr("Fahrzeug"));
    writer.setCell(3, 0, tr("Spur"));
    writer.setCell(4, 0, tr("Bestzeit"));
    // Row 0 of the file holds the headings, so model row i goes to file row i + 1. Model column 0,
    // the id, is left out and its place is taken by the raceway text.
    for (int i = 0; i < rows; ++i) {
        writer.setCell(0, i + 1, racewayText);
        writer.setCell(1, i + 1, model->index(i, 1).data().toString());
        writer.setCell(2, i + 1, model->index(i, 2).data().toString());
        writer.setCell(3, i + 1, model->index(i, 3).data().toString());
        const int ms = model->index(i, 4).data().toInt();
        // The milliseconds are turned into a time of day counted from midnight: 83456 becomes
        // 00:01:23.456. A QTime wraps after 24 hours.
        writer.setTimeCell(4, i + 1, QTime(0, 0).addMSecs(ms), csvTimeFormat);
    }
    return writer.writeToFile(fileName);
}

// Translates a position in ascending id order into the id stored there; with ids 3, 5 and 9, row 1
// gives 5. The result 0 means no such row, and the callers test for it before they change
// anything.
int CFastestLapList::idOfRow(int row)
{
    if (row < 0)
        return 0;
    return SqlRows::firstValue(
               QStringLiteral("SELECT id FROM fastestLapTimes ORDER BY id ASC LIMIT 1 OFFSET ?"),
               {row})
        .toInt();
}

CFastestLap CFastestLapList::fastestLap(int row)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (row >= 0 &&
        SqlRows::run(query,
                     QStringLiteral("SELECT %1 FROM fastestLapTimes ORDER BY id ASC LIMIT 1 "
                                    "OFFSET ?")
                         .arg(QLatin1String(lapColumns)),
                     {row}) &&
        query.next())
        return lapFromQuery(query);
    // A missing row is reported with all ids 0 here, unlike the -1 of firstLap(), so callers must
    // not mix up the two marks.
    CFastestLap none;
    none.setId(0);
    none.setRacewayId(0);
    none.setTrackId(0);
    none.setDriverId(0);
    none.setCarId(0);
    return none;
}

bool CFastestLapList::updateFastestLap(QModelIndex index, const CFastestLap& lap)
{
    const int id = idOfRow(index.row());
    if (id == 0)
        return false;
    // The row keeps its id: nothing may come to point at another row.
    return SqlRows::run(
        QStringLiteral("UPDATE fastestLapTimes SET carId = ?, driverId = ?, "
                       "racewayId = ?, trackId = ?, time = ? WHERE id = ?"),
        {lap.carId(), lap.driverId(), lap.racewayId(), lap.trackId(), qlonglong(lap.time()), id});
}

bool CFastestLapList::removeFastestLapRow(QModelIndex index)
{
    // The id is fetched first so that the delete names exactly one row; an invalid index has row
    // -1 and ends at the check below.
    const int id = idOfRow(index.row());
    if (id == 0)
        return false;
    return SqlRows::run(QStringLiteral("DELETE FROM fastestLapTimes WHERE id = ?"), {id});
}

void CFastestLapList::setRawHeaders()
{
    const QString headers[] = {tr("id"),        tr("carId"),   tr("driverId"),
                               tr("racewayId"), tr("trackId"), tr("time")};
    int column = 0;
    for (const QString& header : headers)
        m_queryModel->setHeaderData(column++, Qt::Horizontal, header);
}

// Ties in time are ordered by id, which keeps the row order the same from one call to the next.
QSqlQueryModel* CFastestLapList::fastestLapModel(int racewayId)
{
    SqlRows::setQuery(m_queryModel.get(),
                      QStringLiteral("SELECT %1 FROM fastestLapTimes WHERE racewayId = ? ORDER BY "
                                     "time ASC, id ASC")
                          .arg(QLatin1String(lapColumns)),
                      {racewayId});
    setRawHeaders();
    return m_queryModel.get();
}

QSqlQueryModel* CFastestLapList::allFastestLapsModel()
{
    SqlRows::setQuery(m_queryModel.get(),
                      QStringLiteral("SELECT %1 FROM fastestLapTimes ORDER BY time ASC, id ASC")
                          .arg(QLatin1String(lapColumns)));
    setRawHeaders();
    return m_queryModel.get();
}

void CFastestLapList::deleteAll()
{
    SqlRows::run(QStringLiteral("DELETE FROM fastestLapTimes"));
}

int CFastestLapList::count()
{
    return SqlRows::firstValue(QStringLiteral("SELECT COUNT(*) FROM fastestLapTimes")).toInt();
}

// The reverse of idOfRow(), so both must sort alike: with ids 3, 5 and 9, the lap with id 9 is in
// row 2. Only the lap's id is looked at.
int CFastestLapList::rowOfFastestLap(const CFastestLap& lap)
{
    return SqlRows::rowOfId(QStringLiteral("SELECT id FROM fastestLapTimes ORDER BY id ASC"),
                            lap.id());
}
