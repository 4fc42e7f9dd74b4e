/*
 * Checks how laps are timed from sensor stamps and how a race member derives its results from
 * them. Helpers build laps by setting stamps in driving order; a test hands them to a member
 * through addLap() or drives its currentLap() directly, then compares the getters with times
 * worked out by hand. Stamps and lap times are plain milliseconds, while the member answers with
 * QTime, so expected numbers pass through ms() first. A slot ending in _data supplies the rows for
 * the slot of the same name, and no slot keeps state for another.
 */
#include "model/CLap.h"
#include "model/CRaceMember.h"
#include "model/CRacePosition.h"
#include "model/CStopWatch.h"
#include "model/TimeText.h"

#include <QThread>
#include <QtTest>
#include <memory>

namespace {

// Counts from midnight, so ms(2300) is 00:00:02.300. QTime wraps at 24 hours, which limits this to
// results shorter than a day.
QTime ms(int milliseconds)
{
    return QTime(0, 0, 0, 0).addMSecs(milliseconds);
}

// Sets no sector ends, so such a lap reports its whole time as sector 1 and zero for the other
// two.
CLap lapOf(int start, int end)
{
    CLap lap;
    lap.setStart(start);
    lap.setEnd(end);
    return lap;
}

// The start has to be set first, because setStart() clears the sector ends and would wipe those
// set before it.
CLap lapWithSectors(int start, int sector1End, int sector2End, int end)
{
    CLap lap;
    lap.setStart(start);
    lap.setSector1End(sector1End);
    lap.setSector2End(sector2End);
    lap.setEnd(end);
    return lap;
}

} // namespace

class TestRaceMember : public QObject
{
    Q_OBJECT

private slots:
    void lapSectors_data()
    {
        QTest::addColumn<int>("sector1End");
        QTest::addColumn<int>("sector2End");
        QTest::addColumn<int>("lapTime");
        QTest::addColumn<int>("sector1");
        QTest::addColumn<int>("sector2");
        QTest::addColumn<int>("sector3");

        // Started at 1000, ended at 4500; 0 = sensor not passed.
        QTest::newRow("one sector") << 0 << 0 << 3500 << 3500 << 0 << 0;
        QTest::newRow("two sectors") << 2000 << 0 << 3500 << 1000 << 2500 << 0;
        QTest::newRow("three sectors") << 2000 << 3200 << 3500 << 1000 << 1200 << 1300;
        // Sectors 1 and 2 met at a sensor that was missed: neither has a time.
        QTest::newRow("sector-2 end seen, sector-1 end missed")
            << 0 << 3200 << 3500 << 0 << 0 << 1300;
    }

    void lapSectors()
    {
        QFETCH(int, sector1End);
        QFETCH(int, sector2End);
        QFETCH(int, lapTime);
        QFETCH(int, sector1);
        QFETCH(int, sector2);
        QFETCH(int, sector3);

        CLap lap;
        lap.setStart(1000);
        // A zero in the row means the setter is not called at all, so the lap keeps the state of a
        // sensor that was not passed.
        if (sector1End)
            lap.setSector1End(sector1End);
        if (sector2End)
            lap.setSector2End(sector2End);
        lap.setEnd(4500);
        QCOMPARE(lap.startStamp(), 1000);
        QCOMPARE(lap.endStamp(), 4500);
        QCOMPARE(lap.lapTime(), lapTime);
        QCOMPARE(lap.sector1Time(), sector1);
        QCOMPARE(lap.sector2Time(), sector2);
        QCOMPARE(lap.sector3Time(), sector3);
    }

    // The lap object is reused from lap to lap. A new start clears the sector stamps and times but
    // leaves the end stamp and lap time of the lap before, so that the last result stays readable
    // until the next setEnd().
    void restartKeepsEndUntilNextEnd()
    {
        CLap lap = lapWithSectors(1000, 2000, 3200, 4500);
        lap.setStart(4500);
        QCOMPARE(lap.startStamp(), 4500);
        QCOMPARE(lap.endStamp(), 4500);
        QCOMPARE(lap.lapTime(), 3500);
        QCOMPARE(lap.sector1Time(), 0);
        QCOMPARE(lap.sector2Time(), 0);
        QCOMPARE(lap.sector3Time(), 0);
        QCOMPARE(lap.sector1EndStamp(), 0);
        QCOMPARE(lap.sector2EndStamp(), 0);

        // The lap time now counts from the second start: 7500 - 4500 = 3000. With no sensor passed
        // since then, all of it goes to sector 1.
        lap.setEnd(7500);
        QCOMPARE(lap.lapTime(), 3000);
        QCOMPARE(lap.sector1Time(), 3000);

        // Unlike setStart(), reset() also drops the end stamp and the lap time.
        lap.reset();
        QCOMPARE(lap.endStamp(), 0);
        QCOMPARE(lap.lapTime(), 0);
        QCOMPARE(lap.startStamp(), 0);
    }

