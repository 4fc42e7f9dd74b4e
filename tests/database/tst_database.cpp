// Opening, creating and migrating kurvomat.db, with fixture files of every older layout.

#include "FreshDatabaseDir.h"
#include "ListTestHelpers.h"
#include "OtherConnection.h"

#include "database/CCarList.h"
#include "database/CDatabase.h"
#include "database/CDriverList.h"
#include "database/CRacewayList.h"
#include "database/IoSettingsText.h"
#include "model/IoConfiguration.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <sys/resource.h>

namespace {

// Layouts of the older releases, written out as those releases created them.
const char* const racewaysBase =
    "CREATE TABLE raceways (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), "
    "scale INTEGER, noOfTracks INTEGER, portOpenState INTEGER, chaosButtonState INTEGER, "
    "chaosButtonAvailable BOOLEAN, chaosPhaseOutputAvailable BOOLEAN, "
    "pwrOffFeatureAvailable BOOLEAN, externalLightsAvailable BOOLEAN, ioSettings Text, "
    "currentRw VARCHAR(255))";
// Serves versions -1 and 0 alike; fixtureSchema() adds minTime for version 0 with an ALTER TABLE.
// Compared with the base layout it has one more column, separateFuelSensorsAvailable.
const char* const racewaysWithFuelFlag =
    "CREATE TABLE raceways (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), "
    "scale INTEGER, noOfTracks INTEGER, portOpenState INTEGER, chaosButtonState INTEGER, "
    "chaosButtonAvailable BOOLEAN, chaosPhaseOutputAvailable BOOLEAN, "
    "pwrOffFeatureAvailable BOOLEAN, externalLightsAvailable BOOLEAN, "
    "separateFuelSensorsAvailable BOOLEAN, ioSettings Text, currentRw VARCHAR(255))";
// Here the integer fuelSensorSetup stands where the older layout had the boolean
// separateFuelSensorsAvailable, so migrating from version 0 or below has to replace a column and
// not just append some.
const char* const racewaysVersion1 =
    "CREATE TABLE raceways (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), "
    "scale INTEGER, noOfTracks INTEGER, portOpenState INTEGER, chaosButtonState INTEGER, "
    "chaosButtonAvailable BOOLEAN, chaosPhaseOutputAvailable BOOLEAN, "
    "pwrOffFeatureAvailable BOOLEAN, externalLightsAvailable BOOLEAN, fuelSensorSetup INTEGER, "
    "numberOfSectors INTEGER, ioSettings Text, currentRw VARCHAR(255), minTime INTEGER, "
    "startAndEndSensorSeparate BOOLEAN)";
// Versions -2 and -1 keep the car's type in a column named type. The later layouts call it
// originalType, and the migration test expects the old value to turn up there.
const char* const carsBase =
    "CREATE TABLE cars (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), "
    "type VARCHAR(255), class INTEGER, scale INTEGER, chassis VARCHAR(255), "
    "comment VARCHAR(255))";
// Used for versions 0 and 1. It has no isGuest column, which the step to version 2 adds.
const char* const carsVersion0 =
    "CREATE TABLE cars (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), "
    "originalManufacturer VARCHAR(255), originalType VARCHAR(255), startNumber VARCHAR(255), "
    "modelManufacturer VARCHAR(255), class INTEGER, scale INTEGER, chassis VARCHAR(255), "
    "comment VARCHAR(255), tankSize REAL, tankReserveLevel REAL, minConsumption REAL, "
    "maxConsumption REAL, distanceDriven INTEGER, freeField0 VARCHAR(255), "
    "freeField1 VARCHAR(255), freeField2 VARCHAR(255), freeField3 VARCHAR(255), "
    "freeField4 VARCHAR(255), freeField5 VARCHAR(255), freeField6 VARCHAR(255), "
    "freeField7 VARCHAR(255), freeField8 VARCHAR(255), freeField9 VARCHAR(255))";

// Builds the statements for an empty file of the given layout, meant for versions -2 to 1.
// Anything lower gets the base tables and anything higher gets those of version 1. The version
// number itself is not written here; fixtureRows() does that. Statements run in list order, so
// each ALTER TABLE has to come after the CREATE TABLE it extends.
QStringList fixtureSchema(int version)
{
    QStringList sql;
    if (version <= -2)
        sql << racewaysBase;
    else if (version <= 0)
        sql << racewaysWithFuelFlag;
    else
        sql << racewaysVersion1;
    // ADD COLUMN appends, so minTime ends up behind currentRw, the place it also has in the
    // version 1 table.
    if (version == 0)
        sql << "ALTER TABLE raceways ADD COLUMN minTime INTEGER";

    sql << "CREATE TABLE tracks (id INTEGER PRIMARY KEY AUTOINCREMENT, racewayId INTEGER, "
           "noOfTrack INTEGER, length INTEGER, portClosedState INTEGER)";
    if (version >= -1)
        sql << "ALTER TABLE tracks ADD COLUMN fuelSensorClosedState INTEGER";
    if (version >= 1)
        sql << "ALTER TABLE tracks ADD COLUMN fuelFinishedSensorClosedState INTEGER"
            << "ALTER TABLE tracks ADD COLUMN sector2BeginSensorClosedState INTEGER"
            << "ALTER TABLE tracks ADD COLUMN sector3BeginSensorClosedState INTEGER"
            << "ALTER TABLE tracks ADD COLUMN endSensorClosedState INTEGER";

    // Version -1 differs from -2 in its cars only by the four tank and consumption columns; from
    // version 0 on, the wider table already contains them.
    if (version <= -1) {
        sql << carsBase;
        if (version == -1)
            sql << "ALTER TABLE cars ADD COLUMN tankSize REAL"
                << "ALTER TABLE cars ADD COLUMN tankReserveLevel REAL"
                << "ALTER TABLE cars ADD COLUMN minConsumption REAL"
                << "ALTER TABLE cars ADD COLUMN maxConsumption REAL";
    } else {
        sql << carsVersion0;
    }
    sql << "CREATE TABLE driver (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255))"
        << "CREATE TABLE races (id INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, "
           "name VARCHAR(255), settings TEXT)"
        << "CREATE TABLE raceParticipants (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "raceId INTEGER, driverId INTEGER, trackId INTEGER, carId INTEGER)"
        << "CREATE TABLE laps (id INTEGER PRIMARY KEY AUTOINCREMENT, participantId INTEGER, "
           "lapNumber INTEGER, time INTEGER)";
    if (version >= 1)
        sql << "ALTER TABLE laps ADD COLUMN sector1Time INTEGER"
            << "ALTER TABLE laps ADD COLUMN sector2Time INTEGER"
            << "ALTER TABLE laps ADD COLUMN sector3Time INTEGER";
    // Fastest laps have a table only from version 0 on, so fixtureRows() and the migration test
    // use the same condition before touching it.
    if (version >= 0)
        sql << "CREATE TABLE fastestLapTimes (id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "carId INTEGER, driverId INTEGER, racewayId INTEGER, trackId INTEGER, "
               "time INTEGER)";
    return sql;
}

