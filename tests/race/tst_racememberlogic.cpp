/*
 * Feeds scripted sensor events to the lap, fuel and pit logic of one lane and compares what it
 * answers and holds afterwards. makeLane builds a new pair of member and logic, which a test then
 * configures through setters; runSteps plays a list of steps on that pair and checks the returned
 * flags, the lap count and, where given, the last lap time. State carries over from step to step
 * (held inputs, running lap, stamps, tank level), so a step cannot be moved or dropped without
 * working out the later expectations again.
 */
#include "FakeRacewayIo.h"

#include "model/CRaceMember.h"
#include "race/CRaceMemberLogic.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// Event goes through evaluateInputs and is checked; Pause and Resume call the logic directly and
// carry neither a stamp nor an expectation.
enum class Action
{
    Event,
    Pause,
    Resume
};

// One step of a lane's life: an action (usually a sensor event) and what the lane logic
// answers and holds afterwards.
struct Step
{
    Action action;
    // The complete set of inputs that are on at this event, not a list of changes: an input
    // missing here is off, so a step with {} releases a held sensor.
    QVector<int> inputs;
    // Stamp in milliseconds; runSteps passes it for both time arguments of evaluateInputs.
    int t;
    // Compared for equality, so a row has to name every flag it expects and an additional one
    // fails it.
    int flags;
    // Total held by the member after the step, not the laps added by it.
    int laps;
    // Below 0 the lap time is not checked. From 0 up, laps has to be at least 1, because runSteps
    // reads the lap at index laps - 1.
    int lastLapTime;
};

Step sensorEvent(QVector<int> inputs, int t, int flags, int laps, int lastLapTime = -1)
{
    return {Action::Event, std::move(inputs), t, flags, laps, lastLapTime};
}
Step pauseStep()
{
    // The numbers are fillers: runSteps moves on to the next step before it would read them.
    return {Action::Pause, {}, 0, 0, -1, -1};
}
Step resumeStep()
{
    return {Action::Resume, {}, 0, 0, -1, -1};
}

using Steps = QVector<Step>;

QBitArray bits(const QVector<int>& inputs)
{
    // All bits start off. setBit needs an index below inputCount, so the input constants used in
    // the tables must stay under that size.
    QBitArray result(CRacewayIo::inputCount);
    for (int input : inputs)
        result.setBit(input);
    return result;
}

// Short names for the logic's flags, joined with | where one event yields several.
constexpr int F_START = CRaceMemberLogic::LapStarted;
constexpr int F_DONE = CRaceMemberLogic::LapCompleted;
constexpr int F_S1 = CRaceMemberLogic::Sector1Ended;
constexpr int F_S2 = CRaceMemberLogic::Sector2Ended;
constexpr int F_BEST = CRaceMemberLogic::NewBestLap;
constexpr int F_RESERVE = CRaceMemberLogic::TankOnReserve;
constexpr int F_EMPTY = CRaceMemberLogic::TankEmpty;
constexpr int F_LAP = F_DONE | F_START; // one crossing of a combined lap sensor

// Lane 1 (index 0) with its logical inputs.
constexpr int LAP = 1;
// Lap sensor of the neighbouring lane. The tables switch it to cause an event in which lane 1 has
// no new crossing of its own.
constexpr int LANE2_LAP = 2;
constexpr int PIT_IN = 10;
constexpr int PIT_OUT = 18;
// A sector sensor marks the start of its sector and so ends the one before: SECTOR2 yields F_S1
// and SECTOR3 yields F_S2. The last sector ends with the lap.
constexpr int SECTOR2 = 26;
constexpr int SECTOR3 = 34;
constexpr int END = 42;

// A tank of 100 that uses 45 per lap whatever the lap time: ok, reserve, then empty.
CCar carUsing45PerLap()
{
    CCar car;
    CFuelTank& tank = car.tankRef();
    // The tests expect the reserve flag at 10 left, after two laps, and none at 55, after one.
    // Changing either number here, or the usage below, shifts the lap at which the flags appear.
    tank.setTank(100.0, 15.0);
    tank.setFastLapUsage(45.0, 1000);
    tank.setSlowLapUsage(45.0, 5000);
    tank.setEnabled(true);
    tank.refuel(100.0);
    return car;
}
} // namespace

// Lets the type travel through addColumn and QFETCH. The macro specialises a template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

