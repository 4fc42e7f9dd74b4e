// The car list over a real kurvomat.db, its models beyond Qt's fetch portions, and the car CSV.

#include "FreshDatabaseDir.h"
#include "ListTestHelpers.h"

#include "database/CCarList.h"
#include "database/CDatabase.h"
#include "model/CCarEditorConfig.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QtTest>

namespace {

using ListTestHelpers::rowIndex;
using ListTestHelpers::writeFile;

// Twenty-four headings: name first, distance fourteenth, the ten free fields last. Tests append
// ";Gastfahrzeug" for the 25-column form, which is also how an exported file begins. The import
// compares headings strictly, a trailing space being enough for a refusal, so the texts must stay
// exactly as they are.
const QByteArray longHeader =
    "Fahrzeug Name;Hersteller Original;Typ Original;Startnummer;Hersteller Model;"
    "Klassifizierung;Massstab 1/X;Chassis;Kommentar;Tankgroesse;Reservelevel;Max. Verbrauch;"
    "Min. Verbrauch;gefahrene Strecke (cm);Freifeld 0;Freifeld 1;Freifeld 2;Freifeld 3;"
    "Freifeld 4;Freifeld 5;Freifeld 6;Freifeld 7;Freifeld 8;Freifeld 9";
const QByteArray englishHeader =
    "Slotcar name;Manufacturer original;Type original;Startnumber;Manufacturer model;"
    "Classification;Scale 1/X;Chassis;Comment;Tank size;Reservetank level;Max. fuel consumption;"
    "Min. fuel consumption;Distance driven (cm);Free field 0;Free field 1;Free field 2;"
    "Free field 3;Free field 4;Free field 5;Free field 6;Free field 7;Free field 8;Free field 9";
// What the English interface once wrote: translated and untranslated headings mixed.
const QByteArray mixedHeader =
    "Slotcar name;Manufacturer original;Typ Original;Startnumber;Hersteller Model;"
    "Klassifizierung;Massstab 1/X;Chassis;Comment;Tankgroesse;Reservetank level;"
    "Max. fuel consumption;Min. fuel consumption;Distance driven (cm);Freifeld 0;Freifeld 1;"
    "Freifeld 2;Freifeld 3;Freifeld 4;Freifeld 5;Freifeld 6;Freifeld 7;Freifeld 8;Freifeld 9";
// Ten columns, with one type column where the long form has manufacturer and type. Its value lands
// in originalManufacturer; originalType then reads "unknown", the distance 0 and the guest flag
// false.
const QByteArray shortHeader = "Fahrzeug Name;Fahrzeug Typ;Klassifizierung;Massstab 1/X;Chassis;"
                               "Kommentar;Tankgroesse;Reservelevel;Max. Verbrauch;Min. Verbrauch";

// The other fields keep the values of a default-constructed CCar, which the export test sees as
// "unknown" texts, class 0 and scale 24.
CCar namedCar(const QString& name)
{
    CCar car;
    car.setName(name);
    return car;
}

} // namespace

// QTest runs the private slots in the order of declaration and takes a slot's rows from the one of
// the same name ending in _data. init and cleanup run around each row too, so each row starts with
// a new database holding one car named "Default". After deleteAll one car named "Unbekannt" stands
// there instead, which is why counts below are one higher than the cars a test has added.
class TestCarList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keepsOneCar();
    void storesEveryField();
    void rowsCoverMoreThanOneFetchPortion();
    void removeCarsUsesRowsAsTheCallBegan();
    void distanceIsReplacedNotAdded();
    void idsAddressCarsWhereverTheyStand();
    void tableModelFollowsFreeFieldsAndGuests();
    void exportThenImportAddsEveryCarAgain();
    void importLayouts_data();
    void importLayouts();
    void importReadsTheFileEncoding_data();
    void importReadsTheFileEncoding();
    void importRefusesUnknownHeaders_data();
    void importRefusesUnknownHeaders();
    void importSkipsBadLines();
    void separatorsAndQuotesSurviveExportAndImport();
    void failedImportAddsNoCar();

