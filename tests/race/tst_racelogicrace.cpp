/*
 * Drives complete races through CRaceLogic with scripted sensor times and compares what comes out:
 * lane events, member results, information texts, database rows and a CSV file. A test takes the
 * raceway that init() installs, or installs another, then lets RaceLogicHarness build the race,
 * the logic and a fake interface. Crossings go in with a lane and a millisecond time; the harness
 * collects the events and texts that the checks read afterwards. Order matters: the raceway must
 * be installed before the harness creates the race, and crossings count only between a start call
 * and the end of the race. The later tests replace or break the interface, the raceway or the
 * tables, and check what the logic keeps, rebuilds or reports.
 */
#include "RaceLogicHarness.h"

#include "database/CCarList.h"
#include "database/CFastestLapList.h"
#include "database/CRaceList.h"
#include "model/CRaceMember.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

// A whole race without a window: scripted crossings on two lanes through the fake interface,
// with the results in the test's own database and in a CSV file.
class TestRaceLogicRace : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds its work by these slot names: initTestCase runs once, init before each test,
    // and a slot ending in _data supplies the rows for the test of the same name. Renaming one of
    // a pair without the other breaks that link.
    void initTestCase();
    void init();
    void headlessRace();
    void fastestLapsStayWithTheRacedRaceway();
    void sectorAndFuelKinds();
    void lapLimitStopsCountingAndCountsDown();
    void sensorEventsOutsideARaceAreDropped();
    void failedCsvStoreIsReported();
    void failedResultStoresAreReported();
    void raceTimeIsTheClockAtTheEnd();
    void lanesBeyondTheEighthAreDroppedAloud();
    void interfaceKeptOnlyWhenAnUnchangedAt2560_data();
    void interfaceKeptOnlyWhenAnUnchangedAt2560();
    void adaptationRefusedWhileARaceRuns();
    void aDrivenRaceKeepsItsMembersOnAnotherRaceway();
    void connectionLossIsAnInformationText_data();
    void connectionLossIsAnInformationText();
    void unusableInterfaceIsAnInformationText_data();
    void unusableInterfaceIsAnInformationText();

private:
    static QString laneEvents(const QVector<CRaceEvent>& events);
    // Searches from the newest event backwards, so a test sees the state a lane was last reported
    // in.
    static CRaceEvent lastOf(const QVector<CRaceEvent>& events, int track);
    CRaceSettings lapRaceSettings(int laps) const;

    // The raceway installed by init() for the current test. A test that installs another one
    // leaves this member unchanged, so it still names the first.
    CRaceway m_raceway;
};

void TestRaceLogicRace::initTestCase()
{
    // Makes the event type known to the meta-object system at run time, which queued connections
    // need in order to copy a CRaceEvent argument.
    qRegisterMetaType<CRaceEvent>();
}

// Every test races on a two-lane raceway of its own unless it installs another one.
void TestRaceLogicRace::init()
{
    RaceLogicHarness::RacewayOptions options;
    // Expected values depend on these two numbers: the distances stored for cars are laps times
    // 1500, and a lap of 3000 ms gives the speed of 5.0 checked in headlessRace().
    options.lanes = 2;
    options.trackLength = 1500;
    m_raceway = RaceLogicHarness::installRaceway(options);
}

// Settings for a race that ends on laps. With setAllMaxRounds(false) the first lane to complete
// the given number ends it for everyone; lapLimitStopsCountingAndCountsDown() switches that to
// true, and the race then goes on until the other lane is done too.
CRaceSettings TestRaceLogicRace::lapRaceSettings(int laps) const
{
    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(2);
    settings.setNumberOfLaps(laps);
    settings.setAllMaxRounds(false);
    settings.setWinningCondition(1);
    return settings;
}

// Lap events as "track:kind:laps", the end of the race as "end"; plain updates left out.
QString TestRaceLogicRace::laneEvents(const QVector<CRaceEvent>& events)
{
    QStringList parts;
    // The order of the events is kept, so one string comparison checks kinds, lap numbers and
    // sequence together. "0:2:2" is lane 0, kind 2, two laps.
    for (const CRaceEvent& event : events) {
        // The end of the race is tested first because it belongs to no lane and must not be
        // printed with a track number.
        if (event.type() == CRaceEvent::TypeRaceFinished)
            parts << "end";
        else if (event.subType() != 0)
            parts << QStringLiteral("%1:%2:%3")
                         .arg(event.track())
                         .arg(event.subType())
                         .arg(event.laps());
    }
    return parts.join(' ');
}

