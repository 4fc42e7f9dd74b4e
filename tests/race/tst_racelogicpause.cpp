/*
 * Plays races on a fake raceway interface and checks what the race logic does to the clock, the
 * lanes, the lights and the outputs. A test first installs a raceway, then builds a harness and
 * creates or starts a race on it. Sensor events carry their own time stamps, so lap times follow
 * from those numbers and not from the speed of the test. The race clock, the countdown, refuelling
 * and the stutter run in real time and are awaited with QTRY checks. The harness gathers lights,
 * power changes and a signal trace, which many tests clear just before the step they examine.
 */
#include "RaceLogicHarness.h"

#include "model/CRaceMember.h"
#include "race/CRaceManagementCommand.h"
#include "race/CRaceMemberLogic.h"
#include "race/CRaceStart.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

// Pause and chaos button, the reactions to an empty tank with the outputs they switch, track
// power, the Control Unit's status, and finishing against an interface that does not stop.
class TestRaceLogicPause : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once before the first test. A slot ending in _data supplies the
    // rows for the slot of the same name, which then runs once per row.
    void initTestCase();
    void pauseKeepsWholeSecondsOfTheClock();
    void resumeThroughTheStartProcedure();
    void resumeDuringTheCountdownWaitsForTheStartSignal();
    void chaosButton_data();
    void chaosButton();
    void heldChaosButtonIsOnePress();
    void emptyTankReactions_data();
    void emptyTankReactions();
    void nextPhaseRefillsTanksAndRestoresPower();
    void trackPowerCommands();
    void raceEndLightsAndPower_data();
    void raceEndLightsAndPower();
    void carreraCuStatus_data();
    void carreraCuStatus();
    void controlUnitStartLights_data();
    void controlUnitStartLights();
    void finishingDoesNotHangOnAStuckInterface();

private:
    static CFuelSettings smallTank(int reaction);
};

void TestRaceLogicPause::initTestCase()
{
    // A custom type must be known to the meta-object system before a queued connection or a signal
    // spy can carry it.
    qRegisterMetaType<CRaceEvent>();
}

// Two laps of 1000 ms empty the tank; one refuel step of 5 is enough for a lap again.
CFuelSettings TestRaceLogicPause::smallTank(int reaction)
{
    CFuelSettings fuel;
    // Value 2 makes the race logic compute the fuel itself; carreraCuStatus contrasts it with 0,
    // where the Control Unit's level is taken over.
    fuel.setFuelFunction(2);
    fuel.setTankSize(10.0);
    fuel.setReserveLevel(2.0);
    // A lap of 1 s takes 5.0 of the 10.0 in the tank, so the level reads 100, 50 and 0 percent.
    // The amount for slow laps is 5.0 as well, which keeps the lap time out of the arithmetic.
    fuel.setMaxFuelUsageAmount(5.0);
    fuel.setMaxFuelUsageTime(QTime(0, 0, 1));
    fuel.setMinFuelUsageAmount(5.0);
    fuel.setMinFuelUsageTime(QTime(0, 0, 5));
    // Steps of 5.0 every 20 ms fill an empty tank in two steps, far inside the time a QTRY check
    // waits.
    fuel.setRefuelInterval(QTime(0, 0, 0, 20));
    fuel.setRefuelAmount(5.0);
    fuel.setEmptyFuelReaction(reaction);
    fuel.setEmptyFuelPenaltyTime(QTime(0, 0, 2));
    fuel.setEmptyFuelStutterFrequency(10);
    return fuel;
}

