/*
 * Checks the conditions that end a race, a training or a qualifying: which class the factories
 * choose, how a time limit carries its remaining seconds over a pause, and when a lap limit
 * reports. The time tests either set the elapsed time by hand or use a zero limit, so none has to
 * wait for a real limit. The lap tests fill a RaceMembersFixture with laps, hand its lane logics
 * to the condition and count endConditionReached after lapCompleted().
 */
#include "RaceMembersFixture.h"

#include "model/CRaceSettings.h"
#include "race/CEndCondition.h"
#include "race/CEndConditionLapLimit.h"
#include "race/CEndConditionNone.h"
#include "race/CEndConditionTimeLimit.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// A race time limit whose stop watch the test sets.
class ClockedTimeLimit : public CEndConditionTimeLimit
{
public:
    using CEndConditionTimeLimit::CEndConditionTimeLimit;
    // The value in milliseconds that elapsedMs() returns in place of a running clock. It affects
    // only the remaining time worked out on a pause; the timer itself still runs in real time.
    int elapsed = 0;

protected:
    int elapsedMs() const override { return elapsed; }
};

// Selects the factory in factoriesAndDescriptions(); the data table carries it as a plain int.
enum Phase
{
    Race,
    Training,
    Qualifying
};
} // namespace

class TestEndCondition : public QObject
{
    Q_OBJECT

private slots:
    void factoriesAndDescriptions_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("type");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("laps");
        QTest::addColumn<bool>("allLanes");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("description");