CRaceEvent TestRaceLogicRace::lastOf(const QVector<CRaceEvent>& events, int track)
{
    // The type check skips the end-of-race event, which can lie between two updates of a lane. A
    // lane without any update yields a default-constructed event.
    for (int i = events.size() - 1; i >= 0; --i) {
        if (events.at(i).type() == CRaceEvent::TypeMemberUpdate && events.at(i).track() == track)
            return events.at(i);
    }
    return CRaceEvent();
}

void TestRaceLogicRace::headlessRace()
{
    const CDriver anna = RaceLogicHarness::storedDriver("Anna");
    const CDriver bert = RaceLogicHarness::storedDriver("Bert");
    const CCar porsche = RaceLogicHarness::storedCar("Porsche");
    const CCar ferrari = RaceLogicHarness::storedCar("Ferrari");
    // An id of 0 would mean the record was not stored, and the lookups by car and driver below
    // would then have nothing to match.
    QVERIFY(anna.id() != 0 && porsche.id() != 0);

    CRaceSettings settings = lapRaceSettings(3);
    // Both monitors are switched on here because lapRaceSettings() leaves them alone; the fastest
    // laps and driven distances checked below come from them.
    settings.setMonitorFastestLap(true);
    settings.setMonitorDistanceDriven(true);
    RaceLogicHarness harness;
    harness.create(settings, {anna, bert}, {porsche, ferrari}, false);
    CRaceLogic& logic = harness.logic();
    QSignalSpy stopped(&logic, &CRaceLogic::RaceStopped);
    QSignalSpy stored(&logic, &CRaceLogic::storeFinished);
    // A spy on a misspelt or changed signal would just count nothing, so its validity is checked
    // before the race.
    QVERIFY(stopped.isValid() && stored.isValid());

    logic.vStartQuickRace(harness.race());
    QCOMPARE(harness.io()->startCount(), 1);
    // The first crossing of a lane only starts its timing. Lane 0 then drives 3000, 2900 and 3000
    // ms, lane 1 drives 3200 ms twice. The seventh crossing completes the third lap of lane 0 and
    // ends the race while lane 1 has two.
    const QList<QPair<int, int>> crossings = {{0, 1000}, {1, 1100}, {0, 4000}, {1, 4300},
                                              {0, 6900}, {1, 7500}, {0, 9900}};
    for (const auto& crossing : crossings)
        harness.cross(crossing.first, crossing.second);

    // Lap 2 of lane 0 is its new best; the equal second lap of lane 1 is not. The last crossing
    // ends the race before its own lane events go out.
    QCOMPARE(laneEvents(harness.events), QStringLiteral("0:1:1 1:1:1 0:2:2 1:1:2 end 0:1:3"));
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!logic.isRunning());
    QCOMPARE(logic.phaseState(), int(CRaceLogic::Idle));
    QVERIFY(!harness.io()->isRunning());

    const CRaceMember* first = harness.member(0);
    const CRaceMember* second = harness.member(1);
    // Lap indexes count from 0, so the best lap of lane 0, its second, has index 1. The average is
    // 8900 / 3 = 2966.67 ms, cut down to 2966 and not rounded.
    QCOMPARE(first->numberOfLaps(), 3);
    QCOMPARE(first->bestLapIndex(), 1);
    QCOMPARE(first->bestLapTime(), QTime(0, 0, 2, 900));
    QCOMPARE(first->averageLapTime(), QTime(0, 0, 2, 966));
    QCOMPARE(second->numberOfLaps(), 2);
    // Two equal laps of 3200 ms: the earlier one stays the best, so the index is 0.
    QCOMPARE(second->bestLapIndex(), 0);
    QCOMPARE(second->bestLapTime(), QTime(0, 0, 3, 200));
    QCOMPARE(first->status(), int(CRaceMember::StatusWinner));
    QCOMPARE(second->status(), int(CRaceMember::StatusFinished));
    QVERIFY(harness.infoTexts.contains("Rennen wurde abgeschlossen"));
    QCOMPARE(harness.infoTexts.last(), QStringLiteral("Die meisten Runden gefahren hat Anna."));

    // The last lane event carries every field of the final lap, with the race no longer active.
    const CRaceEvent last = lastOf(harness.events, 0);
    QCOMPARE(last.subType(), 1);
    QCOMPARE(last.laps(), 3);
    QCOMPARE(last.lapTime(), QTime(0, 0, 3, 0));
    QCOMPARE(last.bestLapTime(), QTime(0, 0, 2, 900));
    QCOMPARE(last.averageLapTime(), QTime(0, 0, 2, 966));
    QCOMPARE(last.status(), int(CRaceMember::StatusWinner));
    QCOMPARE(last.speed(), 5.0);
    QCOMPARE(last.scale(), 24);
    QCOMPARE(last.position(), 1);
    QVERIFY(!last.raceActive());
    const auto bestLapEvent =
        std::find_if(harness.events.cbegin(), harness.events.cend(),
                     [](const CRaceEvent& event) { return event.subType() == 2; });
    // Guards the dereferences that follow; an end iterator must not be read.
    QVERIFY(bestLapEvent != harness.events.cend());
    QVERIFY(bestLapEvent->raceActive());
    QCOMPARE(bestLapEvent->lapTime(), QTime(0, 0, 2, 900));
    // Lane 1 did not cross at the end, yet its last update too must say that the race is over.
    QVERIFY(!lastOf(harness.events, 1).raceActive());

    // Results in the database: one fastest lap per lane, car and driver, and the distances.
    CFastestLapList fastest;
    // Lookups use the id of the raceway, the lane's track, the car and the driver together, so the
    // same car on another lane would have a record of its own.
    const int racewayId = m_raceway.id();
    const CFastestLap lane0 = fastest.bestLap(racewayId, first->trackId(), porsche.id(), anna.id());
    const CFastestLap lane1 =
        fastest.bestLap(racewayId, second->trackId(), ferrari.id(), bert.id());
    // An id of -1 is what the list returns when no record matches.
    QVERIFY(lane0.id() != -1 && lane1.id() != -1);
    QCOMPARE(lane0.time(), 2900u);
    QCOMPARE(lane1.time(), 3200u);
    QCOMPARE(fastest.count(), 2);
    // Distance is laps times track length: 3 * 1500 = 4500 for the first car and 2 * 1500 = 3000
    // for the second. The started third lap of lane 1 adds nothing.
    QCOMPARE(CCarList::carWithId(porsche.id()).distanceDriven(), 4500);
    QCOMPARE(CCarList::carWithId(ferrari.id()).distanceDriven(), 3000);

    // A second race: lane 0 gets faster, lane 1 only equals its stored best.
    harness.events.clear();
    logic.vStartQuickRace(harness.race());
    // Lane 0 now drives 2800, 2900 and 3000 ms, lane 1 drives 3200 and 3300 ms. The times continue
    // after those of the first race.
    const QList<QPair<int, int>> secondRace = {{0, 20000}, {1, 20100}, {0, 22800}, {1, 23300},
                                               {0, 25700}, {1, 26600}, {0, 28700}};
    for (const auto& crossing : secondRace)
        harness.cross(crossing.first, crossing.second);
    QCOMPARE(stopped.count(), 2);
    const CFastestLap faster =
        fastest.bestLap(racewayId, first->trackId(), porsche.id(), anna.id());
    const CFastestLap equal =
        fastest.bestLap(racewayId, second->trackId(), ferrari.id(), bert.id());
    // The same id with a new time shows that the better lap replaces the stored one; no second
    // record appears, and the count stays at 2.
    QCOMPARE(faster.id(), lane0.id());
    QCOMPARE(faster.time(), 2800u);
    QCOMPARE(equal.id(), lane1.id());
    QCOMPARE(equal.time(), 3200u);
    QCOMPARE(fastest.count(), 2);
    // Distances add up over races: 4500 + 4500 and 3000 + 3000.
    QCOMPARE(CCarList::carWithId(porsche.id()).distanceDriven(), 9000);
    QCOMPARE(CCarList::carWithId(ferrari.id()).distanceDriven(), 6000);

    // Storing: the database and the CSV file, each reported.
    QVERIFY(logic.saveToDatabase("Lauf 2"));
    // The two quick races left nothing in this table by themselves; only the explicit save adds a
    // race.
    QCOMPARE(CRaceList::count(), 1);
    const QString csv = QDir::current().filePath("lauf2.csv");
    QVERIFY(logic.saveToCsv(csv));
    // One report for each of the two saves, in the order of the calls. The first argument of the
    // signal tells whether the store worked.
    QCOMPARE(stored.count(), 2);
    QCOMPARE(stored.at(0).at(0).toBool(), true);
    QCOMPARE(stored.at(1).at(0).toBool(), true);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(file.readAll());
    QVERIFY2(content.contains("Anna") && content.contains("Bert"), qPrintable(content));
    // 2800 ms, the best lap of the second race, in the notation of the file: minutes, seconds and
    // milliseconds separated by colons.
    QVERIFY2(content.contains("00:02:800"), qPrintable(content));

    // A recorded race is stored by itself when it ends.
    logic.vStartRecordedRace(harness.race(), "Aufzeichnung");
    harness.cross(0, 40000);
    logic.vStop();
    QCOMPARE(CRaceList::count(), 2);
    QCOMPARE(stored.count(), 3);
    QCOMPARE(stored.last().at(0).toBool(), true);
}

