/*
 * Checks which outputs the race control switches for lights, track power, chaos phase and race
 * end. FakeRacewayIo stands in for the interface and records the calls, and the tests compare the
 * whole recorded list, so an extra, absent or misplaced call fails. Each function is released by
 * its own availability setter, and the rows cover both settings.
 */
#include "FakeRacewayIo.h"

#include "race/CRaceOutputControl.h"

#include <QtTest>

using Calls = QVector<FakeRacewayIo::OutputCall>;
Q_DECLARE_METATYPE(Calls)

namespace {
// The five red lights as calls in ascending order. As an expectation it fits both one action that
// switches the whole row and five single steps of the countdown.
Calls reds(bool on)
{
    return {{9, on}, {10, on}, {11, on}, {12, on}, {13, on}};
}
} // namespace

class TestRaceOutputControl : public QObject
{
    Q_OBJECT

private slots:
    void lightsActions_data()
    {
        QTest::addColumn<bool>("lightsAvailable");
        QTest::addColumn<QVector<int>>("actions");
        QTest::addColumn<Calls>("calls");

        // The off calls are sent even though nothing was on before; the control does not skip
        // them.
        QTest::newRow("lights off") << true << QVector<int>{7} << reds(false) + Calls{{14, false}};
        // Action 8 lights one more red per call, 9 to 13 in turn, so the five calls together equal
        // reds(true). The sixth finds the row full.
        QTest::newRow("countdown: five reds in order, a sixth switches nothing")
            << true << QVector<int>{7, 8, 8, 8, 8, 8, 8}
            << reds(false) + Calls{{14, false}} + reds(true);
        // Green clears the whole row, not just the one red that was on, and then switches output
        // 14 on.
        QTest::newRow("green") << true << QVector<int>{8, 9}
                               << Calls{{9, true}} + reds(false) + Calls{{14, true}};
        // Action 10 also fills the count of lit reds, so the following 8 has nothing left to
        // switch.
        QTest::newRow("all red, then no further red")
            << true << QVector<int>{10, 8} << reds(true) + Calls{{14, false}};
        // Action 9 sets the count back to zero, so the next 8 begins at output 9 again.
        QTest::newRow("green restarts the count")
            << true << QVector<int>{10, 9, 8}
            << reds(true) + Calls{{14, false}} + reds(false) + Calls{{14, true}, {9, true}};
        QTest::newRow("pause and unknown actions") << true << QVector<int>{11, 12, 0} << Calls{};
        QTest::newRow("raceway without lights") << false << QVector<int>{7, 8, 9, 10} << Calls{};
    }

    void lightsActions()
    {
        QFETCH(bool, lightsAvailable);
        QFETCH(QVector<int>, actions);
        QFETCH(Calls, calls);

        FakeRacewayIo io;
        // One control serves all actions of a row, because the number of lit reds has to survive
        // from one call to the next.
        CRaceOutputControl control;
        control.setIo(&io);
        control.setLightsAvailable(lightsAvailable);
        for (int action : actions)
            control.updateLights(action);
        QCOMPARE(io.outputCalls(), calls);
    }

    void trackPower_data()
    {
        QTest::addColumn<bool>("powerAvailable");
        QTest::addColumn<int>("track");
        QTest::addColumn<bool>("on");
        QTest::addColumn<Calls>("calls");

        // Tracks count from 0 and outputs from 1, so track t uses output t + 1.
        QTest::newRow("track 3 switches output 4") << true << 3 << true << Calls{{4, true}};
        QTest::newRow("track 0 off") << true << 0 << false << Calls{{1, false}};
        QTest::newRow("track 7 is output 8") << true << 7 << true << Calls{{8, true}};
        // Track 8 would lead to output 9, which is the first red light, so the range has to end at
        // track 7.
        QTest::newRow("a ninth track has no output") << true << 8 << true << Calls{};
        // Adding 1 to -1 would give output 0; the call is dropped instead.
        QTest::newRow("negative track") << true << -1 << true << Calls{};
        QTest::newRow("raceway without power switching") << false << 3 << true << Calls{};
    }

    void trackPower()
    {
        QFETCH(bool, powerAvailable);
        QFETCH(int, track);
        QFETCH(bool, on);
        QFETCH(Calls, calls);

        FakeRacewayIo io;
        CRaceOutputControl control;
        control.setIo(&io);
        control.setPowerOffAvailable(powerAvailable);
        control.setTrackPower(track, on);
        QCOMPARE(io.outputCalls(), calls);
    }

    void chaosPhaseAndRaceEndSignals_data()
    {
        QTest::addColumn<bool>("chaosAvailable");
        QTest::addColumn<bool>("raceEndAvailable");
        QTest::addColumn<Calls>("calls");

        QTest::newRow("both outputs")
            << true << true << Calls{{15, true}, {16, true}, {15, false}, {16, false}};
        QTest::newRow("chaos phase only") << true << false << Calls{{15, true}, {15, false}};
        QTest::newRow("race end only") << false << true << Calls{{16, true}, {16, false}};
        QTest::newRow("neither") << false << false << Calls{};
    }

    void chaosPhaseAndRaceEndSignals()
    {
        QFETCH(bool, chaosAvailable);
        QFETCH(bool, raceEndAvailable);
        QFETCH(Calls, calls);

        FakeRacewayIo io;
        CRaceOutputControl control;
        control.setIo(&io);
        control.setChaosPhaseOutputAvailable(chaosAvailable);
        control.setRaceEndOutputAvailable(raceEndAvailable);
        // Both signals go on before either goes off, so the rows also show that switching one
        // leaves the other alone.
        control.setChaosPhaseSignal(true);
        control.setRaceEndSignal(true);
        control.setChaosPhaseSignal(false);
        control.setRaceEndSignal(false);
        QCOMPARE(io.outputCalls(), calls);
    }

    // Everything is made available, so the absent interface alone holds the calls back. The count
    // of lit reds must stay at 0 as well; otherwise a countdown begun later would skip lights.
    void withoutInterfaceNothingIsSwitched()
    {
        CRaceOutputControl control;
        control.setLightsAvailable(true);
        control.setPowerOffAvailable(true);
        control.setChaosPhaseOutputAvailable(true);
        control.setRaceEndOutputAvailable(true);
        control.updateLights(8);
        control.setTrackPower(0, true);
        control.setChaosPhaseSignal(true);
        control.setRaceEndSignal(true);
        QCOMPARE(control.redLightsOn(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRaceOutputControl)
#include "tst_raceoutputcontrol.moc"
