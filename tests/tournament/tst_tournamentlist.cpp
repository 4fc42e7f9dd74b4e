/*
 * Checks how CTournamentList stores tournaments and their participants in an SQLite database and
 * reads them back. The tests run against a database newly opened by init, which also stores four
 * drivers and four cars whose ids the tests share. A test builds a record with tournamentWith,
 * passes it to the list, then compares what the list reads back with what raw SQL finds in the
 * tables. Message boxes are counted by the fake dialogs instead of being shown.
 */
#include "common/CFakeDialogs.h"
#include "database/CCarList.h"
#include "database/CDatabase.h"
#include "database/CDriverList.h"
#include "database/FreshDatabaseDir.h"
#include "tournament/CTournamentList.h"

#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

class TestTournamentList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyTable();
    void addReadAndUpdate();
    void missingCarKeepsThePairing();
    void deletedDriverReadsAsNobody();
    void trainingDurationKeepsMinutesAndSeconds();
    void updateOfUnknownIdChangesNothing();
    void failedStoreLeavesTheOldRows();
    void removeAndDeleteAll();

private:
    CTournament tournamentWith(int participants, int cars);
    int participantRows();

    std::unique_ptr<FreshDatabaseDir> m_dir;
    std::unique_ptr<CFakeDialogs> m_dialogs;
    QList<int> m_driverIds;
    QList<int> m_carIds;
};

// The directory has to exist before openDatabase is called with a bare file name. The fake dialogs
// are in place before the first database access. A failed QVERIFY leaves init early, so the id
// lists can then hold fewer than four entries.
void TestTournamentList::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = std::make_unique<CFakeDialogs>();
    QVERIFY(CDatabase::instance()->openDatabase("kurvomat.db"));
    CDriverList drivers;
    CCarList cars;
    m_driverIds.clear();
    m_carIds.clear();
    for (int i = 0; i < 4; ++i) {
        CDriver driver;
        driver.setName(QString("Fahrer %1").arg(i));
        m_driverIds << drivers.addDriver(driver);
        CCar car;
        car.setName(QString("Auto %1").arg(i));
        m_carIds << cars.addCar(car);
        QVERIFY(m_driverIds.last() > 0 && m_carIds.last() > 0);
    }
}

// Tears down in reverse order: the database is released while its directory still exists.
void TestTournamentList::cleanup()
{
    CDatabase::release();
    m_dialogs.reset();
    m_dir.reset();
}

// Both counts may be at most 4, because the id lists hold four entries and at() does not accept an
// index past the end. Asking for fewer cars than participants gives drivers without a car. The
// record has no id until it is added.
CTournament TestTournamentList::tournamentWith(int participants, int cars)
{
    CTournament tournament;
    tournament.setName("Pokal");
    tournament.setTournamentMode(CTournament::Groups);
    for (int i = 0; i < participants; ++i)
        tournament.addDriver(CDriverList::driverWithId(m_driverIds.at(i)));
    for (int i = 0; i < cars; ++i)
        tournament.addCar(CCarList::carWithId(m_carIds.at(i)));
    return tournament;
}

// Counts the rows of all tournaments together, past the list's own reading code. A failed query
// gives -1, which no expected count matches.
int TestTournamentList::participantRows()
{
    QSqlQuery query("SELECT COUNT(*) FROM tournamentParticipants");
    return query.next() ? query.value(0).toInt() : -1;
}

void TestTournamentList::emptyTable()
{
    CTournamentList list;
    QCOMPARE(list.count(), 0);
    // The two lookups answer differently on an empty table: a tournament that is not found gives
    // row 0, an unknown name gives -1.
    QCOMPARE(list.rowOfTournament(CTournament()), 0);
    QCOMPARE(list.rowOfTournamentName("Pokal"), -1);
}

void TestTournamentList::addReadAndUpdate()
{
    CTournamentList list;
    CTournament tournament = tournamentWith(3, 3);
    tournament.setInProgress(true);
    QVERIFY(list.addTournament(tournament));
    // addTournament writes the new id into the record it is given, and the update further down
    // relies on it.
    QVERIFY(tournament.id() > 0);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.rowOfTournamentName("Pokal"), 0);

    CTournament read = list.tournament(0);
    QCOMPARE(read.id(), tournament.id());
    QCOMPARE(read.name(), QString("Pokal"));
    QCOMPARE(read.tournamentMode(), int(CTournament::Groups));
    QVERIFY(read.isInProgress());
    QCOMPARE(read.driverCount(), 3);
    QCOMPARE(read.carCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read.driver(i).id(), m_driverIds.at(i));
        QCOMPARE(read.car(i).id(), m_carIds.at(i));
    }

    CTournament changed = tournamentWith(2, 2);
    // An update finds its target by id, so the new record borrows the stored one's. The three old
    // participant rows are replaced, not added to: 2 rows remain, not 5.
    changed.setId(tournament.id());
    changed.setName("Sommerpokal");
    QVERIFY(list.updateTournament(changed));
    QCOMPARE(list.count(), 1);
    read = list.tournament(0);
    QCOMPARE(read.name(), QString("Sommerpokal"));
    QCOMPARE(read.driverCount(), 2);
    QCOMPARE(participantRows(), 2);
    QCOMPARE(m_dialogs->count("information"), 0);
}

