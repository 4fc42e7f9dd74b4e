/*
 * Tests the port simulator, a window whose buttons stand for the sensor inputs of a raceway, first
 * alone and then against a running race logic. An EventRecorder, installed as event filter on the
 * receiver, notes the drive-through events before the receiver handles them. The race test mixes
 * steps from the simulator and from the harness's interface. A step's number is also the index of
 * its record, so the expected lap times come from the recorded stamps.
 */
#include "race/RaceLogicHarness.h"

#include "app/CKovexPortSimulator.h"
#include "database/CFastestLapList.h"
#include "io/CDriveThroughEvent.h"
#include "model/CRaceMember.h"
#include "model/CStopWatch.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {

// Every sensor event that reaches the race logic, in order.
class EventRecorder : public QObject
{
public:
    struct Record
    {
        int source;
        QList<int> inputs;
        int stamp;
    };

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type check is what makes the static_cast below valid; other events pass unrecorded.
        if (event->type() == CDriveThroughEvent::eventType) {
            const auto* sensor = static_cast<CDriveThroughEvent*>(event);
            QList<int> set;
            for (int i = 0; i < sensor->inputs.size(); ++i)
                if (sensor->inputs.testBit(i))
                    set << i;
            records.append({sensor->source, set, sensor->timeStamp});
        }
        // False lets the event go on to its receiver. With true the race logic would never see a
        // sensor.
        return false;
    }

    QVector<Record> records;
};

QString inputText(const QList<int>& inputs)
{
    QStringList parts;
    for (int input : inputs)
        parts << QString::number(input);
    return parts.join(',');
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once per row, with cleanup after each run.
class TestPortSimulator : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void visibleButtons_data();
    void visibleButtons();
    void buttonsPostTheirInputs_data();
    void buttonsPostTheirInputs();
    void countsLapsInTheRaceLogic_data();
    void countsLapsInTheRaceLogic();
    void closingLeavesTheRaceRunning();

private:
    static QPushButton* button(CKovexPortSimulator& simulator, const QString& name);
};

// Hidden top-level widgets count as well, so a window that a test leaves behind is noticed here
// and not in the next test.
void TestPortSimulator::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Searches by object name at any depth and returns null if there is no such button, so callers
// check the result first.
QPushButton* TestPortSimulator::button(CKovexPortSimulator& simulator, const QString& name)
{
    return simulator.findChild<QPushButton*>(name);
}

// In these rows fuelSetup 1 shows the refuel buttons, 2 the refuelEnd buttons, 4 both, and 0 and 7
// neither. The lapAll button is expected in all rows, while the other all-buttons and chaos appear
// from two lanes on.
void TestPortSimulator::visibleButtons_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<int>("sectors");
    QTest::addColumn<int>("fuelSetup");
    QTest::addColumn<bool>("endSensors");
    QTest::addColumn<bool>("chaos");
    QTest::addColumn<QString>("visible");

    QTest::newRow("no lanes") << 0 << 3 << 4 << true << true << "lapAll";
    QTest::newRow("one lane: no all-buttons, no chaos")
        << 1 << 2 << 1 << false << true << "lap1 lapAll refuel1 sector21";
    QTest::newRow("two lanes, one sector") << 2 << 1 << 0 << false << false << "lap1 lap2 lapAll";
    QTest::newRow("two sectors") << 2 << 2 << 0 << false << true
                                 << "chaos lap1 lap2 lapAll sector21 sector22 sector2All";
    QTest::newRow("three sectors")
        << 2 << 3 << 0 << false << false
        << "lap1 lap2 lapAll sector21 sector22 sector2All sector31 sector32 sector3All";
    QTest::newRow("refuel end only")
        << 2 << 1 << 2 << false << false << "lap1 lap2 lapAll refuelEnd1 refuelEnd2 refuelEndAll";
    QTest::newRow("both pit rows") << 2 << 1 << 4 << false << false
                                   << "lap1 lap2 lapAll refuel1 refuel2 refuelAll refuelEnd1 "
                                      "refuelEnd2 refuelEndAll";
    QTest::newRow("unknown pit setup") << 2 << 1 << 7 << false << false << "lap1 lap2 lapAll";
    QTest::newRow("end sensors") << 2 << 1 << 0 << true << false
                                 << "end1 end2 endAll lap1 lap2 lapAll";
    QTest::newRow("more than eight lanes")
        << 9 << 1 << 0 << false << false << "lap1 lap2 lap3 lap4 lap5 lap6 lap7 lap8 lapAll";
}