// A pause cuts the clock back to the last whole second and a resume carries on from there.
// Repeating either call must change neither the clock nor the trace.
void TestRaceLogicPause::pauseKeepsWholeSecondsOfTheClock()
{
    RaceLogicHarness::installRaceway({});
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace();
    harness.cross(0, 1000);
    // Waiting for 1300 ms gives the clock a part of a second to lose; near a full second the cut
    // would hardly show.
    QTRY_VERIFY(logic.raceClockMs() >= 1300);

    // The stretch ends between these two readings, however long a loaded machine takes from
    // one to the other; only its whole seconds may count.
    harness.trace.clear();
    QElapsedTimer gap;
    const int before = logic.raceClockMs();
    gap.start();
    logic.vPause();
    // The added 1 covers the fraction that elapsed() drops. With before at 1310 and latest at
    // 1314, both bounds are 1000 and paused must be 1000; with 1998 and 2003, either 1000 or 2000
    // is accepted.
    const int latest = before + static_cast<int>(gap.elapsed()) + 1;
    const int paused = logic.raceClockMs();
    QCOMPARE(paused % 1000, 0);
    QVERIFY2(paused >= before / 1000 * 1000 && paused <= latest / 1000 * 1000,
             qPrintable(QStringLiteral("%1 after %2..%3").arg(paused).arg(before).arg(latest)));
    QCOMPARE(harness.member(0)->status(), int(CRaceMember::StatusPaused));
    // The lap in progress is dropped and nothing counts while paused.
    harness.cross(0, 2500);
    QCOMPARE(harness.member(0)->numberOfLaps(), 0);
    // A second pause must not cut the clock again or emit a second "paused", which the trace
    // comparison below would reveal.
    logic.vPause();
    QCOMPARE(logic.raceClockMs(), paused);

    gap.restart();
    logic.vResume();
    const int resumed = logic.raceClockMs();
    // The clock goes on from the shortened value, so the time spent paused and the dropped
    // fraction both stay out of it. The upper bound allows for the time the calls themselves took.
    QVERIFY2(resumed >= paused && resumed <= paused + gap.elapsed() + 1,
             qPrintable(QString::number(resumed)));
    QCOMPARE(harness.member(0)->status(), int(CRaceMember::StatusWaiting));
    logic.vResume();
    QCOMPARE(harness.trace.join(' '), QStringLiteral("L11 paused L9 resumed"));

    // After the resume the first crossing only starts a lap.
    harness.cross(0, 3000);
    QCOMPARE(harness.member(0)->status(), int(CRaceMember::StatusRunning));
    harness.cross(0, 4000);
    // The lap begun at 1000 before the pause is gone: had it survived, the crossing at 3000 would
    // have counted and this would be a second lap.
    QCOMPARE(harness.member(0)->numberOfLaps(), 1);
    QCOMPARE(harness.member(0)->lastLapTime(), QTime(0, 0, 1));
}

// With the start condition used for resuming, resumeTriggered() runs a new countdown and the pause
// lasts until its start signal, unlike vResume(), which ends the pause at once.
void TestRaceLogicPause::resumeThroughTheStartProcedure()
{
    RaceLogicHarness::installRaceway({});
    CRaceSettings settings;
    settings.setStartType(1);
    settings.setStartDelay(QTime(0, 0, 0));
    // Equal bounds of zero leave no span for a varying delay between the lights and the start
    // signal.
    settings.setStartLightsMinDelay(0);
    settings.setStartLightsMaxDelay(0);
    settings.setUseStartConditionToResume(true);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings);
    harness.speedUpCountdown();
    QTRY_VERIFY(logic.raceStart()->isStarted());
    harness.cross(0, 1000);
    logic.vPause();

    harness.trace.clear();
    logic.resumeTriggered();
    QVERIFY(logic.isPaused());
    // The lanes stay paused during the countdown.
    harness.cross(0, 2000);
    QCOMPARE(harness.member(0)->status(), int(CRaceMember::StatusPaused));
    // The countdown begun by the resume needs speeding up again; the earlier call served the
    // countdown of the original start.
    harness.speedUpCountdown();
    QTRY_VERIFY(!logic.isPaused());
    // Action 7 clears the lights, five times 8 adds the reds one by one, 7 clears them and 9 gives
    // green. The start signal and the resume both ask for green, hence 9 on either side of
    // "resumed".
    QCOMPARE(harness.trace.join(' '), QStringLiteral("L7 L8 L8 L8 L8 L8 L7 L9 resumed L9"));
    QCOMPARE(harness.member(0)->status(), int(CRaceMember::StatusWaiting));
}