private:
    // Lives from init to cleanup. The lists are locals of the test functions, so they are gone
    // before the directory is.
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

void TestCarList::init()
{
    // Must come before the first CCarList: the database is opened by a relative name, so the
    // current directory decides which file a list works on.
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
}

void TestCarList::cleanup()
{
    // Closes the database, returns to the previous directory and deletes the temporary one, in
    // that order. Left to the next init, the new object would be built while the old one still
    // exists: it would be nested in the old directory, and the old destructor would then lead the
    // process out of it again.
    m_dir.reset();
}

void TestCarList::keepsOneCar()
{
    CCarList cars;
    QCOMPARE(CCarList::count(), 1); // the database's default car
    // Empties the table behind the list's back; deleteAll would leave a car. The query uses the
    // default connection, which the list above has opened. With no row left, constructing a second
    // list has to put a car in, and that one bears the name of a default-constructed CCar.
    QVERIFY(QSqlQuery().exec("DELETE FROM cars"));
    {
        CCarList another;
        QCOMPARE(CCarList::count(), 1);
        QCOMPARE(another.car(0).name(), CCar().name());
    }
    // Two cars now, so rows 0 and 1 are the whole table. Removing both must still leave one, and
    // so must deleteAll on a table of one.
    cars.addCar(namedCar("B"));
    cars.removeCars({rowIndex(0), rowIndex(1)});
    QCOMPARE(CCarList::count(), 1);
    cars.deleteAll();
    QCOMPARE(CCarList::count(), 1);
}

void TestCarList::storesEveryField()
{
    CCarList cars;
    cars.deleteAll();
    CCar car;
    // Apostrophe and double quotes would break an SQL statement put together from plain text, so
    // the name also checks that values reach the database intact.
    car.setName("Audi's \"R8\"");
    car.setOriginalManufacturer("Audi");
    car.setOriginalType("R8");
    car.setStartNumber("7");
    car.setModelManufacturer("Carrera");
    car.setCarClass(3);
    car.setScale(32);
    car.setChassis("Alu");
    car.setComment("Kommentar; mit Strichpunkt");
    CFuelTank tank;
    tank.setTank(80.0, 12.5);
    // The lap times 1500 and 8000 differ on purpose from the 1000 and 10000 used after reading.
    // That way the usageForLap checks below show which pair is in force.
    tank.setFastLapUsage(2.5, 1500);
    tank.setSlowLapUsage(0.75, 8000);
    car.setTank(tank);
    car.setDistanceDriven(123456);
    car.setFreeField0("rot");
    car.setFreeField9("neun");
    car.setGuest(true);
    QVERIFY(cars.addCar(car));

    // Two cars are stored, the replacement left by deleteAll and this one. Their order depends on
    // the names, so the row is found by name.
    const CCar stored = cars.car(0).name() == car.name() ? cars.car(0) : cars.car(1);
    QVERIFY(stored.isValid());
    QCOMPARE(stored.name(), car.name());
    QCOMPARE(stored.originalManufacturer(), QStringLiteral("Audi"));
    QCOMPARE(stored.originalType(), QStringLiteral("R8"));
    QCOMPARE(stored.startNumber(), QStringLiteral("7"));
    QCOMPARE(stored.modelManufacturer(), QStringLiteral("Carrera"));
    QCOMPARE(stored.carClass(), 3);
    QCOMPARE(stored.scale(), 32);
    QCOMPARE(stored.chassis(), QStringLiteral("Alu"));
    QCOMPARE(stored.comment(), QStringLiteral("Kommentar; mit Strichpunkt"));
    QCOMPARE(stored.tank().tankSize(), 80.0);
    QCOMPARE(stored.tank().reserveLevel(), 12.5);
    QCOMPARE(stored.tank().fastLapUsage(), 2.5);
    QCOMPARE(stored.tank().slowLapUsage(), 0.75);
    // The reference lap times are not stored: 1000 ms and 10000 ms when read.
    QCOMPARE(stored.tank().usageForLap(1000), 2.5);
    QCOMPARE(stored.tank().usageForLap(10000), 0.75);
    QCOMPARE(stored.distanceDriven(), 123456);
    QCOMPARE(stored.freeField0(), QStringLiteral("rot"));
    QCOMPARE(stored.freeField9(), QStringLiteral("neun"));
    QVERIFY(stored.isGuest());

    // The copy keeps the stored id while its name changes, which moves the car from before
    // "Unbekannt" to behind it. The old row number is therefore stale after updateCar. rowOfCar
    // still finds the car from the copy with the old name, because it goes by id.
    CCar changed = stored;
    changed.setName("Zeta");
    changed.setGuest(false);
    const int row = CCarList::rowOfCar(stored);
    QVERIFY(cars.updateCar(rowIndex(row), changed));
    const int newRow = CCarList::rowOfCar(stored);
    QCOMPARE(cars.car(newRow).id(), stored.id());
    QCOMPARE(cars.car(newRow).name(), QStringLiteral("Zeta"));
    QVERIFY(!cars.car(newRow).isGuest());

    // A row past the end yields a blank car with id 0, no name and scale 0. This is not a
    // default-constructed CCar, whose scale is 24, so callers can tell it from a real car.
    const CCar outside = cars.car(99);
    QCOMPARE(outside.id(), 0);
    QVERIFY(outside.name().isEmpty());
    QCOMPARE(outside.scale(), 0);
}

