// The raceway list: default and current raceway, tracks, configuration text and failed inserts.

#include "FreshDatabaseDir.h"
#include "ListTestHelpers.h"

#include "database/CDatabase.h"
#include "database/CRacewayList.h"
#include "database/IoSettingsText.h"
#include "model/IoConfiguration.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QtTest>

namespace {

using ListTestHelpers::rowIndex;

// Gives each sensor field its own range of ten and each lane its own number within it: lane index
// 2 has port state 202 and end sensor 252. Swapped columns or lanes therefore show up as a wrong
// value.
CRaceway racewayWithTracks(const QString& name, int tracks)
{
    CRaceway raceway;
    raceway.setName(name);
    // Removes whatever tracks a new raceway starts with, so that the loop alone decides their
    // number.
    raceway.clearTracks();
    for (int i = 0; i < tracks; ++i) {
        CRacewayTrack track;
        track.setLength(1000 + i);
        track.setPortClosedState(200 + i);
        track.setFuelSensorClosedState(210 + i);
        track.setFuelFinishedSensorClosedState(220 + i);
        track.setSector2BeginSensorClosedState(230 + i);
        track.setSector3BeginSensorClosedState(240 + i);
        track.setEndSensorClosedState(250 + i);
        raceway.addTrack(track);
    }
    return raceway;
}

// Gives -1 for a failing statement or an empty result, which keeps both apart from a count of 0.
int scalar(const QString& sql)
{
    QSqlQuery query;
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

// Lists each raceway as name=mark, where "x" marks the current one and the others have nothing
// after the sign. Ordering by id after the name fixes the place of raceways with equal names.
QStringList marks()
{
    QStringList result;
    QSqlQuery query("SELECT name, currentRw FROM raceways ORDER BY name, id");
    while (query.next())
        result << query.value(0).toString() + "=" + query.value(1).toString();
    return result;
}

} // namespace

// The tests write through CRacewayList and check with plain SQL as well as by reading back. Rules
// they hold it to: there is a raceway at all times, exactly one is current, a raceway and its
// tracks are stored together or not at all, and a lane keeps its id. The last matters because laps
// and races refer to lanes by that id. Triggers stand in for a failing database, and each goes
// away with its test's directory.
class TestRacewayList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshDatabaseHasACurrentRaceway();
    void emptyTableGetsDefaultRaceway();
    void addedRacewayReadsBackWhole();
    void updateChangesTheNumberOfTracks_data();
    void updateChangesTheNumberOfTracks();
    void lanesComeBackWithTheirIds();
    void failedUpdateChangesNoTrack();
    void setCurrentMarksExactlyOne();
    void sameNameAttachesTracksToTheNewRaceway();
    void failedInsertAddsNoTracks();
    void missingIdGivesEmptyRaceway();

private:
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

void TestRacewayList::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
}

void TestRacewayList::cleanup()
{
    m_dir.reset();
}

