/*
 * Checks how a race, training or qualifying start is chosen and in which order it emits light
 * actions and the start signal. StartRecorder puts both signals into one list, so their order can
 * be compared. The countdown tests mostly call the timer's handler directly instead of waiting for
 * seconds to pass; a single test lets the real timer run out. The length of the last interval is
 * tested in parts: the calculation, the random draw and the use on the timer.
 */
#include "model/CRaceSettings.h"
#include "race/CQualifyingStartNoCondition.h"
#include "race/CRaceStartNoCondition.h"
#include "race/CRaceStartTimer.h"
#include "race/CTrainingStartNoCondition.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <memory>

namespace {
// Records the start procedure's lights actions and its start signal in the order emitted.
class StartRecorder
{
public:
    // The lambdas capture this and no context object ends the connections, so the recorder must
    // stay in place for as long as start can emit.
    explicit StartRecorder(CRaceStart* start)
    {
        QObject::connect(start, &CRaceStart::UpdateLights,
                         [this](int action) { entries << QString::number(action); });
        QObject::connect(start, &CRaceStart::go, [this] { entries << QStringLiteral("go"); });
    }

    // Public so that a test can clear it between ticks and look at the entries of one step alone.
    QStringList entries;
};
} // namespace

class TestRaceStart : public QObject
{
    Q_OBJECT

private slots:
    void factoriesAndDescriptions_data()
    {
        QTest::addColumn<int>("startType");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("description");

        // The description is text in German shown for the start, and is compared literally.
        QTest::newRow("flying") << 0 << QByteArray("CRaceStartNoCondition")
                                << QStringLiteral("fliegender Start");
        QTest::newRow("timed") << 1 << QByteArray("CRaceStartTimer")
                               << QStringLiteral("Start nach 01:30 Minuten");
        // A type without a start of its own falls back to the flying start rather than to no
        // object.
        QTest::newRow("unknown type starts flying")
            << 2 << QByteArray("CRaceStartNoCondition") << QStringLiteral("fliegender Start");
    }

    void factoriesAndDescriptions()
    {
        QFETCH(int, startType);
        QFETCH(QByteArray, className);
        QFETCH(QString, description);

        CRaceSettings settings;
        settings.setStartType(startType);
        settings.setStartDelay(QTime(0, 1, 30));
        // The factory returns a new object that the caller has to delete, hence the unique_ptr.
        const std::unique_ptr<CRaceStart> start(CRaceStart::createForRace(settings));
        QCOMPARE(QByteArray(start->metaObject()->className()), className);
        QCOMPARE(start->getDescription(), description);
        QVERIFY(!start->isStarted());
    }

    void trainingAndQualifyingStartFlying()
    {
        CRaceSettings settings;
        // Type 1 gives a race the timed start; training and qualifying must start flying
        // regardless.
        settings.setStartType(1);
        const std::unique_ptr<CRaceStart> training(CRaceStart::createForTraining(settings));
        const std::unique_ptr<CRaceStart> qualifying(CRaceStart::createForQualifying(settings));
        QVERIFY(qobject_cast<CTrainingStartNoCondition*>(training.get()));
        QVERIFY(qobject_cast<CQualifyingStartNoCondition*>(qualifying.get()));
        QCOMPARE(training->getDescription(), QStringLiteral("fliegender Start"));
        QCOMPARE(qualifying->getDescription(), QStringLiteral("fliegender Start"));
    }

    void flyingStartGivesTheSignalBetweenTheLights()
    {
        CRaceStartNoCondition start;
        StartRecorder recorder(&start);
        bool startedAtGo = false;
        // Reads the state inside the signal: a receiver of go must already find the start marked
        // as started.
        connect(&start, &CRaceStart::go, [&] { startedAtGo = start.isStarted(); });
        start.vStart();
        QCOMPARE(recorder.entries, (QStringList{"7", "go", "9"}));
        QVERIFY(startedAtGo);
        start.vStop();
        QVERIFY(!start.isStarted());
    }

    void timedStartCountsDown_data()
    {
        QTest::addColumn<QTime>("delay");
        QTest::addColumn<int>("seconds");

        // The minimum of 5 s leaves one step for each of the five reds, so here the first red
        // comes with vStart itself.
        QTest::newRow("no delay: at least 5 s, first red at once") << QTime(0, 0, 0) << 5;
        QTest::newRow("3 s counts as 5 s") << QTime(0, 0, 3) << 5;
        QTest::newRow("7 s") << QTime(0, 0, 7) << 7;
        QTest::newRow("1:30") << QTime(0, 1, 30) << 90;
        // Only minutes and seconds count: 1:00:10 gives 10, not 3610.
        QTest::newRow("hours are ignored") << QTime(1, 0, 10) << 10;
    }

