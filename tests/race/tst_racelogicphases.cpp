/*
 * Steps the race logic through training, qualifying and race and compares everything it reports
 * with an expected trace. Most cases are table rows: settings, a script of words that become calls
 * on the logic, the trace, and the final status of both lanes. A finished training or qualifying,
 * and any finished tournament race, waits for a management command to continue, repeat or abort.
 * The tests share the raceway installed at the beginning, so those that install a different one
 * put back one with a Control Unit when they are done.
 */
#include "RaceLogicHarness.h"

#include "model/CRaceMember.h"
#include "race/CRaceManagementCommand.h"
#include "race/CRaceManagementProgress.h"
#include "race/CRaceStart.h"

#include <QtTest>

// The phase state machine of the race logic, as traces of its states and signals.
class TestRaceLogicPhases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void phaseMachine_data();
    void phaseMachine();
    void progressAndCommandValues();
    void progressForgetsADeletedRace();
    void qualifyingNeedsAControlUnit();
    void qualifyingFollowsTheRacesRaceway();
};

void TestRaceLogicPhases::initTestCase()
{
    qRegisterMetaType<CRaceEvent>();
    qRegisterMetaType<CRaceManagementProgress>();
    qRegisterMetaType<CRaceManagementCommand>();
    RaceLogicHarness::RacewayOptions options;
    options.lanes = 2;
    // The rows with qualifying depend on this: without a Control Unit the logic leaves qualifying
    // out.
    options.controlUnit = true;
    RaceLogicHarness::installRaceway(options);
}