class TestRaceMemberLogic : public QObject
{
    Q_OBJECT

private:
    // Owned here, while the logic works on it through the plain pointer given to setRaceMember. It
    // is declared before m_logic, so the logic is destroyed first when the test object goes.
    std::unique_ptr<CRaceMember> m_member;
    std::unique_ptr<CRaceMemberLogic> m_logic;

    // Gives a test its own lane, with no laps and no lap running. Lap and end sensor are the same
    // input, so one crossing ends a lap and starts the next unless the test sets another end
    // sensor afterwards.
    void makeLane(const CCar& car = CCar())
    {
        CRacewayTrack track;
        // The distance test expects this value back as the distance driven after one lap.
        track.setLength(1500);
        m_member = std::make_unique<CRaceMember>(car, CDriver());
        m_logic = std::make_unique<CRaceMemberLogic>(track, 0);
        m_logic->setRaceMember(m_member.get());
        m_logic->setTrackSensor(LAP);
        m_logic->setEndSensor(LAP);
    }

    // Plays the steps on the current lane, so a second call continues where the first one stopped.
    // A failing QVERIFY2 returns from this function alone: the remaining steps are skipped, but
    // the caller goes on to its own checks with the test already marked as failed.
    void runSteps(const Steps& steps)
    {
        for (int i = 0; i < steps.size(); ++i) {
            const Step& step = steps.at(i);
            if (step.action == Action::Pause) {
                m_logic->pause();
                continue;
            }
            if (step.action == Action::Resume) {
                m_logic->resume();
                continue;
            }
            // The same stamp serves both time arguments; the two differ only in
            // stampsCarriedOntoAnotherClock, which calls evaluateInputs itself.
            const int flags = m_logic->evaluateInputs(bits(step.inputs), step.t, step.t);
            // The index counts from 0 and includes pause and resume steps, so it matches the
            // position in the table row.
            const QByteArray where = QByteArray("step ") + QByteArray::number(i);
            QVERIFY2(flags == step.flags,
                     (where + ": flags " + QByteArray::number(flags)).constData());
            QVERIFY2(
                m_member->numberOfLaps() == step.laps,
                (where + ": laps " + QByteArray::number(m_member->numberOfLaps())).constData());
            // The lap count was verified just before, so the index of the last lap is the one the
            // row means.
            if (step.lastLapTime >= 0)
                QVERIFY2(m_member->lap(m_member->numberOfLaps() - 1).lapTime() == step.lastLapTime,
                         (where + ": lap time").constData());
        }
    }

private slots:
    void evaluatesLaps_data()
    {
        QTest::addColumn<int>("endSensor");
        QTest::addColumn<int>("sectors");
        QTest::addColumn<bool>("crossings");
        QTest::addColumn<Steps>("steps");

        // The lap is 4000 - 1000 = 3000. The first lap of a lane has nothing to beat and is
        // expected without F_BEST.
        QTest::newRow("first crossing only starts a lap")
            << LAP << 1 << false
            << Steps{sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({}, 1100, 0, 0),
                     sensorEvent({LAP}, 4000, F_LAP, 1, 3000)};
        // The second contact comes 150 ms after the start. That the lap still lasts 3000 at 4000
        // shows that the bounce did not move the start to 1150.
        QTest::newRow("bounce within the minimum lap time neither completes nor starts")
            << LAP << 1 << false
            << Steps{sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({}, 1050, 0, 0),
                     sensorEvent({LAP}, 1150, 0, 0), sensorEvent({}, 1170, 0, 0),
                     sensorEvent({LAP}, 4000, F_LAP, 1, 3000)};
        // The contact at 4199 is 199 ms into the second lap and still counts as a bounce. The lap
        // then ends at 7000 with 7000 - 4000 = 3000, which equals the first one and so is no new
        // best.
        QTest::newRow("bounce after a completed lap")
            << LAP << 1 << false
            << Steps{sensorEvent({LAP}, 1000, F_START, 0),     sensorEvent({}, 1100, 0, 0),
                     sensorEvent({LAP}, 4000, F_LAP, 1, 3000), sensorEvent({}, 4050, 0, 1),
                     sensorEvent({LAP}, 4199, 0, 1),           sensorEvent({}, 4250, 0, 1),
                     sensorEvent({LAP}, 7000, F_LAP, 2, 3000)};
        // Only a change from off to on is a crossing when the interface reports states. LAP stays
        // on from 1000 until the release at 6000, whatever lane 2 does in between, so the next
        // crossing is at 9000 and the lap takes 9000 - 1000 = 8000.
        QTest::newRow("car standing on its lap sensor while another lane drives: no phantom lap")
            << LAP << 1 << false << Steps{sensorEvent({LAP}, 1000, F_START, 0),
                                          sensorEvent({LAP, LANE2_LAP}, 1500, 0, 0),
                                          sensorEvent({LAP}, 2000, 0, 0),
                                          sensorEvent({LAP, LANE2_LAP}, 4500, 0, 0),
                                          sensorEvent({LAP}, 5000, 0, 0),
                                          sensorEvent({}, 6000, 0, 0),
                                          sensorEvent({LAP}, 9000, F_LAP, 1, 8000)};
        // LAP is on at 4000 and again at 7500 with no release between them. In this mode that is a
        // second crossing, and 7500 - 4000 gives 3500; with states it would be a held sensor.
        QTest::newRow("interface reporting crossings: every set bit is one")
            << LAP << 1 << true
            << Steps{sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({LANE2_LAP}, 2000, 0, 0),
                     sensorEvent({LAP}, 4000, F_LAP, 1, 3000),
                     sensorEvent({LAP}, 7500, F_LAP, 2, 3500)};
        // Between 4000 and 4100 no lap runs, so F_DONE and F_START arrive in separate events. The
        // second lap counts from the lap sensor: 7000 - 4100 = 2900, which beats 3000.
        QTest::newRow("separate end sensor: the lap ends there, the next starts at the lap sensor")
            << END << 1 << false
            << Steps{sensorEvent({LAP}, 1000, F_START, 0),
                     sensorEvent({}, 1100, 0, 0),
                     sensorEvent({END}, 4000, F_DONE, 1, 3000),
                     sensorEvent({}, 4050, 0, 1),
                     sensorEvent({LAP}, 4100, F_START, 1),
                     sensorEvent({}, 4200, 0, 1),
                     sensorEvent({END}, 7000, F_DONE | F_BEST, 2, 2900)};
        QTest::newRow("end sensor before any lap start does nothing")
            << END << 1 << false
            << Steps{sensorEvent({END}, 500, 0, 0), sensorEvent({LAP}, 1000, F_START, 0)};
        // Sector flags leave the lap count alone; the lap closes at the lap sensor with 4500 -
        // 1000 = 3500.
        QTest::newRow("three sectors")
            << LAP << 3 << false
            << Steps{sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({SECTOR2}, 2000, F_S1, 0),
                     sensorEvent({SECTOR3}, 3200, F_S2, 0), sensorEvent({}, 3300, 0, 0),
                     sensorEvent({LAP}, 4500, F_LAP, 1, 3500)};
        // At 500 there is no lap whose sector could end, hence no flag. At 4000 both inputs switch
        // on in one event and the lap crossing takes precedence: the lap completes and F_S1 is not
        // reported.
        QTest::newRow("sector sensor while no lap runs, and together with the lap sensor")
            << LAP << 2 << false
            << Steps{sensorEvent({SECTOR2}, 500, 0, 0), sensorEvent({}, 600, 0, 0),
                     sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({}, 1100, 0, 0),
                     sensorEvent({LAP, SECTOR2}, 4000, F_LAP, 1, 3000)};
        // Lane 2 causes the event at 2500 while SECTOR2 is still on, and the held input gives no
        // second F_S1.
        QTest::newRow("sector sensor held over two events counts once")
            << LAP << 2 << false
            << Steps{sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({SECTOR2}, 2000, F_S1, 0),
                     sensorEvent({SECTOR2, LANE2_LAP}, 2500, 0, 0)};
        // The laps are 3000, 2900 and 2900. The second beats the first; the third equals the best
        // and must not raise F_BEST.
        QTest::newRow("new best lap only when strictly faster")
            << LAP << 1 << false
            << Steps{sensorEvent({LAP}, 1000, F_START, 0),
                     sensorEvent({}, 1100, 0, 0),
                     sensorEvent({LAP}, 4000, F_LAP, 1, 3000),
                     sensorEvent({}, 4100, 0, 1),
                     sensorEvent({LAP}, 6900, F_LAP | F_BEST, 2, 2900),
                     sensorEvent({}, 7000, 0, 2),
                     sensorEvent({LAP}, 9800, F_LAP, 3, 2900)};
        // The crossing at 4000 falls into the pause and yields nothing. The one at 5000 only
        // starts a lap, so the time at 8000 is 3000 and not 7000, as it would be if the old start
        // from 1000 had survived.
        QTest::newRow("pause drops the lap in progress, resume starts a fresh one")
            << LAP << 1 << false
            << Steps{sensorEvent({LAP}, 1000, F_START, 0),
                     sensorEvent({}, 1100, 0, 0),
                     pauseStep(),
                     sensorEvent({LAP}, 4000, 0, 0),
                     sensorEvent({}, 4100, 0, 0),
                     resumeStep(),
                     sensorEvent({LAP}, 5000, F_START, 0),
                     sensorEvent({}, 5100, 0, 0),
                     sensorEvent({LAP}, 8000, F_LAP, 1, 3000)};
        // Input states have to be followed during the pause too. LAP switches on at 4000 and is
        // still on at 5000; had the pause hidden that change, the event at 5000 would look like a
        // crossing. The lap starts at 6000, after the release.
        QTest::newRow("sensor held through a pause is no crossing after the resume")
            << LAP << 1 << false
            << Steps{sensorEvent({LAP}, 1000, F_START, 0),
                     sensorEvent({}, 1100, 0, 0),
                     pauseStep(),
                     sensorEvent({LAP}, 4000, 0, 0),
                     resumeStep(),
                     sensorEvent({LAP, LANE2_LAP}, 5000, 0, 0),
                     sensorEvent({}, 5100, 0, 0),
                     sensorEvent({LAP}, 6000, F_START, 0)};
    }