void TestPortSimulator::visibleButtons()
{
    QFETCH(int, lanes);
    QFETCH(int, sectors);
    QFETCH(int, fuelSetup);
    QFETCH(bool, endSensors);
    QFETCH(bool, chaos);
    QFETCH(QString, visible);

    CRaceway raceway;
    raceway.clearTracks();
    for (int i = 0; i < lanes; ++i)
        raceway.addTrack(CRacewayTrack());
    raceway.setNumberOfSectors(sectors);
    raceway.setFuelSensorSetup(fuelSetup);
    raceway.setStartAndEndSensorSeparate(endSensors);
    raceway.setChaosButtonAvailable(chaos);

    CKovexPortSimulator simulator;
    // The buttons exist before any raceway is set; adapting changes which are hidden. The number
    // fits the names: lap, sector2, sector3, end, refuel and refuelEnd with eight lanes and an
    // all-button each give 6 * 9 = 54, and chaos makes 55.
    QCOMPARE(simulator.findChildren<QPushButton*>().size(), 55);
    simulator.adaptToRaceway(raceway);
    QStringList shown;
    // The window is not shown in this test, so isVisible() would be false for all buttons.
    // isHidden() tells the button's own state.
    for (QPushButton* b : simulator.findChildren<QPushButton*>())
        if (!b->isHidden())
            shown << b->objectName();
    // The names arrive in the order of the object tree and are sorted to match the rows, where
    // digits come before capitals: lap2, then lapAll.
    shown.sort();
    QCOMPARE(shown.join(' '), visible);
}

// The rows fit blocks of eight inputs: laps from 1, chaos at 9, refuel from 10, refuel end from
// 18, sector 2 from 26, sector 3 from 34, end sensors from 42. Sector 2 of lane 2 is thus 25 + 2 =
// 27, and sector 3 of lane 8 is 33 + 8 = 41.
void TestPortSimulator::buttonsPostTheirInputs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("inputs");

    QTest::newRow("lap of lane 3") << "lap3"
                                   << "3";
    QTest::newRow("all laps on a four-lane raceway") << "lapAll"
                                                     << "1,2,3,4,5,6,7,8";
    QTest::newRow("sector 2 of lane 2") << "sector22"
                                        << "27";
    QTest::newRow("sector 3 of lane 8") << "sector38"
                                        << "41";
    QTest::newRow("end sensor of lane 1") << "end1"
                                          << "42";
    QTest::newRow("refuel of lane 4") << "refuel4"
                                      << "13";
    QTest::newRow("refuel end of lane 1") << "refuelEnd1"
                                          << "18";
    QTest::newRow("all refuel end") << "refuelEndAll"
                                    << "18,19,20,21,22,23,24,25";
    QTest::newRow("chaos button") << "chaos"
                                  << "9";
}

