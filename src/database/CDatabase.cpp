/*
 * Opens the SQLite file on the default Qt connection and brings its tables to layout 2.
 * openDatabase probes the file's layout and then uses it as it is, backs it up and migrates it,
 * builds it anew, or refuses it with a reason kept in m_lastOpenError. Building and migrating
 * share runSteps, whose steps each lift the layout by one and must run in order inside one
 * transaction. The object is itself the QSqlDatabase handle, so closing, copying and reopening act
 * on the same connection. Users share one counted instance and pair each instance() with a
 * release().
 */
#include "database/CDatabase.h"

#include "database/IoSettingsText.h"
#include "database/SqlRows.h"
#include "model/IoConfiguration.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

// Empty unless setFileCopierForTest sets it; makeBackupCopy then uses QFile::copy.
CDatabase::FileCopier CDatabase::s_fileCopier;
CDatabase* CDatabase::s_instance = nullptr;
int CDatabase::s_references = 0;

namespace {

// The tables createTables builds. isUnusedFile goes through the same names, so a table added to
// one list belongs in the other as well.
const char* const baseTables[] = {"raceways", "tracks",           "cars", "driver",
                                  "races",    "raceParticipants", "laps"};

// Column lists of the raceways table at each layout. Rebuilds copy the id along, so every
// reference to a raceway (tracks, fastest laps, tournaments) keeps pointing at the same row.
const char* const racewaysMinus1Columns =
    "id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), scale INTEGER, noOfTracks INTEGER, "
    "portOpenState INTEGER, chaosButtonState INTEGER, chaosButtonAvailable BOOLEAN, "
    "chaosPhaseOutputAvailable BOOLEAN, pwrOffFeatureAvailable BOOLEAN, "
    "externalLightsAvailable BOOLEAN, separateFuelSensorsAvailable BOOLEAN, ioSettings Text, "
    "currentRw VARCHAR(255)";
// Against the layout before, fuelSensorSetup takes the place of separateFuelSensorsAvailable, and
// numberOfSectors and startAndEndSensorSeparate are new. minTime, until then appended by ALTER
// TABLE, is now part of the list.
const char* const racewaysVersion1Columns =
    "id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), scale INTEGER, noOfTracks INTEGER, "
    "portOpenState INTEGER, chaosButtonState INTEGER, chaosButtonAvailable BOOLEAN, "
    "chaosPhaseOutputAvailable BOOLEAN, pwrOffFeatureAvailable BOOLEAN, "
    "externalLightsAvailable BOOLEAN, fuelSensorSetup INTEGER, numberOfSectors INTEGER, "
    "ioSettings Text, currentRw VARCHAR(255), minTime INTEGER, startAndEndSensorSeparate BOOLEAN";
// Differs from the version 1 list by raceEndOutputAvailable alone.
const char* const racewaysVersion2Columns =
    "id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), scale INTEGER, noOfTracks INTEGER, "
    "portOpenState INTEGER, chaosButtonState INTEGER, chaosButtonAvailable BOOLEAN, "
    "chaosPhaseOutputAvailable BOOLEAN, raceEndOutputAvailable BOOLEAN, "
    "pwrOffFeatureAvailable BOOLEAN, externalLightsAvailable BOOLEAN, fuelSensorSetup INTEGER, "
    "numberOfSectors INTEGER, ioSettings Text, currentRw VARCHAR(255), minTime INTEGER, "
    "startAndEndSensorSeparate BOOLEAN";
// originalType takes over the values of the former column type. isGuest is absent because
// migrateFromVersion1 adds it later; listing it here would make that step fail on a duplicate
// column.
const char* const carsVersion0Columns =
    "id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), originalManufacturer VARCHAR(255), "
    "originalType VARCHAR(255), startNumber VARCHAR(255), modelManufacturer VARCHAR(255), "
    "class INTEGER, scale INTEGER, chassis VARCHAR(255), comment VARCHAR(255), tankSize REAL, "
    "tankReserveLevel REAL, minConsumption REAL, maxConsumption REAL, distanceDriven INTEGER, "
    "freeField0 VARCHAR(255), freeField1 VARCHAR(255), freeField2 VARCHAR(255), "
    "freeField3 VARCHAR(255), freeField4 VARCHAR(255), freeField5 VARCHAR(255), "
    "freeField6 VARCHAR(255), freeField7 VARCHAR(255), freeField8 VARCHAR(255), "
    "freeField9 VARCHAR(255)";

// SQLite's result codes of a file that is no database or a damaged one.
const char* const notADatabase = "26";
const char* const corrupt = "11";

// Looks up messages that QT_TRANSLATE_NOOP marked for the context CDatabase. The context named
// here has to be the same, or the translation is not found.
QString text(const char* source)
{
    return QCoreApplication::translate("CDatabase", source);
}

bool sameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    // Equal sizes are required first, which spares reading files that differ in length and lets
    // the loop below watch the end of the first file only.
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        if (first.read(1 << 16) != second.read(1 << 16))
            return false;
    }
    return true;
}

