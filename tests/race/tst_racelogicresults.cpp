/*
 * Replays short scripts of sensor crossings against the race logic and compares what the lanes
 * show afterwards with the rows of data tables. A test fills a settings object, lets the harness
 * create the race from it, starts the race and feeds in crossings whose stamps are added to one
 * base value, so laps of seconds take no real time. Results are read back from the race members
 * and joined into one string per value, lane 0 first. The installed raceway is shared by the
 * tests: it must be in place before a race is created, and a test that changes it must put it
 * back. Scripts and code count lanes from 0.
 */
#include "RaceLogicHarness.h"

#include "io/CDriveThroughEvent.h"
#include "model/CRaceMember.h"
#include "race/CRaceManagementCommand.h"
#include "race/CRaceManagementProgress.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

// What a race director reads off the lanes: laps, positions, statuses and winners, from
// crossings through the sensor path, also around the end of a phase.
class TestRaceLogicResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultsOfCrossings_data();
    void resultsOfCrossings();
    void winningConditionsThroughTheSensorPath_data();
    void winningConditionsThroughTheSensorPath();
    void raceEndsByItsTimeLimit();
    void sensorReleasedWhileAPhaseWaitsCountsInTheNext_data();
    void sensorReleasedWhileAPhaseWaitsCountsInTheNext();
    void deletingTheRaceOnAFalseStart_data();
    void deletingTheRaceOnAFalseStart();
    void lapLimitWaitsForEveryCarOnItsWay_data();
    void lapLimitWaitsForEveryCarOnItsWay();

private:
    static void installTwoLanes();
    static QString perLane(RaceLogicHarness& harness, int (*value)(const CRaceMember&),
                           int lanes = 2);
};

namespace {

// The sensor clock of the scripts: far from the race clock's zero, as a device's would be.
constexpr int sensorBase = 100000;

// perLane takes a plain function pointer, so a reader needs exactly this signature. Checking
// another value per lane takes one more such function.
int lapsOf(const CRaceMember& m)
{
    return m.numberOfLaps();
}
int positionOf(const CRaceMember& m)
{
    return m.resultPosition();
}
int statusOf(const CRaceMember& m)
{
    return m.status();
}

// A lane's crossing waiting in the event queue, as an interface posts it.
void postCrossing(CRaceLogic& logic, int lane, int stamp)
{
    // The event has to live on the heap: postEvent hands it to Qt's queue, which deletes it after
    // delivery, so it must not be touched once posted.
    auto* event = new CDriveThroughEvent;
    event->inputs = FakeRacewayIo::inputs({CRacewayIo::trackSensorIndex(lane)});
    event->timeStamp = stamp;
    // Nothing is handled here. The crossing waits until the script's flush, which lets a row
    // choose an order of handling that differs from the order of the stamps.
    QCoreApplication::postEvent(&logic, event);
}

} // namespace

void TestRaceLogicResults::initTestCase()
{
    // Registering the types lets Qt carry them as signal arguments in queued connections and in
    // signal spies, so it is done before a test connects anything.
    qRegisterMetaType<CRaceEvent>();
    qRegisterMetaType<CRaceManagementProgress>();
    installTwoLanes();
}

void TestRaceLogicResults::installTwoLanes()
{
    // Short laps keep the scripts' sensor stamps close to the race clock.
    RaceLogicHarness::RacewayOptions options;
    options.lanes = 2;
    // The minimum has to stay well below the scripts' gaps. The shortest counted lap is 50 ms (B@0
    // B@50), and crossings 20 ms apart after a phase's end (1@220 1@240) should be ignored because
    // the phase is over, not because they came too soon.
    options.minTime = 10;
    // Some rows run a qualifying, which only a Control Unit offers.
    options.controlUnit = true;
    RaceLogicHarness::installRaceway(options);
}

// Values are separated by one space with no trailing one, so a table's text must match exactly: "2
// 1" is 2 on lane 0 and 1 on lane 1. The members are dereferenced, so the race must still exist
// and have at least this number of lanes.
QString TestRaceLogicResults::perLane(RaceLogicHarness& harness, int (*value)(const CRaceMember&),
                                      int lanes)
{
    QStringList values;
    for (int lane = 0; lane < lanes; ++lane)
        values << QString::number(value(*harness.member(lane)));
    return values.join(' ');
}

