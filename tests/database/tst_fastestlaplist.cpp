// The fastest-lap table: best lap of a combination, time updates, the joined display model and
// the CSV export.

#include "FreshDatabaseDir.h"

#include "database/CDatabase.h"
#include "database/CFastestLapList.h"

#include <QDataStream>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QtTest>

namespace {

// Times are in milliseconds: the export tests below turn 61500 into 01:01,500. The id is left
// unset, and tests that need one set it or read the stored lap back.
CFastestLap lapOf(int raceway, int track, int car, int driver, unsigned int time)
{
    CFastestLap lap;
    lap.setRacewayId(raceway);
    lap.setTrackId(track);
    lap.setCarId(car);
    lap.setDriverId(driver);
    lap.setTime(time);
    return lap;
}

// The marker text keeps a file that cannot be opened apart from an empty one when a comparison
// fails.
QByteArray contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test function and data row gets its own database directory from init(), which cleanup()
// gives back. The laps refer to raceways, tracks, cars and drivers by id alone, so a test may use
// ids that have no row behind them, and several do so on purpose.
class TestFastestLapList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordStreamsAs24Bytes();
    void bestLapIsKeptPerCombination();
    void displayModelFiltersAndJoins();
    void displayModelHoldsEveryRow();
    void exportFormatsTimes_data();
    void exportFormatsTimes();

private:
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

void TestFastestLapList::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
}

void TestFastestLapList::cleanup()
{
    m_dir.reset();
}

void TestFastestLapList::recordStreamsAs24Bytes()
{
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so the time must stay
    // unsigned on its way out and back.
    CFastestLap lap = lapOf(1, 2, 3, 4, 4000000000u);
    lap.setId(9);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << lap;
    }
    // Six fields of four bytes each: the id, the four ids of the combination and the time.
    QCOMPARE(bytes.size(), 24);
    // QDataStream writes the high byte first by default: id 9 becomes 00000009, followed by
    // raceway 1 as 00000001.
    QCOMPARE(bytes.left(8).toHex(), QByteArray("0000000900000001"));
    CFastestLap back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(back.id(), 9);
    QCOMPARE(back.driverId(), 4);
    QCOMPARE(back.time(), 4000000000u);
}

void TestFastestLapList::bestLapIsKeptPerCombination()
{
    CFastestLapList laps;
    // A combination without a lap gives id -1 and time 0. Callers must look at the id, since a
    // time of 0 would otherwise pass for an unbeatable lap.
    CFastestLap none = laps.bestLap(1, 2, 3, 4);
    QCOMPARE(none.id(), -1);
    QCOMPARE(none.time(), 0u);

    QVERIFY(laps.addFastestLap(lapOf(1, 2, 3, 4, 9500)));
    CFastestLap best = laps.bestLap(1, 2, 3, 4);
    QVERIFY(best.id() > 0);
    QCOMPARE(best.time(), 9500u);
    QCOMPARE(laps.bestLap(1, 2, 3, 5).id(), -1);

    best.setTime(9499);
    QVERIFY(laps.updateFastestLapTime(best));
    QCOMPARE(laps.bestLap(1, 2, 3, 4).time(), 9499u);
    CFastestLap other = best;
    other.setCarId(8);
    // A known id is not enough for an update. The lap still has the right id, but car 8 in place
    // of 3 makes it another combination, and the call is refused.
    QVERIFY(!laps.updateFastestLapTime(other));

    // Same raceway and car, but another track and driver. The best lap of car 3 and of the raceway
    // is now 8000, while driver 4 keeps 9499.
    laps.addFastestLap(lapOf(1, 7, 3, 6, 8000));
    QCOMPARE(laps.bestLapOfCar(3, 1).time(), 8000u);
    QCOMPARE(laps.bestLapOfDriver(4, 1).time(), 9499u);
    QCOMPARE(laps.bestLapOfRaceway(1).time(), 8000u);
    QCOMPARE(laps.count(), 2);
    // The first lap stays in row 0 although the second is faster: these rows do not go by time.
    QCOMPARE(laps.rowOfFastestLap(best), 0);

    QVERIFY(CFastestLapList::removeFastestLap(best));
    QCOMPARE(laps.bestLap(1, 2, 3, 4).id(), -1);
    // A row past the end gives id 0, unlike bestLap(), which answers -1 when there is no lap.
    QCOMPARE(laps.fastestLap(5).id(), 0);
}