// SQLite does not report the size of a result, so QSqlQueryModel loads rows in portions of about
// 256. With 320 cars, a lookup or count that stops after the first portion goes wrong: row 300
// would be empty and rowCount too small.
void TestCarList::rowsCoverMoreThanOneFetchPortion()
{
    CCarList cars;
    // One transaction for the whole loop; otherwise SQLite would commit each of the 320 inserts
    // separately, which is slow. The numbers are padded to three digits so that name order equals
    // number order: unpadded, "Car 10" would sort before "Car 2" and row 300 would not be "Car
    // 300".
    QSqlDatabase::database().transaction();
    for (int i = 0; i < 320; ++i)
        QVERIFY(cars.addCar(namedCar(QStringLiteral("Car %1").arg(i, 3, 10, QLatin1Char('0')))));
    QVERIFY(QSqlDatabase::database().commit());
    QCOMPARE(CCarList::count(), 321);

    // Rows in name order: "Car 000" ... "Car 319", then "Default".
    QCOMPARE(cars.car(300).name(), QStringLiteral("Car 300"));
    QCOMPARE(cars.car(320).name(), QStringLiteral("Default"));
    QCOMPARE(CCarList::rowOfCarName("Car 310"), 310);
    QCOMPARE(CCarList::rowOfCar(cars.car(315)), 315);

    QSqlQueryModel* names = cars.carNameModel();
    QCOMPARE(names->rowCount(), 321);
    QCOMPARE(names->index(300, 0).data().toString(), QStringLiteral("Car 300"));
    QCOMPARE(cars.fullTableModel()->rowCount(), 321);

    // Equal names: every lookup agrees on the order.
    cars.addCar(namedCar("Car 100"));
    // Two cars share the name now, in rows 100 and 101, the lower id first. A lookup by name gives
    // the first of them, while rowOfCar tells them apart by id.
    const int first = CCarList::rowOfCarName("Car 100");
    QCOMPARE(first, 100);
    QCOMPARE(cars.car(100).name(), QStringLiteral("Car 100"));
    QCOMPARE(cars.car(101).name(), QStringLiteral("Car 100"));
    QVERIFY(cars.car(100).id() < cars.car(101).id());
    QCOMPARE(CCarList::rowOfCar(cars.car(101)), 101);

    QString exportFile = m_dir->filePath("many.csv");
    QVERIFY(cars.exportCsv(exportFile));
    QFile file(exportFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One heading line and 322 cars: the 320 from the loop, "Default" and the second "Car 100".
    QCOMPARE(file.readAll().count('\n'), 323);
}

void TestCarList::removeCarsUsesRowsAsTheCallBegan()
{
    // The rows passed in are 2 and 0, meaning C and A. If rows were counted anew after each
    // removal, taking A out first would make row 2 mean D. B, D and the replacement car remain,
    // hence the count of 3.
    CCarList cars;
    cars.deleteAll();
    for (const char* name : {"A", "B", "C", "D"})
        cars.addCar(namedCar(name));
    // Rows: A B C D Unbekannt
    QVERIFY(cars.removeCars({rowIndex(2), rowIndex(0)}));
    QCOMPARE(CCarList::count(), 3);
    QCOMPARE(cars.car(0).name(), QStringLiteral("B"));
    QCOMPARE(cars.car(1).name(), QStringLiteral("D"));
}

void TestCarList::distanceIsReplacedNotAdded()
{
    // The same car is saved twice with 5000. Adding up would give 10000, so the unchanged 5000
    // shows that the value passed is the total. A car without a stored id matches no row and gives
    // false.
    CCarList cars;
    CCar car = cars.car(0);
    car.setDistanceDriven(5000);
    QVERIFY(cars.updateDistanceDriven(car));
    QVERIFY(cars.updateDistanceDriven(car));
    QCOMPARE(cars.car(0).distanceDriven(), 5000);
    QVERIFY(!cars.updateDistanceDriven(CCar()));
}

void TestCarList::idsAddressCarsWhereverTheyStand()
{
    CCarList cars;
    // Ids grow in the order of adding, whereas rows follow the names. "Alpha" is added last, so it
    // has the highest id but stands in row 0, with "Default" and "Zeta" behind it.
    const int defaultId = cars.car(0).id();
    const int zeta = cars.addCar(namedCar("Zeta"));
    CCar guest = namedCar("Alpha");
    guest.setGuest(true);
    const int alpha = cars.addCar(guest);
    QVERIFY(zeta > defaultId);
    QVERIFY(alpha > zeta);
    QCOMPARE(cars.car(CCarList::rowOfCarName("Zeta")).id(), zeta);

    // Names in row order with their ids; guest cars only when asked for.
    std::unique_ptr<QStandardItemModel> all(cars.carNameIdModel(true, nullptr));
    QCOMPARE(all->rowCount(), 3);
    QCOMPARE(all->index(0, 0).data().toString(), QStringLiteral("Alpha"));
    QCOMPARE(all->index(0, 0).data(Qt::UserRole).toInt(), alpha);
    QCOMPARE(all->index(2, 0).data(Qt::UserRole).toInt(), zeta);
    // Given a parent, the model belongs to it and would live as long as the test object. Deleting
    // it by hand is allowed, since a QObject takes itself off its parent's list. The model above
    // has no parent, so a unique_ptr owns it.
    QStandardItemModel* regular = cars.carNameIdModel(false, this);
    QCOMPARE(regular->parent(), this);
    QCOMPARE(regular->rowCount(), 2);
    QCOMPARE(regular->index(0, 0).data(Qt::UserRole).toInt(), defaultId);
    QCOMPARE(regular->index(1, 0).data(Qt::UserRole).toInt(), zeta);
    delete regular;

    // This car was never read from the database, so the id argument alone decides which one is
    // overwritten. The car keeps that id under its new name; an unknown id such as 9999 changes
    // nothing and gives false.
    CCar renamed = namedCar("Beta");
    renamed.setScale(43);
    QVERIFY(cars.updateCarWithId(zeta, renamed));
    QCOMPARE(CCarList::carWithId(zeta).name(), QStringLiteral("Beta"));
    QCOMPARE(CCarList::carWithId(zeta).scale(), 43);
    QCOMPARE(CCarList::carWithId(alpha).name(), QStringLiteral("Alpha"));
    QVERIFY(!cars.updateCarWithId(9999, renamed));

    QVERIFY(cars.removeCarWithId(alpha));
    QVERIFY(!cars.removeCarWithId(alpha));
    QCOMPARE(CCarList::count(), 2);
    QVERIFY(cars.removeCarWithId(zeta));
    QVERIFY(cars.removeCarWithId(defaultId));
    // The last car removed: a default car takes its place.
    QCOMPARE(CCarList::count(), 1);
    // alpha was the highest id given out, and its car is deleted by now. The replacement still
    // gets a higher one: ids are not used again, so an id kept somewhere cannot come to mean
    // another car.
    QVERIFY(cars.car(0).id() > alpha);
}

void TestCarList::tableModelFollowsFreeFieldsAndGuests()
{
    CCarList cars;
    CCar guest = namedCar("Gast");
    guest.setGuest(true);
    cars.addCar(guest);

    // Defaults of the editor configuration: free fields 0 to 2 shown.
    QSqlQueryModel* model = cars.carTableModel(false);
    // Fourteen fixed columns and the three free fields shown. The free fields start at column 14,
    // so their headings stand at 14 to 16.
    QCOMPARE(model->columnCount(), 17);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->headerData(14, Qt::Horizontal).toString(), QStringLiteral("Farbe"));
    QCOMPARE(model->headerData(16, Qt::Horizontal).toString(), QStringLiteral("Modifikationen"));
    QCOMPARE(cars.carTableModel(true)->rowCount(), 2);
    QCOMPARE(cars.nonGuestCarNameModel()->rowCount(), 1);

    // A default-constructed configuration shows no free field. It has to be saved before the next
    // carTableModel call, which then returns the fourteen fixed columns alone.
    CCarEditorConfig none;
    none.save();
    QCOMPARE(cars.carTableModel(true)->columnCount(), 14);
}