        const QTime t90(0, 1, 30);
        QTest::newRow("race none") << int(Race) << 0 << t90 << 10 << false
                                   << QByteArray("CEndConditionNone") << "Keine Endebedingung";
        // Types other than 1 and 2 fall back to no end condition, as this row and the next show
        // for 3 and -1.
        QTest::newRow("race type 3") << int(Race) << 3 << t90 << 10 << false
                                     << QByteArray("CEndConditionNone") << "Keine Endebedingung";
        QTest::newRow("race type -1") << int(Race) << -1 << t90 << 10 << false
                                      << QByteArray("CEndConditionNone") << "Keine Endebedingung";
        QTest::newRow("race 1:30")
            << int(Race) << 1 << t90 << 10 << false << QByteArray("CEndConditionTimeLimit")
            << "Ende nach 90 Sekunden";
        // Only whole seconds count: 1:30.750 is 60 + 30 = 90 seconds.
        QTest::newRow("race 1:30.750 drops the milliseconds")
            << int(Race) << 1 << QTime(0, 1, 30, 750) << 10 << false
            << QByteArray("CEndConditionTimeLimit") << "Ende nach 90 Sekunden";
        QTest::newRow("race one hour")
            << int(Race) << 1 << QTime(1, 0) << 10 << false << QByteArray("CEndConditionTimeLimit")
            << "Ende nach 3600 Sekunden";
        QTest::newRow("race lap limit")
            << int(Race) << 2 << t90 << 10 << false << QByteArray("CEndConditionLapLimit")
            << "Ende nach 10 Runden";
        QTest::newRow("race lap limit on all lanes")
            << int(Race) << 2 << t90 << 10 << true << QByteArray("CEndConditionLapLimit")
            << "Ende nach 10 Runden auf allen Spuren";
        QTest::newRow("no training") << int(Training) << 0 << t90 << 5 << false
                                     << QByteArray("CTrainingEndConditionNone") << "Kein Training";
        QTest::newRow("training time")
            << int(Training) << 1 << t90 << 5 << false
            << QByteArray("CTrainingEndConditionTimeLimit") << "Training endet nach 90 Sekunden";
        // The all-lanes flag is false in this row, yet the description names all lanes: for
        // training the flag has no say. The same holds for the qualifying row below.
        QTest::newRow("training laps always on all lanes")
            << int(Training) << 2 << t90 << 5 << false
            << QByteArray("CTrainingEndConditionLapLimit")
            << "Training endet nach 5 Runden auf allen Spuren";
        QTest::newRow("no qualifying")
            << int(Qualifying) << 0 << t90 << 5 << false
            << QByteArray("CQualifyingEndConditionNone") << "Kein Qualifying";
        QTest::newRow("qualifying time") << int(Qualifying) << 1 << t90 << 5 << false
                                         << QByteArray("CQualifyingEndConditionTimeLimit")
                                         << "Qualifying endet nach 90 Sekunden";
        QTest::newRow("qualifying laps always on all lanes")
            << int(Qualifying) << 2 << t90 << 5 << false
            << QByteArray("CQualifyingEndConditionLapLimit")
            << "Qualifying endet nach 5 Runden auf allen Spuren";
    }

    void factoriesAndDescriptions()
    {
        QFETCH(int, phase);
        QFETCH(int, type);
        QFETCH(QTime, time);
        QFETCH(int, laps);
        QFETCH(bool, allLanes);
        QFETCH(QByteArray, className);
        QFETCH(QString, description);

        // The row's values go into the race, training and qualifying settings alike, and the phase
        // then decides which factory reads them.
        CRaceSettings settings;
        settings.setEndType(type);
        settings.setEndTime(time);
        settings.setNumberOfLaps(laps);
        settings.setAllMaxRounds(allLanes);
        settings.setTrainingType(type);
        settings.setTrainingTime(time);
        settings.setTrainingNumberOfLaps(laps);
        settings.setQualifyingType(type);
        settings.setQualifyingTime(time);
        settings.setQualifyingNumberOfLaps(laps);
        std::unique_ptr<CEndCondition> condition;
        if (phase == Race)
            condition.reset(CEndCondition::createForRace(settings, nullptr));
        else if (phase == Training)
            condition.reset(CEndCondition::createForTraining(settings, nullptr));
        else
            condition.reset(CEndCondition::createForQualifying(settings, nullptr));
        // The factories return the base type, so the meta object is asked for the class actually
        // created.
        QCOMPARE(QByteArray(condition->metaObject()->className()), className);
        QCOMPARE(condition->getDescription(), description);
        QSignalSpy reached(condition.get(), &CEndCondition::endConditionReached);
        QVERIFY(reached.isValid());
        condition->lapCompleted(); // without a member list nothing is checked
        QCOMPARE(reached.count(), 0);
    }

    void timeLimitAcrossPauseAndResume_data()
    {
        QTest::addColumn<int>("limitSeconds");
        QTest::addColumn<int>("elapsedAtPause");
        QTest::addColumn<int>("remaining");

        // The elapsed time is cut to whole seconds: 12700 ms count as 12, and 20 - 12 leaves 8.
        QTest::newRow("pause at 12.7 s continues from 12 s") << 20 << 12700 << 8;
        QTest::newRow("pause at 2.9 s of 60 s") << 60 << 2900 << 58;
        QTest::newRow("pause right at the limit") << 10 << 10000 << 0;
        // 15 seconds exceed the limit of 10, and the remainder stops at 0 instead of becoming
        // negative.
        QTest::newRow("pause past the limit") << 10 << 15000 << 0;
        // 999 ms are no whole second yet, so all 10 seconds remain.
        QTest::newRow("pause within the first second") << 10 << 999 << 10;
    }

    void timeLimitAcrossPauseAndResume()
    {
        QFETCH(int, limitSeconds);
        QFETCH(int, elapsedAtPause);
        QFETCH(int, remaining);

        // The limit is passed as a time of day, so 20 seconds become 00:00:20.
        ClockedTimeLimit condition(QTime(0, 0).addSecs(limitSeconds));
        condition.start();
        QVERIFY(condition.timer()->isActive());
        QCOMPARE(condition.timer()->interval(), limitSeconds * 1000);

        condition.elapsed = elapsedAtPause;
        condition.pause();
        QVERIFY(!condition.timer()->isActive());
        QCOMPARE(condition.remainingSeconds(), remaining);
        // After a pause the description names the remaining seconds and no longer the original
        // limit.
        QCOMPARE(condition.getDescription(), QString("Ende nach %1 Sekunden").arg(remaining));

        // Set back as for a stop watch that begins anew with the resumed stretch.
        condition.elapsed = 0;
        condition.resume();
        QVERIFY(condition.timer()->isActive());
        // The timer runs for the remainder alone, for example 8000 ms after the pause at 12.7 s of
        // 20 s.
        QCOMPARE(condition.timer()->interval(), remaining * 1000);
        condition.stop();
        QVERIFY(!condition.timer()->isActive());
    }

    void pauseBeforeStartChangesNothing()
    {
        ClockedTimeLimit condition(QTime(0, 1, 0));
        // If the pause counted this time, 30 seconds would remain. The condition was not started,
        // so the full 60 have to stay.
        condition.elapsed = 30000;
        condition.pause();
        QCOMPARE(condition.remainingSeconds(), 60);
        // Resuming starts the timer even without an earlier start(), and with the full limit.
        condition.resume();
        QVERIFY(condition.timer()->isActive());
        QCOMPARE(condition.timer()->interval(), 60000);
    }

    void zeroLimitReportsOnceAndStops()
    {
        CEndConditionTimeLimit condition(QTime(0, 0, 0));
        QSignalSpy reached(&condition, &CEndCondition::endConditionReached);
        QVERIFY(reached.isValid());
        condition.start();
        // A timer of 0 ms fires only when the event loop runs, so the report is awaited here
        // rather than expected right after start().
        QTRY_COMPARE(reached.count(), 1);
        QVERIFY(!condition.timer()->isActive());
    }

    void stoppedLimitDoesNotReport()
    {
        CEndConditionTimeLimit condition(QTime(0, 0, 0));
        QSignalSpy reached(&condition, &CEndCondition::endConditionReached);
        QVERIFY(reached.isValid());
        condition.start();
        condition.stop();
        // Gives a timeout that was still pending the chance to arrive; without this turn of the
        // event loop the count would be 0 in any case.
        QCoreApplication::processEvents();
        QCOMPARE(reached.count(), 0);
    }

    void lapLimit_data()
    {
        QTest::addColumn<bool>("allLanes");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QVector<int>>("laps");
        QTest::addColumn<bool>("reached");

        QTest::newRow("first member: one has the limit")
            << false << 10 << QVector<int>{9, 10, 3} << true;
        // The limit is a minimum, so a member with 12 laps also fulfils a limit of 10.
        QTest::newRow("first member: one is beyond it")
            << false << 10 << QVector<int>{9, 12, 3} << true;
        QTest::newRow("first member: none has it") << false << 10 << QVector<int>{9, 9, 9} << false;
        QTest::newRow("all lanes: every member has it")
            << true << 10 << QVector<int>{10, 12, 10} << true;
        QTest::newRow("all lanes: the slowest lacks one")
            << true << 10 << QVector<int>{10, 9, 12} << false;
        // Lanes without a lap are left out once somebody has driven, so an empty lane cannot hold
        // up the end.
        QTest::newRow("all lanes: an undriven lane does not keep it open")
            << true << 1 << QVector<int>{3, 0, 2} << true;
        QTest::newRow("all lanes: a driven lane short of it keeps it open")
            << true << 2 << QVector<int>{3, 0, 1} << false;
        // With no laps at all, leaving out the empty lanes must not count as everyone being done.
        QTest::newRow("all lanes: nobody has driven yet")
            << true << 1 << QVector<int>{0, 0, 0} << false;
        QTest::newRow("limit 0 first member") << false << 0 << QVector<int>{0, 0, 0} << true;
        // With a limit of 0, members without a lap already have enough, unlike in the row with
        // limit 1 above.
        QTest::newRow("limit 0 all lanes") << true << 0 << QVector<int>{0, 0, 0} << true;
        // With no members, nobody falls short, so the all-lanes form reports, while the
        // first-member form in the next row finds nobody who has reached the limit.
        QTest::newRow("empty list, all lanes") << true << 10 << QVector<int>{} << true;
        QTest::newRow("empty list, first member") << false << 10 << QVector<int>{} << false;
    }

    void lapLimit()
    {
        QFETCH(bool, allLanes);
        QFETCH(int, limit);
        QFETCH(QVector<int>, laps);
        QFETCH(bool, reached);

        RaceMembersFixture field(laps.size());
        // Builds as many laps of 3000 ms as the row says; a count of 0 gives an empty vector and
        // leaves the lane undriven.
        for (int i = 0; i < laps.size(); ++i)
            field.addLaps(i, QVector<int>(laps.at(i), 3000));
        CEndConditionLapLimit condition(limit, allLanes);
        condition.setRaceMemberLogics(&field.logics);
        QSignalSpy spy(&condition, &CEndCondition::endConditionReached);
        QVERIFY(spy.isValid());
        condition.lapCompleted();
        QCOMPARE(spy.count(), reached ? 1 : 0);
        // Reported again after every further evaluated event while it holds.
        condition.lapCompleted();
        // The condition does not remember that it has reported, so a second completed lap brings
        // the count to 2.
        QCOMPARE(spy.count(), reached ? 2 : 0);
    }

    // Goes through every control call with laps present, so that a report from any of them would
    // be counted.
    void noneNeverReports()
    {
        RaceMembersFixture field(2);
        field.addLaps(0, {3000, 3000});
        CEndConditionNone condition;
        condition.setRaceMemberLogics(&field.logics);
        QSignalSpy spy(&condition, &CEndCondition::endConditionReached);
        QVERIFY(spy.isValid());
        condition.start();
        condition.lapCompleted();
        condition.pause();
        condition.resume();
        condition.stop();
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
    }
};

// The timers need an event loop but no window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestEndCondition)
#include "tst_endcondition.moc"