// Fills the tables of fixtureSchema() for the same version with rows that refer to each other.
// Participant 1, for example, is driver 9 (Bert) with car 7 (Ferrari) on track 13, the second
// track of raceway 5, and his best lap of 4321 is also his entry in fastestLapTimes. A migration
// that renumbers one table would break such a chain visibly.
QStringList fixtureRows(int version)
{
    // The UPDATE of sqlite_sequence has to follow the INSERT, because SQLite adds a table's entry
    // there with its first row. The inserted ids alone would leave the counter at 5 and make 6 the
    // next id; with 6 stored, the next one is 7.
    QStringList sql;
    // Raceways 2 and 5 remain of six; ids of deleted rows must stay unused.
    sql << "INSERT INTO raceways (id, name, scale, noOfTracks, portOpenState, chaosButtonState, "
           "chaosButtonAvailable, chaosPhaseOutputAvailable, pwrOffFeatureAvailable, "
           "externalLightsAvailable, ioSettings, currentRw) VALUES "
           "(2, 'Keller', 32, 2, 127, 0, 1, 0, 1, 0, 'Test', 'x'), "
           "(5, 'Garage', 24, 3, 255, 3, 0, 1, 0, 1, 'Test', '')"
        << "UPDATE sqlite_sequence SET seq = 6 WHERE name = 'raceways'"
        << "INSERT INTO tracks (id, racewayId, noOfTrack, length, portClosedState) VALUES "
           "(10, 2, 1, 1200, 254), (11, 2, 2, 1250, 253), "
           "(12, 5, 1, 900, 251), (13, 5, 2, 910, 247), (14, 5, 3, 920, 239)";
    if (version <= -1)
        sql << "INSERT INTO cars (id, name, type, class, scale, chassis, comment) VALUES "
               "(3, 'Porsche', '917', 1, 32, 'Alu', 'schnell'), "
               "(7, 'Ferrari', '312', 2, 24, 'Plastik', '')";
    else
        sql << "INSERT INTO cars (id, name, originalType, class, scale, chassis, comment) "
               "VALUES (3, 'Porsche', '917', 1, 32, 'Alu', 'schnell'), "
               "(7, 'Ferrari', '312', 2, 24, 'Plastik', '')";
    // True for each fixture version except -2, whose cars table has no tank columns.
    if (version == -1 || version >= 0)
        sql << "UPDATE cars SET tankSize = 80, tankReserveLevel = 10, minConsumption = 1, "
               "maxConsumption = 2.5";
    sql << "INSERT INTO driver (id, name) VALUES (4, 'Anna'), (9, 'Bert')"
        << "INSERT INTO races (id, date, name, settings) VALUES "
           "(1, '2019-05-04T08:15:30', 'Sonntag', '1 2 3')"
        << "INSERT INTO raceParticipants (id, raceId, driverId, trackId, carId) VALUES "
           "(1, 1, 9, 13, 7), (2, 1, 4, 12, 3)"
        << "INSERT INTO laps (participantId, lapNumber, time) VALUES "
           "(1, 1, 5100), (1, 2, 5000), (1, 3, 4321), (2, 1, 6000), (2, 2, 5900)";
    if (version >= 0)
        sql << "INSERT INTO fastestLapTimes (id, carId, driverId, racewayId, trackId, time) "
               "VALUES (1, 7, 9, 5, 13, 4321), (2, 3, 4, 5, 12, 5900)";
    // Only version 1 gets a number stored in the file. The fixtures for -2, -1 and 0 all keep
    // SQLite's initial user_version of 0, so nothing but their tables and columns tells them
    // apart.
    if (version >= 1)
        sql << "UPDATE raceways SET fuelSensorSetup = 0, numberOfSectors = 1, "
               "startAndEndSensorSeparate = 0"
            << QStringLiteral("PRAGMA user_version = %1").arg(version);
    return sql;
}