void TestCarList::exportThenImportAddsEveryCarAgain()
{
    CCarList cars;
    CCar car = namedCar(QStringLiteral("Käfer"));
    car.setComment(QStringLiteral("Größe"));
    car.setGuest(true);
    CFuelTank tank;
    tank.setTank(55.5, 7.25);
    // Seven significant digits, but the export writes six. The file holds 1.23457, and that is
    // what the imported copy is compared with rather than the original value.
    tank.setFastLapUsage(1.234567, 1000);
    tank.setSlowLapUsage(0.5, 10000);
    car.setTank(tank);
    cars.addCar(car);

    const QString name = m_dir->filePath("carList.csv");
    QVERIFY(cars.exportCsv(name));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(longHeader + ";Gastfahrzeug\n"));
    // The literals are split because a hex escape takes in all hex digits that follow: without the
    // break, the "fe" of "fer" would become part of \xe4. The ten free fields are empty, which
    // gives the run of semicolons between the distance 0 and the guest flag 1.
    QVERIFY(bytes.contains("K\xe4"
                           "fer;unknown;unknown;;unknown;0;24;unknown;Gr\xf6\xdf"
                           "e;55.5;7.25;"
                           "1.23457;0.5;0;;;;;;;;;;;1\n"));

    // An import adds cars and does not merge them by name, so the two exported cars make four. Of
    // the two named "Käfer" the original has the lower id and comes first; the copy is in the row
    // after it.
    QCOMPARE(cars.importCsv(name), 2);
    QCOMPARE(CCarList::count(), 4);
    const CCar copy = cars.car(CCarList::rowOfCarName(QStringLiteral("Käfer")) + 1);
    QCOMPARE(copy.name(), QStringLiteral("Käfer"));
    QCOMPARE(copy.comment(), QStringLiteral("Größe"));
    QVERIFY(copy.isGuest());
    QCOMPARE(copy.tank().fastLapUsage(), 1.23457);
}