// Sector sensors and the tank's reserve and empty levels, each with its own update kind.
void TestRaceLogicRace::fastestLapsStayWithTheRacedRaceway()
{
    // A fastest lap belongs to the raceway the race was started on, even if another one becomes
    // current before the end. The lap limit is 2, so the crossing at 7000 ends the race after the
    // change of raceway.
    const CDriver anna = RaceLogicHarness::storedDriver("Anna");
    const CCar porsche = RaceLogicHarness::storedCar("Porsche");
    CRaceSettings settings = lapRaceSettings(2);
    settings.setMonitorFastestLap(true);
    RaceLogicHarness harness;
    harness.create(settings, {anna}, {porsche}, false);
    CRaceLogic& logic = harness.logic();
    logic.vStartQuickRace(harness.race());
    harness.cross(0, 1000);
    harness.cross(0, 4000);
    // The operator makes another raceway the current one while the race runs.
    const CRaceway other = RaceLogicHarness::installRaceway(RaceLogicHarness::RacewayOptions());
    QVERIFY(other.id() != m_raceway.id());
    harness.cross(0, 7000);
    QVERIFY(!logic.isRunning());

    CFastestLapList fastest;
    const int trackId = harness.member(0)->trackId();
    // The member still points to the first raceway's track, and its two laps of 3000 ms give the
    // record there. The raceway installed during the race must have no record at all, hence the id
    // of -1.
    QCOMPARE(trackId, m_raceway.track(0).id());
    QCOMPARE(fastest.bestLap(m_raceway.id(), trackId, porsche.id(), anna.id()).time(), 3000u);
    QCOMPARE(fastest.bestLapOfRaceway(other.id()).id(), -1);
}