void TestRaceLogicPause::resumeDuringTheCountdownWaitsForTheStartSignal()
{
    RaceLogicHarness::installRaceway({});
    CRaceSettings settings;
    settings.setStartType(1);
    // Five seconds keep the countdown open while the test pauses and resumes, so the start signal
    // cannot slip in between; speedUpCountdown() later spares the wait.
    settings.setStartDelay(QTime(0, 0, 5));
    settings.setStartLightsMinDelay(0);
    settings.setStartLightsMaxDelay(0);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings);
    QVERIFY(!logic.raceStart()->isStarted());
    logic.vPause();
    QVERIFY(logic.isPaused());

    harness.trace.clear();
    // Lifting the pause here must not start the race. The lanes wait, and the start signal further
    // down moves them to StatusStartGiven, just as if no pause had happened.
    logic.vResume();
    QVERIFY(!logic.isPaused());
    // No green light and no clock before the start signal.
    QCOMPARE(harness.trace.join(' '), QStringLiteral("resumed"));
    QCOMPARE(logic.raceClockMs(), 0);
    QCOMPARE(harness.member(0)->status(), int(CRaceMember::StatusWaiting));

    harness.speedUpCountdown();
    QTRY_VERIFY(logic.raceStart()->isStarted());
    QVERIFY(harness.trace.contains(QStringLiteral("L9")));
    QCOMPARE(harness.member(0)->status(), int(CRaceMember::StatusStartGiven));
    harness.cross(0, 1000);
    // The crossing at 1000 opens the first lap and this one closes it, so the count is 1 and not
    // 2.
    harness.cross(0, 2000);
    QCOMPARE(harness.member(0)->numberOfLaps(), 1);
}

void TestRaceLogicPause::chaosButton_data()
{
    // The gap is in milliseconds between the time stamps of two presses, not real time, so a slow
    // machine cannot turn 150 into an accepted press.
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("pausedAfter");
    QTest::newRow("second press within 199 ms is ignored") << 150 << "L11 paused" << true;
    QTest::newRow("second press later resumes") << 250 << "L11 paused L9 resumed" << false;
}

// Input 9 is the chaos button. Output 15 is the chaos signal and 16 the race-end signal, which
// follows the pause here because the settings extend it to chaos; both must go off again on
// resume.
void TestRaceLogicPause::chaosButton()
{
    QFETCH(int, gap);
    QFETCH(QString, expected);
    QFETCH(bool, pausedAfter);

    RaceLogicHarness::RacewayOptions options;
    options.chaosButton = true;
    options.chaosOutput = true;
    options.raceEndOutput = true;
    RaceLogicHarness::installRaceway(options);
    CRaceSettings settings;
    settings.setRaceEndSignalAlsoOnChaos(true);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings);
    harness.trace.clear();
    harness.io()->clearOutputCalls();

    harness.send({9}, 1000);
    QVERIFY(logic.isPaused());
    QVERIFY(harness.io()->outputState(15));
    QVERIFY(harness.io()->outputState(16));
    // No release is sent in between: with the harness's default interface a further event naming
    // input 9 is a press of its own, and only the time gap decides whether it counts.
    harness.send({9}, 1000 + gap);
    QCOMPARE(logic.isPaused(), pausedAfter);
    QCOMPARE(harness.trace.join(' '), expected);
    QCOMPARE(harness.io()->outputState(15), pausedAfter);
    QCOMPARE(harness.io()->outputState(16), pausedAfter);
}

