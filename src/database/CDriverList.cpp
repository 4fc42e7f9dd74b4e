/*
 * Stores drivers in the database table "driver" and presents them as a list sorted by name. A
 * caller's row number is turned into a driver by running a query in that fixed order, so a row is
 * only meaningful until the table changes, while an id stays with its driver. Constructing a list
 * takes a reference on the shared connection and adds a default driver to an empty table. CSV
 * import feeds each name through the same insert as a single addition, but inside one transaction.
 */
#include "database/CDriverList.h"

#include "database/CCsvWriter.h"
#include "database/CDatabase.h"
#include "database/SqlRows.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTextStream>

#include <utility>

namespace {

// Every query that maps rows must use this same order. The id breaks ties: two drivers named "Bo"
// with ids 7 and 3 are always listed as 3, then 7, so an offset finds the driver that the models
// show there.
const char* const nameOrder = " ORDER BY name ASC, id ASC";

// Sets both fields explicitly, so the "no driver" result does not depend on what a
// default-constructed CDriver holds.
CDriver emptyDriver()
{
    CDriver driver;
    driver.setName(QString());
    driver.setId(0);
    return driver;
}

// The driver in the first row of a query over (id, name), or the empty driver.
CDriver firstDriver(const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    // A failed query and a query without rows look the same to the caller.
    if (!SqlRows::run(query, sql, values) || !query.next())
        return emptyDriver();
    CDriver driver;
    driver.setId(query.value(0).toInt());
    driver.setName(query.value(1).toString());
    return driver;
}

} // namespace

CDriverList::CDriverList(QObject* parent)
    : QObject(parent), m_database(CDatabase::instance()),
      m_nameModel(std::make_unique<QSqlQueryModel>())
{
    ensureDefaultDriver();
}

CDriverList::~CDriverList()
{
    // The model holds a query on the shared connection, so it must go before the release, which
    // may close that connection. Left to member destruction, it would outlive the reference.
    m_nameModel.reset();
    CDatabase::release();
}

int CDriverList::addDriver(const CDriver& driver)
{
    QSqlQuery insert;
    if (!SqlRows::run(insert, QStringLiteral("INSERT INTO driver (name) VALUES (?)"),
                      {driver.name()}))
        return 0;
    return insert.lastInsertId().toInt();
}

int CDriverList::idOfRow(int row)
{
    // An invalid QModelIndex has row -1 and ends here; the resulting 0 is then rejected by
    // updateDriverWithId.
    if (row < 0)
        return 0;
    return SqlRows::firstValue(QStringLiteral("SELECT id FROM driver%1 LIMIT 1 OFFSET ?")
                                   .arg(QLatin1String(nameOrder)),
                               {row})
        .toInt();
}

bool CDriverList::updateDriver(QModelIndex index, const CDriver& driver)
{
    return updateDriverWithId(idOfRow(index.row()), driver);
}

bool CDriverList::updateDriverWithId(int id, const CDriver& driver)
{
    if (id <= 0)
        return false;
    QSqlQuery update;
    // An UPDATE that matches no row still succeeds, so the affected count is what reveals an
    // unknown id. Saving an unchanged name counts as one row.
    return SqlRows::run(update, QStringLiteral("UPDATE driver SET name = ? WHERE id = ?"),
                        {driver.name(), id}) &&
           update.numRowsAffected() == 1;
}

bool CDriverList::removeDriverWithId(int id)
{
    if (id <= 0)
        return false;
    QSqlQuery remove;
    return SqlRows::run(remove, QStringLiteral("DELETE FROM driver WHERE id = ?"), {id}) &&
           remove.numRowsAffected() == 1;
}

bool CDriverList::removeDriver(QModelIndex index)
{
    return removeDrivers(QModelIndexList() << index);
}

bool CDriverList::removeDrivers(const QModelIndexList& indexes)
{
    // Rows refer to the list as it was when the call began.
    const QVariantList ids =
        SqlRows::column(QStringLiteral("SELECT id FROM driver%1").arg(QLatin1String(nameOrder)));
    return SqlRows::deleteRows(QStringLiteral("DELETE FROM driver WHERE id = ?"), ids, indexes);
}

CDriver CDriverList::driver(int row)
{
    if (row < 0)
        return emptyDriver();
    return firstDriver(QStringLiteral("SELECT id, name FROM driver%1 LIMIT 1 OFFSET ?")
                           .arg(QLatin1String(nameOrder)),
                       {row});
}

