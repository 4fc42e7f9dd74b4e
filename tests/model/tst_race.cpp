/*
 * Checks how a race holds its settings, its race time and its list of members. Members are built
 * from a driver and a car, read as detached copies through raceMember() and changed in place
 * through raceMemberRef(). The race owns them: clearing the list or destroying the race deletes
 * them, so a pointer from raceMemberRef() must not be used after that. Resetting the race empties
 * laps and times but keeps the members.
 */
#include "model/CRace.h"

#include <QPointer>
#include <QtTest>

namespace {

// Start and end are points on a running clock, not durations: lapOf(4000, 6000) is a lap of 2000
// that follows directly on lapOf(1000, 4000).
CLap lapOf(int start, int end)
{
    CLap lap;
    lap.setStart(start);
    lap.setEnd(end);
    return lap;
}

} // namespace

class TestRace : public QObject
{
    Q_OBJECT

private slots:
    void newRace()
    {
        CRaceSettings settings;
        settings.setNumberOfLaps(42);
        const CRace race(settings);
        QCOMPARE(race.numberOfRaceMembers(), 0);
        QVERIFY(race.dateTime().isNull());
        QVERIFY(race.name().isEmpty());
        QVERIFY(race.raceTime().isNull());
        QVERIFY(race.parent() == nullptr);
        QCOMPARE(race.raceSettings().numberOfLaps(), 42);
        // Without Q_OBJECT in CRace, metaObject() would give the name of its base class.
        QCOMPARE(race.metaObject()->className(), "CRace");
    }

    void memberOutOfRangeIsDefault()
    {
        // The braces matter: with parentheses this line would declare a function instead of a
        // race.
        CRace race{CRaceSettings()};
        const CRaceMember member = race.raceMember(0);
        QCOMPARE(member.status(), 1);
        QCOMPARE(member.numberOfLaps(), 0);
        QCOMPARE(member.car().id(), 0);
        QCOMPARE(member.driver().id(), 0);
        // Unlike raceMember(), which hands out a default member, the pointer form returns null for
        // a bad index, so callers must check it.
        QVERIFY(race.raceMemberRef(0) == nullptr);
        QVERIFY(race.raceMemberRef(-1) == nullptr);
    }

    void membersKeepOrderAndCopiesAreDetached()
    {
        CRace race{CRaceSettings()};
        for (int i = 1; i <= 3; ++i) {
            CDriver driver;
            driver.setId(i);
            CCar car;
            car.setId(10 * i);
            race.addRaceMember(driver, car);
        }
        QCOMPARE(race.numberOfRaceMembers(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(race.raceMember(i).driver().id(), i + 1);
            QCOMPARE(race.raceMember(i).car().id(), 10 * (i + 1));
        }

        CRaceMember copy = race.raceMember(1);
        // Neither the new status nor the added lap may reach the member in the race; the change
        // through the pointer further down must.
        copy.setStatus(4);
        copy.addLap(lapOf(0, 3000), 3000);
        QCOMPARE(race.raceMember(1).status(), 1);
        QCOMPARE(race.raceMember(1).numberOfLaps(), 0);

        race.raceMemberRef(1)->setStatus(4);
        QCOMPARE(race.raceMember(1).status(), 4);
    }

    void resetClearsLapsAndRaceTime()
    {
        CRace race{CRaceSettings()};
        race.addRaceMember(CDriver(), CCar());
        race.addRaceMember(CDriver(), CCar());
        for (int i = 0; i < 2; ++i) {
            CRaceMember* member = race.raceMemberRef(i);
            member->setStatus(6);
            member->addLap(lapOf(1000, 4000), 4000);
            member->addLap(lapOf(4000, 6000), 6000);
        }
        race.setRaceTime(QTime(0, 1, 30));
        race.vReset();
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(race.raceMember(i).numberOfLaps(), 0);
            QCOMPARE(race.raceMember(i).totalLapTime(), 0u);
            // The reset leaves the status alone, so it stays at 6.
            QCOMPARE(race.raceMember(i).status(), 6);
        }
        QCOMPARE(race.numberOfRaceMembers(), 2);
        // A reset race stands at 0:00:00.000, a valid time, while the race time of a new race is
        // null.
        QCOMPARE(race.raceTime(), QTime(0, 0, 0, 0));
        QVERIFY(!race.raceTime().isNull());
    }

    void clearDeletesMembers()
    {
        CRace race{CRaceSettings()};
        race.addRaceMember(CDriver(), CCar());
        race.addRaceMember(CDriver(), CCar());
        // QPointer turns null when its object is destroyed, where a raw pointer would dangle.
        QPointer<CRaceMember> first = race.raceMemberRef(0);
        QPointer<CRaceMember> second = race.raceMemberRef(1);
        race.clearRaceMembers();
        QCOMPARE(race.numberOfRaceMembers(), 0);
        // No event loop has run since the clear, so the members are gone at once and not through
        // deleteLater().
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
    }

    void destructionDeletesMembers()
    {
        QPointer<CRaceMember> member;
        {
            CRace race{CRaceSettings()};
            race.addRaceMember(CDriver(), CCar());
            member = race.raceMemberRef(0);
            // Without this check the last one would also pass if no member had ever been set.
            QVERIFY(!member.isNull());
        }
        QVERIFY(member.isNull());
    }

    void settingsNameAndDate()
    {
        CRace race{CRaceSettings()};
        CRaceSettings settings;
        settings.setEndType(2);
        race.setRaceSettings(settings);
        QCOMPARE(race.raceSettings().endType(), 2);
        race.setName(QStringLiteral("Finale"));
        QCOMPARE(race.name(), QStringLiteral("Finale"));
        const QDateTime start(QDate(2026, 12, 21), QTime(14, 0));
        race.setDateTime(start);
        QCOMPARE(race.dateTime(), start);
    }
};

QTEST_GUILESS_MAIN(TestRace)
#include "tst_race.moc"