    void timedStartCountsDown()
    {
        QFETCH(QTime, delay);
        QFETCH(int, seconds);

        // The last two arguments bound the last interval. Both differ from 1000, so it cannot be
        // mistaken for an ordinary second.
        CRaceStartTimer start(delay, 700, 900);
        StartRecorder recorder(&start);
        // Entries per step: step 0 is vStart, step k the k-th timer tick.
        QVector<QStringList> steps;
        start.vStart();
        QCOMPARE(start.secondsLeft(), seconds);
        QVERIFY(start.countdownTimer()->isActive());
        QCOMPARE(start.countdownTimer()->interval(), 1000);
        steps << recorder.entries;
        for (int tick = 1; tick <= seconds; ++tick) {
            recorder.entries.clear();
            QVERIFY(!start.isStarted());
            // Called directly in place of the timer, so even the 90 s row finishes at once.
            start.vStartTimerEventOccured();
            steps << recorder.entries;
            // Left out from tick seconds - 1 on, because the timer then holds the random last
            // interval instead of a full second.
            if (tick < seconds - 1)
                QCOMPARE(start.countdownTimer()->interval(), 1000);
        }

        // For 7 s the first red falls on step 2 and the fifth on step 6; step 7 then brings lights
        // off, the start signal and green. For 5 s it is step 0, which expects both 7 and 8.
        const int firstRed = seconds - 5;
        for (int step = 0; step <= seconds; ++step) {
            QStringList expected;
            if (step == 0)
                expected << "7";
            if (step >= firstRed && step < seconds)
                expected << "8";
            if (step == seconds)
                expected << "7"
                         << "go"
                         << "9";
            QVERIFY2(steps.at(step) == expected,
                     qPrintable(QString("step %1: %2").arg(step).arg(steps.at(step).join(','))));
        }
        QVERIFY(start.isStarted());
        QVERIFY(!start.countdownTimer()->isActive());
    }

    void lastIntervalLiesBetweenTheDelays_data()
    {
        QTest::addColumn<uint>("minimum");
        QTest::addColumn<uint>("maximum");
        QTest::addColumn<int>("draw");
        QTest::addColumn<uint>("interval");

        QTest::newRow("lowest draw") << 500u << 2500u << 0 << 500u;
        QTest::newRow("highest draw") << 500u << 2500u << 32767 << 2500u;
        // 16384 of 32767 is just over half: 500 + 2000 * 16384 / 32767 comes to 1500 in whole
        // milliseconds.
        QTest::newRow("middle draw") << 500u << 2500u << 16384 << 1500u;
        QTest::newRow("equal delays") << 1000u << 1000u << 20000 << 1000u;
        // Swapped delays are put in order first, so the lowest draw still gives the smaller one.
        QTest::newRow("minimum above maximum, lowest draw") << 2500u << 500u << 0 << 500u;
        QTest::newRow("minimum above maximum, highest draw") << 2500u << 500u << 32767 << 2500u;
        // 4000000000 * 32767 exceeds 32 bits, so the calculation needs a wider type before it
        // divides.
        QTest::newRow("large delays do not overflow") << 0u << 4000000000u << 32767 << 4000000000u;
    }

    void lastIntervalLiesBetweenTheDelays()
    {
        QFETCH(uint, minimum);
        QFETCH(uint, maximum);
        QFETCH(int, draw);
        QFETCH(uint, interval);
        QCOMPARE(CRaceStartTimer::lastInterval(minimum, maximum, draw), interval);
    }

    void randomLastIntervalRunsOnTheTimer_data()
    {
        QTest::addColumn<uint>("minimum");
        QTest::addColumn<uint>("maximum");

        QTest::newRow("ordered") << 10u << 30u;
        QTest::newRow("minimum above maximum") << 30u << 10u;
    }

    void randomLastIntervalRunsOnTheTimer()
    {
        QFETCH(uint, minimum);
        QFETCH(uint, maximum);

        CRaceStartTimer start(QTime(0, 0, 0), minimum, maximum);
        QSignalSpy go(&start, &CRaceStart::go);
        QVERIFY(go.isValid());
        start.vStart();
        // A delay of 0 counts as 5 s, so four ticks leave 1 and the timer is set to the random
        // interval. Both bounds are allowed.
        for (int tick = 0; tick < 4; ++tick)
            start.vStartTimerEventOccured();
        QCOMPARE(start.secondsLeft(), 1);
        const int interval = start.countdownTimer()->interval();
        QVERIFY2(interval >= 10 && interval <= 30, qPrintable(QString::number(interval)));
        // Waits in the event loop for the real timer to fire the last tick, which emits go.
        QTRY_COMPARE_WITH_TIMEOUT(go.count(), 1, 2000);
        QVERIFY(start.isStarted());
    }

    // Both ends of the draw must come up, or the last interval never reaches one of the delays.
    void randomDrawCoversItsWholeRange()
    {
        int lowest = INT_MAX;
        int highest = INT_MIN;
        // Stops as soon as both ends have come up. With evenly spread draws each end appears about
        // once in 32768, so a million leave practically no chance of missing one.
        for (int i = 0; i < 1000000 && (lowest > 0 || highest < 32767); ++i) {
            const int draw = CRaceStartTimer::randomDraw();
            QVERIFY2(draw >= 0 && draw <= 32767, qPrintable(QString::number(draw)));
            lowest = std::min(lowest, draw);
            highest = std::max(highest, draw);
        }
        QCOMPARE(lowest, 0);
        QCOMPARE(highest, 32767);
        QCOMPARE(CRaceStartTimer::lastInterval(500, 2500, lowest), 500u);
        QCOMPARE(CRaceStartTimer::lastInterval(500, 2500, highest), 2500u);
    }

    void stopEndsTheCountdown()
    {
        CRaceStartTimer start(QTime(0, 0, 0), 500, 2500);
        StartRecorder recorder(&start);
        start.vStart();
        start.vStartTimerEventOccured();
        // After the stop no further light action follows: the list holds the 7 and 8 of vStart and
        // the 8 of one tick.
        start.vStop();
        QVERIFY(!start.countdownTimer()->isActive());
        QVERIFY(!start.isStarted());
        QCOMPARE(recorder.entries, (QStringList{"7", "8", "8"}));
    }
};

QTEST_GUILESS_MAIN(TestRaceStart)
#include "tst_racestart.moc"