// The raceways columns that keep their names from layout -2 to 1. The steps from -2 and from 0 use
// them on both sides of the copy and append the columns that differ.
const char* const racewaysFirstColumns =
    "id, name, scale, noOfTracks, portOpenState, chaosButtonState, chaosButtonAvailable, "
    "chaosPhaseOutputAvailable, pwrOffFeatureAvailable, externalLightsAvailable";

} // namespace

CDatabase* CDatabase::instance()
{
    // The first call opens the default file in the constructor. If that fails the caller still
    // gets an instance, with m_ready false and the reason stored.
    if (!s_instance)
        s_instance = new CDatabase();
    ++s_references;
    return s_instance;
}

void CDatabase::release()
{
    --s_references;
    // A surplus release() is harmless: the count goes back to 0 and delete gets a null pointer.
    if (s_references <= 0) {
        s_references = 0;
        delete s_instance; // the destructor resets s_instance
    }
}

// m_currentVersion has to equal the number the last migration step writes to user_version;
// otherwise a migrated file would be taken for an old or unknown one at the next start. The
// relative file name is resolved against the working directory.
CDatabase::CDatabase() : m_fileName(QStringLiteral("kurvomat.db")), m_currentVersion(2)
{
    openDatabase(m_fileName);
}

CDatabase::~CDatabase()
{
    closeConnection();
    // The own handle is emptied before the connection is removed, since Qt warns that a connection
    // is still in use while a handle refers to it.
    QSqlDatabase::operator=(QSqlDatabase());
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    s_instance = nullptr;
}

void CDatabase::closeConnection()
{
    if (isOpen())
        close();
}