// Follows one lane over three sectors and through an emptying tank, and checks which update kind
// each crossing produces. Events are read with last() right after each crossing, which works
// because there is just one lane.
void TestRaceLogicRace::sectorAndFuelKinds()
{
    RaceLogicHarness::RacewayOptions options;
    options.lanes = 1;
    options.sectors = 3;
    RaceLogicHarness::installRaceway(options);
    CRaceSettings settings;
    CFuelSettings fuel;
    fuel.setFuelFunction(2);
    // The minimum and maximum usage are equal, so every lap costs 5.0 of the 10.0 in the tank.
    // After one lap 5.0 is left, which is below the reserve level of 6.0; after two laps the tank
    // is empty.
    fuel.setTankSize(10.0);
    fuel.setReserveLevel(6.0);
    fuel.setMaxFuelUsageAmount(5.0);
    fuel.setMinFuelUsageAmount(5.0);
    settings.setFuelSettings(fuel);
    RaceLogicHarness harness;
    harness.startQuickRace(settings);

    harness.cross(0, 1000);
    // Sector times are differences between neighbouring sensors: 1500 - 1000 = 500 ms for the
    // first sector.
    harness.send({CRacewayIo::sector2SensorIndex(0)}, 1500);
    const CRaceEvent sector1 = harness.events.last();
    QCOMPARE(sector1.subType(), 4);
    QCOMPARE(sector1.sector1Time(), QTime(0, 0, 0, 500));
    harness.send({CRacewayIo::sector3SensorIndex(0)}, 2200);
    const CRaceEvent sector2 = harness.events.last();
    QCOMPARE(sector2.subType(), 5);
    QCOMPARE(sector2.sector2Time(), QTime(0, 0, 0, 700));
    // Intermediate times run from the start of the lap: 2200 - 1000 = 1200 ms, against 2200 - 1500
    // = 700 ms for the sector alone.
    QCOMPARE(sector2.intermediateTime2(), QTime(0, 0, 1, 200));
    harness.cross(0, 3000);
    const CRaceEvent reserve = harness.events.last();
    // The lap at 3000 also completes the last sector (800 ms, 2000 ms since the lap began), but
    // falling to the reserve decides the kind: 3 and not that of a plain lap.
    QCOMPARE(reserve.subType(), 3);
    QCOMPARE(reserve.sector3Time(), QTime(0, 0, 0, 800));
    QCOMPARE(reserve.intermediateTime3(), QTime(0, 0, 2));
    QCOMPARE(reserve.fuelLevelPercent(), 50);
    harness.cross(0, 5000);
    // The second lap uses up the remaining 5.0, and the empty tank gets kind 6.
    QCOMPARE(harness.events.last().subType(), 6);
    QCOMPARE(harness.events.last().fuelLevelPercent(), 0);
    harness.logic().vStop();
}

