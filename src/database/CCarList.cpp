/*
 * Keeps the cars in the database table and moves them to and from CSV files. Reading goes from a
 * query record through carFromRecord() to a CCar, writing from a CCar through carValues() to the
 * placeholders of an INSERT or UPDATE. Rows are positions in the list of all cars sorted by name
 * and id, and are turned into ids before anything is changed. The table models share one query
 * model, so each call replaces what the previous one showed. Removing cars ends with
 * ensureDefaultCar(), which keeps an open database from being left without a car.
 */
#include "database/CCarList.h"

#include "database/CCsvWriter.h"
#include "database/CDatabase.h"
#include "database/SqlRows.h"
#include "model/CCarEditorConfig.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

// carFromRecord() looks these columns up by name, so their order is free, but a column left out
// here would read as empty without an error.
const char* const carColumns =
    "id, name, originalManufacturer, originalType, startNumber, modelManufacturer, class, "
    "scale, chassis, comment, tankSize, tankReserveLevel, minConsumption, maxConsumption, "
    "distanceDriven, freeField0, freeField1, freeField2, freeField3, freeField4, freeField5, "
    "freeField6, freeField7, freeField8, freeField9, isGuest";

// Equal names are ordered by id, so that rows never depend on the database's choice.
const char* const nameOrder = " ORDER BY name ASC, id ASC";

// The headings of the file: the format's own, which the export writes whatever the interface
// language, and their English forms. A file may carry either in each column, so the files of
// earlier English interfaces, whose export mixed both, are read as well.
const struct
{
    // The position in this array is the column number in the file. Maximum consumption comes
    // before minimum here, the reverse of the database columns.
    const char* german;
    const char* english;
} csvHeadings[] = {
    {"Fahrzeug Name", "Slotcar name"},
    {"Hersteller Original", "Manufacturer original"},
    {"Typ Original", "Type original"},
    {"Startnummer", "Startnumber"},
    {"Hersteller Model", "Manufacturer model"},
    {"Klassifizierung", "Classification"},
    {"Massstab 1/X", "Scale 1/X"},
    {"Chassis", "Chassis"},
    {"Kommentar", "Comment"},
    {"Tankgroesse", "Tank size"},
    {"Reservelevel", "Reservetank level"},
    {"Max. Verbrauch", "Max. fuel consumption"},
    {"Min. Verbrauch", "Min. fuel consumption"},
    {"gefahrene Strecke (cm)", "Distance driven (cm)"},
    {"Freifeld 0", "Free field 0"},
    {"Freifeld 1", "Free field 1"},
    {"Freifeld 2", "Free field 2"},
    {"Freifeld 3", "Free field 3"},
    {"Freifeld 4", "Free field 4"},
    {"Freifeld 5", "Free field 5"},
    {"Freifeld 6", "Free field 6"},
    {"Freifeld 7", "Free field 7"},
    {"Freifeld 8", "Free field 8"},
    {"Freifeld 9", "Free field 9"},
    {"Gastfahrzeug", "Guest car"},
};
// Must equal the number of heading pairs above, since the export and headedColumns() use it as the
// bound of that array.
constexpr int csvColumns = 25;

// A layout of ten columns that is read but not written. It has no start number, distance, free
// fields or guest mark, and its second column is stored as the original manufacturer.
const char* const shortCsvHeaders[] = {
    "Fahrzeug Name", "Fahrzeug Typ", "Klassifizierung", "Massstab 1/X",   "Chassis",
    "Kommentar",     "Tankgroesse",  "Reservelevel",    "Max. Verbrauch", "Min. Verbrauch",
};

// The order must match the placeholders of both addCar() and updateCarWithId(), because the values
// are bound by position. The slow lap usage fills minConsumption and the fast one maxConsumption;
// swapping them would exchange the two without an SQL error.
QVariantList carValues(const CCar& car)
{
    const CFuelTank tank = car.tank();
    return {car.name(),
            car.originalManufacturer(),
            car.originalType(),
            car.startNumber(),
            car.modelManufacturer(),
            car.carClass(),
            car.scale(),
            car.chassis(),
            car.comment(),
            tank.tankSize(),
            tank.reserveLevel(),
            tank.slowLapUsage(),
            tank.fastLapUsage(),
            car.distanceDriven(),
            car.freeField0(),
            car.freeField1(),
            car.freeField2(),
            car.freeField3(),
            car.freeField4(),
            car.freeField5(),
            car.freeField6(),
            car.freeField7(),
            car.freeField8(),
            car.freeField9(),
            car.isGuest() ? 1 : 0};
}