// Each row describes the same car. The expected columns name just what the layouts do not have in
// common; importLayouts checks the remaining fields against fixed values.
void TestCarList::importLayouts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("originalType");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("guest");

    QTest::newRow("10 columns") << shortHeader + "\nA;B;1;32;C;D;80;10;2.5;1.0\n"
                                << "unknown" << 0 << false;
    QTest::newRow("24 columns") << longHeader +
                                       "\nA;B;T;5;M;1;32;C;D;80;10;2.5;1.0;700;f0;;;;;;;;;f9\n"
                                << "T" << 700 << false;
    QTest::newRow("25 columns, guest")
        << longHeader + ";Gastfahrzeug\nA;B;T;5;M;1;32;C;D;80;10;2.5;1.0;700;f0;;;;;;;;;f9;1\n"
        << "T" << 700 << true;
    // The guest flag counts as set for 1 alone; a 2 imports the car as a regular one.
    QTest::newRow("25 columns, guest field 2")
        << longHeader + ";Gastfahrzeug\nA;B;T;5;M;1;32;C;D;80;10;2.5;1.0;700;f0;;;;;;;;;f9;2\n"
        << "T" << 700 << false;
    QTest::newRow("decimal commas") << shortHeader + "\nA;B;1;32;C;D;80,0;10,0;2,5;1,0\n"
                                    << "unknown" << 0 << false;
    QTest::newRow("English headings")
        << englishHeader + ";Guest car\nA;B;T;5;M;1;32;C;D;80;10;2.5;1.0;700;f0;;;;;;;;;f9;1\n"
        << "T" << 700 << true;
    QTest::newRow("mixed headings of an earlier English export")
        << mixedHeader + ";Gastfahrzeug\nA;B;T;5;M;1;32;C;D;80;10;2.5;1.0;700;f0;;;;;;;;;f9;0\n"
        << "T" << 700 << false;
    QTest::newRow("UTF-8 byte-order mark")
        << "\xef\xbb\xbf" + shortHeader + "\nA;B;1;32;C;D;80;10;2.5;1.0\n"
        << "unknown" << 0 << false;
    // The carriage return must not stick to the last heading or to the last number of the line, or
    // neither would be recognised.
    QTest::newRow("CR LF line ends") << shortHeader + "\r\nA;B;1;32;C;D;80;10;2.5;1.0\r\n"
                                     << "unknown" << 0 << false;
}