void TestRaceLogicResults::resultsOfCrossings_data()
{
    QTest::addColumn<int>("training");
    QTest::addColumn<int>("qualifying");
    // In the rows that go straight to the race, type 0 leaves the ending to the script's end or
    // stop, while type 2 closes the race by its lap limit without either.
    QTest::addColumn<int>("endType");
    // The lap limit of whichever phase has one; the race's applies to all lanes.
    QTest::addColumn<int>("laps");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("laneLaps");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("statuses");
    QTest::addColumn<int>("state");

    // start / tour: a quick or tournament race; N@T: lane N crosses at sensor time T; B@T: both
    // lanes in one event; qN@T: lane N's crossing queued, flush: the queue handled; end, stop,
    // cont: end condition met, stop, continue.
    QTest::newRow("queued crossings 3 ms apart, the earlier handled first")
        << 0 << 0 << 0 << 0 << "start B@0 q1@100 q0@103 flush end"
        << "1 1"
        << "2 1"
        << "6 7" << 0;
    // The same stamps as above, posted the other way round. Qt delivers events of equal priority
    // in posting order, so lane 0 is handled first, yet the result must stay the same: the stamp
    // decides, not the handling.
    QTest::newRow("queued crossings 3 ms apart, the earlier handled last")
        << 0 << 0 << 0 << 0 << "start B@0 q0@103 q1@100 flush end"
        << "1 1"
        << "2 1"
        << "6 7" << 0;
    // Both laps end at stamp 100, so the stamps cannot separate them and lane 0 gets position 1.
    QTest::newRow("one event for both lanes: the lower lane first")
        << 0 << 0 << 0 << 0 << "start B@0 B@100 end"
        << "1 1"
        << "1 2"
        << "7 6" << 0;
    // After B@50 both lanes have one lap. Lane 0 is handled first and reaches the limit of 2 at
    // 104, but lane 1 reaches it at 100 and must win. No end step is needed, as lane 1's lap
    // closes the race.
    QTest::newRow("lap limit: the earlier stamp reaches it first")
        << 0 << 0 << 2 << 2 << "start B@0 B@50 q0@104 q1@100 flush"
        << "2 2"
        << "2 1"
        << "6 7" << 0;

    // Lane 1 started its lap at 0, so its crossings at 300 and 400 would give it two laps if they
    // still counted. Training hands out no positions, hence -1 even for lane 0 with its lap.
    QTest::newRow("training: crossings after its end count nothing")
        << 1 << 0 << 0 << 0 << "start B@0 0@100 end 0@200 1@300 1@400"
        << "1 0"
        << "-1 -1"
        << "6 6" << 3;
    // Lane 0 completes its second lap at 180 and lane 1 at 220, which ends the phase. The later
    // crossings must neither raise the laps above 2 nor move the win away from lane 0.
    QTest::newRow("qualifying: the winner stays after its end")
        << 0 << 2 << 0 << 2 << "start B@0 B@100 0@180 1@220 1@240 1@260 0@300"
        << "2 2"
        << "1 2"
        << "7 6" << 6;
    // Lane 0 keeps position 1 for the lap it finished at 100, but a stopped heat has no winner, so
    // its status is 6 and not 7.
    QTest::newRow("stopped tournament heat: crossings while it waits count nothing")
        << 0 << 0 << 0 << 0 << "tour B@0 0@100 stop 0@200 1@300 1@400"
        << "1 0"
        << "1 -1"
        << "6 6" << 9;

    // Lane 0 has its two laps at 200. Lane 1 has not crossed at all, so the phase ends without
    // waiting for it.
    QTest::newRow("training lap limit: an undriven lane does not hold it open")
        << 2 << 0 << 0 << 2 << "start 0@0 0@100 0@200"
        << "2 0"
        << "-1 -1"
        << "6 6" << 3;
    QTest::newRow("qualifying lap limit: an undriven lane does not hold it open")
        << 0 << 2 << 0 << 2 << "start 0@0 0@100 0@200"
        << "2 0"
        << "1 -1"
        << "7 6" << 6;
    QTest::newRow("race lap limit on all lanes: an undriven lane does not hold it open")
        << 0 << 0 << 2 << 2 << "start 0@0 0@100 0@200"
        << "2 0"
        << "1 -1"
        << "7 6" << 0;
    // The counterpart of the undriven rows: one lap at 50 makes lane 1 a driven lane that is still
    // short of 2, so training goes on although lane 0 is done.
    QTest::newRow("training lap limit: a driven lane short of it holds it open")
        << 2 << 0 << 0 << 2 << "start B@0 1@50 0@100 0@200"
        << "2 1"
        << "-1 -1"
        << "6 4" << 2;

    // B@100 completes the single lap of both lanes and ends the qualifying. After cont the race
    // has begun, and laps and positions must be back at 0 and -1 instead of carrying over.
    QTest::newRow("positions start afresh after the qualifying")
        << 0 << 2 << 0 << 1 << "start B@0 B@100 cont"
        << "0 0"
        << "-1 -1"
        << "3 3" << 8;
}