void TestRaceLogicPhases::phaseMachine_data()
{
    // For training and qualifying 0 means that the phase is skipped. Start type 0 is the flying
    // start, 1 the countdown with lights.
    QTest::addColumn<int>("training");
    QTest::addColumn<int>("qualifying");
    QTest::addColumn<int>("startType");
    QTest::addColumn<bool>("tournament");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    // Member statuses after the script, "-" when not looked at.
    QTest::addColumn<QString>("statuses");

    // s<n> state n, L<n> lights action n, wait<n> a finished phase waiting for the operator,
    // end the race event of a finished race, heatDone a finished tournament race.
    QTest::newRow("flying race") << 0 << 0 << 0 << false << "start end"
                                 << "started s7 L7 L9 s8 end s9 s0 L7 stopped"
                                 << "6 6";
    // State 8 is entered after the first red, not at the start signal. The race thus already
    // counts as running during the countdown, which is why stops and false starts there pass
    // through state 9.
    QTest::newRow("timed race") << 0 << 0 << 1 << false << "start go end"
                                << "started s7 L7 L8 s8 L8 L8 L8 L8 L7 L9 end s9 s0 L7 stopped"
                                << "6 6";
    QTest::newRow("flying start gives the signal at once") << 0 << 0 << 0 << false << "start"
                                                           << "started s7 L7 L9 s8"
                                                           << "3 3";
    QTest::newRow("training then race") << 2 << 0 << 0 << false << "start end cont end"
                                        << "started s1 L7 L9 s2 s3 wait1 s7 L7 L9 s8 end s9 s0 "
                                           "L7 stopped"
                                        << "6 6";
    // Repeating goes back to state 1, not 2, so the phase is prepared anew and both lanes get a
    // fresh start signal.
    QTest::newRow("training repeated") << 2 << 0 << 0 << false << "start end rep"
                                       << "started s1 L7 L9 s2 s3 wait1 s1 L7 L9 s2"
                                       << "3 3";
    QTest::newRow("training aborted") << 2 << 0 << 0 << false << "start end abort"
                                      << "started s1 L7 L9 s2 s3 wait1 s0 L7 cancelled"
                                      << "6 6";
    // States 4 to 6 mirror the 1 to 3 of training, and the waiting report changes from 1 to 2 so
    // that the operator's side can tell the phases apart.
    QTest::newRow("training then qualifying")
        << 1 << 2 << 0 << false << "start end cont end cont"
        << "started s1 L7 L9 s2 s3 wait1 s4 L7 L9 s5 s6 wait2 s7 L7 L9 s8"
        << "3 3";
    QTest::newRow("qualifying repeated") << 0 << 1 << 0 << false << "start end rep"
                                         << "started s4 L7 L9 s5 s6 wait2 s4 L7 L9 s5"
                                         << "3 3";
    // The second end, and the command values 0 and 4 on either side of the valid 1 to 3, must add
    // nothing after "wait1".
    QTest::newRow("end condition while waiting changes nothing")
        << 2 << 0 << 0 << false << "start end end cmd0 cmd4"
        << "started s1 L7 L9 s2 s3 wait1"
        << "6 6";
    QTest::newRow("stop when idle") << 0 << 0 << 0 << false << "stop"
                                    << ""
                                    << "1 1";
    // A stop skips the finished state 3 and its waiting report, and closes with "cancelled" where
    // a regular end gives "stopped".
    QTest::newRow("stop in training") << 2 << 0 << 0 << false << "start stop"
                                      << "started s1 L7 L9 s2 s0 L7 cancelled"
                                      << "6 6";
    QTest::newRow("stop in qualifying") << 0 << 2 << 0 << false << "start stop"
                                        << "started s4 L7 L9 s5 s0 L7 cancelled"
                                        << "6 6";
    // Unlike training, a stopped race still passes through "end" and state 9 before it is
    // cancelled.
    QTest::newRow("stop in race") << 0 << 0 << 0 << false << "start stop"
                                  << "started s7 L7 L9 s8 end s9 s0 L7 cancelled"
                                  << "6 6";
    QTest::newRow("stop while waiting after training")
        << 2 << 0 << 0 << false << "start end stop"
        << "started s1 L7 L9 s2 s3 wait1 s0 L7 cancelled"
        << "6 6";
    // The stop follows the start directly, so one red has been lit; the remaining lights must not
    // appear afterwards.
    QTest::newRow("stop during countdown") << 0 << 0 << 1 << false << "start stop"
                                           << "started s7 L7 L8 s8 end s9 s0 L7 cancelled"
                                           << "6 6";
    // A crossing before the start signal cancels the race for everyone. The lane that caused it
    // ends with status 5, the other with the 6 of a normal finish.
    QTest::newRow("false start during countdown") << 0 << 0 << 1 << false << "start lap1"
                                                  << "started s7 L7 L8 s8 end s9 s0 L7 cancelled"
                                                  << "6 5";
    // Both lanes are in one event. Lane 0 is handled first and ends the race, so lane 1 is no
    // longer a false starter and gets 6.
    QTest::newRow("first false starter of one event stays")
        << 0 << 0 << 1 << false << "start both"
        << "started s7 L7 L8 s8 end s9 s0 L7 cancelled"
        << "5 6";
    // A flying start has no countdown to violate: the crossing opens a lap and lane 1 goes to 4,
    // while lane 0 stays at 3.
    QTest::newRow("no false start with a flying start") << 0 << 0 << 0 << false << "start lap1"
                                                        << "started s7 L7 L9 s8"
                                                        << "3 4";
    // The countdown runs on during the pause, and its start signal lifts the pause without a
    // resume step in the script.
    QTest::newRow("pause during countdown, start signal starts the race")
        << 0 << 0 << 1 << false << "start pause go lap0"
        << "started s7 L7 L8 s8 L11 paused L8 L8 L8 L8 L7 resumed L9"
        << "4 3";
    // Leaving the waiting state ends the pause first, so "resumed" comes before state 7 and the
    // new phase does not begin paused.
    QTest::newRow("pause while waiting, next phase starts fresh")
        << 2 << 0 << 0 << false << "start end pause cont lap0"
        << "started s1 L7 L9 s2 s3 wait1 L11 paused resumed s7 L7 L9 s8"
        << "4 3";
    // A tournament race stops at state 9 with "wait3"; "heatDone" and the return to idle come only
    // after the operator's answer.
    QTest::newRow("tournament race waits, continue")
        << 0 << 0 << 0 << true << "start end cont"
        << "tournament s7 L7 L9 s8 end s9 wait3 s0 L7 heatDone stopped"
        << "6 6";
    // A repeat leads straight back to state 7 with no "heatDone", so the tournament does not take
    // the heat as finished.
    QTest::newRow("tournament race waits, repeat")
        << 0 << 0 << 0 << true << "start end rep"
        << "tournament s7 L7 L9 s8 end s9 wait3 s7 L7 L9 s8"
        << "3 3";
    QTest::newRow("tournament race waits, abort")
        << 0 << 0 << 0 << true << "start end abort"
        << "tournament s7 L7 L9 s8 end s9 wait3 s0 L7 heatDone cancelled"
        << "6 6";
    // A stop alone does not end the heat. It waits like a regular finish, and the operator could
    // still choose to repeat.
    QTest::newRow("tournament race stopped waits too")
        << 0 << 0 << 0 << true << "start stop abort"
        << "tournament s7 L7 L9 s8 end s9 wait3 s0 L7 heatDone cancelled"
        << "6 6";
    // Reset changes the state and nothing else: no closing signal, no change of lights, and the
    // lanes keep the status of a started race.
    QTest::newRow("reset leaves the race running") << 0 << 0 << 0 << false << "start reset"
                                                   << "started s7 L7 L9 s8 s0"
                                                   << "3 3";
}