// An interface that reports input states repeats a held button in every event: only a new
// press counts.
void TestRaceLogicPause::heldChaosButtonIsOnePress()
{
    RaceLogicHarness::RacewayOptions options;
    options.chaosButton = true;
    RaceLogicHarness::installRaceway(options);
    RaceLogicHarness harness;
    // The false selects an interface that reports input states, so the same input in the next
    // event means the button is still held.
    CRaceLogic& logic = harness.startQuickRace(CRaceSettings(), false);

    harness.send({9}, 1000);
    QVERIFY(logic.isPaused());
    // Lane input 1 joins while 9 stays down. The event comes 500 ms after the first, well past the
    // 199 ms limit seen in chaosButton, so it is the held state and not the time gap that keeps
    // the race paused.
    harness.send({9, 1}, 1500);
    QVERIFY(logic.isPaused());
    // The event without inputs is the release; after it the next 9 is a new press and ends the
    // pause.
    harness.send({}, 1600);
    harness.send({9}, 1900);
    QVERIFY(!logic.isPaused());
}

void TestRaceLogicPause::emptyTankReactions_data()
{
    QTest::addColumn<int>("reaction");
    QTest::newRow("laps not counted") << 0;
    QTest::newRow("lane power off") << 1;
    QTest::newRow("time penalty") << 2;
    QTest::newRow("stutter") << 3;
}

// The four reactions share one course: empty the tank in two laps, look at what the reaction does,
// refuel on the sensor, then drive one normal lap. Outputs 1 and 2 feed lanes 0 and 1.
void TestRaceLogicPause::emptyTankReactions()
{
    QFETCH(int, reaction);
    RaceLogicHarness::RacewayOptions options;
    options.powerSwitching = true;
    RaceLogicHarness::installRaceway(options);
    CRaceSettings settings;
    settings.setFuelSettings(smallTank(reaction));
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings);
    FakeRacewayIo* io = harness.io();
    QVERIFY(io->outputState(1) && io->outputState(2));
    CRaceMember* member = harness.member(0);
    QCOMPARE(member->fuelLevelPercent(), 100);

    harness.cross(0, 1000);
    harness.cross(0, 2000);
    // An event without inputs reports the sensor as free. A car still standing on it would refuel
    // and spoil the levels checked here.
    harness.send({}, 2100);
    QCOMPARE(member->fuelLevelPercent(), 50);
    // Clearing both records leaves just what the emptying lap causes for the checks in the switch.
    io->clearOutputCalls();
    harness.powerChanges.clear();
    harness.cross(0, 3000);
    harness.send({}, 3100);
    QCOMPARE(member->fuelLevelPercent(), 0);
    // Searching from the newest event backwards skips those with subtype 0 and stops at the lap
    // that emptied the tank, which carries subtype 6 whatever the reaction.
    auto lastLap = std::find_if(harness.events.crbegin(), harness.events.crend(),
                                [](const CRaceEvent& e) { return e.subType() != 0; });
    QCOMPARE(lastLap->subType(), 6);

    switch (reaction) {
    case 0:
        harness.cross(0, 4000);
        harness.send({}, 4100);
        // The third lap, from 3000 to 4000, was driven on an empty tank and is not counted, yet no
        // output is touched.
        QCOMPARE(member->numberOfLaps(), 2);
        QVERIFY(io->outputCalls().isEmpty());
        break;
    case 1:
        QCOMPARE(io->outputCalls(), (QVector<FakeRacewayIo::OutputCall>{{1, false}}));
        QCOMPARE(harness.powerChanges, (QVector<QPair<int, bool>>{{0, false}}));
        break;
    case 2:
        harness.cross(0, 4000);
        harness.send({}, 4100);
        QCOMPARE(member->numberOfLaps(), 3);
        // The lap counts but costs the penalty: 1 s driven plus 2 s from smallTank() gives 3 s.
        QCOMPARE(member->lastLapTime(), QTime(0, 0, 3));
        break;
    case 3:
        // 10 Hz: the empty lane flickers, the other keeps its power.
        QTRY_VERIFY(io->outputCalls().size() >= 3);
        for (const FakeRacewayIo::OutputCall& call : io->outputCalls())
            QCOMPARE(call.output, 1);
        // The stutter begins by switching on, although the lane already has power, and then
        // alternates.
        QCOMPARE(io->outputCalls().at(0).on, true);
        QCOMPARE(io->outputCalls().at(1).on, false);
        QCOMPARE(io->outputCalls().at(2).on, true);
        break;
    }

    // Standing on the lap sensor refuels step by step; one step brings power back. A full tank
    // lasts the two laps below: a loaded machine may run fewer steps than the time allows.
    harness.send({1}, 5000);
    QTRY_COMPARE(member->fuelLevelPercent(), 100);
    harness.send({}, 5100);
    // Just these two reactions switch power. For the others powerChanges may be empty, and last()
    // needs an entry.
    if (reaction == 1 || reaction == 3)
        QTRY_COMPARE(harness.powerChanges.last(), qMakePair(0, true));
    QVERIFY(!logic.raceMemberLogic(0)->isRefuelling());
    // The flicker could stop in its off half, so the output itself must be seen on, not just the
    // reported change.
    if (reaction == 3)
        QVERIFY(io->outputState(1));
    harness.cross(0, 6000);
    harness.cross(0, 7000);
    // Exactly 1 s shows that the refuelled lane is back to normal: the lap counts and no penalty
    // is added.
    QCOMPARE(member->lastLapTime(), QTime(0, 0, 1));
}