void TestRaceLogicResults::resultsOfCrossings()
{
    QFETCH(int, training);
    QFETCH(int, qualifying);
    QFETCH(int, endType);
    QFETCH(int, laps);
    QFETCH(QString, script);
    QFETCH(QString, laneLaps);
    QFETCH(QString, positions);
    QFETCH(QString, statuses);
    QFETCH(int, state);

    CRaceSettings settings;
    // With start type 0 a crossing sent right after the start call counts. The false start test
    // uses type 1 with a delay, where the same crossing is a false start.
    settings.setStartType(0);
    settings.setTrainingType(training);
    settings.setTrainingNumberOfLaps(laps);
    // An hour is far longer than a row runs, so a timed phase cannot run out by itself and ends
    // just where the script says so.
    settings.setTrainingTime(QTime(1, 0));
    settings.setQualifyingType(qualifying);
    settings.setQualifyingNumberOfLaps(laps);
    settings.setQualifyingTime(QTime(1, 0));
    settings.setEndType(endType);
    settings.setNumberOfLaps(laps);
    // The race has to outlast the first lane at the limit, or the row with stamps 104 and 100
    // could not show that the lane handled second wins.
    settings.setAllMaxRounds(true);
    settings.setWinningCondition(1);
    RaceLogicHarness harness;
    harness.create(settings);
    CRaceLogic& logic = harness.logic();

    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        // Words such as "start" have no @, so at is -1, the lane text stays empty and the stamp
        // goes unused.
        const int at = step.indexOf('@');
        const int stamp = sensorBase + (at >= 0 ? step.mid(at + 1).toInt() : 0);
        const QString lane = at >= 0 ? step.left(at) : QString();
        if (step == "start") {
            logic.vStartQuickRace(harness.race());
        } else if (step == "tour") {
            logic.startTournamentRace(harness.race());
        } else if (step == "end") {
            logic.endConditionIsMet();
        } else if (step == "stop") {
            logic.vStop();
        } else if (step == "cont") {
            logic.handleRaceManagementCommand(CRaceManagementCommand(1));
        } else if (step == "flush") {
            // Delivers the waiting crossings at once and in posting order, before the next step.
            // The type filter leaves other posted events in the queue.
            QCoreApplication::sendPostedEvents(&logic, CDriveThroughEvent::eventType);
        } else if (lane == "B") {
            // One event carries both sensor bits, so the two crossings share a stamp. Two separate
            // sends would not test how lanes within one event are ordered.
            harness.send({CRacewayIo::trackSensorIndex(0), CRacewayIo::trackSensorIndex(1)}, stamp);
        } else if (lane.startsWith('q')) {
            postCrossing(logic, lane.mid(1).toInt(), stamp);
        } else if (at > 0) {
            harness.cross(lane.toInt(), stamp);
        } else {
            // QFAIL returns from the test function, so a mistyped step fails its row instead of
            // being skipped.
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    QCOMPARE(perLane(harness, lapsOf), laneLaps);
    QCOMPARE(perLane(harness, positionOf), positions);
    QCOMPARE(perLane(harness, statusOf), statuses);
    QCOMPARE(logic.phaseState(), state);
}

void TestRaceLogicResults::winningConditionsThroughTheSensorPath_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<bool>("useTarget");
    // An invalid QTime means that the row sets no target, and the test then leaves the setting at
    // its default.
    QTest::addColumn<QTime>("target");
    QTest::addColumn<int>("ignore");
    QTest::addColumn<QString>("statuses");
    QTest::addColumn<QString>("result");

    // Anna on lane 1 drives 3000, 2900 and 3100 ms; Bert on lane 2 three laps of 3050 ms.
    QTest::newRow("none") << 0 << false << QTime() << 0 << "6 6"
                          << "Rennen beendet";
    QTest::newRow("most laps: first to reach the limit") << 1 << false << QTime() << 0 << "7 6"
                                                         << "Die meisten Runden gefahren hat Anna.";
    // Anna's 2900 ms beats Bert's best of 3050 ms. Times in the expected texts read minutes,
    // seconds, milliseconds.
    QTest::newRow("fastest lap")
        << 2 << false << QTime() << 0 << "7 6"
        << "Die schnellste Runde war die 2. Runde von Anna mit einer Zeit von 00:02:900.";
    // Anna averages (3000 + 2900 + 3100) / 3 = 3000 ms against Bert's 3050 ms.
    QTest::newRow("lowest average")
        << 3 << false << QTime() << 0 << "7 6"
        << "Die beste Durchschnittszeit hatte Anna mit einer Zeit von 00:03:000.";
    // Bert's laps hit the target of 3050 ms exactly, while Anna's nearest, 3000 ms, is 50 ms off.
    // Bert wins although he finishes later.
    QTest::newRow("closest lap to the target")
        << 4 << false << QTime(0, 0, 3, 50) << 0 << "6 7"
        << "Die siegreiche Runde war die 1. Runde mit einer Zeit von 00:03:050.";
    // Against 3010 ms Anna's average of 3000 is 10 ms off and Bert's 3050 is 40 ms off.
    QTest::newRow("average closest to the target")
        << 5 << false << QTime(0, 0, 3, 10) << 0 << "7 6"
        << "Fahrer 1 lag mit einer Durchschnittszeit von 00:03:000 am nächsten an der "
           "Zielzeit 00:03:010.";
    // Bert's three equal laps deviate by 0 ms, whereas Anna's spread from 2900 to 3100 ms.
    QTest::newRow("most constant")
        << 6 << false << QTime() << 0 << "6 7"
        << "Fahrer 2 hat mit einer max. Abweichung von 00:00:000 gewonnen. Die schnellste "
           "Rundenzeit war 00:03:050, die langsamste 00:03:050.";
    // Measured from 2900 ms, Anna's laps are 100, 0 and 200 ms off. Ignoring the worst drops the
    // 3100 ms lap and leaves a maximum of 100, which is why the slowest lap named is 3000 ms. Bert
    // is 150 ms off on every lap, so ignoring one does not help him.
    QTest::newRow("most constant near the target, the worst lap ignored")
        << 6 << true << QTime(0, 0, 2, 900) << 1 << "7 6"
        << "Fahrer 1 hat mit einer max. Abweichung von 00:00:100 gewonnen. Die schnellste "
           "Rundenzeit war 00:02:900, die langsamste 00:03:000.";
}