bool CDatabase::openDatabase(const QString& fileName)
{
    // Cleared before anything can fail, so a failed attempt does not keep the state of the file
    // opened earlier.
    m_ready = false;
    m_lastOpenError.clear();
    m_fileName = fileName;
    // An existing default connection is reused, as adding one of the same name would replace it
    // under other handles. The argument false keeps database() from opening the previous file
    // again.
    if (!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        QSqlDatabase::operator=(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE")));
    else
        QSqlDatabase::operator=(
            QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    // A new database name takes effect when the connection is opened, so the old file has to be
    // closed first.
    closeConnection();
    setDatabaseName(fileName);

    // Asked before open(), because SQLite creates a missing file and the answer would then be true
    // for a new one as well.
    const bool existed = QFile::exists(fileName);
    if (!open()) {
        qWarning().noquote() << "openDatabase: cannot open" << fileName << ":"
                             << lastError().text();
        // Nothing is created or migrated, and an existing file is left as it is.
        qDebug() << "migrateDatabaseToCurrent: database not open";
        return fail(
            text(QT_TRANSLATE_NOOP("CDatabase", "Die Datenbank %1 kann nicht geöffnet werden: %2"))
                .arg(fileName, lastError().text()));
    }

    int version = 0;
    bool unused = !existed;
    if (existed) {
        QSqlError error;
        const bool probed = probeVersion(version, error);
        // A file with no stored rows may lack the tables the probe reads (an empty file);
        // anything worse than a missing table (a lock, a damaged file) ends the probe here.
        if (!probed && error.nativeErrorCode() != QLatin1String("1"))
            return refuseUnreadableFile(error);
        // Needed after a successful probe too: a file with nothing but an empty cars table of the
        // oldest layout probes as -2, yet it is to be built as new, since the migration steps
        // would miss the other tables.
        unused = isUnusedFile();
        if (!probed && !unused)
            return refuseUnreadableFile(error);
    }
    if (!unused) {
        // The usual start ends here, with no backup copy and no change to the file.
        if (version == m_currentVersion) {
            m_ready = true;
            return true;
        }
        // Closed so that this connection has no part in the file while it is copied; the version
        // found above stays valid for the steps after reopening.
        closeConnection();
        if (!makeBackupCopy()) {
            qWarning().noquote() << "openDatabase: no complete backup copy of" << fileName
                                 << "could be made; the file is left unchanged";
            return fail(
                text(QT_TRANSLATE_NOOP(
                         "CDatabase",
                         "Von der Datenbank %1 konnte keine vollständige Sicherungskopie "
                         "angelegt werden; sie wurde nicht auf den aktuellen Stand gebracht."))
                    .arg(fileName));
        }
        if (!open()) {
            qWarning().noquote() << "openDatabase: cannot open" << fileName << ":"
                                 << lastError().text();
            qDebug() << "migrateDatabaseToCurrent: database not open";
            return fail(text(QT_TRANSLATE_NOOP("CDatabase",
                                               "Die Datenbank %1 kann nicht geöffnet werden: %2"))
                            .arg(fileName, lastError().text()));
        }
        if (version < -2 || version > m_currentVersion) {
            // A layout this release does not know (a newer release wrote it): used unchanged.
            qDebug() << "migrateDatabaseToCurrent: database migration failed: Unknown base version";
            m_ready = true;
            return true;
        }
        // A failed migration has been rolled back by now, which is why the message can say that
        // the file is unchanged.
        if (!migrateDatabaseToCurrent(version)) {
            closeConnection();
            return fail(text(QT_TRANSLATE_NOOP(
                                 "CDatabase",
                                 "Die Datenbank %1 konnte nicht auf den aktuellen Stand gebracht "
                                 "werden und ist unverändert."))
                            .arg(fileName));
        }
        m_ready = true;
        return true;
    }

    // A new file, or one that holds no stored rows and lacks base tables (empty, or left by a
    // create that failed): built from the oldest layout, all at once or not at all.
    if (!inTransaction([this] { return createTables() && runSteps(-2) && insertDefaultData(); })) {
        qWarning().noquote() << "openDatabase: creating the tables of" << fileName << "failed";
        closeConnection();
        return fail(
            text(QT_TRANSLATE_NOOP("CDatabase",
                                   "Die Tabellen der Datenbank %1 konnten nicht angelegt werden."))
                .arg(fileName));
    }
    m_ready = true;
    return true;
}

// Sets the flag and the reason together and returns false, so openDatabase can leave with a single
// return statement on each failure.
bool CDatabase::fail(const QString& reason)
{
    m_ready = false;
    m_lastOpenError = reason;
    return false;
}

// Ends the opening of a file that could not be probed, telling damaged files from those that are
// merely not readable now. The error is the caller's own copy, so its text and code can still be
// read after the connection is closed.
bool CDatabase::refuseUnreadableFile(const QSqlError& error)
{
    closeConnection();
    const QString code = error.nativeErrorCode();
    // Result codes are compared as text, the form in which Qt hands them out. Any other code, such
    // as 5 for a busy file, leads to the message about a lock.
    const bool broken = code == QLatin1String(notADatabase) || code == QLatin1String(corrupt);
    qWarning().noquote() << "openDatabase: cannot read" << m_fileName << ":" << error.text()
                         << "; nothing is migrated";
    if (!broken) {
        // Locked by another program, say: the file is fine and needs no copy.
        return fail(
            text(QT_TRANSLATE_NOOP(
                     "CDatabase",
                     "Die Datenbank %1 kann nicht gelesen werden, vielleicht hat ein anderes "
                     "Programm sie gesperrt: %2"))
                .arg(m_fileName, error.text()));
    }
    // A damaged file is kept once as it is, not copied again at every start.
    if (!hasBackupOfSameContent() && !makeBackupCopy())
        qWarning().noquote() << "openDatabase: no backup copy of the damaged" << m_fileName;
    return fail(text(QT_TRANSLATE_NOOP("CDatabase", "Die Datei %1 ist keine lesbare Datenbank: %2"))
                    .arg(m_fileName, error.text()));
}

bool CDatabase::hasBackupOfSameContent() const
{
    const QFileInfo original(m_fileName);
    const QDir dir = original.absoluteDir();
    // The star stands for the time stamp that backupFileName puts in front. The search covers the
    // directory of the database, where makeBackupCopy places its copies.
    const QStringList backups =
        dir.entryList({QStringLiteral("*kurvomat_backup_.db")}, QDir::Files);
    for (const QString& backup : backups) {
        if (sameContent(original.absoluteFilePath(), dir.filePath(backup)))
            return true;
    }
    return false;
}

// True when the file can be built as new: user_version is 0, fastestLapTimes does not exist, at
// least one base table is missing and the existing ones hold no row. A failed version or row query
// answers false, so in doubt the stored data is left alone.
bool CDatabase::isUnusedFile()
{
    QSqlQuery version(*this);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next() ||
        version.value(0).toInt() != 0)
        return false;
    // Ends the statement, so it does not stay open during the queries that follow.
    version.finish();
    if (tableExists(QStringLiteral("fastestLapTimes")))
        return false;
    bool missing = false;
    for (const char* table : baseTables) {
        const QString name = QLatin1String(table);
        if (!tableExists(name)) {
            missing = true;
            continue;
        }
        QSqlQuery rows(*this);
        // The table name comes from the fixed list above, never from outside.
        if (!rows.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(name)) || rows.next())
            return false;
    }
    // A file with all base tables, even if each is empty, is not unused; it goes through backup
    // and migration instead.
    return missing;
}

// Logs the failed statement with the database's message, so callers can chain calls with && and
// stop at the first failure without reporting it themselves.
bool CDatabase::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(*this);
    if (SqlRows::bindAndExec(query, sql, values))
        return true;
    qWarning().noquote() << "CDatabase: statement failed:" << sql << ":"
                         << query.lastError().text();
    return false;
}