    // Below an hour "mm:ss:zzz"; from an hour on the hours go in front instead of being dropped.
    void timesAsTheUserSeesThem_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00:000";
        QTest::newRow("a lap") << qint64(5734) << "00:05:734";
        QTest::newRow("minutes") << qint64(83456) << "01:23:456";
        QTest::newRow("just under an hour") << qint64(3599999) << "59:59:999";
        QTest::newRow("exactly an hour") << qint64(3600000) << "1:00:00:000";
        QTest::newRow("over an hour") << qint64(3723004) << "1:02:03:004";
        QTest::newRow("a day and more") << qint64(25 * 3600000 + 1) << "25:00:00:001";
        // 7 * 24 = 168 hours, and the remaining 61001 ms are one minute, one second and one
        // millisecond. The hours run on and do not turn into days.
        QTest::newRow("an endurance week") << qint64(7 * 24 * 3600000LL + 61001) << "168:01:01:001";
        QTest::newRow("below zero") << qint64(-1) << "-00:00:001";
    }

    void timesAsTheUserSeesThem()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(TimeText::fromMs(ms), text);
        // QTime holds only times from 0 up to just under 24 hours, so fromTime() is compared for
        // those rows alone; beyond them addMSecs() would wrap round.
        if (ms >= 0 && ms < 24 * 3600000)
            QCOMPARE(TimeText::fromTime(QTime(0, 0).addMSecs(static_cast<int>(ms))), text);
    }

    // An invalid QTime gives an empty text, which keeps it apart from a time of zero, shown as
    // "00:00:000".
    void invalidTimeShowsNothing() { QCOMPARE(TimeText::fromTime(QTime()), QString()); }

    void defaultRacePosition()
    {
        CRacePosition position;
        QCOMPARE(position.position(), -1);
        QCOMPARE(position.value(), 0);
        QCOMPARE(position.type(), 0);
    }

    void stopWatch()
    {
        CStopWatch watch;
        QVERIFY(!watch.isStarted());
        QCOMPARE(watch.elapsed(), 0);
        watch.start();
        QVERIFY(watch.isStarted());
        QVERIFY(watch.elapsed() >= 0);
        // Polls until the watch has passed 200 ms. The check after the restart depends on it: a
        // value below 200 then proves that counting began anew.
        QTRY_VERIFY(watch.elapsed() >= 200);
        // A restart counts from zero again.
        watch.start();
        QVERIFY(watch.elapsed() < 200);
    }

    void sharedClockIsOneClockForAllThreads()
    {
        const int before = CStopWatch::sharedClockMs();
        // The value -1 stands for a thread that has not read the clock yet.
        int inThread = -1;
        std::unique_ptr<QThread> thread(
            QThread::create([&inThread] { inThread = CStopWatch::sharedClockMs(); }));
        thread->start();
        // The wait must come before inThread is read, since it ensures that the thread has
        // finished writing it.
        QVERIFY(thread->wait(5000));
        const int after = CStopWatch::sharedClockMs();
        QVERIFY(before <= inThread);
        QVERIFY(inThread <= after);
        // The two comparisons above would also hold for a clock standing still, so this one waits
        // until it moves on.
        QTRY_VERIFY(CStopWatch::sharedClockMs() > after);
    }

    // With no laps the average, the speed and the last and best lap times are zero, so callers may
    // ask for them before the first lap. The ids and positions not yet known are -1, but the best
    // lap index is 0 even though no lap is there.
    void newMember()
    {
        const CRaceMember member;
        QCOMPARE(member.numberOfLaps(), 0);
        QCOMPARE(member.averageLapTime(), ms(0));
        QCOMPARE(member.lastLapTime(), ms(0));
        QCOMPARE(member.bestLapTime(), ms(0));
        QCOMPARE(member.sector1Time(), ms(0));
        QCOMPARE(member.intermediateTime3(), ms(0));
        QCOMPARE(member.lastLapSpeed(), 0.0);
        QCOMPARE(member.status(), 1);
        QCOMPARE(member.trackId(), -1);
        QCOMPARE(member.resultPosition(), -1);
        QCOMPARE(member.bestLapIndex(), 0);
        QCOMPARE(member.totalLapTime(), 0u);
        QVERIFY(!member.isValid());
        QCOMPARE(member.metaObject()->className(), "CRaceMember");
    }

    // A member needs both a car and a driver. The car with id 4 is not enough beside a driver
    // without an id, and a car id of 0 makes the member invalid again.
    void validity()
    {
        CCar car;
        car.setId(4);
        CDriver driver;
        QVERIFY(!CRaceMember(car, driver).isValid());
        driver.setId(2);
        QVERIFY(CRaceMember(car, driver).isValid());
        car.setId(0);
        QVERIFY(!CRaceMember(car, driver).isValid());
    }

    void lapTotalsAndAverage_data()
    {
        QTest::addColumn<QList<int>>("lapTimes");
        QTest::addColumn<int>("bestIndex");
        QTest::addColumn<int>("average");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("best");

        QTest::newRow("three laps") << QList<int>{3000, 3100, 3200} << 0 << 3100 << 3200 << 3000;
        // The average is an integer division: 2001 / 2 gives 1000, and in the next row 11000 / 3
        // gives 3666.
        QTest::newRow("average truncated") << QList<int>{1000, 1001} << 0 << 1000 << 1001 << 1000;
        QTest::newRow("best is second")
            << QList<int>{5000, 2000, 4000} << 1 << 3666 << 4000 << 2000;
        // An index the engine never leaves behind still answers a zero time.
        QTest::newRow("best index past the end") << QList<int>{2000} << 3 << 2000 << 2000 << 0;
    }

    void lapTotalsAndAverage()
    {
        QFETCH(QList<int>, lapTimes);
        QFETCH(int, bestIndex);
        QFETCH(int, average);
        QFETCH(int, last);
        QFETCH(int, best);

        CRaceMember member;
        int stamp = 10000;
        quint32 total = 0;
        for (int lapTime : lapTimes) {
            // The laps are laid end to end, each starting at the stamp where the one before ended.
            // The second argument is the stamp that lastLapTimeStamp() later returns.
            member.addLap(lapOf(stamp, stamp + lapTime), stamp + lapTime);
            stamp += lapTime;
            total += quint32(lapTime);
        }
        // bestLapTime() looks up this stored index and does not search the laps. With 5000, 2000,
        // 4000 and index 1 it answers 2000; with one lap and index 3 it answers zero although a
        // lap exists.
        member.setBestLapIndex(bestIndex);
        QCOMPARE(member.numberOfLaps(), lapTimes.size());
        QCOMPARE(member.totalLapTime(), total);
        QCOMPARE(member.lastLapTimeStamp(), stamp);
        QCOMPARE(member.averageLapTime(), ms(average));
        QCOMPARE(member.lastLapTime(), ms(last));
        QCOMPARE(member.bestLapTime(), ms(best));
    }

    // An index below zero or past the last lap answers an empty lap instead of failing. Three laps
    // are added, so 2 is the last valid index.
    void lapOutOfRangeIsZero()
    {
        CRaceMember member;
        for (int i = 0; i < 3; ++i)
            member.addLap(lapOf(1000 * i + 1, 1000 * i + 1001), 1000 * i + 1001);
        const CLap lap = member.lap(5);
        QCOMPARE(lap.lapTime(), 0);
        QCOMPARE(lap.startStamp(), 0);
        QCOMPARE(lap.endStamp(), 0);
        QCOMPARE(member.lap(-1).lapTime(), 0);
        QCOMPARE(member.lap(2).lapTime(), 1000);
    }

    // Shows which lap a sector time is taken from: the lap in progress once that sector is
    // complete, otherwise the last finished lap. The finished lap has sectors of 1100, 1200 and
    // 1300 ms.
    void sectorsPreferTheLapInProgress()
    {
        CRaceMember member;
        member.addLap(lapWithSectors(1000, 2100, 3300, 4600), 4600);
        QCOMPARE(member.sector1Time(), ms(1100));

        member.currentLap().setStart(4600);
        QCOMPARE(member.sector1Time(), ms(1100));
        member.currentLap().setSector1End(5800);
        QCOMPARE(member.sector1Time(), ms(1200));
        QCOMPARE(member.intermediateTime1(), ms(1200));
        // Sector 2 of the lap in progress is not yet run: the last lap's.
        QCOMPARE(member.sector2Time(), ms(1200));
        // An intermediate time is not mixed from two laps. Sector 1 of the running lap is already
        // 1200, but while its sector 2 is open the sum is the last lap's 1100 + 1200 = 2300, not
        // 2400.
        QCOMPARE(member.intermediateTime2(), ms(1100 + 1200));

        // The running lap's sector 2 is 7100 - 5800 = 1300, so the second intermediate now comes
        // wholly from that lap: 1200 + 1300 = 2500. The third still belongs to the last lap, whose
        // sector 3 happens to be 1300 as well.
        member.currentLap().setSector2End(7100);
        QCOMPARE(member.sector2Time(), ms(1300));
        QCOMPARE(member.intermediateTime2(), ms(1200 + 1300));
        QCOMPARE(member.sector3Time(), ms(1300));
        QCOMPARE(member.intermediateTime3(), ms(1100 + 1200 + 1300));

        // Starting again empties the running lap's sectors, so the getters fall back to the last
        // lap.
        member.currentLap().setStart(7100);
        QCOMPARE(member.sector1Time(), ms(1100));
        QCOMPARE(member.intermediateTime1(), ms(1100));
    }

    // With nothing in progress the intermediates add up the last lap's sectors, and the third
    // equals its lap time: 1000 + 1200 + 1300 = 3500.
    void intermediatesOfLastLap()
    {
        CRaceMember member;
        member.addLap(lapWithSectors(1000, 2000, 3200, 4500), 4500);
        QCOMPARE(member.intermediateTime1(), ms(1000));
        QCOMPARE(member.intermediateTime2(), ms(2200));
        QCOMPARE(member.intermediateTime3(), ms(3500));
        QCOMPARE(member.sector3Time(), ms(1300));
    }

    // Length is in centimetres, time in milliseconds and speed in metres per second: 1500 cm in
    // 3000 ms is 15 m / 3 s = 5.0. A zero length or a zero lap time gives 0.0, so no division by
    // zero reaches the caller.
    void lastLapSpeed_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lapTime");
        QTest::addColumn<double>("speed");
        QTest::newRow("1500 cm in 3 s") << 1500 << 3000 << 5.0;
        QTest::newRow("1250 cm in 4 s") << 1250 << 4000 << 3.125;
        QTest::newRow("no length") << 0 << 3000 << 0.0;
        QTest::newRow("zero lap time") << 1500 << 0 << 0.0;
    }

    void lastLapSpeed()
    {
        QFETCH(int, length);
        QFETCH(int, lapTime);
        QFETCH(double, speed);

        CRaceMember member;
        CTrack track;
        track.setLength(length);
        track.setId(12);
        member.setTrack(track);
        QCOMPARE(member.trackId(), 12);
        member.addLap(lapOf(500, 500 + lapTime), 500 + lapTime);
        QCOMPARE(member.lastLapSpeed(), speed);
    }

    // resetLaps() clears the laps, their total, the best index and the lap in progress. The status
    // and the stamp of the last lap survive, so here 6000 can still be read with no laps left.
    void resetLapsKeepsStatusAndStamp()
    {
        CRaceMember member;
        member.setStatus(4);
        member.addLap(lapOf(1000, 4000), 4000);
        member.addLap(lapOf(4000, 6000), 6000);
        member.setBestLapIndex(1);
        member.currentLap().setStart(6000);
        member.currentLap().setSector1End(7000);
        member.resetLaps();
        QCOMPARE(member.numberOfLaps(), 0);
        QCOMPARE(member.bestLapIndex(), 0);
        QCOMPARE(member.totalLapTime(), 0u);
        QCOMPARE(member.currentLap().startStamp(), 0);
        QCOMPARE(member.currentLap().sector1Time(), 0);
        QCOMPARE(member.status(), 4);
        QCOMPARE(member.lastLapTimeStamp(), 6000);
        QCOMPARE(member.averageLapTime(), ms(0));
    }

    // The second start leaves the finished lap's end of 3000 and its time of 2000 in place, and
    // resetCurrentLap() must keep both while it clears the start and the sectors. This is narrower
    // than reset() on the lap itself.
    void resetCurrentLapKeepsEnd()
    {
        CRaceMember member;
        member.currentLap().setStart(1000);
        member.currentLap().setEnd(3000);
        member.currentLap().setStart(3000);
        member.currentLap().setSector1End(4000);
        member.resetCurrentLap();
        const CLap& lap = member.currentLap();
        QCOMPARE(lap.startStamp(), 0);
        QCOMPARE(lap.sector1EndStamp(), 0);
        QCOMPARE(lap.sector2EndStamp(), 0);
        QCOMPARE(lap.sector1Time(), 0);
        QCOMPARE(lap.sector2Time(), 0);
        QCOMPARE(lap.sector3Time(), 0);
        QCOMPARE(lap.endStamp(), 3000);
        QCOMPARE(lap.lapTime(), 2000);
    }

    void distanceAndFuel()
    {
        CRaceMember member;
        member.addDistance(1500);
        member.addDistance(1500);
        QCOMPARE(member.car().distanceDriven(), 3000);
        member.setFuelLevelPercent(40);
        QCOMPARE(member.fuelLevelPercent(), 40);
        // A percentage above 100 is ignored and not cut to 100, so the level stays at 40.
        member.setFuelLevelPercent(101);
        QCOMPARE(member.fuelLevelPercent(), 40);
        // consumeFuel() must act on the member's own car, reached through carRef(); on a copy the
        // level read next would still be 40.
        QCOMPARE(member.carRef().consumeFuel(1000), 1);
        QCOMPARE(member.fuelLevelPercent(), 35);
    }

    void copyHoldsEveryFieldAndNoParent()
    {
        QObject parent;
        // Created with new because the parent deletes its children when it goes out of scope; no
        // delete may be added here.
        CRaceMember* member = new CRaceMember(CCar(), CDriver());
        member->setParent(&parent);
        CCar car;
        car.setId(8);
        car.setName(QStringLiteral("Porsche"));
        CDriver driver;
        driver.setId(5);
        member->setCar(car);
        member->setDriver(driver);
        member->addLap(lapWithSectors(1000, 2000, 3000, 4000), 4000);
        member->addLap(lapOf(4000, 6500), 6500);
        member->setBestLapIndex(1);
        member->currentLap().setStart(6500);
        member->currentLap().setSector1End(7000);
        member->setStatus(6);
        CTrack track;
        track.setId(3);
        track.setLength(900);
        member->setTrack(track);
        CRacePosition result;
        result.setPosition(2);
        result.setValue(17);
        result.setType(1);
        member->setResult(result);

        const CRaceMember copy(*member);
        // The parent is not copied, since two members under one parent would give the copy an
        // owner it was not handed to.
        QVERIFY(copy.parent() == nullptr);
        compareMembers(copy, *member);

        CRaceMember assigned;
        QObject otherParent;
        assigned.setParent(&otherParent);
        assigned = *member;
        // Assignment replaces the data but leaves the target under the parent it already had.
        QCOMPARE(assigned.parent(), &otherParent);
        compareMembers(assigned, *member);
        // otherParent is declared after assigned and so is destroyed first. It would then delete
        // assigned, which lives on the stack, so the link has to be cut before the scope ends.
        assigned.setParent(nullptr);
    }