// Each race ends by its lap limit on the crossing that completes the last lap.
void TestRaceLogicResults::winningConditionsThroughTheSensorPath()
{
    QFETCH(int, condition);
    QFETCH(bool, useTarget);
    QFETCH(QTime, target);
    QFETCH(int, ignore);
    QFETCH(QString, statuses);
    QFETCH(QString, result);

    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(2);
    settings.setNumberOfLaps(3);
    // Anna finishes at 9000 and Bert at 9160. The race must wait for Bert, or he would lack the
    // third lap that the constancy and average rows count on.
    settings.setAllMaxRounds(true);
    settings.setWinningCondition(condition);
    settings.setUseTargetTime(useTarget);
    if (target.isValid())
        settings.setWinningTargetTime(target);
    settings.setNumOfWorstLapsToIgnore(ignore);
    CDriver anna;
    anna.setName("Anna");
    CDriver bert;
    bert.setName("Bert");
    RaceLogicHarness harness;
    harness.create(settings, {anna, bert}, {CCar(), CCar()});
    CRaceLogic& logic = harness.logic();
    QSignalSpy stopped(&logic, &CRaceLogic::RaceStopped);
    QVERIFY(stopped.isValid());

    logic.vStartQuickRace(harness.race());
    // The first crossing of a lane starts its first lap, so four crossings make three laps: 0,
    // 3000, 5900, 9000 give 3000, 2900 and 3100 ms, and 10, 3060, 6110, 9160 give 3050 ms three
    // times.
    const QList<QPair<int, int>> crossings = {{0, 0},    {1, 10},   {0, 3000}, {1, 3060},
                                              {0, 5900}, {1, 6110}, {0, 9000}, {1, 9160}};
    for (const auto& crossing : crossings) {
        // Checked before every crossing, so a race that stops too early fails at the crossing
        // after which it stopped. The count of 1 after the loop shows that the last one ended it.
        QCOMPARE(stopped.count(), 0);
        harness.cross(crossing.first, sensorBase + crossing.second);
    }

    QCOMPARE(stopped.count(), 1);
    QCOMPARE(logic.phaseState(), int(CRaceLogic::Idle));
    QCOMPARE(perLane(harness, lapsOf), QStringLiteral("3 3"));
    QCOMPARE(perLane(harness, statusOf), statuses);
    // The result has to be the last text shown; a further message after it would make this
    // comparison fail.
    QCOMPARE(harness.infoTexts.last(), result);
}