bool CDatabase::inTransaction(const std::function<bool()>& work)
{
    if (!isOpen())
        return false;
    if (!transaction()) {
        qWarning().noquote() << "CDatabase: cannot begin a transaction:" << lastError().text();
        return false;
    }
    if (work() && commit())
        return true;
    if (!rollback())
        qWarning().noquote() << "CDatabase: rollback failed:" << lastError().text();
    return false;
}

// The answer 0 is ambiguous: it stands for layout 0, for a closed database and for a failed probe.
int CDatabase::databaseVersion()
{
    if (!isOpen())
        return 0;
    int version = 0;
    QSqlError error;
    return probeVersion(version, error) ? version : 0;
}

// Finds the layout. From 1 on, user_version holds its number; older files have 0 there and are
// told apart by content: with fastestLapTimes it is 0, with a tankSize column in cars -1, without
// that column -2. On false, error holds the reason and version must not be used.
bool CDatabase::probeVersion(int& version, QSqlError& error)
{
    QSqlQuery query(*this);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        error = query.lastError();
        return false;
    }
    version = query.value(0).toInt();
    query.finish();
    // Any number but 0 is passed on unjudged; openDatabase decides what to do with one it does not
    // know, such as 3.
    if (version != 0)
        return true;
    if (!SqlRows::bindAndExec(
            query,
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
            {QStringLiteral("fastestLapTimes")}) ||
        !query.next()) {
        error = query.lastError();
        return false;
    }
    // The step from -1 to 0 creates this table, so its presence marks layout 0 or an attempt to
    // reach it; version is already 0 at this point.
    const bool hasFastestLaps = query.value(0).toInt() == 1;
    query.finish();
    if (hasFastestLaps)
        return true;
    // What counts is that SQLite accepts the statement, so an empty cars table passes as well.
    // Column names ignore case, hence tanksize finds tankSize.
    if (query.exec(QStringLiteral("SELECT tanksize FROM cars"))) {
        version = -1;
        return true;
    }
    // Only a missing column tells the oldest layout; any other failure is no layout at all.
    if (query.lastError().databaseText().contains(QLatin1String("no such column"))) {
        version = -2;
        return true;
    }
    error = query.lastError();
    return false;
}

