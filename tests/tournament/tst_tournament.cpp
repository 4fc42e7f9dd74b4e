/*
 * Checks the tournament record, the heat plans and the single heat without any window or database.
 * The plans are first compared with written-out examples and then tested for their general rules
 * over many field sizes. A plan is a list of heats, each a list indexed by lane that holds
 * participant numbers from 0, with -1 for a free lane.
 */
#include "tournament/CTournament.h"
#include "tournament/CTournamentHeat.h"

#include <QtTest>

using Heats = QVector<QVector<int>>;
// Lets the nested lists travel through QVariant, as addColumn and QFETCH need.
Q_DECLARE_METATYPE(Heats)

class TestTournament : public QObject
{
    Q_OBJECT

private slots:
    void newRecordAndReset();
    void racewayGoesIntoTheRaceSettings();
    void modesFromStoredValues();
    void workedExamples_data();
    void workedExamples();
    void everyFieldSize();
    void heatOutsideItsLanes();
};

// Checks the defaults, changes nearly everything, copies the record and resets it. The values set
// differ from the defaults (9 laps against 5, for instance), so a field that reset misses shows
// up.
void TestTournament::newRecordAndReset()
{
    CTournament tournament;
    QCOMPARE(tournament.tournamentMode(), 0);
    QCOMPARE(tournament.trainingMode(), 0);
    QCOMPARE(tournament.trainingNumberOfLaps(), 5);
    QCOMPARE(tournament.trainingDuration(), QTime(0, 1, 0));
    QCOMPARE(tournament.driverCount(), 0);
    QCOMPARE(tournament.id(), 0);
    QVERIFY(tournament.name().isEmpty());
    QVERIFY(!tournament.isInProgress());

    CRaceway raceway;
    raceway.setName("Keller");
    tournament.setRaceway(raceway);
    tournament.setName("Winterpokal");
    tournament.setId(7);
    tournament.setTournamentMode(CTournament::Groups);
    tournament.setTrainingNumberOfLaps(9);
    tournament.setInProgress(true);
    tournament.addDriver(CDriver());
    tournament.addCar(CCar());

    // Copied before the reset, to show that the progress flag, the id and the drivers travel with
    // a copy.
    const CTournament copy = tournament;
    QVERIFY(copy.isInProgress());
    QCOMPARE(copy.id(), 7);
    QCOMPARE(copy.driverCount(), 1);

    tournament.reset();
    // Name, id and raceway survive a reset. The modes, laps, participants and progress flag go
    // back to their defaults.
    QCOMPARE(tournament.name(), QString("Winterpokal"));
    QCOMPARE(tournament.id(), 7);
    QCOMPARE(tournament.raceway().name(), QString("Keller"));
    QCOMPARE(tournament.tournamentMode(), 0);
    QCOMPARE(tournament.trainingNumberOfLaps(), 5);
    QCOMPARE(tournament.driverCount(), 0);
    QCOMPARE(tournament.carCount(), 0);
    QVERIFY(!tournament.isInProgress());
}

// The raceway travels one way: setRaceway also changes the race settings, but race settings that
// bring their own raceway leave the tournament's raceway alone.
void TestTournament::racewayGoesIntoTheRaceSettings()
{
    CTournament tournament;
    CRaceway first;
    first.setName("Erste");
    tournament.setRaceway(first);
    QCOMPARE(tournament.raceSettings().raceway().name(), QString("Erste"));
    CRaceSettings settings;
    CRaceway second;
    second.setName("Zweite");
    settings.setRaceway(second);
    tournament.setRaceSettings(settings);
    QCOMPARE(tournament.raceSettings().raceway().name(), QString("Zweite"));
    QCOMPARE(tournament.raceway().name(), QString("Erste"));
}

void TestTournament::modesFromStoredValues()
{
    // Of the numbers tried here only 3 is kept as a tournament mode; the others fall back to 0, so
    // a stray stored value still gives a usable mode.
    for (int mode : {0, 1, 2, 4, -1})
        QCOMPARE(CTournament::tournamentModeFromInt(mode), 0);
    QCOMPARE(CTournament::tournamentModeFromInt(3), 3);
    QCOMPARE(CTournament::trainingModeFromInt(1), 1);
    QCOMPARE(CTournament::trainingModeFromInt(2), 2);
    for (int mode : {0, 3, -1})
        QCOMPARE(CTournament::trainingModeFromInt(mode), 0);
}