// An empty field gives 0; a field that is not a decimal integer clears `ok`.
int toInt(const QString& text, bool* ok)
{
    // Leaves the flag as it is, so one flag can collect the result of a whole line: after "12", ""
    // and "x" it is false, and a later good field does not set it again.
    if (text.isEmpty())
        return 0;
    bool parsed = false;
    const int value = text.toInt(&parsed);
    *ok = *ok && parsed;
    return parsed ? value : 0;
}

// A number with "." or, as spreadsheets in a German locale write it, "," as the decimal sign; an
// empty field gives 0, anything else that is no finite number clears `ok`.
double toDouble(const QString& text, bool* ok)
{
    if (text.isEmpty())
        return 0.0;
    bool parsed = false;
    double value = text.toDouble(&parsed);
    // "1,5" fails at first and is then read as 1.5. "1.234,5" holds both signs and is refused, as
    // its meaning would have to be guessed.
    if (!parsed && text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.')))
        value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&parsed);
    // Qt also parses "inf" and "nan" as numbers, which must not get into a tank.
    parsed = parsed && qIsFinite(value);
    *ok = *ok && parsed;
    return parsed ? value : 0.0;
}

// The number of leading columns of the export layout the heading names, each in either language;
// 0 when it names other columns.
int headedColumns(const QStringList& heading)
{
    // Also keeps the loop below inside the heading array.
    if (heading.size() > csvColumns)
        return 0;
    for (int column = 0; column < heading.size(); ++column) {
        const QString& text = heading.at(column);
        if (text != QLatin1String(csvHeadings[column].german) &&
            text != QLatin1String(csvHeadings[column].english))
            return 0;
    }
    // A heading that stops early still counts: the first three names alone give 3. Which lengths
    // are acceptable is left to importCsvFile().
    return heading.size();
}

// The car in the first row of a query over the car columns; without a row, empty values.
CCar firstCar(const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (SqlRows::run(query, sql, values) && query.next())
        return CCarList::carFromRecord(query.record());
    // A failed query and a query without a row give the same result, a car with id 0, which
    // updateCarWithId() refuses to store.
    return CCarList::carFromRecord(QSqlRecord());
}

} // namespace

// The database instance is taken before the body runs, because the check for a default car already
// queries it. The destructor gives it back.
CCarList::CCarList(QObject* parent)
    : QObject(parent), m_database(CDatabase::instance()),
      m_queryModel(std::make_unique<QSqlQueryModel>())
{
    ensureDefaultCar();
}

CCarList::~CCarList()
{
    // The model holds a query on the connection, so it has to go before the database is released.
    m_queryModel.reset();
    CDatabase::release();
}