CDriver CDriverList::driverWithId(int id)
{
    return firstDriver(QStringLiteral("SELECT id, name FROM driver WHERE id = ?"), {id});
}

int CDriverList::count()
{
    return SqlRows::firstValue(QStringLiteral("SELECT COUNT(*) FROM driver")).toInt();
}

void CDriverList::ensureDefaultDriver()
{
    // A count of 0 can also come from a query that could not run, hence the check for an open
    // connection before inserting.
    if (count() == 0 && SqlRows::connection().isOpen())
        addDriver(CDriver());
}

void CDriverList::deleteAll()
{
    SqlRows::run(QStringLiteral("DELETE FROM driver"));
    // If the delete failed, the drivers are still counted and no default is added.
    ensureDefaultDriver();
}

QSqlQueryModel* CDriverList::driverNameModel()
{
    // Runs the query anew on each call, so callers see later changes only after asking again. The
    // returned model is the same object each time and belongs to this list.
    SqlRows::setQuery(m_nameModel.get(),
                      QStringLiteral("SELECT name FROM driver%1").arg(QLatin1String(nameOrder)));
    // Must follow the query: a model without columns accepts no heading.
    m_nameModel->setHeaderData(0, Qt::Horizontal, tr("Name"));
    return m_nameModel.get();
}

QStandardItemModel* CDriverList::driverNameIdModel(QObject* parent)
{
    return SqlRows::nameIdModel(
        QStringLiteral("SELECT id, name FROM driver%1").arg(QLatin1String(nameOrder)), tr("Name"),
        parent);
}

int CDriverList::rowOfDriver(const CDriver& driver)
{
    return SqlRows::rowOfId(QStringLiteral("SELECT id FROM driver%1").arg(QLatin1String(nameOrder)),
                            driver.id());
}

int CDriverList::rowOfDriverName(const QString& name)
{
    return SqlRows::rowOfText(
        QStringLiteral("SELECT name FROM driver%1").arg(QLatin1String(nameOrder)), name);
}

bool CDriverList::exportCsv(const QString& fileName)
{
    CCsvWriter writer;
    writer.setCell(0, 0, tr("Fahrer Name"));
    const QVariantList names =
        SqlRows::column(QStringLiteral("SELECT name FROM driver%1").arg(QLatin1String(nameOrder)));
    // Row 0 holds the heading, so the name at index 0 goes to row 1.
    for (int i = 0; i < names.size(); ++i)
        writer.setCell(0, i + 1, names.at(i).toString());
    return writer.writeToFile(fileName);
}

int CDriverList::importCsv(const QString& fileName)
{
    const CCsvImportResult result = importCsvFile(fileName);
    // Here -1 covers a failed store as well as an unreadable file; 0 means that nothing was added.
    return result.outcome == CCsvImportResult::Imported ? result.added : -1;
}

CCsvImportResult CDriverList::importCsvFile(const QString& fileName)
{
    CCsvImportResult result;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << "CDriverList: cannot read" << fileName << ":" << file.errorString();
        result.outcome = CCsvImportResult::Unreadable;
        return result;
    }
    // The stream reads from this string by pointer, so the string has to outlive it.
    QString text = CCsvWriter::textOfFile(file.readAll());
    QTextStream stream(&text, QIODevice::ReadOnly);
    int added = 0;
    int skipped = 0;
    // Returning false from the work reports failure for the whole import. The counters are local
    // and reach the result only after success, so a failed third insert does not report two
    // drivers as added.
    const bool stored = SqlRows::inTransaction([this, &stream, &added, &skipped] {
        bool firstLine = true;
        while (!stream.atEnd()) {
            const QString line = stream.readLine();
            if (line.isEmpty())
                continue;
            const QString name = CCsvWriter::splitLine(line).constFirst();
            // A plain list of names has no heading: only the export's own, in either language,
            // is left out.
            if (std::exchange(firstLine, false) &&
                (name == QLatin1String("Fahrer Name") || name == QLatin1String("Driver name")))
                continue;
            if (name.isEmpty()) {
                // Counts lines that have text but an empty first cell; wholly empty lines were
                // passed over above without counting.
                ++skipped;
                continue;
            }
            CDriver driver;
            driver.setName(name);
            if (!addDriver(driver))
                return false;
            ++added;
        }
        return true;
    });
    if (!stored) {
        qWarning() << "CDriverList: the imported drivers could not be stored";
        result.outcome = CCsvImportResult::StoreFailed;
        return result;
    }
    result.added = added;
    result.skipped = skipped;
    return result;
}