    void evaluatesLaps()
    {
        QFETCH(int, endSensor);
        QFETCH(int, sectors);
        QFETCH(bool, crossings);
        QFETCH(Steps, steps);

        makeLane();
        // Replaces the shared lap and end sensor that makeLane has set; rows with LAP keep that
        // arrangement.
        m_logic->setEndSensor(endSensor);
        m_logic->setReportsCrossings(crossings);
        // With 1 sector neither sensor is set, with 2 only the first of them, with 3 both.
        if (sectors >= 2)
            m_logic->setSector2Sensor(SECTOR2);
        if (sectors == 3)
            m_logic->setSector3Sensor(SECTOR3);
        runSteps(steps);
    }

    // Stamps as devices send them: a clock that restarts, equal stamps, a missed sensor. No lap
    // or sector may get a time below 0, and a restarted clock must not stop the counting.
    void timeStamps_data()
    {
        QTest::addColumn<int>("endSensor");
        QTest::addColumn<int>("sectors");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QVector<int>>("lapTimes");
        // Sector 1 to 3 of the first lap.
        QTest::addColumn<QVector<int>>("sectorTimes");
        QTest::addColumn<int>("restarts");

        // 500 is below the last stamp, 104000, so the running lap is dropped and this crossing
        // starts a new one. Completed laps stay: the count remains 1 and then rises with 3600 -
        // 500 = 3100. Without sector sensors the whole lap counts as sector 1.
        QTest::newRow("clock restarted between two crossings")
            << LAP << 1
            << Steps{sensorEvent({LAP}, 101000, F_START, 0),
                     sensorEvent({LAP}, 104000, F_LAP, 1, 3000),
                     sensorEvent({LAP}, 500, F_START, 1), sensorEvent({LAP}, 3600, F_LAP, 2, 3100)}
            << QVector<int>{3000, 3100} << QVector<int>{3000, 0, 0} << 1;
        // The end sensor at 500 meets a lap begun at 101000 and drops it without completing it. At
        // 900 no lap runs, so there is no second restart to report.
        QTest::newRow("clock restarted before the end sensor")
            << END << 1
            << Steps{sensorEvent({LAP}, 101000, F_START, 0), sensorEvent({END}, 500, 0, 0),
                     sensorEvent({END}, 900, 0, 0), sensorEvent({LAP}, 1000, F_START, 0),
                     sensorEvent({END}, 4000, F_DONE, 1, 3000)}
            << QVector<int>{3000} << QVector<int>{3000, 0, 0} << 1;
        // The lap on the old clock is dropped at 400, and 800 finds none running. The lap from
        // 1000 has full sectors: 2000 - 1000, 3200 - 2000 and 4500 - 3200.
        QTest::newRow("clock restarted before a sector sensor")
            << LAP << 3
            << Steps{sensorEvent({LAP}, 101000, F_START, 0),  sensorEvent({SECTOR2}, 400, 0, 0),
                     sensorEvent({SECTOR3}, 800, 0, 0),       sensorEvent({LAP}, 1000, F_START, 0),
                     sensorEvent({SECTOR2}, 2000, F_S1, 0),   sensorEvent({SECTOR3}, 3200, F_S2, 0),
                     sensorEvent({LAP}, 4500, F_LAP, 1, 3500)}
            << QVector<int>{3500} << QVector<int>{1000, 1200, 1300} << 1;
        // A difference of 0 is treated like a bounce and not like a restart: no flag, no message,
        // and the lap goes on from its first stamp.
        QTest::newRow("equal stamps neither complete nor start")
            << LAP << 1
            << Steps{sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({LAP}, 1000, 0, 0),
                     sensorEvent({LAP}, 4000, F_LAP, 1, 3000), sensorEvent({LAP}, 4000, 0, 1)}
            << QVector<int>{3000} << QVector<int>{3000, 0, 0} << 0;
        // F_S2 is reported even though sector 1 never ended. Sectors 1 and 2 stay at 0, since
        // nothing separates them, while sector 3 is still known: 4500 - 3200 = 1300.
        QTest::newRow("sector-1 sensor missed: sector 2 has no time")
            << LAP << 3
            << Steps{sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({SECTOR3}, 3200, F_S2, 0),
                     sensorEvent({LAP}, 4500, F_LAP, 1, 3500)}
            << QVector<int>{3500} << QVector<int>{0, 0, 1300} << 0;
    }