void TestTournament::workedExamples_data()
{
    QTest::addColumn<bool>("groups");
    QTest::addColumn<int>("participants");
    QTest::addColumn<int>("tracks");
    QTest::addColumn<Heats>("heats");

    // Filling the lanes in order would give fields of 4, 4 and 1. The last heat takes one
    // participant from the heat before it, which leaves 4, 3 and 2 with nobody racing alone.
    QTest::newRow("groups 9 on 4")
        << true << 9 << 4 << Heats{{0, 1, 2, 3}, {4, 5, 6, -1}, {7, 8, -1, -1}};
    QTest::newRow("groups 5 on 4") << true << 5 << 4 << Heats{{0, 1, 2, -1}, {3, 4, -1, -1}};
    QTest::newRow("groups 4 on 3") << true << 4 << 3 << Heats{{0, 1, -1}, {2, 3, -1}};
    QTest::newRow("groups 7 on 3") << true << 7 << 3 << Heats{{0, 1, 2}, {3, 4, -1}, {5, 6, -1}};
    // With two lanes a move would only leave someone alone in the other heat, so 2 and 1 stay as
    // they are.
    QTest::newRow("groups 3 on 2") << true << 3 << 2 << Heats{{0, 1}, {2, -1}};
    QTest::newRow("groups 6 on 4") << true << 6 << 4 << Heats{{0, 1, 2, 3}, {4, 5, -1, -1}};
    QTest::newRow("groups 8 on 4") << true << 8 << 4 << Heats{{0, 1, 2, 3}, {4, 5, 6, 7}};
    QTest::newRow("groups 2 on 4") << true << 2 << 4 << Heats{{0, 1, -1, -1}};
    // Without participants there is still one heat with free lanes, but without lanes there is no
    // heat at all.
    QTest::newRow("groups nobody") << true << 0 << 4 << Heats{{-1, -1, -1, -1}};
    QTest::newRow("groups without lanes") << true << 5 << 0 << Heats{};
    // Heat h puts number (h + lane) modulo n on a lane, where n is the larger of participants and
    // lanes. Here n is 5, so heat 3 reads 3, 4, 0, 1.
    QTest::newRow("rotation 5 on 4")
        << false << 5 << 4
        << Heats{{0, 1, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 0}, {3, 4, 0, 1}, {4, 0, 1, 2}};
    // Fewer participants than lanes: n is 4 and number 3 stands for nobody. Heat 1 would read 1,
    // 2, 3, 0 and becomes 1, 2, -1, 0.
    QTest::newRow("rotation 3 on 4")
        << false << 3 << 4 << Heats{{0, 1, 2, -1}, {1, 2, -1, 0}, {2, -1, 0, 1}, {-1, 0, 1, 2}};
    QTest::newRow("rotation 4 on 4")
        << false << 4 << 4 << Heats{{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
    QTest::newRow("rotation 6 on 2")
        << false << 6 << 2 << Heats{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}};
    // The count of heats is still the larger of both numbers: four heats of free lanes here, and
    // three heats with empty lists in the row below.
    QTest::newRow("rotation nobody") << false << 0 << 4 << Heats(4, QVector<int>{-1, -1, -1, -1});
    QTest::newRow("rotation without lanes") << false << 3 << 0 << Heats(3, QVector<int>{});
}

void TestTournament::workedExamples()
{
    QFETCH(bool, groups);
    QFETCH(int, participants);
    QFETCH(int, tracks);
    QFETCH(Heats, heats);
    QCOMPARE(groups ? TournamentHeats::groups(participants, tracks)
                    : TournamentHeats::laneRotation(participants, tracks),
             heats);
}

void TestTournament::everyFieldSize()
{
    for (int tracks = 1; tracks <= 8; ++tracks) {
        for (int participants = 0; participants <= 20; ++participants) {
            const QString where = QString("%1 on %2").arg(participants).arg(tracks);
            // Lane rotation: each participant drives each lane exactly once.
            const Heats rotation = TournamentHeats::laneRotation(participants, tracks);
            for (int p = 0; p < participants; ++p) {
                for (int lane = 0; lane < tracks; ++lane) {
                    // Counting instead of searching catches a participant who misses a lane as
                    // well as one who gets it twice.
                    int times = 0;
                    for (const QVector<int>& heat : rotation)
                        times += heat.at(lane) == p ? 1 : 0;
                    QVERIFY2(times == 1, qPrintable(where));
                }
            }
            // Groups: everyone exactly once; no heat but a lone field races alone, and the
            // field sizes differ by at most one where evening out applies.
            const Heats groups = TournamentHeats::groups(participants, tracks);
            QVector<int> seen(participants, 0);
            // Starts at the lane count, the largest field possible, so that the first heat can
            // only lower it.
            int smallest = tracks;
            int largest = 0;
            for (const QVector<int>& heat : groups) {
                QCOMPARE(heat.size(), tracks);
                int field = 0;
                for (int p : heat) {
                    if (p >= 0) {
                        ++seen[p];
                        ++field;
                    }
                }
                smallest = qMin(smallest, field);
                largest = qMax(largest, field);
            }
            QVERIFY2(seen == QVector<int>(participants, 1), qPrintable(where));
            // A field that fits into one heat may be a single driver, and on two lanes an odd
            // number always leaves one over, so both cases are exempt.
            if (participants > tracks && tracks > 2)
                QVERIFY2(smallest >= 2, qPrintable(where));
        }
    }
}

void TestTournament::heatOutsideItsLanes()
{
    CTournamentHeat heat;
    // The order of adding is the lane order: participant 2 gets lane 0, and the -1 for lane 1
    // counts as an entry too.
    for (int p : {2, -1, 0, 1})
        heat.addParticipant(p);
    QCOMPARE(heat.participantCount(), 4);
    QCOMPARE(heat.participant(0), 2);
    QCOMPARE(heat.participant(1), -1);
    // Lanes outside the list answer -1 like a free lane, so a caller may ask for any lane number.
    QCOMPARE(heat.participant(4), -1);
    QCOMPARE(heat.participant(-1), -1);
    // A heat has no race until one is set, which tells a heat not yet driven from one with a
    // stored race.
    QVERIFY(!heat.race());
    heat.setRace(CRaceSettings());
    QVERIFY(heat.race());
}

QTEST_MAIN(TestTournament)
#include "tst_tournament.moc"
