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

const char* const carColumns =
    "id, name, originalManufacturer, originalType, startNumber, modelManufacturer, class, "
    "scale, chassis, comment, tankSize, tankReserveLevel, minConsumption, maxConsumption, "
    "distanceDriven, freeField0, freeField1, freeField2, freeField3, freeField4, freeField5, "
    "freeField6, freeField7, freeField8, freeField9, isGuest";

// Equal names are ordered by id, so that rows never depend on the database's choice.
const char* const nameOrder = " ORDER BY name ASC, id ASC";

const char* const csvHeaders[] = {
    QT_TRANSLATE_NOOP("CCarList", "Fahrzeug Name"),
    QT_TRANSLATE_NOOP("CCarList", "Hersteller Original"),
    QT_TRANSLATE_NOOP("CCarList", "Typ Original"),
    QT_TRANSLATE_NOOP("CCarList", "Startnummer"),
    QT_TRANSLATE_NOOP("CCarList", "Hersteller Model"),
    QT_TRANSLATE_NOOP("CCarList", "Klassifizierung"),
    QT_TRANSLATE_NOOP("CCarList", "Massstab 1/X"),
    QT_TRANSLATE_NOOP("CCarList", "Chassis"),
    QT_TRANSLATE_NOOP("CCarList", "Kommentar"),
    QT_TRANSLATE_NOOP("CCarList", "Tankgroesse"),
    QT_TRANSLATE_NOOP("CCarList", "Reservelevel"),
    QT_TRANSLATE_NOOP("CCarList", "Max. Verbrauch"),
    QT_TRANSLATE_NOOP("CCarList", "Min. Verbrauch"),
    QT_TRANSLATE_NOOP("CCarList", "gefahrene Strecke (cm)"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 0"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 1"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 2"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 3"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 4"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 5"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 6"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 7"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 8"),
    QT_TRANSLATE_NOOP("CCarList", "Freifeld 9"),
    QT_TRANSLATE_NOOP("CCarList", "Gastfahrzeug"),
};
constexpr int csvColumns = 25;

const char* const shortCsvHeaders[] = {
    "Fahrzeug Name", "Fahrzeug Typ", "Klassifizierung", "Massstab 1/X",   "Chassis",
    "Kommentar",     "Tankgroesse",  "Reservelevel",    "Max. Verbrauch", "Min. Verbrauch",
};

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

int toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

double toDouble(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

// The car in the first row of a query over the car columns; without a row, empty values.
CCar firstCar(const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (SqlRows::run(query, sql, values) && query.next())
        return CCarList::carFromRecord(query.record());
    return CCarList::carFromRecord(QSqlRecord());
}

} // namespace

CCarList::CCarList(QObject* parent)
    : QObject(parent), m_database(CDatabase::instance()),
      m_queryModel(std::make_unique<QSqlQueryModel>())
{
    ensureDefaultCar();
}

CCarList::~CCarList()
{
    m_queryModel.reset();
    CDatabase::release();
}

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

int CCarList::idOfRow(int row)
{
    if (row < 0)
        return 0;
    return SqlRows::firstValue(QStringLiteral("SELECT id FROM cars%1 LIMIT 1 OFFSET ?")
                                   .arg(QLatin1String(nameOrder)),
                               {row})
        .toInt();
}

bool CCarList::updateCar(QModelIndex index, const CCar& car)
{
    return updateCarWithId(idOfRow(index.row()), car);
}

bool CCarList::updateCarWithId(int id, const CCar& car)
{
    if (id <= 0)
        return false;
    QVariantList values = carValues(car);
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
    const bool ok =
        SqlRows::deleteRows(QStringLiteral("DELETE FROM cars WHERE id = ?"), ids, indexes);
    ensureDefaultCar();
    return ok;
}

bool CCarList::removeCarWithId(int id)
{
    QSqlQuery remove;
    const bool removed =
        id > 0 && SqlRows::run(remove, QStringLiteral("DELETE FROM cars WHERE id = ?"), {id}) &&
        remove.numRowsAffected() == 1;
    ensureDefaultCar();
    return removed;
}

void CCarList::deleteAll()
{
    SqlRows::run(QStringLiteral("DELETE FROM cars"));
    ensureDefaultCar();
}

QSqlQueryModel* CCarList::nonGuestCarNameModel()
{
    SqlRows::setQuery(
        m_queryModel.get(),
        QStringLiteral("SELECT name FROM cars WHERE NOT(isGuest)%1").arg(QLatin1String(nameOrder)));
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
            freeFieldTitles.append(config.titleFreeField(field));
        }
    }
    sql += QStringLiteral(" FROM cars ");
    if (!withGuestCars)
        sql += QStringLiteral("WHERE NOT(isGuest) ");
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