    void timeStamps()
    {
        QFETCH(int, endSensor);
        QFETCH(int, sectors);
        QFETCH(Steps, steps);
        QFETCH(QVector<int>, lapTimes);
        QFETCH(QVector<int>, sectorTimes);
        QFETCH(int, restarts);

        makeLane();
        m_logic->setEndSensor(endSensor);
        m_logic->setReportsCrossings(true);
        if (sectors >= 2)
            m_logic->setSector2Sensor(SECTOR2);
        if (sectors == 3)
            m_logic->setSector3Sensor(SECTOR3);
        // Has to be registered before the steps run. Each call expects one message, and QtTest
        // fails the test if it does not appear, so this also checks that the restart was noticed.
        for (int i = 0; i < restarts; ++i)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("starts afresh"));
        runSteps(steps);

        QVector<int> laps;
        for (int i = 0; i < m_member->numberOfLaps(); ++i)
            laps << m_member->lap(i).lapTime();
        QCOMPARE(laps, lapTimes);
        // Needs at least one completed lap, so a row of this table cannot end without one.
        const CLap first = m_member->lap(0);
        QCOMPARE((QVector<int>{first.sector1Time(), first.sector2Time(), first.sector3Time()}),
                 sectorTimes);
        QVERIFY(m_member->bestLapTime() >= QTime(0, 0));
        // The best lap is held as a time of day counted from midnight, so 3000 ms reads
        // 00:00:03.000. min_element is dereferenced, which needs a lapTimes list that is not
        // empty.
        QCOMPARE(m_member->bestLapTime(),
                 QTime(0, 0).addMSecs(*std::min_element(lapTimes.cbegin(), lapTimes.cend())));
    }

    // A lap started on one clock goes on on another once their offset is known: its stamps are
    // carried over. One that began before the other clock's start cannot be timed there.
    void stampsCarriedOntoAnotherClock_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QVector<int>>("lapTimes");

        // The start moves from 1000 to 3601000 and the crossing arrives at 3604500, so the lap
        // still takes 3500.
        QTest::newRow("clock an hour ahead") << 3600000 << F_LAP << QVector<int>{3500};
        // The start moves to 1000 - 900 = 100, which is still on the new clock, and the crossing
        // at 3600 gives 3500.
        QTest::newRow("clock behind, the lap within it") << -900 << F_LAP << QVector<int>{3500};
        // The start would move to 1000 - 1500 = -500. The lap is given up, and the crossing at
        // 3000 starts a new one instead of completing it.
        QTest::newRow("clock behind the lap's start") << -1500 << F_START << QVector<int>{};
    }

    void stampsCarriedOntoAnotherClock()
    {
        QFETCH(int, offset);
        QFETCH(int, flags);
        QFETCH(QVector<int>, lapTimes);

        makeLane();
        m_logic->setReportsCrossings(true);
        m_logic->setSector2Sensor(SECTOR2);
        m_logic->setSector3Sensor(SECTOR3);
        runSteps({sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({SECTOR2}, 2000, F_S1, 0),
                  sensorEvent({SECTOR3}, 3200, F_S2, 0)});
        // Belongs between the last event on the old clock and the first on the new one. The offset
        // is added to the stamps held, just as it is added to the first time argument below; the
        // second one stays at 4500.
        m_logic->carryStampsOver(offset);
        QCOMPARE(m_logic->evaluateInputs(bits({LAP}), 4500 + offset, 4500), flags);

        QVector<int> laps;
        for (int i = 0; i < m_member->numberOfLaps(); ++i)
            laps << m_member->lap(i).lapTime();
        QCOMPARE(laps, lapTimes);
        if (!lapTimes.isEmpty()) {
            // The sector times come out unchanged only if the sector stamps were shifted together
            // with the lap's start.
            const CLap lap = m_member->lap(0);
            QCOMPARE((QVector<int>{lap.sector1Time(), lap.sector2Time(), lap.sector3Time()}),
                     (QVector<int>{1000, 1200, 1300}));
        }
    }

    void sectorTimesAndDistanceOfACompletedLap()
    {
        makeLane();
        m_logic->setSector2Sensor(SECTOR2);
        m_logic->setSector3Sensor(SECTOR3);
        runSteps({sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({SECTOR2}, 2000, F_S1, 0),
                  sensorEvent({SECTOR3}, 3200, F_S2, 0), sensorEvent({LAP}, 4500, F_LAP, 1, 3500)});
        const CLap lap = m_member->lap(0);
        QCOMPARE(lap.sector1Time(), 1000);
        QCOMPARE(lap.sector2Time(), 1200);
        QCOMPARE(lap.sector3Time(), 1300);
        QCOMPARE(m_member->car().distanceDriven(), 1500);
        QCOMPARE(m_member->lastLapTimeStamp(), 4500);
        // The crossing at 4500 closed one lap and opened the next, so both share the stamp and no
        // time is lost between them.
        QCOMPARE(m_member->currentLap().startStamp(), 4500);
    }

    void reactsToTheTank_data()
    {
        QTest::addColumn<bool>("refuelEnabled");
        QTest::addColumn<int>("reaction");
        QTest::addColumn<int>("flagsAfterEmpty");
        QTest::addColumn<int>("lapsAfterEmpty");
        QTest::addColumn<int>("lapTimeAfterEmpty");

        // Laps of 3000 ms: 100 -> 55 ok, -> 10 reserve, -> 0 empty, then one more crossing.
        QTest::newRow("laps not counted") << true << 0 << F_START << 3 << 3000;
        // The crossing at 13000 counts as a fourth lap, and F_EMPTY is reported again because the
        // tank is still empty.
        QTest::newRow("power off: laps go on counting")
            << true << 1 << (F_LAP | F_EMPTY) << 4 << 3000;
        // The penalty is added to the lap time: 13000 - 10000 + 500 = 3500.
        QTest::newRow("time penalty") << true << 2 << (F_LAP | F_EMPTY) << 4 << 3500;
        QTest::newRow("stutter: laps go on counting")
            << true << 3 << (F_LAP | F_EMPTY) << 4 << 3000;
        // Reaction 0 would stop the counting, as in the first row, but with refuelling off it has
        // no effect.
        QTest::newRow("no refuelling: no lane reaction")
            << false << 0 << (F_LAP | F_EMPTY) << 4 << 3000;
    }

    void reactsToTheTank()
    {
        QFETCH(bool, refuelEnabled);
        QFETCH(int, reaction);
        QFETCH(int, flagsAfterEmpty);
        QFETCH(int, lapsAfterEmpty);
        QFETCH(int, lapTimeAfterEmpty);

        makeLane(carUsing45PerLap());
        m_logic->setRefuelEnabled(refuelEnabled);
        m_logic->setEmptyFuelReaction(reaction);
        m_logic->setEmptyFuelPenalty(500);
        // The lap that empties the tank still counts, so the reaction first shows at 13000. In the
        // row where laps are not counted, the time compared there is that of the third lap, still
        // the last one held.
        runSteps({sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({}, 1100, 0, 0),
                  sensorEvent({LAP}, 4000, F_LAP, 1, 3000), sensorEvent({}, 4100, 0, 1),
                  sensorEvent({LAP}, 7000, F_LAP | F_RESERVE, 2, 3000), sensorEvent({}, 7100, 0, 2),
                  sensorEvent({LAP}, 10000, F_LAP | F_EMPTY, 3, 3000), sensorEvent({}, 10100, 0, 3),
                  sensorEvent({LAP}, 13000, flagsAfterEmpty, lapsAfterEmpty, lapTimeAfterEmpty)});
        QVERIFY(m_logic->isTankEmpty());
    }

    void refuelStepsEndTheReaction()
    {
        makeLane(carUsing45PerLap());
        m_logic->setRefuelEnabled(true);
        m_logic->setRefuelAmount(30.0);
        m_logic->setEmptyFuelReaction(CRaceMemberLogic::LapsNotCounted);
        // Both spies are set up before the steps, so the counts below also cover what the steps
        // themselves might emit.
        QSignalSpy enough(m_logic.get(), &CRaceMemberLogic::refuelEnoughForAtLeastOneLap);
        QSignalSpy updates(m_logic.get(), &CRaceMemberLogic::update);
        QVERIFY(enough.isValid());
        QVERIFY(updates.isValid());
        runSteps({sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({}, 1100, 0, 0),
                  sensorEvent({LAP}, 4000, F_LAP, 1), sensorEvent({}, 4100, 0, 1),
                  sensorEvent({LAP}, 7000, F_LAP | F_RESERVE, 2), sensorEvent({}, 7100, 0, 2),
                  sensorEvent({LAP}, 10000, F_LAP | F_EMPTY, 3)});
        QVERIFY(m_logic->lapsNotCounted());

        m_logic->refuel(); // 30 %: below the 45 a fast lap needs
        QCOMPARE(enough.count(), 0);
        // One update for one refuel step, and none from the laps driven before it.
        QCOMPARE(updates.count(), 1);
        QVERIFY(m_logic->lapsNotCounted());

        // The level passes the 45 of one lap, which ends the reaction and announces it once, with
        // the lane's index 0 as argument.
        m_logic->refuel(); // 60 %
        QCOMPARE(enough.count(), 1);
        QCOMPARE(enough.at(0).at(0).toInt(), 0);
        QCOMPARE(updates.count(), 2);
        QVERIFY(!m_logic->lapsNotCounted());

        // A paused lane takes no fuel: the level stays at 60 and no update follows.
        m_logic->pause();
        m_logic->refuel();
        QCOMPARE(m_member->fuelLevelPercent(), 60);
        QCOMPARE(updates.count(), 2);
    }

    void penaltyEndsWithARefuelStep()
    {
        makeLane(carUsing45PerLap());
        m_logic->setRefuelEnabled(true);
        m_logic->setRefuelAmount(100.0);
        m_logic->setEmptyFuelReaction(CRaceMemberLogic::TimePenalty);
        m_logic->setEmptyFuelPenalty(500);
        runSteps({sensorEvent({LAP}, 1000, F_START, 0), sensorEvent({}, 1100, 0, 0),
                  sensorEvent({LAP}, 4000, F_LAP, 1), sensorEvent({}, 4100, 0, 1),
                  sensorEvent({LAP}, 7000, F_LAP | F_RESERVE, 2), sensorEvent({}, 7100, 0, 2),
                  sensorEvent({LAP}, 10000, F_LAP | F_EMPTY, 3), sensorEvent({}, 10100, 0, 3)});
        // The penalty applies from the moment the tank runs empty, before a lap has been
        // lengthened by it.
        QCOMPARE(m_logic->penalty(), 500);
        m_logic->refuel();
        QCOMPARE(m_logic->penalty(), 0);
        // Continues the lap begun at 10000, whose sensor was released at 10100. The lap takes the
        // plain 3000 rather than 3500, and the full tank drops to 55, so no reserve flag joins
        // F_LAP.
        runSteps({sensorEvent({LAP}, 13000, F_LAP, 4, 3000)});
    }

    // events and refuelling run in parallel: entry i of the second is the state expected after
    // entry i of the first, so both need the same length.
    void pitSensorsControlTheRefuelTimer_data()
    {
        QTest::addColumn<int>("pitIn");
        QTest::addColumn<int>("pitOut");
        QTest::addColumn<QVector<QVector<int>>>("events");
        QTest::addColumn<QVector<bool>>("refuelling");

        // With 0 as pit-out input, refuelling follows the lap sensor itself: it lasts while LAP is
        // on and ends with the event in which LAP is off, here {LANE2_LAP}.
        QTest::newRow("setup 0: refuels while standing on the lap sensor")
            << LAP << 0 << QVector<QVector<int>>{{LAP}, {LAP, LANE2_LAP}, {LANE2_LAP}, {}}
            << QVector<bool>{true, true, false, false};
        // With a separate pit-out input, releasing PIT_IN or an event of another lane does not
        // stop the refuelling; PIT_OUT does.
        QTest::newRow("pit-in to pit-out")
            << PIT_IN << PIT_OUT << QVector<QVector<int>>{{PIT_IN}, {}, {LANE2_LAP}, {PIT_OUT}, {}}
            << QVector<bool>{true, true, true, false, false};
        QTest::newRow("pit-out without pit-in stops nothing that runs")
            << PIT_IN << PIT_OUT << QVector<QVector<int>>{{PIT_OUT}, {}}
            << QVector<bool>{false, false};
    }

    void pitSensorsControlTheRefuelTimer()
    {
        QFETCH(int, pitIn);
        QFETCH(int, pitOut);
        QFETCH(QVector<QVector<int>>, events);
        QFETCH(QVector<bool>, refuelling);

        makeLane();
        m_logic->setRefuelEnabled(true);
        m_logic->setRefuelInterval(1000);
        m_logic->setFuelSensor(pitIn);
        m_logic->setFuelFinishedSensor(pitOut);
        for (int i = 0; i < events.size(); ++i) {
            m_logic->handlePitSensors(bits(events.at(i)), 0);
            QVERIFY2(m_logic->isRefuelling() == refuelling.at(i),
                     QByteArray::number(i).constData());
        }
    }

    // Takes the two conditions one at a time: first refuelling is off on an active lane, then it
    // is on while the lane is paused. Neither may start the timer.
    void pitSensorsNeedRefuellingAndAnActiveLane()
    {
        makeLane();
        m_logic->setRefuelInterval(1000);
        m_logic->setFuelSensor(LAP);
        m_logic->handlePitSensors(bits({LAP}), 0);
        QVERIFY(!m_logic->isRefuelling());

        m_logic->setRefuelEnabled(true);
        m_logic->pause();
        m_logic->handlePitSensors(bits({LAP}), 0);
        QVERIFY(!m_logic->isRefuelling());
    }

    void refuelTimerTicks()
    {
        CCar car = carUsing45PerLap();
        // The helper returns a full tank. Starting at 10 leaves room for several ticks of 10 and
        // makes the first two visible.
        car.tankRef().setLevelPercent(10);
        makeLane(car);
        m_logic->setRefuelEnabled(true);
        m_logic->setRefuelInterval(5);
        m_logic->setRefuelAmount(10.0);
        m_logic->setFuelSensor(LAP);
        QSignalSpy updates(m_logic.get(), &CRaceMemberLogic::update);
        QVERIFY(updates.isValid());
        m_logic->handlePitSensors(bits({LAP}), 0);
        // QTRY_VERIFY runs the event loop, without which the timer could not fire. From 10, two
        // ticks reach 30; further ones may follow before the check, hence >= here and for the
        // updates.
        QTRY_VERIFY(m_member->fuelLevelPercent() >= 30);
        QVERIFY(updates.count() >= 2);
        m_logic->stopRefuel();
        QVERIFY(!m_logic->isRefuelling());
    }

    void statusAndReset()
    {
        makeLane();
        QSignalSpy updates(m_logic.get(), &CRaceMemberLogic::update);
        QVERIFY(updates.isValid());
        m_logic->setStatus(4);
        // Repeating the same status must not emit a second update, so the count below is 1.
        m_logic->setStatus(4);
        QCOMPARE(m_member->status(), 4);
        QCOMPARE(updates.count(), 1);

        runSteps({sensorEvent({LAP}, 1000, F_START, 0)});
        m_logic->reset();
        QCOMPARE(updates.count(), 2);
        QVERIFY(!m_logic->isLapRunning());
        // The lap in progress still has its start, so the next crossing only starts a lap.
        runSteps({sensorEvent({}, 1100, 0, 0), sensorEvent({LAP}, 4000, F_START, 0)});
    }

    // The copy takes over the settings and points to the same member, but has its own timer, which
    // does not run. The original's timer keeps running, so copying cannot interrupt a refuelling.
    void copyHasItsOwnStoppedTimer()
    {
        makeLane();
        m_logic->setRefuelEnabled(true);
        m_logic->setRefuelInterval(1000);
        m_logic->setFuelSensor(LAP);
        m_logic->setMinimumLapTime(300);
        m_logic->handlePitSensors(bits({LAP}), 0);
        QVERIFY(m_logic->isRefuelling());

        const CRaceMemberLogic copy(*m_logic);
        QVERIFY(!copy.isRefuelling());
        QCOMPARE(copy.minimumLapTime(), 300);
        QCOMPARE(copy.raceMember(), m_member.get());
        QVERIFY(m_logic->isRefuelling());
    }
};

// Runs the tests under a QCoreApplication, which supplies the event loop for the timer but needs
// no display. The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestRaceMemberLogic)
#include "tst_racememberlogic.moc"