void TestPortSimulator::buttonsPostTheirInputs()
{
    QFETCH(QString, button);
    QFETCH(QString, inputs);

    CRaceway raceway;
    raceway.clearTracks();
    for (int i = 0; i < 4; ++i)
        raceway.addTrack(CRacewayTrack());
    EventRecorder recorder;
    // Declared before the simulator, so the receiver is still alive when the simulator is
    // destroyed.
    QObject receiver;
    receiver.installEventFilter(&recorder);
    CKovexPortSimulator simulator;
    simulator.adaptToRaceway(raceway);
    simulator.setReceiver(&receiver);

    const int before = CStopWatch::sharedClockMs();
    // The class name is needed because the fetched variable button hides the static method.
    QPushButton* pressed = TestPortSimulator::button(simulator, button);
    QVERIFY(pressed);
    // Also a hidden button posts what it stands for.
    emit pressed->pressed();
    emit pressed->released();
    // The simulator posts its events and no event loop runs here, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(&receiver);
    const int after = CStopWatch::sharedClockMs();

    QCOMPARE(recorder.records.size(), 2);
    QCOMPARE(inputText(recorder.records.at(0).inputs), inputs);
    // Releasing a button is an event of its own, with no input active.
    QCOMPARE(inputText(recorder.records.at(1).inputs), QString());
    for (const EventRecorder::Record& record : recorder.records) {
        QCOMPARE(record.source, CDriveThroughEvent::simulatorSource);
        QVERIFY(record.stamp >= before && record.stamp <= after);
    }
}

// Steps: "i:<inputs>" the interface reports these inputs active, "p:<button>" and "r:<button>"
// press and release a simulator button. Each step is one sensor event; the expected laps of each
// lane are pairs of step numbers whose stamps start and end the lap.
void TestPortSimulator::countsLapsInTheRaceLogic_data()
{
    // In laps a semicolon separates lanes and a comma the laps of one lane. The trailing semicolon
    // keeps an entry for a lane without laps, as there must be one entry per lane.
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("laps");

    // Lane 1 comes on at steps 0, 2 and 6, which gives the laps 0-2 and 2-6. Lane 2 comes on once,
    // at step 4, and so starts a lap without ending one.
    QTest::newRow("simulator only")
        << 2 << "p:lap1 r:lap1 p:lap1 r:lap1 p:lap2 r:lap2 p:lap1 r:lap1"
        << "0-2,2-6;";
    QTest::newRow("interface starts the lap, simulator ends it") << 2 << "i:1 i: p:lap1 r:lap1"
                                                                 << "0-2;";
    // The interface holds input 2 from step 0 on, so clicking lap2 at step 1 is no new crossing
    // and lane 2 gets no lap. Lane 1 comes on at step 3 by the simulator, at 5 by the interface
    // and at 7 by the simulator again.
    QTest::newRow("car standing on lane 2 while the simulator is clicked")
        << 2 << "i:2 p:lap2 r:lap2 p:lap1 r:lap1 i:1,2 i:2 p:lap1 r:lap1"
        << "3-5,5-7;";
    QTest::newRow("all slots on four lanes") << 4 << "p:lapAll r:lapAll p:lapAll r:lapAll"
                                             << "0-2;0-2;0-2;0-2";
}