void TestRaceLogicRace::lapLimitStopsCountingAndCountsDown()
{
    CRaceSettings settings = lapRaceSettings(2);
    // With all lanes required to finish, stop-counting freezes a lane at the limit while the
    // others go on. Counting down changes only the laps reported in events; the member still
    // counts upwards.
    settings.setAllMaxRounds(true);
    settings.setMaxRoundsStopCounting(true);
    settings.setLapsCountDown(true);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings);

    harness.cross(0, 1000);
    harness.cross(0, 2000);
    QCOMPARE(lastOf(harness.events, 0).laps(), 1); // one lap to go
    // Lane 1 has not crossed yet, so it reports the full limit.
    QCOMPARE(lastOf(harness.events, 1).laps(), 2);
    harness.cross(1, 2100);
    harness.cross(1, 3100);
    harness.cross(0, 3000);
    // Lane 0 has reached the limit: finished at once, further crossings ignored.
    QCOMPARE(harness.member(0)->status(), int(CRaceMember::StatusFinished));
    // Would be a third lap of 1000 ms if it counted; the member stays at two laps, and the race
    // keeps running for lane 1.
    harness.cross(0, 4000);
    QCOMPARE(harness.member(0)->numberOfLaps(), 2);
    QCOMPARE(logic.phaseState(), int(CRaceLogic::RaceRunning));

    QCOMPARE(lastOf(harness.events, 1).laps(), 1);
    // The second lap of lane 1 brings its countdown to 0, and with no lane left the race ends.
    // Both have two laps, lane 0 in 2000 ms and lane 1 in 4000 ms, so lane 0 turns from finished
    // into winner.
    harness.cross(1, 6100);
    QCOMPARE(logic.phaseState(), int(CRaceLogic::Idle));
    QCOMPARE(lastOf(harness.events, 1).laps(), 0);
    QCOMPARE(harness.member(0)->status(), int(CRaceMember::StatusWinner));
}

void TestRaceLogicRace::sensorEventsOutsideARaceAreDropped()
{
    RaceLogicHarness harness;
    harness.create(lapRaceSettings(5));
    // The race exists but has not been started, so the crossing must leave no trace.
    harness.cross(0, 1000);
    QVERIFY(harness.events.isEmpty());

    harness.logic().vStartQuickRace(harness.race());
    // Drops whatever the start itself reported, so that the count below covers only the empty
    // sensor event.
    harness.events.clear();
    // An event that touches no sensor still reports every lane.
    harness.send({}, 1500);
    QCOMPARE(harness.events.size(), 2);
    QCOMPARE(harness.events.at(0).track(), 0);
    QCOMPARE(harness.events.at(1).track(), 1);
    QCOMPARE(harness.events.at(1).subType(), 0);
    QVERIFY(harness.events.at(1).raceActive());

    harness.logic().vStop();
    harness.events.clear();
    harness.cross(0, 3000);
    QVERIFY(harness.events.isEmpty());
}

void TestRaceLogicRace::failedCsvStoreIsReported()
{
    RaceLogicHarness harness;
    harness.create(lapRaceSettings(5));
    CRaceLogic& logic = harness.logic();
    QSignalSpy stored(&logic, &CRaceLogic::storeFinished);
    QVERIFY(stored.isValid());
    logic.vStartQuickRace(harness.race());
    harness.cross(0, 1000);
    harness.cross(0, 4000);
    logic.vStop();

    // Besides hiding the expected warning, ignoreMessage() fails the test if the warning never
    // comes. It has to stand before the call that prints it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
    // The folder does not exist, so the file cannot be opened for writing. The failure must show
    // both in the return value and in a report that carries a text.
    QVERIFY(!logic.saveToCsv(QDir::current().filePath("no-such-folder/race.csv")));
    QCOMPARE(stored.count(), 1);
    QCOMPARE(stored.at(0).at(0).toBool(), false);
    QVERIFY(!stored.at(0).at(1).toString().isEmpty());
}