void TestRaceLogicResults::raceEndsByItsTimeLimit()
{
    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(1);
    // This limit of one second runs in real time. The sensor stamps below do not move it on,
    // unlike in the tests that end by laps.
    settings.setEndTime(QTime(0, 0, 1));
    settings.setWinningCondition(1);
    RaceLogicHarness harness;
    harness.create(settings);
    CRaceLogic& logic = harness.logic();
    QSignalSpy stopped(&logic, &CRaceLogic::RaceStopped);
    QVERIFY(stopped.isValid());

    logic.vStartQuickRace(harness.race());
    harness.send({CRacewayIo::trackSensorIndex(0), CRacewayIo::trackSensorIndex(1)}, sensorBase);
    // Gives lane 1 the one completed lap, so it wins when the time is up; lane 0 has merely
    // started.
    harness.cross(1, sensorBase + 100);
    // The macro keeps the event loop running while it waits, which the logic's timers need. The 10
    // seconds are just an upper bound for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);

    QCOMPARE(logic.phaseState(), int(CRaceLogic::Idle));
    QCOMPARE(perLane(harness, statusOf), QStringLiteral("6 7"));
    QVERIFY(harness.race()->raceTime() >= QTime(0, 0, 1));
    // Crossings after the end are dropped.
    harness.cross(0, sensorBase + 200);
    QCOMPARE(perLane(harness, lapsOf), QStringLiteral("0 1"));
}

void TestRaceLogicResults::sensorReleasedWhileAPhaseWaitsCountsInTheNext_data()
{
    QTest::addColumn<QString>("training");
    // N@T: lane N crosses (pressed at T, released 20 ms later); end: the end condition is met.
    QTest::newRow("the crossing that ends the training") << "0@0 0@100 0@200";
    // Lane 1 stays short of the limit and keeps the training open, so lane 0's last release
    // arrives while the phase still runs but lane 0 is done. The end step then closes the
    // training.
    QTest::newRow("a lane that reached the limit before the end")
        << "1@0 1@100 0@0 0@100 0@200 end";
}

// A state interface: a car is released from the sensor while its lane counts nothing (the
// training is over, or the lane has reached its limit). The lane must see the release, or the
// car's first crossing of the race reads as a sensor still held and its first lap is lost.
void TestRaceLogicResults::sensorReleasedWhileAPhaseWaitsCountsInTheNext()
{
    QFETCH(QString, training);

    CRaceSettings settings;
    settings.setStartType(0);
    settings.setTrainingType(2);
    settings.setTrainingNumberOfLaps(2);
    settings.setEndType(0);
    RaceLogicHarness harness;
    // The last argument makes the interface report held states instead of momentary crossings,
    // which is what makes the release matter here.
    harness.create(settings, {}, {}, false);
    CRaceLogic& logic = harness.logic();

    logic.vStartQuickRace(harness.race());
    for (const QString& step : training.split(' ')) {
        if (step == "end") {
            logic.endConditionIsMet();
        } else {
            const int at = step.indexOf('@');
            harness.cross(step.left(at).toInt(), sensorBase + step.mid(at + 1).toInt());
        }
    }
    QCOMPARE(logic.phaseState(), int(CRaceLogic::TrainingFinished));
    logic.handleRaceManagementCommand(CRaceManagementCommand(1));
    QCOMPARE(logic.phaseState(), int(CRaceLogic::RaceRunning));

    // This press starts the lap and the next one completes it. If lane 0 were still taken as held,
    // this press would be no change, the next would only start the lap, and the count would be 0.
    harness.cross(0, sensorBase + 1000);
    harness.cross(0, sensorBase + 1100);
    QCOMPARE(lapsOf(*harness.member(0)), 1);
}