void TestPortSimulator::countsLapsInTheRaceLogic()
{
    QFETCH(int, lanes);
    QFETCH(QString, steps);
    QFETCH(QString, laps);

    RaceLogicHarness::RacewayOptions options;
    options.lanes = lanes;
    options.minTime = 1;
    const CRaceway raceway = RaceLogicHarness::installRaceway(options);
    QVector<CDriver> drivers;
    QVector<CCar> cars;
    for (int i = 0; i < lanes; ++i) {
        drivers << RaceLogicHarness::storedDriver(QStringLiteral("Fahrer %1").arg(i + 1));
        cars << RaceLogicHarness::storedCar(QStringLiteral("Auto %1").arg(i + 1));
    }
    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(0);
    settings.setMonitorFastestLap(true);
    RaceLogicHarness harness;
    harness.create(settings, drivers, cars, false);
    CRaceLogic& logic = harness.logic();
    EventRecorder recorder;
    // Sitting on the logic itself, the filter catches the events of both sources in one sequence.
    logic.installEventFilter(&recorder);

    CKovexPortSimulator simulator;
    simulator.adaptToRaceway(raceway);
    simulator.setReceiver(&logic);
    logic.vStartQuickRace(harness.race());
    QVERIFY(logic.isRunning());
    simulator.showAndStart();

    int lastStamp = CStopWatch::sharedClockMs();
    for (const QString& step : steps.split(' ')) {
        // Every step a little later than the one before, so that each lap takes some time.
        QTRY_VERIFY_WITH_TIMEOUT(CStopWatch::sharedClockMs() > lastStamp + 3, 1000);
        const QString what = step.mid(2);
        if (step.startsWith("i:")) {
            // Each interface step states the whole set anew, so inputs it doesn't list are off;
            // "i:" alone turns them all off.
            QBitArray inputs(CRacewayIo::inputCount);
            for (const QString& input : what.split(',', Qt::SkipEmptyParts))
                inputs.setBit(input.toInt());
            harness.io()->sendDriveThrough(inputs, CStopWatch::sharedClockMs());
        } else {
            QPushButton* b = button(simulator, what);
            QVERIFY2(b && b->isVisible(), qPrintable(what));
            if (step.startsWith("p:"))
                QTest::mousePress(b, Qt::LeftButton);
            else
                QTest::mouseRelease(b, Qt::LeftButton);
            // The click merely posted the event. Undelivered, it would leave the record of the
            // step before as the last one.
            QCoreApplication::sendPostedEvents(&logic);
        }
        lastStamp = recorder.records.last().stamp;
    }
    // A step with no event or with two would shift the step numbers used in laps.
    QCOMPARE(recorder.records.size(), steps.split(' ').size());

    QStringList expectedLanes = laps.split(';');
    QCOMPARE(expectedLanes.size(), lanes);
    logic.vStop();
    CFastestLapList fastestLaps;
    for (int lane = 0; lane < lanes; ++lane) {
        const CRaceMember* member = harness.member(lane);
        QStringList actual;
        QStringList expected;
        // Zero means no lap yet, which can't clash with a real time because each is checked to be
        // above 0. For a lane without laps it stays 0, and the stored fastest lap must then be 0
        // too.
        int best = 0;
        for (const QString& lap : expectedLanes.at(lane).split(',', Qt::SkipEmptyParts)) {
            const int from = lap.section('-', 0, 0).toInt();
            const int to = lap.section('-', 1, 1).toInt();
            // The logic has to time laps by the stamps of the events, not by the moment it handles
            // them: stamps 120 and 131 must give a lap of exactly 11.
            const int time = recorder.records.at(to).stamp - recorder.records.at(from).stamp;
            QVERIFY(time > 0);
            expected << QString::number(time);
            best = best == 0 ? time : std::min(best, time);
        }
        for (int i = 0; i < member->numberOfLaps(); ++i)
            actual << QString::number(member->lap(i).lapTime());
        QCOMPARE(actual, expected);
        const CFastestLap stored = fastestLaps.bestLap(raceway.id(), member->trackId(),
                                                       member->car().id(), member->driver().id());
        QCOMPARE(int(stored.time()), best);
    }
    simulator.closeSimulator();
}

// Closing the window is no stop: the race still counts the interface's laps.
void TestPortSimulator::closingLeavesTheRaceRunning()
{
    RaceLogicHarness::RacewayOptions options;
    RaceLogicHarness::installRaceway(options);
    CRaceSettings settings;
    settings.setStartType(0);
    settings.setEndType(0);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings, false);
    CKovexPortSimulator simulator;
    simulator.setReceiver(&logic);
    simulator.showAndStart();
    QVERIFY(simulator.closeSimulator());
    QVERIFY(simulator.isHidden());
    QVERIFY(logic.isRunning());
    // The first crossing starts the lap and the second ends it: 2500 - 1000 = 1500.
    harness.cross(0, 1000);
    harness.cross(0, 2500);
    QCOMPARE(harness.member(0)->numberOfLaps(), 1);
    QCOMPARE(harness.member(0)->lap(0).lapTime(), 1500);
}

QTEST_MAIN(TestPortSimulator)
#include "tst_portsimulator.moc"