// Returns the id of the new row, or 0 on failure, which the import takes as the signal to stop.
// The id inside the given car is ignored, so adding a car read from the list makes a second one.
int CCarList::addCar(const CCar& car)
{
    QSqlQuery insert;
    if (!SqlRows::run(
            insert,
            QStringLiteral(
                "INSERT INTO cars (name, originalManufacturer, originalType, startNumber, "
                "modelManufacturer, class, scale, chassis, comment, tankSize, "
                "tankReserveLevel, minConsumption, maxConsumption, distanceDriven, "
                "freeField0, freeField1, freeField2, freeField3, freeField4, freeField5, "
                "freeField6, freeField7, freeField8, freeField9, isGuest) VALUES (?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            carValues(car)))
        return 0;
    return insert.lastInsertId().toInt();
}

// A column missing from the record gives an invalid QVariant, which converts to 0, an empty string
// or false. An empty record is therefore a valid argument, and firstCar() relies on that.
CCar CCarList::carFromRecord(const QSqlRecord& record)
{
    CCar car;
    car.setId(record.value(QStringLiteral("id")).toInt());
    car.setName(record.value(QStringLiteral("name")).toString());
    car.setOriginalManufacturer(record.value(QStringLiteral("originalManufacturer")).toString());
    car.setOriginalType(record.value(QStringLiteral("originalType")).toString());
    car.setStartNumber(record.value(QStringLiteral("startNumber")).toString());
    car.setModelManufacturer(record.value(QStringLiteral("modelManufacturer")).toString());
    car.setCarClass(record.value(QStringLiteral("class")).toInt());
    car.setScale(record.value(QStringLiteral("scale")).toInt());
    car.setChassis(record.value(QStringLiteral("chassis")).toString());
    car.setComment(record.value(QStringLiteral("comment")).toString());
    CFuelTank tank;
    tank.setTank(record.value(QStringLiteral("tankSize")).toDouble(),
                 record.value(QStringLiteral("tankReserveLevel")).toDouble());
    // The import passes the same second arguments, 1000 and 10000. Change both places together, or
    // a car would differ depending on whether it came from a file or the database.
    tank.setFastLapUsage(record.value(QStringLiteral("maxConsumption")).toDouble(), 1000);
    tank.setSlowLapUsage(record.value(QStringLiteral("minConsumption")).toDouble(), 10000);
    car.setTank(tank);
    car.setDistanceDriven(record.value(QStringLiteral("distanceDriven")).toInt());
    car.setFreeField0(record.value(QStringLiteral("freeField0")).toString());
    car.setFreeField1(record.value(QStringLiteral("freeField1")).toString());
    car.setFreeField2(record.value(QStringLiteral("freeField2")).toString());
    car.setFreeField3(record.value(QStringLiteral("freeField3")).toString());
    car.setFreeField4(record.value(QStringLiteral("freeField4")).toString());
    car.setFreeField5(record.value(QStringLiteral("freeField5")).toString());
    car.setFreeField6(record.value(QStringLiteral("freeField6")).toString());
    car.setFreeField7(record.value(QStringLiteral("freeField7")).toString());
    car.setFreeField8(record.value(QStringLiteral("freeField8")).toString());
    car.setFreeField9(record.value(QStringLiteral("freeField9")).toString());
    car.setGuest(record.value(QStringLiteral("isGuest")).toBool());
    return car;
}

// The row counts guest cars too. With A, B and C, where B is a guest, row 1 here is B, but row 1
// of nonGuestCarNameModel() is C, so rows of the models without guests must not be passed in.
CCar CCarList::car(int row)
{
    // A row outside the list reads as empty values, not as the default car.
    if (row < 0)
        return carFromRecord(QSqlRecord());
    return firstCar(QStringLiteral("SELECT %1 FROM cars%2 LIMIT 1 OFFSET ?")
                        .arg(QLatin1String(carColumns), QLatin1String(nameOrder)),
                    {row});
}

CCar CCarList::carWithId(int id)
{
    return firstCar(
        QStringLiteral("SELECT %1 FROM cars WHERE id = ?").arg(QLatin1String(carColumns)), {id});
}

// A row that does not exist gives 0. Rows are resolved at the time of the call, so a row kept from
// before an insert, a rename or a removal may now mean another car.
int CCarList::idOfRow(int row)
{
    if (row < 0)
        return 0;
    return SqlRows::firstValue(QStringLiteral("SELECT id FROM cars%1 LIMIT 1 OFFSET ?")
                                   .arg(QLatin1String(nameOrder)),
                               {row})
        .toInt();
}

// Renaming a car can move it to another row, so a caller that goes on working with it should keep
// the id or ask rowOfCar() again.
bool CCarList::updateCar(QModelIndex index, const CCar& car)
{
    return updateCarWithId(idOfRow(index.row()), car);
}

bool CCarList::updateCarWithId(int id, const CCar& car)
{
    if (id <= 0)
        return false;
    QVariantList values = carValues(car);
    // The id comes last because the WHERE clause holds the last placeholder.
    values.append(id);
    QSqlQuery update;
    return SqlRows::run(update,
                        QStringLiteral(
                            "UPDATE cars SET name = ?, originalManufacturer = ?, originalType = ?, "
                            "startNumber = ?, modelManufacturer = ?, class = ?, scale = ?, "
                            "chassis = ?, comment = ?, tankSize = ?, tankReserveLevel = ?, "
                            "minConsumption = ?, maxConsumption = ?, distanceDriven = ?, "
                            "freeField0 = ?, freeField1 = ?, freeField2 = ?, freeField3 = ?, "
                            "freeField4 = ?, freeField5 = ?, freeField6 = ?, freeField7 = ?, "
                            "freeField8 = ?, freeField9 = ?, isGuest = ? WHERE id = ?"),
                        values) &&
           update.numRowsAffected() == 1;
}

// Writes the distance alone, so that a car object held for a long time does not overwrite names or
// tank values edited in the meantime. False when the id no longer exists.
bool CCarList::updateDistanceDriven(const CCar& car)
{
    QSqlQuery query;
    return SqlRows::run(query, QStringLiteral("UPDATE cars SET distanceDriven = ? WHERE id = ?"),
                        {car.distanceDriven(), car.id()}) &&
           query.numRowsAffected() == 1;
}

int CCarList::count()
{
    return SqlRows::firstValue(QStringLiteral("SELECT COUNT(*) FROM cars")).toInt();
}

void CCarList::ensureDefaultCar()
{
    // A count of 0 alone does not show that the table is empty, as it is also what an unreadable
    // one gives; hence the check for an open connection before a car is added.
    if (count() == 0 && SqlRows::connection().isOpen())
        addCar(CCar());
}

bool CCarList::removeCar(QModelIndex index)
{
    return removeCars(QModelIndexList() << index);
}

bool CCarList::removeCars(QModelIndexList indexes)
{
    // Rows refer to the list as it was when the call began.
    const QVariantList ids =
        SqlRows::column(QStringLiteral("SELECT id FROM cars%1").arg(QLatin1String(nameOrder)));
    // The ids are listed by row before the first deletion. With cars A, B and C and rows 0 and 1
    // selected, deleting by live row number would take A and then C instead of B.
    const bool ok =
        SqlRows::deleteRows(QStringLiteral("DELETE FROM cars WHERE id = ?"), ids, indexes);
    // Runs after the result is known, so the return value speaks of the deletion and not of the
    // default car.
    ensureDefaultCar();
    return ok;
}

// False for an id of 0 or less and for one that matches no car. The default car is checked for in
// those cases as well.
bool CCarList::removeCarWithId(int id)
{
    QSqlQuery remove;
    const bool removed =
        id > 0 && SqlRows::run(remove, QStringLiteral("DELETE FROM cars WHERE id = ?"), {id}) &&
        remove.numRowsAffected() == 1;
    ensureDefaultCar();
    return removed;
}

// On an open database the list holds one car afterwards, not none.
void CCarList::deleteAll()
{
    SqlRows::run(QStringLiteral("DELETE FROM cars"));
    ensureDefaultCar();
}

// The returned model belongs to this list and is the one the other query model functions return
// too. A view still attached to it shows the new query after the next call, and the pointer is
// dead once the list is destroyed.
QSqlQueryModel* CCarList::nonGuestCarNameModel()
{
    SqlRows::setQuery(
        m_queryModel.get(),
        QStringLiteral("SELECT name FROM cars WHERE NOT(isGuest)%1").arg(QLatin1String(nameOrder)));
    // Must follow the query, since a query model refuses a heading for a column it does not have
    // yet.
    m_queryModel->setHeaderData(0, Qt::Horizontal, tr("Name"));
    return m_queryModel.get();
}

QSqlQueryModel* CCarList::carNameModel()
{
    SqlRows::setQuery(m_queryModel.get(),
                      QStringLiteral("SELECT name FROM cars%1").arg(QLatin1String(nameOrder)));
    m_queryModel->setHeaderData(0, Qt::Horizontal, tr("Name"));
    return m_queryModel.get();
}

// The columns depend on the editor settings, read anew at each call. Columns 0 to 13 are fixed and
// the shown free fields follow without gaps: with fields 2 and 5 switched on, they are columns 14
// and 15.
QSqlQueryModel* CCarList::carTableModel(bool withGuestCars)
{
    CCarEditorConfig config;
    config.load();
    QString sql = QStringLiteral(
        "SELECT name, scale, startNumber, originalManufacturer, originalType, modelManufacturer, "
        "class, chassis, comment, tankSize, tankReserveLevel, minConsumption, maxConsumption, "
        "distanceDriven");
    QStringList freeFieldTitles;
    for (int field = 0; field < 10; ++field) {
        if (config.showFreeField(field)) {
            sql += QStringLiteral(", freeField%1").arg(field);
            // Collected in the same pass as the SQL columns, so title and column stay in step when
            // fields are left out.
            freeFieldTitles.append(config.titleFreeField(field));
        }
    }
    sql += QStringLiteral(" FROM cars ");
    if (!withGuestCars)
        sql += QStringLiteral("WHERE NOT(isGuest) ");
    // The statement already ends in a space, so the leading one of the order clause is dropped.
    sql += QLatin1String(nameOrder).mid(1);
    SqlRows::setQuery(m_queryModel.get(), sql);

    const QString headers[] = {tr("Name"),           tr("Maßstab (1/X)"),
                               tr("Startnummer"),    tr("Hersteller Original"),
                               tr("Typ Original"),   tr("Hersteller Model"),
                               tr("Klasse"),         tr("Chassis"),
                               tr("Kommentar"),      tr("Tankgröße"),
                               tr("Reserveanzeige"), tr("Min. Verbrauch"),
                               tr("Max. Verbrauch"), tr("gefahrene Strecke (cm)")};
    int column = 0;
    for (const QString& header : headers)
        m_queryModel->setHeaderData(column++, Qt::Horizontal, header);
    for (const QString& title : qAsConst(freeFieldTitles))
        m_queryModel->setHeaderData(column++, Qt::Horizontal, title);
    return m_queryModel.get();
}

// Unlike carTableModel(), the 25 columns are fixed and guests are included, whatever the settings
// say. The headings below follow the SELECT by position, so the two lists must be changed
// together.
QSqlQueryModel* CCarList::fullTableModel()
{
    SqlRows::setQuery(
        m_queryModel.get(),
        QStringLiteral("SELECT name, originalManufacturer, originalType, startNumber, "
                       "modelManufacturer, class, scale, chassis, comment, tankSize, "
                       "tankReserveLevel, minConsumption, maxConsumption, distanceDriven, "
                       "freeField0, freeField1, freeField2, freeField3, freeField4, freeField5, "
                       "freeField6, freeField7, freeField8, freeField9, isGuest FROM cars%1")
            .arg(QLatin1String(nameOrder)));
    const QString headers[] = {tr("Name"),
                               tr("Hersteller Original"),
                               tr("Typ Original"),
                               tr("Startnummer"),
                               tr("Hersteller Model"),
                               tr("Klasse"),
                               tr("Maßstab (1/X)"),
                               tr("Chassis"),
                               tr("Kommentar"),
                               tr("Tankgröße"),
                               tr("Reserveanzeige"),
                               tr("Min. Verbrauch"),
                               tr("Max. Verbrauch"),
                               tr("gefahrene Strecke (cm)"),
                               tr("Freifeld 0"),
                               tr("Freifeld 1"),
                               tr("Freifeld 2"),
                               tr("Freifeld 3"),
                               tr("Freifeld 4"),
                               tr("Freifeld 5"),
                               tr("Freifeld 6"),
                               tr("Freifeld 7"),
                               tr("Freifeld 8"),
                               tr("Freifeld 9"),
                               tr("Gastfahrzeug")};
    int column = 0;
    for (const QString& header : headers)
        m_queryModel->setHeaderData(column++, Qt::Horizontal, header);
    return m_queryModel.get();
}

// Builds a model of its own, so it stays as it is when the shared query model gets another query.
// It carries the id beside each name, which identifies a car even where names are equal or guests
// are left out.
QStandardItemModel* CCarList::carNameIdModel(bool withGuestCars, QObject* parent)
{
    return SqlRows::nameIdModel(
        QStringLiteral("SELECT id, name FROM cars%1%2")
            .arg(withGuestCars ? QString() : QStringLiteral(" WHERE NOT(isGuest)"),
                 QLatin1String(nameOrder)),
        tr("Name"), parent);
}

// The counterpart of idOfRow(), using the same order over all cars including guests.
int CCarList::rowOfCar(const CCar& car)
{
    return SqlRows::rowOfId(QStringLiteral("SELECT id FROM cars%1").arg(QLatin1String(nameOrder)),
                            car.id());
}

// Names may occur more than once, so rowOfCar() is the exact way when the id is known.
int CCarList::rowOfCarName(const QString& name)
{
    return SqlRows::rowOfText(
        QStringLiteral("SELECT name FROM cars%1").arg(QLatin1String(nameOrder)), name);
}

// Row 0 takes the headings and the cars follow from row 1, in list order. The file is written at
// the end, so a failed query leaves an existing file untouched.
bool CCarList::exportCsv(const QString& fileName)
{
    CCsvWriter writer;
    for (int column = 0; column < csvColumns; ++column)
        writer.setCell(column, 0, QString::fromLatin1(csvHeadings[column].german));

    QSqlQuery query;
    query.setForwardOnly(true);
    if (!SqlRows::run(query, QStringLiteral("SELECT %1 FROM cars%2")
                                 .arg(QLatin1String(carColumns), QLatin1String(nameOrder)))) {
        qWarning() << "CCarList: the cars could not be read for the export";
        return false;
    }
    int row = 1;
    while (query.next()) {
        const CCar car = carFromRecord(query.record());
        writer.setCell(0, row, car.name());
        writer.setCell(1, row, car.originalManufacturer());
        writer.setCell(2, row, car.originalType());
        writer.setCell(3, row, car.startNumber());
        writer.setCell(4, row, car.modelManufacturer());
        writer.setCell(5, row, car.carClass());
        writer.setCell(6, row, car.scale());
        writer.setCell(7, row, car.chassis());
        writer.setCell(8, row, car.comment());
        // The stored values, not those the tank bounds on reading.
        writer.setCell(9, row, query.value(QStringLiteral("tankSize")).toDouble());
        writer.setCell(10, row, query.value(QStringLiteral("tankReserveLevel")).toDouble());
        // The maximum goes before the minimum to match the headings; the import reads fields 11
        // and 12 the same way.
        writer.setCell(11, row, query.value(QStringLiteral("maxConsumption")).toDouble());
        writer.setCell(12, row, query.value(QStringLiteral("minConsumption")).toDouble());
        writer.setCell(13, row, car.distanceDriven());
        const QString freeFields[] = {car.freeField0(), car.freeField1(), car.freeField2(),
                                      car.freeField3(), car.freeField4(), car.freeField5(),
                                      car.freeField6(), car.freeField7(), car.freeField8(),
                                      car.freeField9()};
        // Free fields 0 to 9 take columns 14 to 23, which leaves 24 for the guest mark.
        for (int field = 0; field < 10; ++field)
            writer.setCell(14 + field, row, freeFields[field]);
        writer.setCell(24, row, car.isGuest() ? 1 : 0);
        ++row;
    }
    return writer.writeToFile(fileName);
}

// Returns -1 for every kind of failure. A result of 0 is a successful import in which no line gave
// a car.
int CCarList::importCsv(const QString& fileName)
{
    const CCsvImportResult result = importCsvFile(fileName);
    return result.outcome == CCsvImportResult::Imported ? result.added : -1;
}

// Reads the whole file, recognises its layout by the heading line and then adds one car for each
// usable line. Lines that cannot be used are counted and passed over, while a failed insert gives
// up the whole import.
CCsvImportResult CCarList::importCsvFile(const QString& fileName)
{
    CCsvImportResult result;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << "CCarList: cannot read" << fileName << ":" << file.errorString();
        result.outcome = CCsvImportResult::Unreadable;
        return result;
    }
    QString text = CCsvWriter::textOfFile(file.readAll());
    QTextStream stream(&text, QIODevice::ReadOnly);
    // Holds until the heading is recognised, so the early returns for an empty file and for
    // foreign headings need not set it.
    result.outcome = CCsvImportResult::UnknownFormat;
    if (stream.atEnd())
        return result;
    const QStringList header = CCsvWriter::splitLine(stream.readLine());

    QStringList shortHeader;
    for (const char* text : shortCsvHeaders)
        shortHeader.append(QLatin1String(text));

    int fields = 0;
    // Compared as a whole, since the short layout shares its first name with the long one but
    // differs from the second column on. The long layout is accepted with 24 columns, without the
    // guest mark, or with all 25.
    if (header == shortHeader)
        fields = 10;
    else if (const int headed = headedColumns(header); headed == 24 || headed == 25)
        fields = headed;
    else
        return result;
    result.outcome = CCsvImportResult::Imported;

    // One transaction for the whole file: an import of hundreds of cars stays quick, and a file
    // is imported whole or not at all.
    int added = 0;
    int skipped = 0;
    int unreadable = 0;
    const bool stored =
        SqlRows::inTransaction([this, &stream, fields, &added, &skipped, &unreadable] {
            while (!stream.atEnd()) {
                const QString line = stream.readLine();
                if (line.isEmpty())
                    continue;
                const QStringList f = CCsvWriter::splitLine(line);
                // Under a heading of 25 columns a line of 24 fields is skipped, since it is
                // unknown which field is absent.
                if (f.size() != fields) {
                    ++skipped;
                    continue;
                }
                CCar car;
                CFuelTank tank;
                bool ok = true;
                car.setName(f.at(0));
                car.setOriginalManufacturer(f.at(1));
                // The first of eight fields that both layouts have in the same order. In the short
                // layout the class is field 2 and the tank size field 6; in the long one they are
                // fields 5 and 9.
                int next = 2;
                if (fields != 10) {
                    car.setOriginalType(f.at(2));
                    car.setStartNumber(f.at(3));
                    car.setModelManufacturer(f.at(4));
                    next = 5;
                }
                car.setCarClass(toInt(f.at(next), &ok));
                car.setScale(toInt(f.at(next + 1), &ok));
                car.setChassis(f.at(next + 2));
                car.setComment(f.at(next + 3));
                tank.setTank(toDouble(f.at(next + 4), &ok), toDouble(f.at(next + 5), &ok));
                tank.setFastLapUsage(toDouble(f.at(next + 6), &ok), 1000);
                tank.setSlowLapUsage(toDouble(f.at(next + 7), &ok), 10000);
                car.setTank(tank);
                if (fields != 10) {
                    car.setDistanceDriven(toInt(f.at(13), &ok));
                    car.setFreeField0(f.at(14));
                    car.setFreeField1(f.at(15));
                    car.setFreeField2(f.at(16));
                    car.setFreeField3(f.at(17));
                    car.setFreeField4(f.at(18));
                    car.setFreeField5(f.at(19));
                    car.setFreeField6(f.at(20));
                    car.setFreeField7(f.at(21));
                    car.setFreeField8(f.at(22));
                    car.setFreeField9(f.at(23));
                }
                if (fields == 25) {
                    bool guest = false;
                    // Just the number 1 marks a guest. An empty field, "2" or a word gives an
                    // ordinary car and does not make the line unreadable.
                    car.setGuest(f.at(24).toInt(&guest) == 1 && guest);
                }
                // Tested before the number check, so a line with neither name nor manufacturer
                // counts as skipped even if its numbers are bad too. One of the two is enough to
                // keep it.
                if (car.name().isEmpty() && car.originalManufacturer().isEmpty()) {
                    ++skipped;
                    continue;
                }
                // A value read as 0 would change the car without a word.
                if (!ok) {
                    ++unreadable;
                    continue;
                }
                // Leaving with false reports the failure to the transaction, so the cars added
                // before this line are not kept either.
                if (!addCar(car))
                    return false;
                ++added;
            }
            return true;
        });
    // The counters may already be above 0 here, but they describe cars that were not kept, so they
    // are not copied into the result.
    if (!stored) {
        qWarning() << "CCarList: the imported cars could not be stored";
        result.outcome = CCsvImportResult::StoreFailed;
        return result;
    }
    result.added = added;
    result.skipped = skipped;
    result.unreadable = unreadable;
    return result;
}