void TestTournamentList::missingCarKeepsThePairing()
{
    CTournamentList list;
    CTournament tournament = tournamentWith(3, 3);
    QVERIFY(list.addTournament(tournament));
    CCarList cars;
    // Removes the middle car, so that a list which merely closed the gap would hand car 2 to
    // driver 1 and be noticed.
    QVERIFY(cars.removeCarWithId(m_carIds.at(1)));

    CTournament read = list.tournament(0);
    // Reading the tournament is what reports the missing car, once.
    QCOMPARE(m_dialogs->count("information"), 1);
    QCOMPARE(read.driverCount(), 3);
    QCOMPARE(read.carCount(), 3);
    QCOMPARE(read.car(0).id(), m_carIds.at(0));
    QCOMPARE(read.car(1).id(), 0); // the placeholder
    QCOMPARE(read.car(2).id(), m_carIds.at(2));

    // Stored again, the missing car is -1 and the third driver keeps his own car.
    QVERIFY(list.updateTournament(read));
    // Ordering by id gives the rows in the order they were inserted, which is the order of the
    // drivers.
    QSqlQuery query("SELECT carId FROM tournamentParticipants ORDER BY id");
    QList<int> stored;
    while (query.next())
        stored << query.value(0).toInt();
    QCOMPARE(stored, QList<int>({m_carIds.at(0), -1, m_carIds.at(2)}));

    // Fewer cars than drivers: one -1 each.
    CTournament short_ = tournamentWith(3, 2);
    QVERIFY(list.addTournament(short_));
    QCOMPARE(list.tournament(1).carCount(), 3);
}

void TestTournamentList::deletedDriverReadsAsNobody()
{
    CTournamentList list;
    CTournament tournament = tournamentWith(2, 2);
    QVERIFY(list.addTournament(tournament));
    CDriverList drivers;
    // The deleted driver keeps his place as an empty driver with id 0, so the second driver stays
    // at index 1.
    QVERIFY(drivers.removeDriverWithId(m_driverIds.at(0)));
    const CTournament read = list.tournament(0);
    QCOMPARE(read.driverCount(), 2);
    QCOMPARE(read.driver(0).id(), 0);
    QVERIFY(read.driver(0).name().isEmpty());
    QCOMPARE(read.driver(1).id(), m_driverIds.at(1));
}

void TestTournamentList::trainingDurationKeepsMinutesAndSeconds()
{
    CTournamentList list;
    CTournament tournament = tournamentWith(1, 1);
    // The hour is there to be lost: 1:05:30 is stored as "05:30" and comes back as 0:05:30.
    tournament.setTrainingDuration(QTime(1, 5, 30));
    QVERIFY(list.addTournament(tournament));
    QSqlQuery query("SELECT trainingDuration FROM tournaments");
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QString("05:30"));
    QCOMPARE(list.tournament(0).trainingDuration(), QTime(0, 5, 30));
}

void TestTournamentList::updateOfUnknownIdChangesNothing()
{
    CTournamentList list;
    CTournament tournament = tournamentWith(2, 2);
    QVERIFY(list.addTournament(tournament));
    CTournament stranger = tournamentWith(1, 1);
    // With a single tournament stored, its id plus 10 belongs to no row. The update must fail
    // before it touches the participants, otherwise the count would no longer be 2.
    stranger.setId(tournament.id() + 10);
    QVERIFY(!list.updateTournament(stranger));
    QCOMPARE(participantRows(), 2);
    QCOMPARE(list.tournament(0).driverCount(), 2);
}

void TestTournamentList::failedStoreLeavesTheOldRows()
{
    CTournamentList list;
    CTournament tournament = tournamentWith(3, 3);
    QVERIFY(list.addTournament(tournament));
    // The third participant row of any store is refused.
    QSqlQuery trigger;
    // With two rows present the next insert is refused. During the update the three old rows count
    // as well, so they must be deleted first for the new ones to get as far as the third. ABORT
    // undoes just the failing statement; the earlier deletes and inserts have to be rolled back by
    // the list.
    QVERIFY(trigger.exec("CREATE TRIGGER refuse BEFORE INSERT ON tournamentParticipants "
                         "WHEN (SELECT COUNT(*) FROM tournamentParticipants WHERE tournamentId = "
                         "NEW.tournamentId) >= 2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    // The failed store has to log the database error. An ignored message that never arrives fails
    // the test, so this line is an expectation too, and it covers one message.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("refused"));
    CTournament changed = tournament;
    changed.setName("geändert");
    QVERIFY(!list.updateTournament(changed));
    const CTournament read = list.tournament(0);
    QCOMPARE(read.name(), QString("Pokal"));
    QCOMPARE(read.driverCount(), 3);

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("refused"));
    CTournament another = tournamentWith(3, 3);
    QVERIFY(!list.addTournament(another));
    // After a failed add the record keeps id 0 and so does not pass for a stored one. The 3
    // participant rows belong to the first tournament.
    QCOMPARE(another.id(), 0);
    QCOMPARE(list.count(), 1);
    QCOMPARE(participantRows(), 3);
}

void TestTournamentList::removeAndDeleteAll()
{
    CTournamentList list;
    CTournament first = tournamentWith(2, 2);
    CTournament second = tournamentWith(1, 1);
    QVERIFY(list.addTournament(first));
    QVERIFY(list.addTournament(second));
    QCOMPARE(list.rowOfTournament(second), 1);
    // removeTournament takes a model index, and this plain model of two rows supplies one for row
    // 0. It must outlive the index.
    QStandardItemModel rows(2, 1);
    QVERIFY(list.removeTournament(rows.index(0, 0)));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.tournament(0).id(), second.id());
    // The participant rows of both tournaments, 2 + 1, are still counted after the removal.
    // deleteAll empties both tables.
    QCOMPARE(participantRows(), 3);
    QVERIFY(list.deleteAll());
    QCOMPARE(list.count(), 0);
    QCOMPARE(participantRows(), 0);
}

QTEST_MAIN(TestTournamentList)
#include "tst_tournamentlist.moc"