// Running dry in training must not carry over into the race. Continuing fills the tank, switches
// the lane back on without any refuelling and starts the lap count afresh.
void TestRaceLogicPause::nextPhaseRefillsTanksAndRestoresPower()
{
    RaceLogicHarness::RacewayOptions options;
    options.powerSwitching = true;
    RaceLogicHarness::installRaceway(options);
    CRaceSettings settings;
    settings.setTrainingType(1);
    settings.setFuelSettings(smallTank(1));
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings);
    harness.cross(0, 1000);
    harness.cross(0, 2000);
    harness.cross(0, 3000);
    QCOMPARE(harness.member(0)->fuelLevelPercent(), 0);
    QVERIFY(!harness.io()->outputState(1));
    logic.endConditionIsMet();
    QCOMPARE(logic.phaseState(), int(CRaceLogic::TrainingFinished));

    logic.handleRaceManagementCommand(CRaceManagementCommand(1));
    QCOMPARE(logic.phaseState(), int(CRaceLogic::RaceRunning));
    QCOMPARE(harness.member(0)->fuelLevelPercent(), 100);
    QVERIFY(harness.io()->outputState(1));
    QCOMPARE(harness.powerChanges.last(), qMakePair(0, true));
    harness.cross(0, 4000);
    harness.cross(0, 5000);
    // Were the two training laps kept, this would be 3; the crossing at 4000 opens the first race
    // lap and 5000 closes it.
    QCOMPARE(harness.member(0)->numberOfLaps(), 1);
}

void TestRaceLogicPause::trackPowerCommands()
{
    RaceLogicHarness::RacewayOptions options;
    options.powerSwitching = true;
    RaceLogicHarness::installRaceway(options);
    CRaceSettings settings;
    settings.setLeavePowerOnWhenRaceStopped(false);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings);
    FakeRacewayIo* io = harness.io();
    io->clearOutputCalls();
    harness.powerChanges.clear();

    logic.trackPowerToggle(1);
    logic.trackPowerToggle(1);
    // Lanes 8 and -1 do not exist on this raceway. The comparison below admits two calls in all,
    // so both commands must leave outputs and signals alone.
    logic.trackPowerToggle(8);
    logic.trackPower(-1, true);
    QCOMPARE(io->outputCalls(), (QVector<FakeRacewayIo::OutputCall>{{2, false}, {2, true}}));
    QCOMPARE(harness.powerChanges, (QVector<QPair<int, bool>>{{1, false}, {1, true}}));

    logic.vStop();
    QVERIFY(!io->outputState(1));
    QVERIFY(!io->outputState(2));
}