void TestCarList::importLayouts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, originalType);
    QFETCH(int, distance);
    QFETCH(bool, guest);
    CCarList cars;
    cars.deleteAll();
    writeFile(m_dir->filePath("in.csv"), file);
    QCOMPARE(cars.importCsv(m_dir->filePath("in.csv")), 1);
    // "A" sorts before the car left by deleteAll, so the imported one is in row 0.
    const CCar car = cars.car(0);
    QCOMPARE(car.name(), QStringLiteral("A"));
    QCOMPARE(car.originalManufacturer(), QStringLiteral("B"));
    QCOMPARE(car.originalType(), originalType);
    QCOMPARE(car.carClass(), 1);
    QCOMPARE(car.scale(), 32);
    QCOMPARE(car.chassis(), QStringLiteral("C"));
    QCOMPARE(car.comment(), QStringLiteral("D"));
    QCOMPARE(car.tank().tankSize(), 80.0);
    QCOMPARE(car.tank().reserveLevel(), 10.0);
    QCOMPARE(car.tank().fastLapUsage(), 2.5);
    QCOMPARE(car.tank().slowLapUsage(), 1.0);
    QCOMPARE(car.distanceDriven(), distance);
    QCOMPARE(car.isGuest(), guest);
}

void TestCarList::importReadsTheFileEncoding_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chassis");
    const QByteArray car = "%1;B;1;32;%2;D;80;10;2.5;1.0\n";
    const auto utf8 = [&car](const QString& name, const QString& chassis) {
        // Both placeholders are filled in one call, so a percent sign in a name could not be taken
        // for the second one.
        return shortHeader + '\n' + QString::fromLatin1(car).arg(name, chassis).toUtf8();
    };
    QTest::newRow("UTF-8 without byte-order mark")
        << utf8("Jürgen Größe", "Łukasz") << "Jürgen Größe"
        << "Łukasz";
    QTest::newRow("UTF-8 with byte-order mark")
        << "\xef\xbb\xbf" + utf8("Антон", "Größe") << "Антон"
        << "Größe";
    // A lone \xfc is not valid UTF-8, which makes the import read the file as ISO 8859-1.
    QTest::newRow("ISO 8859-1") << shortHeader + "\nJ\xfcrgen;B;1;32;Gr\xf6\xdf"
                                                 "e;D;80;10;2.5;1.0\n"
                                << "Jürgen"
                                << "Größe";
}