// Runs the statements on a connection of its own name, so the default connection, which CDatabase
// uses, stays untouched. They come as a list because Qt's SQLite driver executes one statement per
// call.
void runOnFile(const QString& fileName, const QStringList& statements)
{
    {
        // The inner block destroys the QSqlDatabase handle before removeDatabase() runs; Qt warns
        // that the connection is still in use if a handle is alive at that point.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(fileName);
        QVERIFY(db.open());
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(sql + ": " + query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// Gives an empty array when the file cannot be opened, just as for an empty file. A test comparing
// two results should therefore know that the first one was not empty.
QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Looks in the current directory, where the tests also expect kurvomat.db. Only plain files with
// the finished name count: folders are left out, and so are partial copies ending in .part.
QStringList backupFiles()
{
    return QDir::current().entryList({QStringLiteral("*kurvomat_backup_.db")}, QDir::Files);
}

// Uses the default connection, so it works only while CDatabase is open. A failed query or an
// empty result gives -1000, a value that none of the tests expects; a NULL would read as 0.
int queryInt(const QString& sql)
{
    QSqlQuery query;
    if (!query.exec(sql) || !query.next())
        return -1000;
    return query.value(0).toInt();
}

// Turns each row into one string with its cells joined by '|'. NULL and empty text both become an
// empty cell, as in "5|Garage|24|255|3|0|1||1|0|0", where currentRw is empty. A failing query
// returns its error text as the only row, so the comparison in the test prints the reason.
QStringList queryRows(const QString& sql)
{
    QStringList rows;
    QSqlQuery query;
    if (!query.exec(sql))
        return {QStringLiteral("failed: ") + query.lastError().text()};
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Column names and types of every table, in order.
QStringList schemaOf()
{
    QStringList schema;
    const QStringList tables =
        queryRows("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> "
                  "'sqlite_sequence' ORDER BY name");
    for (const QString& table : tables)
        schema << table + ": " + queryRows("PRAGMA table_info(" + table + ")").join(", ");
    return schema;
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each test
// and each data row. CDatabase is shared and counts its users, so a test has to call release() as
// often as instance(); otherwise the next test would be handed a connection that is still open.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFileGetsSchemaAndDefaultRows();
    void currentFileIsUsedUnchanged();
    void instanceIsSharedAndReopened();
    void emptyFileIsTreatedAsNew();
    void olderVersionsMigrateKeepingEveryRow_data();
    void olderVersionsMigrateKeepingEveryRow();
    void failingStepLeavesFileUnchanged();
    void unknownVersionIsUsedUnchanged_data();
    void unknownVersionIsUsedUnchanged();
    void fileThatCannotBeOpenedIsLeftAlone();
    void noBackupMeansNoMigration();
    void lockedFileIsNeitherCopiedNorMigrated();
    void damagedFileIsCopiedOnce();
    void failedBackupCopyMeansNoMigration_data();
    void failedBackupCopyMeansNoMigration();

private:
    QString schemaOfNewFile();

    // Replaced for each test and each data row. The tests use relative file names and rely on
    // starting in a directory without a kurvomat.db.
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

void TestDatabase::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
}

void TestDatabase::cleanup()
{
    m_dir.reset();
}

// Lets CDatabase create a new file in a subfolder and returns the layout it gets, so the expected
// schema is not written out a second time here. No instance may be open when this is called, as
// instance() would then return that one. The old current directory is restored before the
// temporary folder is deleted on return.
QString TestDatabase::schemaOfNewFile()
{
    QTemporaryDir dir(QDir::current().filePath("fresh-XXXXXX"));
    const QString here = QDir::currentPath();
    QDir::setCurrent(dir.path());
    CDatabase::instance();
    const QString schema = schemaOf().join('\n');
    CDatabase::release();
    QDir::setCurrent(here);
    return schema;
}

void TestDatabase::newFileGetsSchemaAndDefaultRows()
{
    CDatabase* db = CDatabase::instance();
    QVERIFY(db->isReady());
    QVERIFY(db->lastOpenError().isEmpty());
    // 2 is the current version, the one that migration has to reach from older files as well.
    QCOMPARE(queryInt("PRAGMA user_version"), 2);
    // Ten tables of the program and SQLite's own sequence table.
    QCOMPARE(queryInt("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), 11);
    QCOMPARE(queryRows("SELECT name, scale, noOfTracks, portOpenState, chaosButtonState, "
                       "numberOfSectors, minTime, raceEndOutputAvailable FROM raceways"),
             QStringList{"DEFAULT|24|2|127|0|1|200|0"});
    QCOMPARE(queryRows("SELECT noOfTrack, length, portClosedState, fuelSensorClosedState, "
                       "endSensorClosedState FROM tracks WHERE racewayId = (SELECT id FROM "
                       "raceways) ORDER BY noOfTrack"),
             (QStringList{"1|0|255|255|255", "2|0|63|255|255"}));
    QCOMPARE(queryRows("SELECT name, scale, tankSize, tankReserveLevel, minConsumption, "
                       "maxConsumption, isGuest FROM cars"),
             QStringList{"Default|24|100|15|1.5|3|0"});
    QCOMPARE(queryInt("SELECT COUNT(*) FROM driver"), 0);

    // The stored interface configuration is the default parallel port, not a placeholder.
    QSqlQuery io;
    QVERIFY(io.exec("SELECT ioSettings FROM raceways") && io.next());
    QVERIFY(io.value(0).toString().endsWith("|end_stream|"));
    const QByteArray configuration = IoSettingsText::decode(io.value(0).toString());
    QCOMPARE(configuration.size(), 308);
    QCOMPARE(configuration, IoConfiguration::defaultParallelPortConfiguration());
    // The query still stands on its row and thereby keeps a read lock; finishing it ends that
    // before release() closes the database.
    io.finish();

    CDatabase::release();
    QVERIFY(backupFiles().isEmpty());
}

void TestDatabase::currentFileIsUsedUnchanged()
{
    CDatabase::instance();
    CDatabase::release();
    // Read only after release(), when the file is complete and closed. Comparing bytes is stricter
    // than comparing rows: SQLite raises a change counter in the file header when it writes, so
    // even an UPDATE that changes no value would show.
    const QByteArray before = fileBytes("kurvomat.db");
    QVERIFY(!before.isEmpty());

    CDatabase* db = CDatabase::instance();
    QVERIFY(db->isReady());
    QCOMPARE(db->databaseVersion(), 2);
    CDatabase::release();
    QCOMPARE(fileBytes("kurvomat.db"), before);
    QVERIFY(backupFiles().isEmpty());
}

// Two calls of instance() return the same object but need two calls of release(): the first leaves
// the connection open, the second removes it from Qt's list, and a later instance() opens it anew.
void TestDatabase::instanceIsSharedAndReopened()
{
    CDatabase* first = CDatabase::instance();
    CDatabase* second = CDatabase::instance();
    QCOMPARE(first, second);
    CDatabase::release();
    // The false argument keeps database() from opening the connection itself, which would make the
    // check for isOpen() meaningless.
    QVERIFY(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    CDatabase::release();
    QVERIFY(!QSqlDatabase::contains());

    CDatabase* again = CDatabase::instance();
    QVERIFY(again->isReady());
    QVERIFY(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    CDatabase::release();
}

// SQLite accepts a file of zero bytes as an empty database with user_version 0, the same number
// that the old layouts up to version 0 carry. It must nevertheless get the full schema and default
// rows, and no backup, since there is nothing to save.
void TestDatabase::emptyFileIsTreatedAsNew()
{
    QFile empty("kurvomat.db");
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    CDatabase* db = CDatabase::instance();
    QVERIFY(db->isReady());
    QCOMPARE(queryInt("PRAGMA user_version"), 2);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM raceways"), 1);
    CDatabase::release();
    QVERIFY(backupFiles().isEmpty());
}

void TestDatabase::olderVersionsMigrateKeepingEveryRow_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("base layout -2") << -2;
    QTest::newRow("tank columns -1") << -1;
    QTest::newRow("fastest laps 0") << 0;
    QTest::newRow("sectors 1") << 1;
}

void TestDatabase::olderVersionsMigrateKeepingEveryRow()
{
    QFETCH(int, version);
    // Has to come before the instance() call below, because it opens and releases CDatabase
    // itself.
    const QString expectedSchema = schemaOfNewFile();
    runOnFile("kurvomat.db", fixtureSchema(version) + fixtureRows(version));
    const QByteArray original = fileBytes("kurvomat.db");

    CDatabase* db = CDatabase::instance();
    QVERIFY(db->isReady());
    QCOMPARE(queryInt("PRAGMA user_version"), 2);
    QCOMPARE(schemaOf().join('\n'), expectedSchema);

    // Raceways keep their ids and every reference to them still holds.
    QCOMPARE(queryRows("SELECT id, name, scale, portOpenState, chaosButtonState, "
                       "chaosButtonAvailable, externalLightsAvailable, currentRw, "
                       "numberOfSectors, startAndEndSensorSeparate, raceEndOutputAvailable "
                       "FROM raceways ORDER BY id"),
             (QStringList{"2|Keller|32|127|0|1|0|x|1|0|0", "5|Garage|24|255|3|0|1||1|0|0"}));
    QCOMPARE(queryRows("SELECT id, racewayId, noOfTrack, length, portClosedState FROM tracks "
                       "ORDER BY id"),
             (QStringList{"10|2|1|1200|254", "11|2|2|1250|253", "12|5|1|900|251", "13|5|2|910|247",
                          "14|5|3|920|239"}));
    // For versions -2 and -1 the '917' was stored in the column type. The trailing 0 shows that
    // isGuest is filled in for old rows; a NULL would print as an empty cell.
    QCOMPARE(queryRows("SELECT id, name, originalType, class, scale, chassis, comment, isGuest "
                       "FROM cars ORDER BY id"),
             (QStringList{"3|Porsche|917|1|32|Alu|schnell|0", "7|Ferrari|312|2|24|Plastik||0"}));
    QCOMPARE(queryRows("SELECT id, name FROM driver ORDER BY id"),
             (QStringList{"4|Anna", "9|Bert"}));
    QCOMPARE(queryRows("SELECT id, raceId, driverId, trackId, carId FROM raceParticipants "
                       "ORDER BY id"),
             (QStringList{"1|1|9|13|7", "2|1|4|12|3"}));
    QCOMPARE(queryRows("SELECT participantId, lapNumber, time FROM laps ORDER BY id"),
             (QStringList{"1|1|5100", "1|2|5000", "1|3|4321", "2|1|6000", "2|2|5900"}));
    QCOMPARE(queryRows("SELECT name, date, settings FROM races"),
             QStringList{"Sonntag|2019-05-04T08:15:30|1 2 3"});
    // Older fixtures have no fastest laps to compare; for them the schema check above covers the
    // new table.
    if (version >= 0)
        QCOMPARE(queryRows("SELECT id, carId, driverId, racewayId, trackId, time FROM "
                           "fastestLapTimes ORDER BY id"),
                 (QStringList{"1|7|9|5|13|4321", "2|3|4|5|12|5900"}));
    if (version == -1 || version >= 0)
        QCOMPARE(queryRows("SELECT tankSize, tankReserveLevel, minConsumption, maxConsumption "
                           "FROM cars WHERE id = 3"),
                 QStringList{"80|10|1|2.5"});

    {
        // Ids of deleted raceways are not handed out again.
        CRacewayList raceways;
        QCOMPARE(raceways.count(), 2);
        const CRaceway garage = raceways.loadRaceway(5);
        QCOMPARE(garage.name(), QStringLiteral("Garage"));
        QCOMPARE(garage.numberOfTracks(), 3);
        // track() counts from 0, so index 1 is Garage's second track, the row with id 13 and
        // noOfTrack 2.
        QCOMPARE(garage.track(1).id(), 13);
        CRaceway added;
        added.setName("Neu");
        // The highest id in use is 5, but the stored counter is 6, so the new raceway gets 7. A
        // migration that rebuilt the table without carrying the counter over would hand out 6.
        QCOMPARE(raceways.addRaceway(added), 7);
        QCOMPARE(raceways.currentRaceway().id(), 2);
    }
    CDatabase::release();

    // Exactly one copy, named by date and time as in 20200101_000000kurvomat_backup_.db. Its bytes
    // equal the file as it was before opening, which proves that the copy was taken before the
    // first migration step wrote anything.
    const QStringList backups = backupFiles();
    QCOMPARE(backups.size(), 1);
    QVERIFY(QRegularExpression("^\\d{8}_\\d{6}kurvomat_backup_\\.db$")
                .match(backups.first())
                .hasMatch());
    QCOMPARE(fileBytes(backups.first()), original);
}

void TestDatabase::failingStepLeavesFileUnchanged()
{
    // A version 0 file whose cars already carry the column that the last step adds: the earlier
    // step succeeds, the last one fails, and nothing of either may remain.
    runOnFile("kurvomat.db", fixtureSchema(0) + fixtureRows(0) +
                                 QStringList{"ALTER TABLE cars ADD COLUMN isGuest BOOLEAN"});
    const QByteArray original = fileBytes("kurvomat.db");

    // ignoreMessage() also demands the message: the test fails if it never arrives. These calls
    // thus check that both warnings are given, and they must come before instance(), which
    // triggers them.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("statement failed: ALTER TABLE cars "
                                                          "ADD COLUMN isGuest"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("migration from version 0 failed"));
    CDatabase* db = CDatabase::instance();
    QVERIFY(!db->isReady());
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    {
        // Lists on the failed database write nothing.
        CCarList cars;
        CDriverList drivers;
        CRacewayList raceways;
    }
    CDatabase::release();
    QCOMPARE(fileBytes("kurvomat.db"), original);
    // The backup is made before the first step and stays when the migration fails.
    QCOMPARE(backupFiles().size(), 1);
    QCOMPARE(fileBytes(backupFiles().first()), original);
}

void TestDatabase::unknownVersionIsUsedUnchanged_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("newer release") << 3;
    QTest::newRow("below the oldest layout") << -5;
}

void TestDatabase::unknownVersionIsUsedUnchanged()
{
    QFETCH(int, version);
    runOnFile("kurvomat.db",
              fixtureSchema(1) + fixtureRows(1) +
                  QStringList{QStringLiteral("PRAGMA user_version = %1").arg(version)});
    const QByteArray original = fileBytes("kurvomat.db");
    QTest::ignoreMessage(
        QtDebugMsg, "migrateDatabaseToCurrent: database migration failed: Unknown base version");
    CDatabase* db = CDatabase::instance();
    QVERIFY(db->isReady());
    QCOMPARE(db->databaseVersion(), version);
    CDatabase::release();
    QCOMPARE(fileBytes("kurvomat.db"), original);
    // A backup is made although nothing is migrated afterwards, because the number differs from
    // the current one.
    QCOMPARE(backupFiles().size(), 1);
}

void TestDatabase::fileThatCannotBeOpenedIsLeftAlone()
{
    // A folder under the database's name: SQLite cannot open it.
    QVERIFY(QDir().mkdir("kurvomat.db"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openDatabase: cannot open kurvomat.db"));
    // The migration is still entered after the failed opening and has to stop by itself at the
    // closed connection.
    QTest::ignoreMessage(QtDebugMsg, "migrateDatabaseToCurrent: database not open");
    CDatabase* db = CDatabase::instance();
    QVERIFY(!db->isReady());
    QVERIFY(db->lastOpenError().contains("kurvomat.db"));
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    CDatabase::release();
    QVERIFY(QFileInfo("kurvomat.db").isDir());
    QVERIFY(QDir("kurvomat.db").isEmpty());
    QVERIFY(backupFiles().isEmpty());
}

void TestDatabase::noBackupMeansNoMigration()
{
    runOnFile("kurvomat.db", fixtureSchema(1) + fixtureRows(1));
    const QByteArray original = fileBytes("kurvomat.db");
    // Folders under the names the backup copy would take in the next seconds make it fail.
    const QDateTime now = QDateTime::currentDateTime();
    // Covers the current second and the next four, so the test still works if the clock moves on
    // before the backup is named. The format must match the one used for backup names.
    for (int s = 0; s < 5; ++s)
        QVERIFY(QDir().mkdir(now.addSecs(s).toString("yyyyMMdd_hhmmss") + "kurvomat_backup_.db"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot replace the backup copy"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no complete backup copy"));
    CDatabase* db = CDatabase::instance();
    QVERIFY(!db->isReady());
    CDatabase::release();
    QCOMPARE(fileBytes("kurvomat.db"), original);
    // The copy that could not take its final name must not stay behind as a partial file.
    QVERIFY(QDir::current().entryList({"*.part"}, QDir::Files).isEmpty());
}

void TestDatabase::lockedFileIsNeitherCopiedNorMigrated()
{
    runOnFile("kurvomat.db", fixtureSchema(1) + fixtureRows(1));
    const QByteArray original = fileBytes("kurvomat.db");
    OtherConnection::useShortBusyTimeout();
    OtherConnection other;
    // An exclusive lock keeps other connections even from reading, so CDatabase cannot find out
    // the version of the file.
    QVERIFY(other.holdExclusiveLock());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read kurvomat.db.*locked"));
    CDatabase* db = CDatabase::instance();
    QVERIFY(!db->isReady());
    // The logged warning is in English, while lastOpenError() holds a German text, so the two are
    // checked for different words.
    QVERIFY2(db->lastOpenError().contains("gesperrt"), qPrintable(db->lastOpenError()));
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    QVERIFY(backupFiles().isEmpty());
    // The bytes are read only after the lock is given up: on POSIX systems, closing any handle to
    // a file drops the locks that the same process holds on it.
    QVERIFY(other.endTransaction());
    QCOMPARE(fileBytes("kurvomat.db"), original);

    // Once the other program lets go, trying again migrates as usual.
    QVERIFY(db->openDatabase(db->fileName()));
    QVERIFY(db->lastOpenError().isEmpty());
    QCOMPARE(queryInt("PRAGMA user_version"), 2);
    CDatabase::release();
    QCOMPARE(backupFiles().size(), 1);
}

void TestDatabase::damagedFileIsCopiedOnce()
{
    // 4096 bytes without SQLite's file header, which SQLite rejects as not being a database.
    const QByteArray garbage(4096, 'x');
    ListTestHelpers::writeFile("kurvomat.db", garbage);
    for (int start = 0; start < 2; ++start) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read kurvomat.db"));
        CDatabase* db = CDatabase::instance();
        QVERIFY(!db->isReady());
        QVERIFY2(db->lastOpenError().contains("keine lesbare Datenbank"),
                 qPrintable(db->lastOpenError()));
        CDatabase::release();
        // In the first round this finds the new copy, in the second only the renamed one. Two
        // files would mean that the same damaged content was copied again at the next start.
        const QStringList backups = backupFiles();
        QCOMPARE(backups.size(), 1);
        QCOMPARE(fileBytes(backups.first()), garbage);
        // A copy from an earlier start, so a second copy would get a name of its own.
        if (start == 0)
            QVERIFY(QFile::rename(backups.first(), "20200101_000000kurvomat_backup_.db"));
    }
    QCOMPARE(fileBytes("kurvomat.db"), garbage);
}

void TestDatabase::failedBackupCopyMeansNoMigration_data()
{
    QTest::addColumn<bool>("reportedComplete");
    // A file-size limit below the file's size stands in for a disk that fills up while copying.
    QTest::newRow("disk full while copying") << false;
    QTest::newRow("copy ends short but reports success") << true;
}

void TestDatabase::failedBackupCopyMeansNoMigration()
{
    QFETCH(bool, reportedComplete);
    runOnFile("kurvomat.db", fixtureSchema(1) + fixtureRows(1));
    const QByteArray original = fileBytes("kurvomat.db");
    // Writing beyond the file-size limit raises SIGXFSZ, which ends the process by default. With
    // the signal ignored, the write just returns an error, as it would on a full disk.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ::getrlimit(RLIMIT_FSIZE, &oldLimit);
    if (reportedComplete) {
        // This copier writes only half of the file and still returns true, so the test passes only
        // if CDatabase checks the copy itself and does not rely on the return value.
        CDatabase::setFileCopierForTest([](const QString& from, const QString& to) {
            QFile source(from);
            QFile target(to);
            return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly) &&
                   target.write(source.read(source.size() / 2)) > 0;
        });
    } else {
        // Only the soft limit is lowered, which lets the process raise it again without special
        // rights. For a file of 40960 bytes it would be 20480, so the copy breaks off halfway.
        rlimit limit = oldLimit;
        limit.rlim_cur = rlim_t(original.size() / 2);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    }
    // One pattern for both data rows, as a copy may be reported either as failed or as incomplete.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openDatabase: .*(failed|incomplete)"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no complete backup copy"));
    // Limit, signal handler and copier are put back right after this call and before the checks,
    // because a failing QVERIFY leaves the function at once and the later tests would inherit
    // them.
    CDatabase* db = CDatabase::instance();
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    ::signal(SIGXFSZ, oldHandler);
    CDatabase::setFileCopierForTest(nullptr);
    QVERIFY(!db->isReady());
    QVERIFY(db->lastOpenError().contains("Sicherungskopie"));
    CDatabase::release();
    QCOMPARE(fileBytes("kurvomat.db"), original);
    QVERIFY(backupFiles().isEmpty());
    QVERIFY(QDir::current().entryList({"*.part"}, QDir::Files).isEmpty());
}

// The guiless variant creates a QCoreApplication, so no display is needed. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
