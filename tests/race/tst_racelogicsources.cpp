#include "RaceLogicHarness.h"

#include "io/CDriveThroughEvent.h"
#include "model/CRaceMember.h"
#include "model/CStopWatch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QtTest>

#include <cstdlib>

// The interface and the simulator post sensor events to the same race logic. Each reports the
// states of its own inputs; neither may release or re-press what the other holds.
class TestRaceLogicSources : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sourcesKeepTheirOwnInputs_data();
    void sourcesKeepTheirOwnInputs();
    void replacedInterfaceReleasesItsInputs();
    void simulatorBesideAnInterfaceWithItsOwnClock();
    void lapsAcrossTheTwoClocks_data();
    void lapsAcrossTheTwoClocks();
    void replacedInterfaceHasAClockOfItsOwn();

private:
    static void post(CRaceLogic& logic, const QString& step);
    static QString lapTimes(RaceLogicHarness& harness, int lanes);
};

void TestRaceLogicSources::init()
{
    RaceLogicHarness::RacewayOptions options;
    options.lanes = 2;
    RaceLogicHarness::installRaceway(options);
}

// A step reads "<source>:<inputs>@<stamp>": source i (interface) or s (simulator), the active
// logical inputs separated by commas, the stamp in ms.
void TestRaceLogicSources::post(CRaceLogic& logic, const QString& step)
{
    const QStringList sourceAndRest = step.split(':');
    const QStringList inputsAndStamp = sourceAndRest.at(1).split('@');
    CDriveThroughEvent event;
    event.source = sourceAndRest.at(0) == "s" ? CDriveThroughEvent::simulatorSource
                                              : CDriveThroughEvent::interfaceSource;
    event.inputs = QBitArray(CRacewayIo::inputCount);
    for (const QString& input : inputsAndStamp.at(0).split(',', Qt::SkipEmptyParts))
        event.inputs.setBit(input.toInt());
    event.timeStamp = inputsAndStamp.at(1).toInt();
    QCoreApplication::sendEvent(&logic, &event);
}

// The lap times of every lane, "1000,1200;" for two laps on lane 1 and none on lane 2.
QString TestRaceLogicSources::lapTimes(RaceLogicHarness& harness, int lanes)
{
    QStringList perLane;
    for (int lane = 0; lane < lanes; ++lane) {
        QStringList times;
        const CRaceMember* member = harness.member(lane);
        for (int i = 0; i < member->numberOfLaps(); ++i)
            times << QString::number(member->lap(i).lapTime());
        perLane << times.join(',');
    }
    return perLane.join(';');
}

void TestRaceLogicSources::sourcesKeepTheirOwnInputs_data()
{
    QTest::addColumn<bool>("crossings");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("simulator alone") << false << "s:1@1000 s:@1050 s:1@2300 s:@2350"
                                     << "1300;";
    QTest::newRow("interface starts the lap, simulator ends it")
        << false << "i:1@1000 i:@1050 s:1@2300 s:@2350"
        << "1300;";
    // Without the sources apart the simulator's release cleared lane 2, and the interface's next
    // event with lane 2 still held counted it as a new crossing.
    QTest::newRow("car standing on lane 2 while the simulator clicks lane 1")
        << false << "i:2@1000 s:1@1500 s:@1550 i:1,2@2500 i:2@2550 s:1@3700 s:@3750"
        << "1000,1200;";
    // An interface that reports crossings sends momentary bits: they must not be counted again
    // with the simulator's next event, nor a held simulator button with the interface's.
    QTest::newRow("crossing interface, then a simulator click")
        << true << "i:1@1000 s:2@2000 s:@2050 i:1@3000 s:2@3500 s:@3550"
        << "2000;1500";
    QTest::newRow("crossing interface beside a held simulator button")
        << true << "s:2@1000 i:1@1500 i:1@2500 s:@2600 s:2@4000"
        << "1000;3000";
}