// The driven distances and fastest laps are written when the race ends; when that fails the
// operator hears of it like of any other store.
void TestRaceLogicRace::failedResultStoresAreReported()
{
    const CDriver anna = RaceLogicHarness::storedDriver("Anna");
    const CCar porsche = RaceLogicHarness::storedCar("Porsche");
    CRaceSettings settings = lapRaceSettings(5);
    settings.setMonitorFastestLap(true);
    settings.setMonitorDistanceDriven(true);
    RaceLogicHarness harness;
    harness.create(settings, {anna}, {porsche});
    CRaceLogic& logic = harness.logic();
    QSignalSpy stored(&logic, &CRaceLogic::storeFinished);
    QVERIFY(stored.isValid());
    logic.vStartQuickRace(harness.race());
    harness.cross(0, 1000);
    harness.cross(0, 4000);

    // The tables are gone when the race ends.
    QSqlQuery query(QSqlDatabase::database());
    // Renaming keeps the data and the table layout, so both can be put back afterwards. The race
    // has one complete lap by now, which gives the end of the race something to store.
    QVERIFY(query.exec("ALTER TABLE fastestLapTimes RENAME TO fastestLapTimesAway"));
    QVERIFY(query.exec("ALTER TABLE cars RENAME TO carsAway"));
    // Each call covers one message, so the stop must print exactly this text three times, although
    // only two failures are reported to the operator.
    for (int failed = 0; failed < 3; ++failed)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no such table"));
    logic.vStop();
    // The names are restored before the results are compared, because a failed comparison leaves
    // the function at once and later tests would find no tables.
    QVERIFY(query.exec("ALTER TABLE fastestLapTimesAway RENAME TO fastestLapTimes"));
    QVERIFY(query.exec("ALTER TABLE carsAway RENAME TO cars"));

    QStringList failures;
    for (const QList<QVariant>& report : stored) {
        QCOMPARE(report.at(0).toBool(), false);
        failures << report.at(1).toString();
    }
    QCOMPARE(failures,
             (QStringList{"Die gefahrene Strecke des Autos Porsche konnte nicht gespeichert werden",
                          "Die schnellste Runde auf Spur 1 konnte nicht gespeichert werden"}));
}

// A race of a fraction of a second is no race of 0 s: its time is the clock at the end, not the
// last whole-second tick.
void TestRaceLogicRace::raceTimeIsTheClockAtTheEnd()
{
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(lapRaceSettings(1));
    harness.cross(0, 1000);
    // Waits on the real clock with the event loop running. The scripted times do not move that
    // clock: the lap below lasts 3000 ms by its sensor times, while the race time may be little
    // more than 300 ms.
    QTRY_VERIFY(logic.raceClockMs() >= 300);
    harness.cross(0, 4000);
    QCOMPARE(logic.phaseState(), int(CRaceLogic::Idle));
    const int ended = QTime(0, 0).msecsTo(harness.race()->raceTime());
    // The clock must also stand still after the end; otherwise it would have moved on from the
    // stored race time.
    QVERIFY2(ended >= 300 && ended == logic.raceClockMs(), qPrintable(QString::number(ended)));
    // The lane update follows the end-of-race event, the same order as in headlessRace().
    QCOMPARE(harness.events.last().type(), int(CRaceEvent::TypeMemberUpdate));
}

void TestRaceLogicRace::lanesBeyondTheEighthAreDroppedAloud()
{
    RaceLogicHarness::RacewayOptions options;
    options.lanes = 9;
    RaceLogicHarness::installRaceway(options);
    // The message is part of the check: without it the test fails, so the ninth lane cannot
    // disappear silently.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("has 9 lanes; only the first 8"));
    RaceLogicHarness harness;
    harness.create(CRaceSettings());
    QCOMPARE(harness.logic().numberOfRaceMembers(), 8);
}

void TestRaceLogicRace::interfaceKeptOnlyWhenAnUnchangedAt2560_data()
{
    // The interface survives only if both conditions hold: it is an AT2560 and its configuration
    // equals that of the raceway. Each of the other two rows breaks one of them.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("sameConfiguration");
    QTest::addColumn<bool>("kept");
    QTest::newRow("parallel port is built anew") << int(CRacewayIo::ParallelPort) << true << false;
    QTest::newRow("unchanged AT2560 is kept") << int(CRacewayIo::LtAt2560) << true << true;
    QTest::newRow("AT2560 with another configuration is built anew")
        << int(CRacewayIo::LtAt2560) << false << false;
}

void TestRaceLogicRace::interfaceKeptOnlyWhenAnUnchangedAt2560()
{
    QFETCH(int, type);
    QFETCH(bool, sameConfiguration);
    QFETCH(bool, kept);

    RaceLogicHarness harness;
    harness.create(lapRaceSettings(5));
    // A QPointer becomes null when its object is deleted, which tells a kept interface from a
    // replaced one without touching freed memory.
    const QPointer<FakeRacewayIo> first = harness.io();
    first->setIoType(type);
    // The row without the same configuration gets a text that differs from the raceway's settings.
    first->setConfiguration(sameConfiguration ? m_raceway.ioSettings() : QByteArray("andere"));

    harness.logic().adaptToRaceway();
    QCOMPARE(!first.isNull(), kept);
    QCOMPARE(harness.logic().io() == harness.io(), true);
    if (kept) {
        // A kept interface is stopped once and connected again, so its second connection follows
        // the one from create(). A new interface has been connected just once.
        QCOMPARE(first->stopCount(), 1);
        QCOMPARE(first->reconnectCount(), 2);
    } else {
        QCOMPARE(harness.io()->reconnectCount(), 1);
    }

    // The race runs on the interface the logic holds now.
    CRaceLogic& logic = harness.logic();
    logic.vStartQuickRace(harness.race());
    harness.cross(0, 1000);
    harness.cross(0, 4000);
    QCOMPARE(harness.member(0)->numberOfLaps(), 1);
    logic.vStop();
}