// The name is compared with its case, so it has to be spelled as in CREATE TABLE. False also
// stands for a closed database or a failed query.
bool CDatabase::tableExists(const QString& name)
{
    if (!isOpen())
        return false;
    QSqlQuery query(*this);
    return SqlRows::bindAndExec(
               query,
               QStringLiteral(
                   "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
               {name}) &&
           query.next() && query.value(0).toInt() == 1;
}

// Builds layout -2, the oldest one, and leaves the rest to runSteps(-2), so a new file and an old
// one end up with the same tables. New columns belong in a migration step: tankSize added here,
// for example, would make ALTER TABLE fail in the step from -2. IF NOT EXISTS lets a partly
// created file keep its empty tables.
bool CDatabase::createTables()
{
    if (!isOpen())
        return false;
    static const char* const statements[] = {
        "CREATE TABLE IF NOT EXISTS raceways (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "name VARCHAR(255), scale INTEGER, noOfTracks INTEGER, portOpenState INTEGER, "
        "chaosButtonState INTEGER, chaosButtonAvailable BOOLEAN, chaosPhaseOutputAvailable "
        "BOOLEAN, "
        "pwrOffFeatureAvailable BOOLEAN, externalLightsAvailable BOOLEAN, ioSettings Text, "
        "currentRw VARCHAR(255))",
        "CREATE TABLE IF NOT EXISTS tracks (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "racewayId INTEGER, noOfTrack INTEGER, length INTEGER, portClosedState INTEGER)",
        "CREATE TABLE IF NOT EXISTS cars (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "name VARCHAR(255), type VARCHAR(255), class INTEGER, scale INTEGER, "
        "chassis VARCHAR(255), comment VARCHAR(255))",
        "CREATE TABLE IF NOT EXISTS driver (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "name VARCHAR(255))",
        "CREATE TABLE IF NOT EXISTS races (id INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, "
        "name VARCHAR(255), settings TEXT)",
        "CREATE TABLE IF NOT EXISTS raceParticipants (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "raceId INTEGER, driverId INTEGER, trackId INTEGER, carId INTEGER)",
        "CREATE TABLE IF NOT EXISTS laps (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "participantId INTEGER, lapNumber INTEGER, time INTEGER)",
    };
    for (const char* statement : statements) {
        if (!exec(QLatin1String(statement)))
            return false;
    }
    return true;
}