void TestRaceLogicSources::sourcesKeepTheirOwnInputs()
{
    QFETCH(bool, crossings);
    QFETCH(QString, steps);
    QFETCH(QString, expected);

    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(0);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings, crossings);
    QVERIFY(logic.isRunning());
    for (const QString& step : steps.split(' '))
        post(logic, step);
    QCOMPARE(lapTimes(harness, 2), expected);
}

// A lane held by the old interface is free once the interface is replaced, so the simulator's
// press of it counts.
void TestRaceLogicSources::replacedInterfaceReleasesItsInputs()
{
    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(0);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings, false);
    post(logic, "i:1@1000");
    logic.vStop();
    logic.adaptToRaceway();
    logic.vStartQuickRace(harness.race());
    post(logic, "s:1@2000");
    post(logic, "s:@2050");
    post(logic, "s:1@3000");
    QCOMPARE(lapTimes(harness, 2), QStringLiteral("1000;"));
}

// A Control Unit stamps on its own timer, the simulator on the PC's clock. A lap the simulator
// starts and the unit ends lasts as long as between the two, and a simulator click does not throw
// away the unit's lap in progress as if its clock had gone back.
void TestRaceLogicSources::simulatorBesideAnInterfaceWithItsOwnClock()
{
    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(0);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings, true);
    harness.io()->setStampsOnOwnClock(true);
    // The unit has been on for much longer than the program.
    const int unitBase = CStopWatch::sharedClockMs() + 5000000;

    post(logic, QStringLiteral("i:1@%1").arg(unitBase));
    const QString now = QString::number(CStopWatch::sharedClockMs());
    post(logic, "s:2@" + now);
    post(logic, "s:@" + now);
    post(logic, "s:1@" + now);
    post(logic, "s:@" + now);
    post(logic, QStringLiteral("i:1@%1").arg(unitBase + 3000));
    post(logic, QStringLiteral("i:2@%1").arg(unitBase + 4000));

    // The simulator's clicks came a moment after the unit's first crossing; on a stalled machine
    // that moment may outlast the minimum lap time and split lane 1's lap in two.
    const CRaceMember* lane1 = harness.member(0);
    QVERIFY(lane1->numberOfLaps() >= 1);
    int lane1Time = 0;
    for (int i = 0; i < lane1->numberOfLaps(); ++i) {
        QVERIFY(lane1->lap(i).lapTime() > 0);
        lane1Time += lane1->lap(i).lapTime();
    }
    QCOMPARE(lane1Time, 3000);
    const CRaceMember* lane2 = harness.member(1);
    QCOMPARE(lane2->numberOfLaps(), 1);
    QVERIFY2(lane2->lap(0).lapTime() > 0 && lane2->lap(0).lapTime() <= 4000,
             qPrintable(QString::number(lane2->lap(0).lapTime())));
}

void TestRaceLogicSources::lapsAcrossTheTwoClocks_data()
{
    QTest::addColumn<bool>("crossings");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    // "s:<inputs>" is a simulator event stamped now on the PC's clock, "i:<inputs>@<ms>" an
    // interface event stamped that long after the start of its own clock, which reads an hour
    // ahead, "w:<ms>" lets the PC's clock run on that long. Expected: each lane's laps added up.
    QTest::newRow("simulator starts, the unit's first crossing ends the lap")
        << true << "s:1 s: w:1000 i:1@0"
        << "1000;0";
    QTest::newRow("simulator starts, the unit's first crossing on another lane, the unit ends")
        << true << "s:1 s: i:2@0 i:1@1000"
        << "1000;0";
    QTest::newRow("simulator starts before the unit's first crossing, ends after it")
        << true << "s:1 s: i:2@0 w:1000 s:1 s:"
        << "1000;0";
    QTest::newRow("the unit starts, the simulator ends") << true << "i:1@0 w:1000 s:1 s:"
                                                         << "1000;0";
    QTest::newRow("simulator lap before the unit's first crossing")
        << true << "s:1 s: w:1000 s:1 s: i:2@0"
        << "1000;0";
    QTest::newRow("interface reporting states: simulator starts, the interface ends")
        << false << "s:1 s: i:2@0 i:@50 i:1@1000 i:@1050"
        << "1000;0";
}