void TestRaceLogicRace::adaptationRefusedWhileARaceRuns()
{
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(lapRaceSettings(5));
    FakeRacewayIo* running = harness.io();
    // The plain pointer serves while the race protects the interface; after the second adaptation
    // it may dangle, and only the QPointer may be asked.
    const QPointer<FakeRacewayIo> watched = running;
    harness.cross(0, 1000);

    QTest::ignoreMessage(QtDebugMsg, "CRaceLogic: not adapting to the raceway while a race runs");
    logic.adaptToRaceway();
    QCOMPARE(logic.io(), running);
    // The refusal must have no side effect: the same object, never stopped, still delivers the
    // crossing that completes the lap begun before the call.
    QCOMPARE(running->stopCount(), 0);

    harness.cross(0, 4000);
    QCOMPARE(harness.member(0)->numberOfLaps(), 1);
    logic.vStop();

    // Once the race is over the adaptation goes ahead: the old interface is gone (its address
    // may well be reused by the new one, so the pointers say nothing).
    logic.adaptToRaceway();
    QVERIFY(logic.io() != nullptr);
    QVERIFY(watched.isNull());
}

void TestRaceLogicRace::aDrivenRaceKeepsItsMembersOnAnotherRaceway()
{
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(lapRaceSettings(1));
    harness.cross(0, 1000);
    harness.cross(0, 4000);
    QVERIFY(!logic.isRunning());
    CRace& race = *harness.race();
    QCOMPARE(race.numberOfRaceMembers(), 2);
    // Remembered from the two-lane raceway as the mark of the old members; the new raceway's
    // tracks have other ids.
    const int trackId = harness.member(1)->trackId();

    RaceLogicHarness::RacewayOptions options;
    options.lanes = 4;
    RaceLogicHarness::installRaceway(options);
    logic.adaptToRaceway();
    // The logic already counts four lanes while the finished race still holds two: adapting
    // changes the logic at once, but the race only at its next start.
    QCOMPARE(logic.numberOfRaceMembers(), 4);
    // Summary, store and CSV read the race: it lists the two lanes that raced, as they raced.
    QCOMPARE(race.numberOfRaceMembers(), 2);
    QCOMPARE(harness.member(0)->numberOfLaps(), 1);
    QCOMPARE(harness.member(1)->trackId(), trackId);

    // The next race is built for the new raceway.
    logic.vStartQuickRace(&race);
    QCOMPARE(race.numberOfRaceMembers(), 4);
    QVERIFY(harness.member(1)->trackId() != trackId);
    // Lane 3 exists only on the new raceway, so a counted lap proves that crossings reach the
    // rebuilt members.
    harness.cross(3, 1000);
    harness.cross(3, 4000);
    QCOMPARE(harness.member(3)->numberOfLaps(), 1);
}

void TestRaceLogicRace::connectionLossIsAnInformationText_data()
{
    // Each device is named in its own text; the parallel port row covers the general wording. The
    // texts are compared literally, so a change in wording must be made here too.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<QString>("restored");
    QTest::newRow("Control Unit") << int(CRacewayIo::CarreraCu)
                                  << "Verbindung zur Control Unit verloren"
                                  << "Verbindung zur Control Unit wiederhergestellt";
    QTest::newRow("AT2560") << int(CRacewayIo::LtAt2560) << "Verbindung zum AT2560 verloren"
                            << "Verbindung zum AT2560 wiederhergestellt";
    QTest::newRow("RaceControl") << int(CRacewayIo::RaceControl)
                                 << "Verbindung zu den RaceControl-Boxen verloren"
                                 << "Verbindung zu den RaceControl-Boxen wiederhergestellt";
    QTest::newRow("parallel port")
        << int(CRacewayIo::ParallelPort) << "Verbindung zur Schnittstelle verloren"
        << "Verbindung zur Schnittstelle wiederhergestellt";
}

