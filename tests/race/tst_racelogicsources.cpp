#include "RaceLogicHarness.h"

#include "io/CDriveThroughEvent.h"
#include "model/CRaceMember.h"
#include "model/CStopWatch.h"

#include <QCoreApplication>
#include <QtTest>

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

QTEST_GUILESS_MAIN(TestRaceLogicSources)
#include "tst_racelogicsources.moc"