// The simulator stamps on the PC's clock, a Control Unit on its own, here an hour ahead. A lap
// started on one clock and ended on the other lasts as long as the car took, also when the
// simulator's click came before the unit's first event, which tells how far apart the clocks are.
void TestRaceLogicSources::lapsAcrossTheTwoClocks()
{
    QFETCH(bool, crossings);
    QFETCH(QString, steps);
    QFETCH(QString, expected);

    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(0);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings, crossings);
    harness.io()->setStampsOnOwnClock(true);
    const int before = CStopWatch::sharedClockMs();
    const int unitBase = before + 3600 * 1000;
    int waited = 0;
    for (const QString& step : steps.split(' ')) {
        if (step.startsWith("w:")) {
            const int ms = step.mid(2).toInt();
            const int start = CStopWatch::sharedClockMs();
            QTRY_VERIFY_WITH_TIMEOUT(CStopWatch::sharedClockMs() - start >= ms, ms + 30000);
            waited += ms;
        } else if (step.startsWith("s:")) {
            post(logic, step + "@" + QString::number(CStopWatch::sharedClockMs()));
        } else {
            const QStringList inputsAndStamp = step.split('@');
            post(logic, QStringLiteral("%1@%2")
                            .arg(inputsAndStamp.at(0))
                            .arg(unitBase + inputsAndStamp.at(1).toInt()));
        }
    }
    // Each stamp is as far off as the machine took beyond the waits: a lap may be that much off.
    const int slack = CStopWatch::sharedClockMs() - before - waited;

    const QStringList expectedSums = expected.split(';');
    for (int lane = 0; lane < expectedSums.size(); ++lane) {
        const CRaceMember* member = harness.member(lane);
        int sum = 0;
        for (int i = 0; i < member->numberOfLaps(); ++i) {
            const int lapTime = member->lap(i).lapTime();
            QVERIFY2(
                lapTime > 0 && lapTime <= 1000 + slack,
                qPrintable(
                    QStringLiteral("lane %1 lap %2: %3 ms").arg(lane + 1).arg(i + 1).arg(lapTime)));
            sum += lapTime;
        }
        QVERIFY2(
            std::abs(sum - expectedSums.at(lane).toInt()) <= slack,
            qPrintable(
                QStringLiteral("lane %1: %2 ms, slack %3 ms").arg(lane + 1).arg(sum).arg(slack)));
    }
}

// The clock of a new interface is not that of the old one: until its first event the simulator's
// stamps stay on the PC's clock, and that event carries them over.
void TestRaceLogicSources::replacedInterfaceHasAClockOfItsOwn()
{
    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(0);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings, true);
    harness.io()->setStampsOnOwnClock(true);
    const int before = CStopWatch::sharedClockMs();
    post(logic, QStringLiteral("i:2@%1").arg(before + 3600 * 1000));
    const QPointer<FakeRacewayIo> oldIo = harness.io();
    logic.vStop();
    logic.vStartQuickRace(harness.race()); // adapts to the raceway: a new interface
    QVERIFY(oldIo.isNull());
    QVERIFY(harness.io());
    harness.io()->setStampsOnOwnClock(true);

    const int newUnitBase = CStopWatch::sharedClockMs() + 2 * 3600 * 1000;
    post(logic, "s:1@" + QString::number(CStopWatch::sharedClockMs()));
    post(logic, "s:@" + QString::number(CStopWatch::sharedClockMs()));
    post(logic, QStringLiteral("i:2@%1").arg(newUnitBase));
    post(logic, QStringLiteral("i:1@%1").arg(newUnitBase + 1000));
    const int slack = CStopWatch::sharedClockMs() - before;

    const CRaceMember* lane1 = harness.member(0);
    QCOMPARE(lane1->numberOfLaps(), 1);
    const int lapTime = lane1->lap(0).lapTime();
    QVERIFY2(lapTime >= 1000 && lapTime <= 1000 + slack, qPrintable(QString::number(lapTime)));
}

QTEST_GUILESS_MAIN(TestRaceLogicSources)
#include "tst_racelogicsources.moc"