void TestRaceLogicRace::connectionLossIsAnInformationText()
{
    QFETCH(int, type);
    QFETCH(QString, lost);
    QFETCH(QString, restored);

    RaceLogicHarness harness;
    harness.create(lapRaceSettings(5));
    // The type decides which device the text names, so it is set before the signals are sent.
    harness.io()->setIoType(type);
    emit harness.io()->connectionLost();
    emit harness.io()->connectionRestored();
    QCOMPARE(harness.infoTexts, QStringList({lost, restored}));

    // The next interface is watched as well, and the old one's connections are gone with it.
    harness.logic().adaptToRaceway();
    // The adaptation has replaced the fake, and the new one needs its type set again. One more
    // loss must add exactly one text; a leftover connection or a second one would show in the
    // list.
    harness.io()->setIoType(type);
    emit harness.io()->connectionLost();
    QCOMPARE(harness.infoTexts, QStringList({lost, restored, lost}));
}

void TestRaceLogicRace::unusableInterfaceIsAnInformationText_data()
{
    using Problem = CRacewayIo::Problem;
    // The wording depends on type and problem together: NoDevice means a missing port for the
    // parallel port but a missing device for the IO-Warrior, and NoDriver is a driver in one case
    // and a library in others.
    QTest::addColumn<int>("type");
    QTest::addColumn<CRacewayIo::Problem>("problem");
    QTest::addColumn<QString>("text");
    QTest::newRow("parallel port: no driver") << int(CRacewayIo::ParallelPort) << Problem::NoDriver
                                              << "Treiber der Parallelschnittstelle nicht gefunden";
    QTest::newRow("parallel port: no port")
        << int(CRacewayIo::ParallelPort) << Problem::NoDevice
        << "Keine Parallelschnittstelle an der eingestellten Adresse";
    QTest::newRow("parallel port: no permission")
        << int(CRacewayIo::ParallelPort) << Problem::NoPermission
        << "Keine Berechtigung für die Parallelschnittstelle";
    QTest::newRow("IO-Warrior: none found")
        << int(CRacewayIo::IoWarrior40) << Problem::NoDevice << "Kein IO-Warrior gefunden";
    QTest::newRow("IO-Warrior: no library") << int(CRacewayIo::IoWarrior24) << Problem::NoDriver
                                            << "IO-Warrior-Bibliothek nicht gefunden";
    QTest::newRow("Control Unit: port not opened")
        << int(CRacewayIo::CarreraCu) << Problem::NotOpened
        << "Schnittstelle der Control Unit lässt sich nicht öffnen";
    QTest::newRow("Control Unit: no answer") << int(CRacewayIo::CarreraCu) << Problem::NotIdentified
                                             << "Die Control Unit antwortet nicht";
    QTest::newRow("AT2560: port not opened") << int(CRacewayIo::LtAt2560) << Problem::NotOpened
                                             << "Schnittstelle des AT2560 lässt sich nicht öffnen";
    QTest::newRow("AT2560: not identified")
        << int(CRacewayIo::LtAt2560) << Problem::NotIdentified << "Das AT2560 meldet sich nicht";
    QTest::newRow("RaceControl: no library") << int(CRacewayIo::RaceControl) << Problem::NoDriver
                                             << "RaceControl-Bibliothek nicht gefunden";
    QTest::newRow("RaceControl: port not opened")
        << int(CRacewayIo::RaceControl) << Problem::NotOpened
        << "Schnittstelle der RaceControl-Boxen lässt sich nicht öffnen";
}

// Said in the information line and kept there over a reset while that interface is in use; the
// race goes on with the simulator's crossings.
void TestRaceLogicRace::unusableInterfaceIsAnInformationText()
{
    QFETCH(int, type);
    QFETCH(CRacewayIo::Problem, problem);
    QFETCH(QString, text);

    RaceLogicHarness harness;
    harness.create(lapRaceSettings(5));
    harness.io()->setIoType(type);
    emit harness.io()->unavailable(problem);
    QCOMPARE(harness.infoTexts, QStringList{text});
    // A reset writes the information line anew, so the text must appear a second time, without the
    // interface sending its signal again.
    harness.logic().vReset();
    QCOMPARE(harness.infoTexts, QStringList({text, text}));

    // A new interface starts without it (the harness keeps no empty texts).
    harness.logic().adaptToRaceway();
    // Without a new signal the list stays at two entries; a problem remembered from the replaced
    // interface would add a third.
    harness.logic().vReset();
    QCOMPARE(harness.infoTexts, QStringList({text, text}));
}

// Runs the tests with a QCoreApplication, so there is an event loop but no display is needed. The
// moc include below is required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestRaceLogicRace)
#include "tst_racelogicrace.moc"