// Has to run after the migration steps, because its statements name columns that come with layout
// 2, such as raceEndOutputAvailable and isGuest.
bool CDatabase::insertDefaultData()
{
    if (!isOpen())
        return false;
    const QString racewaySql = QStringLiteral(
        "INSERT INTO raceways (name, scale, noOfTracks, portOpenState, chaosButtonState, "
        "chaosButtonAvailable, chaosPhaseOutputAvailable, raceEndOutputAvailable, "
        "pwrOffFeatureAvailable, externalLightsAvailable, fuelSensorSetup, numberOfSectors, "
        "ioSettings, currentRw, minTime, startAndEndSensorSeparate) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Bound by position, so the order must follow the column list above. The third value, 2, is
    // noOfTracks and has to agree with the two tracks inserted below.
    const QVariantList racewayValues = {
        QStringLiteral("DEFAULT"),
        24,
        2,
        127,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        1,
        IoSettingsText::encode(IoConfiguration::defaultParallelPortConfiguration()),
        QStringLiteral("x"),
        200,
        0};
    // Uses a query of its own instead of exec(), because lastInsertId() is read from the query
    // that did the insert.
    QSqlQuery raceway(*this);
    if (!SqlRows::bindAndExec(raceway, racewaySql, racewayValues)) {
        qWarning().noquote() << "CDatabase: default raceway not stored:"
                             << raceway.lastError().text();
        return false;
    }
    const QVariant racewayId = raceway.lastInsertId();
    // Without an id the tracks would refer to no raceway. Returning false makes the surrounding
    // transaction drop the new raceway along with the tables.
    if (!racewayId.isValid())
        return false;

    const QString trackSql = QStringLiteral(
        "INSERT INTO tracks (racewayId, noOfTrack, length, portClosedState, fuelSensorClosedState, "
        "fuelFinishedSensorClosedState, sector2BeginSensorClosedState, "
        "sector3BeginSensorClosedState, endSensorClosedState) VALUES (?, ?, 0, ?, 255, 255, 255, "
        "255, 255)");
    // The bound values are the raceway's id, the track number and portClosedState; the statement
    // itself fixes the length and the other sensor states for both tracks.
    if (!exec(trackSql, {racewayId, 1, 255}) || !exec(trackSql, {racewayId, 2, 63}))
        return false;

    return exec(QStringLiteral(
                    "INSERT INTO cars (name, originalManufacturer, originalType, startNumber, "
                    "modelManufacturer, class, scale, chassis, comment, tankSize, "
                    "tankReserveLevel, minConsumption, maxConsumption, distanceDriven, "
                    "freeField0, freeField1, freeField2, freeField3, freeField4, freeField5, "
                    "freeField6, freeField7, freeField8, freeField9, isGuest) VALUES (?, '', '', "
                    "'', '', 0, 24, '', '', 100.0, 15.0, 1.5, 3.0, 0, '', '', '', '', '', '', '', "
                    "'', '', '', 0)"),
                {QStringLiteral("Default")});
}

bool CDatabase::migrateDatabaseToCurrent(int baseVersion)
{
    if (!isOpen()) {
        qDebug() << "migrateDatabaseToCurrent: database not open";
        return false;
    }
    if (baseVersion < -2 || baseVersion > m_currentVersion) {
        qDebug() << "migrateDatabaseToCurrent: database migration failed: Unknown base version";
        return false;
    }
    // All steps share one transaction: if the last of the four steps from -2 fails, the file is
    // back at -2 and not at a layout in between.
    if (!inTransaction([this, baseVersion] { return runSteps(baseVersion); })) {
        qWarning().noquote() << "migrateDatabaseToCurrent: database migration from version"
                             << baseVersion << "failed; the file is left as it was";
        return false;
    }
    return true;
}

// Enters at the file's layout and falls through to the last step: 0 runs migrateFromVersion0 and
// then migrateFromVersion1, while 2 has nothing to do. For a further layout, case 1 has to fall
// through like the cases before it, and m_currentVersion has to rise as well. Call it inside
// inTransaction, since a failing step leaves the earlier ones applied.
bool CDatabase::runSteps(int baseVersion)
{
    switch (baseVersion) {
    case -2:
        if (!migrateFromVersionMinus2())
            return false;
        Q_FALLTHROUGH();
    case -1:
        if (!migrateFromVersionMinus1())
            return false;
        Q_FALLTHROUGH();
    case 0:
        if (!migrateFromVersion0())
            return false;
        Q_FALLTHROUGH();
    case 1:
        return migrateFromVersion1();
    case 2:
        return true;
    default:
        return false;
    }
}

// Gives a table a new column list by filling a second table, dropping the first and renaming the
// second. copiedTo and copiedFrom are matched by position, which is how type becomes originalType;
// new columns missing from copiedTo are NULL in the copied rows. It needs a surrounding
// transaction, because between DROP and RENAME the table does not exist under its name.
bool CDatabase::rebuildTable(const QString& table, const QString& columns, const QString& copiedTo,
                             const QString& copiedFrom)
{
    const QString temp = table + QStringLiteral("Temp");
    // Keep the highest id ever given, so ids of deleted rows are not handed out again.
    QVariant sequence;
    {
        // The inner block ends this query before the table is dropped; SQLite refuses DROP TABLE
        // while a read statement is still open.
        QSqlQuery seq(*this);
        if (SqlRows::bindAndExec(
                seq, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table}) &&
            seq.next())
            sequence = seq.value(0);
    }
    // Table names come from this file only; no text from outside reaches these statements.
    if (!exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(temp, columns)) ||
        !exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY id ASC")
                  .arg(temp, copiedTo, copiedFrom, table)) ||
        !exec(QStringLiteral("DROP TABLE %1").arg(table)) ||
        !exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(temp, table)))
        return false;
    // The copying and renaming have left an entry of their own, so it is deleted before the kept
    // value goes in. If 9 was the highest id given and 7 is the highest still stored, MAX(9, 7)
    // keeps 9 and the next row gets 10. Without an entry at the start there is nothing to restore.
    if (sequence.isValid()) {
        if (!exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"), {table}) ||
            !exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, "
                                 "MAX(?, (SELECT IFNULL(MAX(id), 0) FROM %1)))")
                      .arg(table),
                  {table, sequence}))
            return false;
    }
    return true;
}