void TestRaceLogicResults::deletingTheRaceOnAFalseStart_data()
{
    QTest::addColumn<bool>("tournament");
    // When the receiver deletes the race: "cancelled", "waiting" (the heat waits for the
    // operator) or "ended" (the race's end event).
    QTest::addColumn<QString>("deleteOn");
    QTest::newRow("quick race, deleted when it is cancelled") << false << "cancelled";
    QTest::newRow("quick race, deleted at its end event") << false << "ended";
    QTest::newRow("tournament heat, deleted when it waits") << true << "waiting";
    QTest::newRow("tournament heat, deleted at its end event") << true << "ended";
}

// A receiver deletes the race while the false starter's event is being handled: the rest of
// that event must not touch the lanes that went with it, and the race ends once.
void TestRaceLogicResults::deletingTheRaceOnAFalseStart()
{
    QFETCH(bool, tournament);
    QFETCH(QString, deleteOn);

    CRaceSettings settings;
    settings.setStartType(1);
    // Ten seconds keep the start far off, so the crossings sent right after the start call fall
    // before it even on a slow machine.
    settings.setStartDelay(QTime(0, 0, 10));
    RaceLogicHarness harness;
    harness.create(settings);
    CRaceLogic& logic = harness.logic();
    QSignalSpy cancelled(&logic, &CRaceLogic::RaceCancelled);
    QVERIFY(cancelled.isValid());
    // A connected signal may come more than once, so the race is deleted only while it still
    // exists.
    const auto deleteRace = [&harness] {
        if (harness.race())
            harness.deleteRace();
    };
    // Sender and receiver live in the same thread, so these connections are direct: the race is
    // deleted inside the emit, and the logic then carries on in its own handler without it.
    if (deleteOn == "cancelled")
        connect(&logic, &CRaceLogic::RaceCancelled, &harness, deleteRace);
    else if (deleteOn == "waiting")
        connect(&logic, &CRaceLogic::emitRaceManagementEvent, &harness, deleteRace);
    else
        connect(&logic, &CRaceLogic::RaceEventHappened, &harness,
                [deleteRace](const CRaceEvent& event) {
                    if (event.type() == CRaceEvent::TypeRaceFinished)
                        deleteRace();
                });

    if (tournament)
        logic.startTournamentRace(harness.race());
    else
        logic.vStartQuickRace(harness.race());
    QCOMPARE(logic.phaseState(), int(CRaceLogic::RaceRunning));

    // Has to be set before the event is sent. It also acts as a check, since Qt Test fails the
    // test if the announced message does not appear.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("race was deleted"));
    // Both lanes are in one event on purpose: when the first false starter leads to the deletion,
    // the other lane is still to be handled.
    harness.send({CRacewayIo::trackSensorIndex(0), CRacewayIo::trackSensorIndex(1)}, sensorBase);
    QVERIFY(harness.race() == nullptr);
    QCOMPARE(logic.numberOfRaceMembers(), 0);
    QCOMPARE(logic.phaseState(), int(CRaceLogic::Idle));
    QVERIFY(!logic.isRunning());
    QCOMPARE(cancelled.count(), 1);
}