void TestFastestLapList::displayModelFiltersAndJoins()
{
    CFastestLapList laps;
    QSqlQuery setup;
    QVERIFY(setup.exec("INSERT INTO driver (id, name) VALUES (21, 'Anna'), (22, 'Bert')"));
    QVERIFY(setup.exec("INSERT INTO cars (id, name) VALUES (31, 'Porsche')"));
    // The lane's id is looked up by its number, as the laps store the track id and not the lane
    // number.
    QSqlQuery tracks("SELECT id FROM tracks WHERE noOfTrack = 2");
    QVERIFY(tracks.next());
    const int lane2 = tracks.value(0).toInt();
    laps.addFastestLap(lapOf(1, lane2, 31, 21, 5000));
    laps.addFastestLap(lapOf(1, lane2, 31, 22, 4000));
    laps.addFastestLap(lapOf(2, lane2, 31, 21, 3000));
    laps.addFastestLap(lapOf(1, lane2, 99, 98, 6000)); // car and driver no longer stored

    // The arguments filter by raceway, track, car and driver, and -1 leaves that filter out. The
    // fastest lap comes first, here the 3000 of raceway 2.
    QSqlQueryModel* all = laps.fastestLapDisplayModel(-1, -1, -1, -1);
    QCOMPARE(all->rowCount(), 4);
    QCOMPARE(all->index(0, 4).data().toInt(), 3000);
    QCOMPARE(all->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fahrer"));

    QSqlQueryModel* raceway1 = laps.fastestLapDisplayModel(1, -1, -1, -1);
    QCOMPARE(raceway1->rowCount(), 3);
    QCOMPARE(raceway1->index(0, 1).data().toString(), QStringLiteral("Bert"));
    QCOMPARE(raceway1->index(0, 2).data().toString(), QStringLiteral("Porsche"));
    // Column 3 shows the lane number from the joined track, not the track id stored with the lap.
    QCOMPARE(raceway1->index(0, 3).data().toInt(), 2);
    // Car and driver deleted: the lap stays, named as deleted rather than left blank.
    QCOMPARE(raceway1->index(2, 1).data().toString(), QStringLiteral("(gelöscht)"));
    QCOMPARE(raceway1->index(2, 2).data().toString(), QStringLiteral("(gelöscht)"));
    QCOMPARE(raceway1->index(2, 4).data().toInt(), 6000);
    QCOMPARE(CFastestLapList::lapsOfCars({31}), 3);
    // Three laps of car 31, one of car 99 and none of car 77 make 4. Cars no longer stored count
    // as long as their laps exist.
    QCOMPARE(CFastestLapList::lapsOfCars({31, 99, 77}), 4);
    QCOMPARE(CFastestLapList::lapsOfDrivers({22}), 1);
    // An empty selection gives 0 and not an error.
    QCOMPARE(CFastestLapList::lapsOfDrivers({}), 0);

    QCOMPARE(laps.fastestLapDisplayModel(-1, -1, -1, 21)->rowCount(), 2);
    QCOMPARE(laps.fastestLapDisplayModel(1, lane2, 31, 21)->rowCount(), 1);
    QCOMPARE(laps.fastestLapDisplayModel(1, lane2 + 100, -1, -1)->rowCount(), 0);
}

void TestFastestLapList::displayModelHoldsEveryRow()
{
    CFastestLapList laps;
    QSqlDatabase::database().transaction();
    // Each lap has its own car and a time one millisecond longer than the last, so the 300
    // combinations differ and the last, 10299, ends the export as 00:10,299. The single
    // transaction saves a commit for each lap.
    for (int i = 0; i < 300; ++i)
        laps.addFastestLap(lapOf(1, 1, i, 1, 10000 + i));
    QVERIFY(QSqlDatabase::database().commit());
    QCOMPARE(laps.fastestLapDisplayModel(1, -1, -1, -1)->rowCount(), 300);
    QCOMPARE(laps.allFastestLapsModel()->rowCount(), 300);
    QVERIFY(laps.exportCsv(m_dir->filePath("laps.csv"), "Keller", 2, 1, -1, -1, -1));
    const QByteArray bytes = contents(m_dir->filePath("laps.csv"));
    // 300 laps and the heading make 301 lines.
    QCOMPARE(bytes.count('\n'), 301);
    // Neither the car nor the driver is stored.
    QVERIFY(bytes.endsWith("Keller;(gel\xf6scht);(gel\xf6scht);1;00:10,299\n"));
}

void TestFastestLapList::exportFormatsTimes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("cell");
    // The three rows show the same 61500 milliseconds: format 2 splits off the minute, format 1
    // leaves 61 whole seconds, and format 0 uses colons and puts a tab before the closing quote.
    QTest::newRow("minutes and comma") << 2 << QByteArray("01:01,500");
    QTest::newRow("total seconds") << 1 << QByteArray("61,500");
    QTest::newRow("quoted with tab") << 0 << QByteArray("\"01:01:500\t\"");
}

void TestFastestLapList::exportFormatsTimes()
{
    QFETCH(int, format);
    QFETCH(QByteArray, cell);
    CFastestLapList laps;
    QVERIFY(QSqlQuery().exec("INSERT INTO driver (id, name) VALUES (21, 'J\u00fcrgen')"));
    // Track 1 and car 1 are rows a fresh database already has: the export shows them as lane 1 and
    // "Default".
    laps.addFastestLap(lapOf(1, 1, 1, 21, 61500));
    const QString name = m_dir->filePath("fastestLapList.csv");
    QVERIFY(laps.exportCsv(name, QStringLiteral("Keller"), format, 1, -1, -1, -1));
    QCOMPARE(contents(name),
             "Rennstrecke;Fahrer;Fahrzeug;Spur;Bestzeit\nKeller;J\xfcrgen;Default;1;" + cell +
                 "\n");

    QVERIFY(QSqlQuery().exec("DELETE FROM fastestLapTimes"));
    // Without laps the export still succeeds and replaces the earlier file with the heading alone.
    QVERIFY(laps.exportCsv(name, QStringLiteral("Keller"), format, 1, -1, -1, -1));
    QCOMPARE(contents(name), QByteArray("Rennstrecke;Fahrer;Fahrzeug;Spur;Bestzeit\n"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCsvWriter: cannot write"));
    // The export does not create missing directories. It fails with a warning, and the caller
    // learns of it from the return value.
    QVERIFY(!laps.exportCsv(m_dir->filePath("no/such/dir.csv"), "Keller", format, -1, -1, -1, -1));
}

QTEST_GUILESS_MAIN(TestFastestLapList)
#include "tst_fastestlaplist.moc"