// From -2 to -1. The rebuild gives raceways the column separateFuelSensorsAvailable, which stays
// NULL in existing rows because the copy does not name it. user_version stays 0; the new tankSize
// column is what probeVersion recognises afterwards.
bool CDatabase::migrateFromVersionMinus2()
{
    if (!isOpen())
        return false;
    const QString copied =
        QLatin1String(racewaysFirstColumns) + QStringLiteral(", ioSettings, currentRw");
    return exec(QStringLiteral("ALTER TABLE tracks ADD COLUMN fuelSensorClosedState INTEGER")) &&
           rebuildTable(QStringLiteral("raceways"), QLatin1String(racewaysMinus1Columns), copied,
                        copied) &&
           exec(QStringLiteral("ALTER TABLE cars ADD COLUMN tankSize REAL")) &&
           exec(QStringLiteral("ALTER TABLE cars ADD COLUMN tankReserveLevel REAL")) &&
           exec(QStringLiteral("ALTER TABLE cars ADD COLUMN minConsumption REAL")) &&
           exec(QStringLiteral("ALTER TABLE cars ADD COLUMN maxConsumption REAL"));
}

// From -1 to 0. No number is written here either: the table fastestLapTimes is the mark of this
// layout. The cars table is rebuilt to carry type over into originalType; columns such as
// startNumber and distanceDriven start as NULL for cars already stored.
bool CDatabase::migrateFromVersionMinus1()
{
    if (!isOpen())
        return false;
    return exec(QStringLiteral("ALTER TABLE raceways ADD COLUMN minTime INTEGER")) &&
           exec(QStringLiteral(
               "CREATE TABLE fastestLapTimes (id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "carId INTEGER, driverId INTEGER, racewayId INTEGER, trackId INTEGER, "
               "time INTEGER)")) &&
           rebuildTable(QStringLiteral("cars"), QLatin1String(carsVersion0Columns),
                        QStringLiteral("id, name, originalType, class, scale, chassis, comment, "
                                       "tankSize, tankReserveLevel, minConsumption, "
                                       "maxConsumption"),
                        QStringLiteral("id, name, type, class, scale, chassis, comment, "
                                       "tankSize, tankReserveLevel, minConsumption, "
                                       "maxConsumption"));
}

// From 0 to 1, the first layout that records its number. The former yes-or-no value
// separateFuelSensorsAvailable is copied unchanged into fuelSensorSetup. The UPDATE has to follow
// the rebuild, which creates the two columns it sets; it has no WHERE because all raceways copied
// from the old layout lack these values.
bool CDatabase::migrateFromVersion0()
{
    if (!isOpen())
        return false;
    const QString first = QLatin1String(racewaysFirstColumns);
    return exec(QStringLiteral("ALTER TABLE tracks ADD COLUMN fuelFinishedSensorClosedState "
                               "INTEGER")) &&
           exec(QStringLiteral("ALTER TABLE tracks ADD COLUMN sector2BeginSensorClosedState "
                               "INTEGER")) &&
           exec(QStringLiteral("ALTER TABLE tracks ADD COLUMN sector3BeginSensorClosedState "
                               "INTEGER")) &&
           exec(QStringLiteral("ALTER TABLE tracks ADD COLUMN endSensorClosedState INTEGER")) &&
           rebuildTable(QStringLiteral("raceways"), QLatin1String(racewaysVersion1Columns),
                        first + QStringLiteral(", fuelSensorSetup, ioSettings, currentRw, minTime"),
                        first + QStringLiteral(", separateFuelSensorsAvailable, ioSettings, "
                                               "currentRw, minTime")) &&
           exec(QStringLiteral(
               "UPDATE raceways SET numberOfSectors = 1, startAndEndSensorSeparate = 0")) &&
           exec(QStringLiteral("ALTER TABLE laps ADD COLUMN sector1Time INTEGER")) &&
           exec(QStringLiteral("ALTER TABLE laps ADD COLUMN sector2Time INTEGER")) &&
           exec(QStringLiteral("ALTER TABLE laps ADD COLUMN sector3Time INTEGER")) &&
           exec(QStringLiteral("PRAGMA user_version = 1"));
}