void TestRaceLogicResults::lapLimitWaitsForEveryCarOnItsWay_data()
{
    QTest::addColumn<QString>("phase");
    // Training and qualifying always wait for every lane; the race as set.
    QTest::addColumn<bool>("allLanes");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("laneLaps");
    QTest::addColumn<bool>("ended");

    // N@T: lane N crosses at sensor time T. Lane 3 never crosses unless a row says so.
    for (const QString phase : {"training", "qualifying", "race"}) {
        const QByteArray name = phase.toLatin1();
        // Lane 1 crossed at 50 and is on its first lap, so lane 0's finish at 100 must not end the
        // phase, even though lane 1 has 0 laps just like the absent lane 2.
        QTest::newRow(name + ", 1 lap: a car on its first lap holds the phase open")
            << phase << true << 1 << "0@0 1@50 0@100"
            << "1 0 0" << false;
        QTest::newRow(name +
                      ", 1 lap: its lap ends it, the car that never crossed is not waited for")
            << phase << true << 1 << "0@0 1@50 0@100 1@150"
            << "1 1 0" << true;
        QTest::newRow(name + ", 1 lap: every car finishes")
            << phase << true << 1 << "0@0 1@10 2@20 0@100 1@110 2@120"
            << "1 1 1" << true;
        QTest::newRow(name + ", 3 laps: a car that crossed once holds the phase open")
            << phase << true << 3 << "0@0 1@50 0@100 0@200 0@300"
            << "3 0 0" << false;
        QTest::newRow(name + ", 3 laps: a car short of the limit holds the phase open")
            << phase << true << 3 << "0@0 1@50 0@100 1@150 0@200 0@300"
            << "3 1 0" << false;
        // Lane 0 is done at 300, but the phase runs until lane 1's third lap at 350. Lane 2 is
        // left out as it has not crossed.
        QTest::newRow(name + ", 3 laps: ends once every car on its way has the limit")
            << phase << true << 3 << "0@0 1@50 0@100 1@150 0@200 1@250 0@300 1@350"
            << "3 3 0" << true;
        // The crossing starts a lap without completing one. The two untouched lanes are not waited
        // for, and that must not be mistaken for everyone being finished.
        QTest::newRow(name + ", 3 laps: a crossing alone ends nothing")
            << phase << true << 3 << "2@0"
            << "0 0 0" << false;
    }
    // With allLanes false, lane 0's lap at 100 ends the race although lane 1 is on its way, the
    // opposite of the same script above.
    QTest::newRow("race, 1 lap, first car: its lap ends the race")
        << "race" << false << 1 << "0@0 1@50 0@100"
        << "1 0 0" << true;
    QTest::newRow("race, 3 laps, first car: its third lap ends the race")
        << "race" << false << 3 << "0@0 1@50 0@100 1@150 0@200 0@300"
        << "3 1 0" << true;
    QTest::newRow("race, 3 laps, first car: short of the limit the race goes on")
        << "race" << false << 3 << "0@0 1@50 0@100 1@150 0@200"
        << "2 1 0" << false;
}

void TestRaceLogicResults::lapLimitWaitsForEveryCarOnItsWay()
{
    QFETCH(QString, phase);
    QFETCH(bool, allLanes);
    QFETCH(int, limit);
    QFETCH(QString, script);
    QFETCH(QString, laneLaps);
    QFETCH(bool, ended);

    RaceLogicHarness::RacewayOptions options;
    options.lanes = 3;
    options.minTime = 10;
    options.controlUnit = true;
    RaceLogicHarness::installRaceway(options);
    // A failed QCOMPARE returns early, so the guard puts the two-lane raceway back on every way
    // out. Without it later tests would run with three lanes.
    const auto restore = qScopeGuard([] { installTwoLanes(); });

    CRaceSettings settings;
    settings.setStartType(0);
    // The three type setters take the same value for a lap limit, so one constant serves whichever
    // phase the row names.
    const int lapLimit = 2;
    if (phase == "training") {
        settings.setTrainingType(lapLimit);
        settings.setTrainingNumberOfLaps(limit);
    } else if (phase == "qualifying") {
        settings.setQualifyingType(lapLimit);
        settings.setQualifyingNumberOfLaps(limit);
    } else {
        settings.setEndType(lapLimit);
        settings.setNumberOfLaps(limit);
        settings.setAllMaxRounds(allLanes);
    }
    settings.setWinningCondition(1);
    RaceLogicHarness harness;
    harness.create(settings);
    CRaceLogic& logic = harness.logic();
    logic.vStartQuickRace(harness.race());

    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        const int at = step.indexOf('@');
        QVERIFY(at > 0);
        harness.cross(step.left(at).toInt(), sensorBase + step.mid(at + 1).toInt());
    }

    QCOMPARE(perLane(harness, lapsOf, 3), laneLaps);
    // A finished race goes back to idle at once; training and qualifying wait for the operator.
    const QMap<QString, QPair<int, int>> states = {
        {"training", {CRaceLogic::TrainingRunning, CRaceLogic::TrainingFinished}},
        {"qualifying", {CRaceLogic::QualifyingRunning, CRaceLogic::QualifyingFinished}},
        {"race", {CRaceLogic::RaceRunning, CRaceLogic::Idle}}};
    // The phase must also be the right one: a row that ends is compared with the second state of
    // its pair, a row that is held open with the first.
    QCOMPARE(logic.phaseState(), ended ? states[phase].second : states[phase].first);
}

// Runs on a QCoreApplication, which gives the tests an event loop for posted events and timers
// without needing a display.
QTEST_GUILESS_MAIN(TestRaceLogicResults)
#include "tst_racelogicresults.moc"