void TestRaceLogicPause::raceEndLightsAndPower_data()
{
    QTest::addColumn<bool>("redLights");
    QTest::addColumn<bool>("leavePowerOn");
    QTest::newRow("lights off, power off") << false << false;
    QTest::newRow("all red, power on") << true << true;
}

// Lights and power after the end depend on two separate settings. While the race runs, green on
// output 14 is lit; after the stop it is dark in either case, and action 10 or 7 decides about the
// reds on 9 to 13.
void TestRaceLogicPause::raceEndLightsAndPower()
{
    QFETCH(bool, redLights);
    QFETCH(bool, leavePowerOn);
    RaceLogicHarness::RacewayOptions options;
    options.powerSwitching = true;
    options.lights = true;
    options.raceEndOutput = true;
    RaceLogicHarness::installRaceway(options);
    CRaceSettings settings;
    settings.setRedLightsOnRaceStopped(redLights);
    settings.setLeavePowerOnWhenRaceStopped(leavePowerOn);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings);
    // This pointer is good for the first start alone; after the second start the interface has to
    // be fetched from the harness again.
    FakeRacewayIo* io = harness.io();
    QVERIFY(!io->outputState(16));
    QVERIFY(io->outputState(14));

    logic.vStop();
    QCOMPARE(harness.lights.last(), redLights ? 10 : 7);
    for (int red = 9; red <= 13; ++red)
        QCOMPARE(io->outputState(red), redLights);
    QVERIFY(!io->outputState(14));
    QCOMPARE(io->outputState(1), leavePowerOn);
    QCOMPARE(io->outputState(2), leavePowerOn);
    // The race-end signal stays on until the next start.
    QVERIFY(io->outputState(16));
    // Each start builds the interface anew; the new one gets the race-end signal switched off.
    logic.vStartQuickRace(harness.race());
    // The recorded call proves that the switch command was sent; the state on its own could also
    // be off because nobody had touched the output.
    QVERIFY(harness.io()->outputCalls().contains(FakeRacewayIo::OutputCall{16, false}));
    QVERIFY(!harness.io()->outputState(16));
}

void TestRaceLogicPause::carreraCuStatus_data()
{
    QTest::addColumn<int>("fuelFunction");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("expectedFuel");
    QTest::newRow("Control Unit fuel rules without simulation") << 0 << true << 40;
    QTest::newRow("simulated fuel is kept") << 2 << true << 100;
    QTest::newRow("no race, fuel ignored") << 0 << false << 100;
}

// One status record holds fuel values and a start light value. Fuel 6 on a scale of 15 gives 6 *
// 100 / 15 = 40 percent, taken over just when a race runs without simulated fuel. The lights
// follow the record in all three rows, even after the stop.
void TestRaceLogicPause::carreraCuStatus()
{
    QFETCH(int, fuelFunction);
    QFETCH(bool, running);
    QFETCH(int, expectedFuel);

    RaceLogicHarness::RacewayOptions options;
    options.lights = true;
    RaceLogicHarness::installRaceway(options);
    CRaceSettings settings;
    CFuelSettings fuel = smallTank(0);
    fuel.setFuelFunction(fuelFunction);
    settings.setFuelSettings(fuel);
    RaceLogicHarness harness;
    CRaceLogic& logic = harness.startQuickRace(settings);
    if (!running)
        logic.vStop();
    // A full tank as the starting point makes it visible whether the record overwrote the level.
    harness.member(0)->setFuelLevelPercent(100);
    harness.lights.clear();
    harness.io()->clearOutputCalls();

    harness.io()->sendCarreraCuStatus({6, 15, 0, 0, 0, 0}, 3);
    QCOMPARE(harness.member(0)->fuelLevelPercent(), expectedFuel);
    harness.io()->sendCarreraCuStatus({6, 15, 0, 0, 0, 0}, 4);
    harness.io()->sendCarreraCuStatus({6, 15, 0, 0, 0, 0}, 1);
    harness.io()->sendCarreraCuStatus({6, 15, 0, 0, 0, 0}, 7);
    // Values 2 to 6 light one to five reds, 7 switches them off, others do nothing.
    QCOMPARE(harness.lights, (QVector<int>{8, 8, 8, 7}));
    // Value 3 lights outputs 9 and 10, value 4 adds 11, value 1 does nothing, and 7 switches all
    // five reds and the green output 14.
    QCOMPARE(harness.io()->switchedOutputs(), (QVector<int>{9, 10, 11, 9, 10, 11, 12, 13, 14}));
}