// From 1 to 2, the current layout. The new columns raceEndOutputAvailable and isGuest would be
// NULL in stored rows, so both are set to 0 right after they are created.
bool CDatabase::migrateFromVersion1()
{
    if (!isOpen())
        return false;
    // Serves as both source and target list, so each value stays in the column of the same name;
    // raceEndOutputAvailable is left out because the old table does not have it.
    const QString copied = QStringLiteral(
        "id, name, scale, noOfTracks, portOpenState, chaosButtonState, chaosButtonAvailable, "
        "chaosPhaseOutputAvailable, pwrOffFeatureAvailable, externalLightsAvailable, "
        "fuelSensorSetup, numberOfSectors, ioSettings, currentRw, minTime, "
        "startAndEndSensorSeparate");
    return rebuildTable(QStringLiteral("raceways"), QLatin1String(racewaysVersion2Columns), copied,
                        copied) &&
           exec(QStringLiteral("UPDATE raceways SET raceEndOutputAvailable = 0")) &&
           exec(QStringLiteral("ALTER TABLE cars ADD COLUMN isGuest BOOLEAN")) &&
           exec(QStringLiteral("UPDATE cars SET isGuest = 0")) &&
           exec(QStringLiteral(
               "CREATE TABLE IF NOT EXISTS tournaments (id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "name VARCHAR(255), tournamentMode INTEGER, trainingMode INTEGER, "
               "trainingNumberOfLaps INTEGER, trainingDuration TEXT, "
               "tournamentRaceSettings TEXT, racewayId INTEGER, inProgress BOOLEAN)")) &&
           exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tournamentParticipants (id INTEGER "
                               "PRIMARY KEY AUTOINCREMENT, tournamentId INTEGER, "
                               "driverId INTEGER, carId INTEGER)")) &&
           exec(QStringLiteral("PRAGMA user_version = 2"));
}

// The time stamp comes first, from year down to second, so the names sort by age.
// hasBackupOfSameContent searches for the fixed ending; change both together. Two copies made
// within one second get the same name, and the later one replaces the earlier.
QString CDatabase::backupFileName()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) +
           QStringLiteral("kurvomat_backup_.db");
}

void CDatabase::setFileCopierForTest(FileCopier copier)
{
    // The copier is static, so it outlives the instance and applies to later ones too. Passing an
    // empty one brings QFile::copy back.
    s_fileCopier = std::move(copier);
}

// Puts a copy beside the database and returns true only once it has the full size and its final
// name. Both callers close the connection first. Each failure after the copying started removes
// the provisional file, so no partial copy passes for a backup.
bool CDatabase::makeBackupCopy()
{
    const QFileInfo original(m_fileName);
    const QString target = original.absoluteDir().filePath(backupFileName());
    const QString partial = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a provisional file left behind by an earlier attempt
    // would make the copying fail.
    QFile::remove(partial);
    // Copy under a provisional name first, so an older copy of the same name survives a
    // failed copy.
    const bool copied =
        s_fileCopier ? s_fileCopier(m_fileName, partial) : QFile::copy(m_fileName, partial);
    if (!copied) {
        qWarning().noquote() << "openDatabase: copying" << m_fileName << "to" << partial
                             << "failed";
        QFile::remove(partial);
        return false;
    }
    // A reported success is not enough, as the copy might be cut short; the sizes are compared,
    // not the contents.
    if (QFileInfo(partial).size() != QFileInfo(m_fileName).size()) {
        qWarning().noquote() << "openDatabase: the backup copy" << partial << "is incomplete";
        QFile::remove(partial);
        return false;
    }
    // QFile::rename does not overwrite either, so an older copy of this name has to go first. By
    // now the new copy is complete under its provisional name.
    if (QFile::exists(target) && !QFile::remove(target)) {
        qWarning().noquote() << "openDatabase: cannot replace the backup copy" << target;
        QFile::remove(partial);
        return false;
    }
    if (!QFile::rename(partial, target)) {
        qWarning().noquote() << "openDatabase: cannot name the backup copy" << target;
        QFile::remove(partial);
        return false;
    }
    return true;
}
