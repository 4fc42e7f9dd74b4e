// Stored races: one race with its participants and every lap, stored whole or not at all.

#include "FreshDatabaseDir.h"
#include "ListTestHelpers.h"
#include "OtherConnection.h"
#include "RaceBuilder.h"

#include "database/CDatabase.h"
#include "database/CRaceList.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QtTest>

namespace {

using ListTestHelpers::rowIndex;

// Gives one string per row with the cells joined by "|", so whole tables can be compared at once.
// A statement that fails gives "failed", which cannot be mistaken for an empty result. NULL and
// empty text look the same here, and a test that must tell them apart has to do so in SQL.
QStringList rows(const QString& sql)
{
    QStringList result;
    QSqlQuery query;
    if (!query.exec(sql))
        return {"failed"};
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        result << cells.join('|');
    }
    return result;
}

// A failing statement or an empty result gives -1, which no COUNT(*) can return, so a mistyped
// query cannot pass for a count of 0.
int scalar(const QString& sql)
{
    QSqlQuery query;
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

} // namespace

// The tests store races through CRaceList and then read the tables with plain SQL, so a mistake in
// the list's own reading cannot hide one in its writing. RaceBuilder fills the races. Participant
// and race ids can be written as fixed numbers because init() gives each test function and data
// row a new database, where counting starts at 1.
class TestRaceList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storesRaceWithParticipantsAndLaps();
    void failingLapStoresNothing_data();
    void failingLapStoresNothing();
    void refusedCommitLeavesNoTransactionOpen();
    void removeRaceLeavesOthersAlone();
    void modelsListRacesParticipantsAndLaps();

private:
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

void TestRaceList::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
}

void TestRaceList::cleanup()
{
    m_dir.reset();
}

void TestRaceList::storesRaceWithParticipantsAndLaps()
{
    CRaceList races;
    QCOMPARE(CRaceList::count(), 0);
    // The braces are needed: with round brackets the line would declare a function named race
    // instead of an object.
    CRace race{CRaceSettings()};
    // The stored date goes down to seconds, so the 250 milliseconds do not appear in the text
    // expected below.
    race.setDateTime(QDateTime(QDate(2023, 5, 4), QTime(8, 15, 30, 250)));
    // After the driver and car, each with its id, come the track id and the laps, one group of
    // three sector times per lap.
    RaceBuilder::addMember(race, "Anna", 4, "Porsche", 7, 1,
                           {{1000, 1200, 1300}, {1100, 1200, 1300}, {900, 1000, 1100}});
    // A participant without a lane (-1) and without laps still gets a row of its own.
    RaceBuilder::addMember(race, "Bert", 5, "Ferrari", 8, -1, {});

    // Apostrophe, quotes and semicolon have to arrive unchanged. In a statement pasted together
    // from text, the apostrophe would end the string early.
    const QString name = QStringLiteral("Sonntag's \"Finale\"; 1 = 1");
    QVERIFY(races.storeRace(race, name));
    QCOMPARE(CRaceList::count(), 1);
    QCOMPARE(rows("SELECT date, name, settings FROM races"),
             QStringList{"2023-05-04T08:15:30|" + name + "|" + race.raceSettings().toString()});
    QCOMPARE(rows("SELECT raceId, driverId, trackId, carId FROM raceParticipants ORDER BY id"),
             (QStringList{"1|4|1|7", "1|5|-1|8"}));
    // Lap numbers start at 1 in the order driven, and the lap time is the sum of its sectors: 1000
    // + 1200 + 1300 = 3500. Only participant 1 appears, since Bert drove no lap.
    QCOMPARE(rows("SELECT participantId, lapNumber, time, sector1Time, sector2Time, sector3Time "
                  "FROM laps ORDER BY id"),
             (QStringList{"1|1|3500|1000|1200|1300", "1|2|3600|1100|1200|1300",
                          "1|3|3000|900|1000|1100"}));

    // The same race again is a second stored race; a race without date stores an empty text.
    QVERIFY(races.storeRace(race, name));
    CRace empty{CRaceSettings()};
    QVERIFY(races.storeRace(empty, "leer"));
    QCOMPARE(CRaceList::count(), 3);
    // The check is made in SQL because rows() would show NULL and empty text alike.
    QCOMPARE(rows("SELECT date IS NOT NULL AND date = '' FROM races WHERE name = 'leer'"),
             QStringList{"1"});
    // Three laps from each of the two stored copies, none from the empty race.
    QCOMPARE(scalar("SELECT COUNT(*) FROM laps"), 6);
}