// Runs one row: applies its settings, carries out the script word by word, then compares the whole
// trace, so an additional signal fails the row just as a lacking one does.
void TestRaceLogicPhases::phaseMachine()
{
    QFETCH(int, training);
    QFETCH(int, qualifying);
    QFETCH(int, startType);
    QFETCH(bool, tournament);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(QString, statuses);

    CRaceSettings settings;
    settings.setTrainingType(training);
    settings.setQualifyingType(qualifying);
    settings.setStartType(startType);
    settings.setStartDelay(QTime(0, 0, 0));
    settings.setStartLightsMinDelay(0);
    settings.setStartLightsMaxDelay(0);
    RaceLogicHarness harness;
    harness.create(settings);
    CRaceLogic& logic = harness.logic();

    // Time stamps grow by 1000 per step whatever the step does, so sensor events stay in order; in
    // "start pause go lap0" the crossing comes at 5000.
    int stamp = 1000;
    const QStringList steps = script.split(' ', Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        stamp += 1000;
        if (step == "start") {
            // The two ways to start differ in the first word of the trace and in whether the
            // finished race waits for a command.
            if (tournament)
                logic.startTournamentRace(harness.race());
            else
                logic.vStartQuickRace(harness.race());
        } else if (step == "stop") {
            logic.vStop();
        } else if (step == "end") {
            logic.endConditionIsMet();
        } else if (step == "cont") {
            // The command types are 1 to continue, 2 to repeat and 3 to abort.
            logic.handleRaceManagementCommand(CRaceManagementCommand(1));
        } else if (step == "rep") {
            logic.handleRaceManagementCommand(CRaceManagementCommand(2));
        } else if (step == "abort") {
            logic.handleRaceManagementCommand(CRaceManagementCommand(3));
        } else if (step == "cmd0") {
            logic.handleRaceManagementCommand(CRaceManagementCommand(0));
        } else if (step == "cmd4") {
            logic.handleRaceManagementCommand(CRaceManagementCommand(4));
        } else if (step == "pause") {
            logic.vPause();
        } else if (step == "reset") {
            logic.vReset();
        } else if (step == "go") {
            // Speeding up alone does not finish the countdown; the wait below lets its timers run
            // until the start signal has been given.
            harness.speedUpCountdown();
            QTRY_VERIFY(logic.raceStart()->isStarted());
        } else if (step == "lap0") {
            harness.cross(0, stamp);
        } else if (step == "lap1") {
            harness.cross(1, stamp);
        } else if (step == "both") {
            harness.send({1, 2}, stamp);
        } else {
            // A mistyped word ends the row here and does not pass as a step without effect.
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    QCOMPARE(harness.trace.join(' '), expected);
    if (statuses != "-") {
        QStringList actual;
        for (int lane = 0; lane < 2; ++lane)
            actual << QString::number(harness.member(lane)->status());
        QCOMPARE(actual.join(' '), statuses);
    }
}

// A default-constructed report or command has type 0 and no race. The "cmd0" step above shows that
// such a command is ignored.
void TestRaceLogicPhases::progressAndCommandValues()
{
    const CRaceManagementProgress progress;
    QCOMPARE(progress.type(), 0);
    QVERIFY(progress.race() == nullptr);
    const CRaceManagementCommand command;
    QCOMPARE(command.type(), 0);
    QCOMPARE(CRaceManagementCommand(3).type(), 3);
}

// A tournament deletes its heat's race when it likes; neither the waiting phase report nor the
// race logic may use it afterwards.
void TestRaceLogicPhases::progressForgetsADeletedRace()
{
    RaceLogicHarness harness;
    harness.create(CRaceSettings());
    CRaceLogic& logic = harness.logic();
    // The reports are kept as copies, as a user interface might hold one while the operator
    // decides, so that the race pointer in them can be examined after the deletion.
    QVector<CRaceManagementProgress> reports;
    connect(&logic, &CRaceLogic::emitRaceManagementEvent, this,
            [&](const CRaceManagementProgress& progress) { reports << progress; });

    logic.startTournamentRace(harness.race());
    harness.cross(0, 1000);
    // Brings the heat to its waiting state, the one in which a report with the race in it is held
    // while the decision is open.
    logic.endConditionIsMet();
    QCOMPARE(logic.phaseState(), int(CRaceLogic::RaceFinished));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().race(), harness.race());

    // The message must be announced before the deletion that triggers it; if it stays out, QtTest
    // fails the test.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("race was deleted"));
    harness.deleteRace();
    // The copy made before the deletion has to turn null by itself, since nobody updates it. The
    // logic meanwhile treats the loss like a cancelled race and goes idle.
    QVERIFY(reports.first().race() == nullptr);
    QCOMPARE(logic.phaseState(), int(CRaceLogic::Idle));
    QVERIFY(!logic.isRunning());
    QCOMPARE(harness.trace.last(), QStringLiteral("cancelled"));

    // Commands and sensor events find nothing to act on.
    logic.handleRaceManagementCommand(CRaceManagementCommand(2));
    harness.cross(0, 5000);
    logic.vPause();
    logic.trackPowerToggle(0);
    // With the race gone there are no members left, so the calls above that name lane 0 must cope
    // with a lane that no longer exists.
    QCOMPARE(logic.numberOfRaceMembers(), 0);
    QCOMPARE(logic.phaseState(), int(CRaceLogic::Idle));
}

// Qualifying is requested in the settings, but the trace goes directly to state 7: on a raceway
// without a Control Unit the phase is dropped silently and the race starts.
void TestRaceLogicPhases::qualifyingNeedsAControlUnit()
{
    RaceLogicHarness::RacewayOptions options;
    RaceLogicHarness::installRaceway(options);
    CRaceSettings settings;
    settings.setQualifyingType(1);
    {
        // The inner block destroys the harness and its race logic before the raceway beneath them
        // is exchanged.
        RaceLogicHarness harness;
        harness.create(settings);
        harness.logic().vStartQuickRace(harness.race());
        QCOMPARE(harness.trace.join(' '), QString("started s7 L7 L9 s8"));
    }
    options.controlUnit = true;
    RaceLogicHarness::installRaceway(options);
}

// Whether qualifying takes place is decided by the raceway the race was started on, even if
// another one has become current in the meantime.
void TestRaceLogicPhases::qualifyingFollowsTheRacesRaceway()
{
    CRaceSettings settings;
    settings.setStartType(0);
    settings.setTrainingType(1);
    // One hour for training, and for qualifying below, keeps the phases from running out by
    // themselves; the explicit end condition is what moves the test on.
    settings.setTrainingTime(QTime(1, 0));
    settings.setQualifyingType(1);
    settings.setQualifyingTime(QTime(1, 0));
    RaceLogicHarness harness;
    harness.create(settings);
    CRaceLogic& logic = harness.logic();
    logic.vStartQuickRace(harness.race());
    logic.endConditionIsMet();
    QCOMPARE(logic.phaseState(), int(CRaceLogic::TrainingFinished));

    // Another raceway made current while the training waits is not the one this race runs on.
    RaceLogicHarness::RacewayOptions options;
    // The Control Unit option stays unset. If the logic asked the current raceway, Continue would
    // skip qualifying and go straight to the race.
    options.lanes = 2;
    RaceLogicHarness::installRaceway(options);
    // A failed QCOMPARE returns from the function at once, and the guard restores the Control Unit
    // even then, so that one failure does not carry over to later tests.
    const auto restore = qScopeGuard([&options] {
        options.controlUnit = true;
        RaceLogicHarness::installRaceway(options);
    });
    logic.handleRaceManagementCommand(CRaceManagementCommand(CRaceManagementCommand::Continue));
    QCOMPARE(logic.phaseState(), int(CRaceLogic::QualifyingRunning));
    // Ends the qualifying that would otherwise still be running when the harness is destroyed.
    logic.vStop();
}

QTEST_GUILESS_MAIN(TestRaceLogicPhases)
#include "tst_racelogicphases.moc"