void TestRacewayList::freshDatabaseHasACurrentRaceway()
{
    CRacewayList raceways;
    QCOMPARE(raceways.count(), 1);
    QCOMPARE(raceways.currentRacewayRow(), 0);
    QCOMPARE(marks(), QStringList{"DEFAULT=x"});
    const CRaceway current = raceways.currentRaceway();
    QCOMPARE(current.name(), QStringLiteral("DEFAULT"));
    QCOMPARE(current.numberOfTracks(), 2);
    QCOMPARE(current.track(1).portClosedState(), 63);
    // The stored configuration is a usable parallel-port block (base address 0x378).
    QCOMPARE(current.ioSettings(), IoConfiguration::defaultParallelPortConfiguration());

    QSqlQueryModel* model = raceways.simpleModel();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("x"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Slots"));

    // A default row from an older release carrying "X" becomes current as well.
    QVERIFY(QSqlQuery().exec("UPDATE raceways SET currentRw = 'X'"));
    // Building a list is enough to put the mark right: the constructor itself turns "X" into "x".
    CRacewayList another;
    QCOMPARE(marks(), QStringList{"DEFAULT=x"});
}

void TestRacewayList::emptyTableGetsDefaultRaceway()
{
    CDatabase::instance(); // keeps the file open between the lists; cleanup() gives it back
    {
        CRacewayList raceways;
        QVERIFY(raceways.removeRaceway(rowIndex(0)));
        // Removing the only raceway brings a new default one, marked current.
        QCOMPARE(marks(), QStringList{"Default=x"});
        // The two tracks belong to the new default raceway, so those of the removed one have gone
        // with it.
        QCOMPARE(scalar("SELECT COUNT(*) FROM tracks"), 2);
    }
    // This time the tables are emptied behind the list's back, so it is the constructor and not
    // removeRaceway() that has to supply the default.
    QVERIFY(QSqlQuery().exec("DELETE FROM raceways"));
    QVERIFY(QSqlQuery().exec("DELETE FROM tracks"));
    CRacewayList raceways;
    QCOMPARE(marks(), QStringList{"Default=x"});
    const CRaceway raceway = raceways.currentRaceway();
    QCOMPARE(raceway.numberOfTracks(), 2);
    QCOMPARE(raceway.track(0).length(), 0);
    // The default raceway made by the list differs from the one in a new database file: it is
    // called "Default", not "DEFAULT", and its lanes start with a closed state of 255 instead of
    // 63.
    QCOMPARE(raceway.track(0).portClosedState(), 255);
}

void TestRacewayList::addedRacewayReadsBackWhole()
{
    CRacewayList raceways;
    CRaceway raceway = racewayWithTracks("O'Brien's Bahn", 3);
    raceway.setScale(32);
    // Both port values use the highest of 16 bits. A signed 16-bit type on the way would bring
    // them back negative.
    raceway.setPortOpenState(0xFFFE);
    raceway.setChaosButtonState(0x8001);
    raceway.setChaosButtonAvailable(true);
    raceway.setRaceEndOutputAvailable(true);
    raceway.setExternalLightsAvailable(true);
    raceway.setStartAndEndSensorSeparate(true);
    raceway.setFuelSensorSetup(3);
    raceway.setNumberOfSectors(3);
    raceway.setMinTime(1500);
    QByteArray configuration = IoConfiguration::defaultParallelPortConfiguration();
    // One changed byte makes the block differ from the default, so a read that fell back to the
    // default would be noticed.
    configuration[300] = '\x7f';
    raceway.setIoSettings(configuration);

    const int id = raceways.addRaceway(raceway);
    QVERIFY(id > 0);
    // Adding a raceway does not make it current.
    QCOMPARE(marks(), (QStringList{"DEFAULT=x", "O'Brien's Bahn="}));
    // The mark of the new row must be empty text, not NULL. marks() cannot show the difference,
    // but this comparison in SQL does not match NULL.
    QCOMPARE(scalar("SELECT COUNT(*) FROM raceways WHERE currentRw = ''"), 1);
    QSqlQuery text("SELECT ioSettings FROM raceways WHERE id = " + QString::number(id));
    QVERIFY(text.next());
    QVERIFY(text.value(0).toString().endsWith("|end_stream|"));

    // Row 1, since "DEFAULT" sorts before "O'Brien's Bahn".
    const CRaceway back = raceways.raceway(1);
    QCOMPARE(back.id(), id);
    QCOMPARE(back.name(), raceway.name());
    QCOMPARE(back.scale(), 32);
    QCOMPARE(back.portOpenState(), quint16(0xFFFE));
    QCOMPARE(back.chaosButtonState(), quint16(0x8001));
    QVERIFY(back.chaosButtonAvailable());
    // The one flag not set above must come back false, which would fail if it were mixed up with
    // one of its neighbours.
    QVERIFY(!back.chaosPhaseOutputAvailable());
    QVERIFY(back.raceEndOutputAvailable());
    QVERIFY(back.externalLightsAvailable());
    QVERIFY(back.startAndEndSensorSeparate());
    QCOMPARE(back.fuelSensorSetup(), 3);
    QCOMPARE(back.numberOfSectors(), 3);
    QCOMPARE(back.minTime(), 1500);
    QCOMPARE(back.ioSettings(), configuration);
    QCOMPARE(back.numberOfTracks(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(back.track(i).id() > 0);
        QCOMPARE(back.track(i).length(), 1000 + i);
        QCOMPARE(back.track(i).endSensorClosedState(), 250 + i);
        QCOMPARE(back.track(i).sector3BeginSensorClosedState(), 240 + i);
        // No lane was given an open state. The value read back is the one set for the whole
        // raceway.
        QCOMPARE(back.track(i).portOpenState(), 0xFFFE);
        QVERIFY(!back.track(i).trackPower());
    }
    // Lanes are stored in their order, so the ids rise with the lane number.
    QVERIFY(back.track(0).id() < back.track(1).id());
}

void TestRacewayList::updateChangesTheNumberOfTracks_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("4 to 2") << 4 << 2;
    QTest::newRow("2 to 4") << 2 << 4;
}

void TestRacewayList::updateChangesTheNumberOfTracks()
{
    QFETCH(int, before);
    QFETCH(int, after);
    CRacewayList raceways;
    const int id = raceways.addRaceway(racewayWithTracks("Bahn", before));
    const CRaceway stored = raceways.loadRaceway(id);
    // Built from scratch, this raceway brings no track ids, so the update has to match the lanes
    // by their position.
    CRaceway changed = racewayWithTracks("Bahn neu", after);
    changed.track(0).setLength(4711);
    // Row 0 is the new raceway, because "Bahn" sorts before "DEFAULT".
    QVERIFY(raceways.updateRaceway(rowIndex(0), changed));

    const CRaceway back = raceways.loadRaceway(id);
    QCOMPARE(back.name(), QStringLiteral("Bahn neu"));
    QCOMPARE(back.numberOfTracks(), after);
    // Rows of removed lanes stay stored, outside the raceway.
    QCOMPARE(scalar("SELECT COUNT(*) FROM tracks WHERE racewayId = " + QString::number(id)),
             qMax(before, after));
    QCOMPARE(back.track(0).length(), 4711);
    QCOMPARE(back.track(0).id(), stored.track(0).id()); // kept tracks keep their ids
    QCOMPARE(back.track(after - 1).portClosedState(), 200 + after - 1);
    QCOMPARE(scalar("SELECT noOfTracks FROM raceways WHERE id = " + QString::number(id)), after);
    // The update leaves the mark alone: the raceway was not current before and is not afterwards.
    QCOMPARE(marks().first(), QStringLiteral("Bahn neu="));
}

void TestRacewayList::lanesComeBackWithTheirIds()
{
    CRacewayList raceways;
    const int id = raceways.addRaceway(racewayWithTracks("Bahn", 4));
    const CRaceway four = raceways.loadRaceway(id);
    // Of the two raceways the one that is not current is the new one. The next check confirms this
    // by its id.
    const int row = raceways.currentRacewayRow() == 0 ? 1 : 0;
    QCOMPARE(raceways.raceway(row).id(), id);

    // Going down to two lanes takes lanes 3 and 4 out of the raceway, and the second update must
    // find their rows again instead of inserting new ones.
    QVERIFY(raceways.updateRaceway(rowIndex(row), racewayWithTracks("Bahn", 2)));
    QCOMPARE(raceways.loadRaceway(id).numberOfTracks(), 2);
    CRaceway again = racewayWithTracks("Bahn", 4);
    again.track(3).setLength(777);
    QVERIFY(raceways.updateRaceway(rowIndex(row), again));

    // The fastest laps and races of lanes 3 and 4 still name these lanes.
    const CRaceway back = raceways.loadRaceway(id);
    QCOMPARE(back.numberOfTracks(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(back.track(i).id(), four.track(i).id());
    // The lane returns with its old id but with the new values: 777, not the earlier 1003.
    QCOMPARE(back.track(3).length(), 777);
    QCOMPARE(scalar("SELECT COUNT(*) FROM tracks WHERE racewayId = " + QString::number(id)), 4);
}

void TestRacewayList::failedUpdateChangesNoTrack()
{
    CRacewayList raceways;
    const int id = raceways.addRaceway(racewayWithTracks("Bahn", 2));
    const int row = raceways.currentRacewayRow() == 0 ? 1 : 0;
    // The raceway row is written last: its failure must take back the tracks written before.
    QVERIFY(QSqlQuery().exec("CREATE TRIGGER refuse BEFORE UPDATE ON raceways BEGIN SELECT "
                             "RAISE(ABORT, 'disk full'); END"));
    // The update would both lengthen lane 1 and add two lanes, so the two checks after it cover a
    // changed row as well as an inserted one.
    CRaceway changed = racewayWithTracks("Bahn", 4);
    changed.track(0).setLength(4711);
    QVERIFY(!raceways.updateRaceway(rowIndex(row), changed));
    // The text ends inside the WHERE clause, so that a further condition can be appended.
    const QString tracksOfId = " FROM tracks WHERE racewayId = " + QString::number(id);
    QCOMPARE(scalar("SELECT COUNT(*)" + tracksOfId), 2);
    QCOMPARE(scalar("SELECT length" + tracksOfId + " AND noOfTrack = 1"), 1000);
}

void TestRacewayList::setCurrentMarksExactlyOne()
{
    CRacewayList raceways;
    // Removing the only raceway brings in "Default" as the current one, and A, B and C are then
    // added without a mark.
    QVERIFY(raceways.removeRaceway(rowIndex(0)));
    for (const char* name : {"A", "B", "C"})
        raceways.addRaceway(racewayWithTracks(name, 2));
    raceways.removeRaceway(rowIndex(3)); // "Default", the current one
    // When the current raceway is removed, the mark passes to the first row.
    QCOMPARE(marks(), (QStringList{"A=x", "B=", "C="}));
    raceways.setCurrentRaceway(1);
    QCOMPARE(marks(), (QStringList{"A=", "B=x", "C="}));
    QCOMPARE(raceways.currentRacewayRow(), 1);
    QCOMPARE(raceways.currentRaceway().name(), QStringLiteral("B"));

    // A row that does not exist moves the mark to row 0, so there is still a current raceway.
    raceways.setCurrentRaceway(7);
    QCOMPARE(raceways.currentRacewayRow(), 0);
    QCOMPARE(raceways.currentRaceway().name(), QStringLiteral("A"));
}

void TestRacewayList::sameNameAttachesTracksToTheNewRaceway()
{
    CRacewayList raceways;
    const int older = raceways.addRaceway(racewayWithTracks("Bahn", 2));
    // The name cannot serve as the key for the tracks: they must be attached by the id of the row
    // just inserted, or the older "Bahn" could receive the four new lanes.
    const int newer = raceways.addRaceway(racewayWithTracks("Bahn", 4));
    QVERIFY(newer > older);
    QCOMPARE(raceways.loadRaceway(older).numberOfTracks(), 2);
    QCOMPARE(raceways.loadRaceway(newer).numberOfTracks(), 4);
}

void TestRacewayList::failedInsertAddsNoTracks()
{
    CRacewayList raceways;
    raceways.addRaceway(racewayWithTracks("Bahn", 2));
    const int tracksBefore = scalar("SELECT COUNT(*) FROM tracks");
    QVERIFY(QSqlQuery().exec("CREATE TRIGGER refuse BEFORE INSERT ON raceways BEGIN "
                             "SELECT RAISE(ABORT, 'refused'); END"));
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("SQL statement failed: INSERT INTO raceways"));
    // 0 reports the failure, as stored raceways have ids above 0. The tracks must not be written
    // once the raceway has failed, since they would belong to nothing.
    QCOMPARE(raceways.addRaceway(racewayWithTracks("Bahn", 3)), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM tracks"), tracksBefore);
    QCOMPARE(raceways.count(), 2);

    // A track insert that fails takes its raceway back with it.
    QVERIFY(QSqlQuery().exec("DROP TRIGGER refuse"));
    // Refusing lane 2 makes the insert fail halfway, with the raceway and lane 1 already written.
    QVERIFY(QSqlQuery().exec("CREATE TRIGGER refuse BEFORE INSERT ON tracks WHEN NEW.noOfTrack = 2 "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("SQL statement failed: INSERT INTO tracks"));
    QCOMPARE(raceways.addRaceway(racewayWithTracks("Halb", 3)), 0);
    QCOMPARE(raceways.count(), 2);
    QCOMPARE(scalar("SELECT COUNT(*) FROM tracks"), tracksBefore);
}

void TestRacewayList::missingIdGivesEmptyRaceway()
{
    CRacewayList raceways;
    // An unknown id gives an empty raceway with id 0, no lanes and no configuration, not the
    // default one, so callers can tell that nothing was found.
    const CRaceway none = raceways.loadRaceway(999);
    QCOMPARE(none.id(), 0);
    QVERIFY(none.name().isEmpty());
    QCOMPARE(none.numberOfTracks(), 0);
    QCOMPARE(none.scale(), 0);
    QVERIFY(none.ioSettings().isEmpty());
}

QTEST_GUILESS_MAIN(TestRacewayList)
#include "tst_racewaylist.moc"