void TestCarList::importReadsTheFileEncoding()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, chassis);
    CCarList cars;
    cars.deleteAll();
    writeFile(m_dir->filePath("in.csv"), file);
    QCOMPARE(cars.importCsv(m_dir->filePath("in.csv")), 1);
    // The place beside the replacement car depends on the first letter, so the row is looked up;
    // -1 would mean that the name was decoded wrongly.
    const int row = CCarList::rowOfCarName(name);
    QVERIFY(row >= 0);
    QCOMPARE(cars.car(row).chassis(), chassis);
}

void TestCarList::importRefusesUnknownHeaders_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty file") << QByteArray();
    // The added semicolon makes an eleventh, empty heading, and that is enough to refuse the file.
    QTest::newRow("trailing semicolon") << shortHeader + ";\nA;B;1;32;C;D;80;10;2.5;1.0\n";
    QTest::newRow("extra space") << shortHeader + " \nA;B;1;32;C;D;80;10;2.5;1.0\n";
    QTest::newRow("English headers")
        << QByteArray("Car name;Car type;Class;Scale 1/X;Chassis;Comment;Tank size;Reserve;Max. "
                      "usage;Min. usage\nA;B;1;32;C;D;80;10;2.5;1.0\n");
    QTest::newRow("data line first") << QByteArray("A;B;1;32;C;D;80;10;2.5;1.0\n") + shortHeader;
}

void TestCarList::importRefusesUnknownHeaders()
{
    QFETCH(QByteArray, file);
    CCarList cars;
    writeFile(m_dir->filePath("in.csv"), file);
    // -1 stands for a refused file and differs from a count of imported cars. The database still
    // holds nothing but its default car.
    QCOMPARE(cars.importCsv(m_dir->filePath("in.csv")), -1);
    QCOMPARE(CCarList::count(), 1);
    // Has to be announced before the call. The test also fails if the message does not come.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("CCarList: cannot read"));
    QCOMPARE(cars.importCsv(m_dir->filePath("missing.csv")), -1);
}