private:
    // Kept out of the private slots so that QtTest does not run it as a test. A failing QCOMPARE
    // returns from this helper only, and the calling test goes on.
    static void compareMembers(const CRaceMember& actual, const CRaceMember& expected)
    {
        QCOMPARE(actual.car().id(), expected.car().id());
        QCOMPARE(actual.car().name(), expected.car().name());
        QCOMPARE(actual.driver().id(), expected.driver().id());
        QCOMPARE(actual.numberOfLaps(), expected.numberOfLaps());
        for (int i = 0; i < expected.numberOfLaps(); ++i) {
            QCOMPARE(actual.lap(i).lapTime(), expected.lap(i).lapTime());
            QCOMPARE(actual.lap(i).sector2Time(), expected.lap(i).sector2Time());
        }
        QCOMPARE(actual.bestLapIndex(), expected.bestLapIndex());
        QCOMPARE(actual.currentLap().startStamp(), expected.currentLap().startStamp());
        QCOMPARE(actual.currentLap().sector1Time(), expected.currentLap().sector1Time());
        QCOMPARE(actual.status(), expected.status());
        QCOMPARE(actual.totalLapTime(), expected.totalLapTime());
        QCOMPARE(actual.lastLapTimeStamp(), expected.lastLapTimeStamp());
        QCOMPARE(actual.trackId(), expected.trackId());
        QCOMPARE(actual.track().length(), expected.track().length());
        QCOMPARE(actual.result().position(), expected.result().position());
        QCOMPARE(actual.result().value(), expected.result().value());
        QCOMPARE(actual.result().type(), expected.result().type());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include below it brings in
// the moc output, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_GUILESS_MAIN(TestRaceMember)
#include "tst_racemember.moc"