QStandardItemModel* CCarList::carNameIdModel(bool withGuestCars, QObject* parent)
{
    return SqlRows::nameIdModel(
        QStringLiteral("SELECT id, name FROM cars%1%2")
            .arg(withGuestCars ? QString() : QStringLiteral(" WHERE NOT(isGuest)"),
                 QLatin1String(nameOrder)),
        tr("Name"), parent);
}

int CCarList::rowOfCar(const CCar& car)
{
    return SqlRows::rowOfId(QStringLiteral("SELECT id FROM cars%1").arg(QLatin1String(nameOrder)),
                            car.id());
}

int CCarList::rowOfCarName(const QString& name)
{
    return SqlRows::rowOfText(
        QStringLiteral("SELECT name FROM cars%1").arg(QLatin1String(nameOrder)), name);
}

bool CCarList::exportCsv(const QString& fileName)
{
    CCsvWriter writer;
    for (int column = 0; column < csvColumns; ++column)
        writer.setCell(column, 0, tr(csvHeaders[column]));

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
        writer.setCell(11, row, query.value(QStringLiteral("maxConsumption")).toDouble());
        writer.setCell(12, row, query.value(QStringLiteral("minConsumption")).toDouble());
        writer.setCell(13, row, car.distanceDriven());
        const QString freeFields[] = {car.freeField0(), car.freeField1(), car.freeField2(),
                                      car.freeField3(), car.freeField4(), car.freeField5(),
                                      car.freeField6(), car.freeField7(), car.freeField8(),
                                      car.freeField9()};
        for (int field = 0; field < 10; ++field)
            writer.setCell(14 + field, row, freeFields[field]);
        writer.setCell(24, row, car.isGuest() ? 1 : 0);
        ++row;
    }
    return writer.writeToFile(fileName);
}

int CCarList::importCsv(const QString& fileName)
{
    const CCsvImportResult result = importCsvFile(fileName);
    return result.outcome == CCsvImportResult::Imported ? result.added : -1;
}

CCsvImportResult CCarList::importCsvFile(const QString& fileName)
{
    CCsvImportResult result;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << "CCarList: cannot read" << fileName << ":" << file.errorString();
        result.outcome = CCsvImportResult::Unreadable;
        return result;
    }
    QTextStream stream(&file);
    stream.setCodec("ISO 8859-1");
    result.outcome = CCsvImportResult::UnknownFormat;
    if (stream.atEnd())
        return result;
    const QStringList header = CCsvWriter::splitLine(stream.readLine());

    QStringList longHeader;
    for (const char* text : csvHeaders)
        longHeader.append(QLatin1String(text));
    QStringList shortHeader;
    for (const char* text : shortCsvHeaders)
        shortHeader.append(QLatin1String(text));

    int fields = 0;
    if (header == shortHeader)
        fields = 10;
    else if (header == longHeader.mid(0, 24))
        fields = 24;
    else if (header == longHeader)
        fields = 25;
    else
        return result;
    result.outcome = CCsvImportResult::Imported;

    // One transaction for the whole file: an import of hundreds of cars stays quick, and a file
    // is imported whole or not at all.
    int added = 0;
    int skipped = 0;
    const bool stored = SqlRows::inTransaction([this, &stream, fields, &added, &skipped] {
        while (!stream.atEnd()) {
            const QString line = stream.readLine();
            if (line.isEmpty())
                continue;
            const QStringList f = CCsvWriter::splitLine(line);
            if (f.size() != fields) {
                ++skipped;
                continue;
            }
            CCar car;
            CFuelTank tank;
            car.setName(f.at(0));
            car.setOriginalManufacturer(f.at(1));
            int next = 2;
            if (fields != 10) {
                car.setOriginalType(f.at(2));
                car.setStartNumber(f.at(3));
                car.setModelManufacturer(f.at(4));
                next = 5;
            }
            car.setCarClass(toInt(f.at(next)));
            car.setScale(toInt(f.at(next + 1)));
            car.setChassis(f.at(next + 2));
            car.setComment(f.at(next + 3));
            tank.setTank(toDouble(f.at(next + 4)), toDouble(f.at(next + 5)));
            tank.setFastLapUsage(toDouble(f.at(next + 6)), 1000);
            tank.setSlowLapUsage(toDouble(f.at(next + 7)), 10000);
            car.setTank(tank);
            if (fields != 10) {
                car.setDistanceDriven(toInt(f.at(13)));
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
                bool ok = false;
                car.setGuest(f.at(24).toInt(&ok) == 1 && ok);
            }
            if (car.name().isEmpty() && car.originalManufacturer().isEmpty()) {
                ++skipped;
                continue;
            }
            if (!addCar(car))
                return false;
            ++added;
        }
        return true;
    });
    if (!stored) {
        qWarning() << "CCarList: the imported cars could not be stored";
        result.outcome = CCsvImportResult::StoreFailed;
        return result;
    }
    result.added = added;
    result.skipped = skipped;
    return result;
}