void TestCarList::importSkipsBadLines()
{
    CCarList cars;
    cars.deleteAll();
    // Ten fields are required. "Halb" has five, "E" eleven, "Ende" nine, and one line has neither
    // name nor manufacturer: four skipped. A manufacturer without a name is enough to be kept.
    // "Zahl", "Komma" and "Punkt" have ten fields but a number that cannot be read: three
    // unreadable. The blank line is not counted.
    writeFile(m_dir->filePath("in.csv"),
              shortHeader + "\n"
                            "A;B;1;32;C;D;80;10;2.5;1.0\n"
                            "Halb;B;1;32;C\n"                            // truncated
                            "E;F;1;32;C;mit;Strichpunkt;80;10;2.5;1.0\n" // too many
                            ";;1;32;C;D;80;10;2.5;1.0\n"                 // no name
                            ";Hersteller;1;32;C;D;80;10;2.5;1.0\n"       // kept
                            "Zahl;B;x;32;C;D;80;10;2.5;1.0\n"            // no class
                            "Komma;B;1;32;C;D;80,5,1;10;2.5;1.0\n"       // no tank size
                            "Punkt;B;1;32;C;D;80;10;2.5.;1.0\n"          // no usage
                            "\n"
                            "Ende;G;1;32;C;D;80;10;2.5"); // truncated last line
    QCOMPARE(cars.importCsv(m_dir->filePath("in.csv")), 2);
    QCOMPARE(CCarList::count(), 3);
    QCOMPARE(cars.car(0).name(), QString());
    QCOMPARE(cars.car(0).originalManufacturer(), QStringLiteral("Hersteller"));
    QCOMPARE(cars.car(0).carClass(), 1);
    QCOMPARE(CCarList::rowOfCarName("Halb"), -1);
    QCOMPARE(CCarList::rowOfCarName("Ende"), -1);
    QCOMPARE(CCarList::rowOfCarName("Zahl"), -1);

    // Starts again from one car, so that the second import meets the same conditions. importCsv
    // returns just the number added; importCsvFile also tells why lines were left out.
    cars.deleteAll();
    const CCsvImportResult result = cars.importCsvFile(m_dir->filePath("in.csv"));
    QCOMPARE(result.outcome, CCsvImportResult::Imported);
    QCOMPARE(result.added, 2);
    QCOMPARE(result.skipped, 4);
    QCOMPARE(result.unreadable, 3);
}

void TestCarList::separatorsAndQuotesSurviveExportAndImport()
{
    CCarList cars;
    // deleteAll would leave a replacement car, which would be exported and imported as a sixth.
    // The table is emptied directly here, and again before the import.
    QVERIFY(QSqlQuery().exec("DELETE FROM cars"));
    const QStringList names = {"A;B", "Der \"Blitz\"", "\"", ";", "Porsche 917"};
    for (const QString& name : names) {
        CCar car = namedCar(name);
        car.setComment(name + "; Kommentar");
        // Starts with a quote that has no partner. For the name consisting of one quote the value
        // is two quotes, written as six: both doubled, plus the enclosing pair. As the last free
        // field it would also show a shift of columns.
        car.setFreeField9("\"" + name);
        cars.addCar(car);
    }
    const QString file = m_dir->filePath("quoted.csv");
    QVERIFY(cars.exportCsv(file));
    QVERIFY(QSqlQuery().exec("DELETE FROM cars"));
    QCOMPARE(cars.importCsv(file), names.size());
    QStringList read;
    for (int row = 0; row < CCarList::count(); ++row) {
        const CCar car = cars.car(row);
        read << car.name();
        QCOMPARE(car.comment(), car.name() + "; Kommentar");
        QCOMPARE(car.freeField9(), "\"" + car.name());
    }
    QStringList expected = names;
    expected.sort();
    QCOMPARE(read, expected);
}

void TestCarList::failedImportAddsNoCar()
{
    CCarList cars;
    writeFile(m_dir->filePath("in.csv"), shortHeader + "\n"
                                                       "A;B;1;32;C;D;80;10;2.5;1.0\n"
                                                       "Fehler;B;1;32;C;D;80;10;2.5;1.0\n"
                                                       "Z;B;1;32;C;D;80;10;2.5;1.0\n");
    // The table must exist already, which the list above has seen to. The trigger stops the second
    // of three inserts. RAISE(ABORT) undoes just that statement, so car "A" disappears only if the
    // import rolls back its transaction.
    QVERIFY(QSqlQuery().exec("CREATE TRIGGER refuse BEFORE INSERT ON cars WHEN NEW.name = "
                             "'Fehler' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    QTest::ignoreMessage(QtWarningMsg, "CCarList: the imported cars could not be stored");
    QCOMPARE(cars.importCsv(m_dir->filePath("in.csv")), -1);
    // All or nothing: the car before the failed one is taken back too.
    QCOMPARE(CCarList::count(), 1);
    QCOMPARE(CCarList::rowOfCarName("A"), -1);
}

// A QCoreApplication without a display is enough, and Qt needs one to load the SQL driver. The moc
// file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCarList)
#include "tst_carlist.moc"