// The logic adds only the lamps still lacking. After 2, which means one lamp, a 4 means three, so
// two more follow; a 2 after a 4 asks for fewer than are lit, so action 7 clears them before one
// is lit again.
void TestRaceLogicPause::controlUnitStartLights_data()
{
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QVector<int>>("lights");

    QTest::newRow("countdown") << QVector<int>{2, 3, 4, 5, 6, 7} << QVector<int>{8, 8, 8, 8, 8, 7};
    QTest::newRow("a repeated record lights no further lamp")
        << QVector<int>{2, 2, 3, 3, 3, 4} << QVector<int>{8, 8, 8};
    QTest::newRow("a record missed between two values")
        << QVector<int>{2, 4} << QVector<int>{8, 8, 8};
    QTest::newRow("five lamps at most") << QVector<int>{6, 6, 6} << QVector<int>{8, 8, 8, 8, 8};
    QTest::newRow("a lower value starts the lamps anew")
        << QVector<int>{4, 2} << QVector<int>{8, 8, 8, 7, 8};
    QTest::newRow("idle values switch nothing") << QVector<int>{0, 1, 8, 15} << QVector<int>{};
}

void TestRaceLogicPause::controlUnitStartLights()
{
    QFETCH(QVector<int>, values);
    QFETCH(QVector<int>, lights);

    RaceLogicHarness::installRaceway({});
    RaceLogicHarness harness;
    // The race is created but not started, so the lights of the normal start procedure do not mix
    // with those from the Control Unit.
    harness.create(CRaceSettings());
    for (int value : values)
        harness.io()->sendCarreraCuStatus({0, 0, 0, 0, 0, 0}, static_cast<quint8>(value));
    QCOMPARE(harness.lights, lights);
}

void TestRaceLogicPause::finishingDoesNotHangOnAStuckInterface()
{
    RaceLogicHarness::installRaceway({});
    RaceLogicHarness harness;
    harness.create(CRaceSettings());
    CRaceLogic& logic = harness.logic();
    QSignalSpy cancelled(&logic, &CRaceLogic::RaceCancelled);
    QVERIFY(cancelled.isValid());
    logic.vStartQuickRace(harness.race());
    // This has to come after the start, because a start builds a new interface and a delay set
    // earlier would be lost with the old one.
    harness.io()->setStopDelay(1 << 30);

    // QtTest fails the test if the announced message does not appear, so this line also checks
    // that the waiting time really ran out.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("did not stop within 200 ms"));
    QElapsedTimer timer;
    timer.start();
    logic.vStop();
    // Ten times the 200 ms wait leaves room for a loaded machine and still tells a bounded wait
    // from a hang.
    QVERIFY(timer.elapsed() < 2000);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!logic.isRunning());
}

// A core application without a GUI is enough: the tests need its event loop for timers, not any
// window.
QTEST_GUILESS_MAIN(TestRaceLogicPause)
#include "tst_racelogicpause.moc"