void TestRaceList::failingLapStoresNothing_data()
{
    QTest::addColumn<bool>("insideCallersTransaction");
    QTest::newRow("own transaction") << false;
    // The caller's own changes stay; only the failed race is taken back.
    QTest::newRow("inside the caller's transaction") << true;
}

void TestRaceList::failingLapStoresNothing()
{
    QFETCH(bool, insideCallersTransaction);
    CRaceList races;
    CRace race{CRaceSettings()};
    RaceBuilder::addMember(race, "Anna", 4, "Porsche", 7, 1, {{1000, 0, 0}, {1001, 0, 0}});
    RaceBuilder::addMember(race, "Bert", 5, "Ferrari", 8, 2, {{2000, 0, 0}, {2001, 0, 0}});
    // The trigger refuses just the lap of 2001, the last one of the last participant. The failure
    // therefore comes late, when the race already has rows in the database that must be taken
    // back.
    QVERIFY(QSqlQuery().exec("CREATE TRIGGER refuse BEFORE INSERT ON laps WHEN NEW.time = 2001 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // Two warnings are expected, one for the lap and one for the race as a whole. The test also
    // fails if either is missing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CRaceList: lap not stored"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CRaceList: the race .* was not stored"));
    if (insideCallersTransaction) {
        // SQLite does not allow a second BEGIN inside an open transaction, so storeRace() has to
        // undo its own part alone. Rolling back everything would also lose Carla.
        QVERIFY(QSqlDatabase::database().transaction());
        QVERIFY(QSqlQuery().exec("INSERT INTO driver (name) VALUES ('Carla')"));
    }
    QVERIFY(!races.storeRace(race, "Abbruch"));
    if (insideCallersTransaction) {
        // The commit succeeds only if the failed race has left the caller's transaction open.
        QVERIFY(QSqlDatabase::database().commit());
        QCOMPARE(scalar("SELECT COUNT(*) FROM driver WHERE name = 'Carla'"), 1);
    }
    QCOMPARE(CRaceList::count(), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM raceParticipants"), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM laps"), 0);
}

void TestRaceList::refusedCommitLeavesNoTransactionOpen()
{
    OtherConnection::useShortBusyTimeout();
    CRaceList races;
    CRace race{CRaceSettings()};
    RaceBuilder::addMember(race, "Anna", 4, "Porsche", 7, 1, {{1000, 0, 0}});
    OtherConnection browser;
    QVERIFY(browser.isOpen());

    // A reader holding its transaction makes the commit wait and then refuse.
    QVERIFY(browser.holdReadTransaction());
    // The refused COMMIT itself is logged as a debug message, and the warning for the lost race
    // follows it. The race's name in the pattern ties that warning to this race.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("SQL statement failed: COMMIT"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the race .*blockiert.* was not stored"));
    // SQLite keeps a transaction open when its COMMIT is refused for a lock. storeRace() must
    // therefore roll back itself, or the next races would be written into that old transaction.
    QVERIFY(!races.storeRace(race, "blockiert"));
    // The reader has to let go first, or the three races below would be refused in the same way.
    QVERIFY(browser.endTransaction());

    for (const char* name : {"eins", "zwei", "drei"})
        QVERIFY(races.storeRace(race, name));
    // Committed, as the other program sees: nothing waits in a transaction left open.
    QCOMPARE(browser.scalar("SELECT COUNT(*) FROM races"), 3);
    // Each of the three races has one lap, and the refused race has added none.
    QCOMPARE(browser.scalar("SELECT COUNT(*) FROM laps"), 3);
    // The refused race must not slip in with a later commit either.
    QCOMPARE(browser.scalar("SELECT COUNT(*) FROM races WHERE name = 'blockiert'"), 0);
}

void TestRaceList::removeRaceLeavesOthersAlone()
{
    CRaceList races;
    // The lap times name their race: day 1 has 1000 and 1100, day 2 has 2000 and 2200, day 3 has
    // 3000 and 3300. The times left after a removal thus show whose laps have gone.
    for (int day = 1; day <= 3; ++day) {
        CRace race{CRaceSettings()};
        race.setDateTime(QDateTime(QDate(2023, 5, day), QTime(10, 0)));
        RaceBuilder::addMember(race, "Anna", 4, "Porsche", 7, 1, {{1000 * day, 0, 0}});
        RaceBuilder::addMember(race, "Bert", 5, "Ferrari", 8, 2, {{1100 * day, 0, 0}});
        QVERIFY(races.storeRace(race, QStringLiteral("Tag %1").arg(day)));
    }
    // Row 1 is "Tag 2", the middle race, so wrong handling of either neighbour would show.
    QVERIFY(races.removeRace(rowIndex(1)));
    QCOMPARE(rows("SELECT name FROM races ORDER BY date"), (QStringList{"Tag 1", "Tag 3"}));
    QCOMPARE(rows("SELECT time FROM laps ORDER BY time"),
             (QStringList{"1000", "1100", "3000", "3300"}));
    // Two races with two participants each are left.
    QCOMPARE(scalar("SELECT COUNT(*) FROM raceParticipants"), 4);
    // A row past the end is refused, and both remaining races stay.
    QVERIFY(!races.removeRace(rowIndex(5)));
    QCOMPARE(CRaceList::count(), 2);

    QVERIFY(CRaceList::deleteAll());
    QCOMPARE(CRaceList::count(), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM laps"), 0);
}

void TestRaceList::modelsListRacesParticipantsAndLaps()
{
    CRaceList races;
    // Driver 4 gets a row so that the model can show the name. Driver 99 and car 98 below have
    // none on purpose.
    QVERIFY(QSqlQuery().exec("INSERT INTO driver (id, name) VALUES (4, 'Anna')"));
    const int track = scalar("SELECT id FROM tracks WHERE noOfTrack = 2");
    CRace race{CRaceSettings()};
    race.setDateTime(QDateTime(QDate(2023, 5, 4), QTime(8, 15, 30)));
    RaceBuilder::addMember(race, "Anna", 4, "Default", 1, track, {{1000, 2000, 0}, {1500, 0, 0}});
    RaceBuilder::addMember(race, "Weg", 99, "Weg", 98, track, {});
    QVERIFY(races.storeRace(race, "Sonntag"));

    QSqlQueryModel* list = races.racesModel();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->index(0, 0).data().toString(), QStringLiteral("Sonntag"));
    QCOMPARE(list->headerData(1, Qt::Horizontal).toString(), QStringLiteral("date"));

    // The number is the race's id, not its row: the first race in a new database has id 1.
    QSqlRelationalTableModel* participants = races.participantsModel(1);
    // QSqlRelationalTableModel uses an inner join by default, which would drop the participant
    // whose driver is gone. Both rows appear only with a left join.
    QCOMPARE(participants->rowCount(), 2);
    QCOMPARE(participants->index(0, 2).data().toString(), QStringLiteral("Anna"));
    // The track id is replaced by its lane number, as the driver and car ids are by their names.
    QCOMPARE(participants->index(0, 3).data().toInt(), 2);
    QCOMPARE(participants->index(0, 4).data().toString(), QStringLiteral("Default"));
    QCOMPARE(participants->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Spur"));
    QVERIFY(participants->index(1, 2).data().toString().isEmpty()); // driver no longer stored

    // Column 0 keeps the participant's own id, which is the key to the laps.
    QSqlQueryModel* laps = races.lapsModel(participants->index(0, 0).data().toInt());
    QCOMPARE(laps->rowCount(), 2);
    // The whole lap comes before its sectors: 1000 + 2000 + 0 = 3000.
    QCOMPARE(laps->index(0, 1).data().toInt(), 3000);
    QCOMPARE(laps->index(0, 2).data().toInt(), 1000);
    QCOMPARE(laps->index(0, 3).data().toInt(), 2000);
    QCOMPARE(laps->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Runde"));
}

QTEST_GUILESS_MAIN(TestRaceList)
#include "tst_racelist.moc"
