/*
 * Runs tables of lap times through the winning conditions and checks the ranking, the winners and
 * the German result text. A data function turns each case into a Rule, the laps and the expected
 * outcome; runTable() builds the condition on the members of a RaceMembersFixture, lets drive()
 * feed the laps, and checks the positions before it asks for a winner. The order matters, since
 * the ranking comes from updateRanking() and the statuses change in determineWinner(). Tests that
 * look only at the chosen class, its description or its lap limit need no members and pass a null
 * pointer instead.
 */
#include "RaceMembersFixture.h"

#include "model/CRaceSettings.h"
#include "race/CQualifyingWinningConditionNone.h"
#include "race/CWinningCondition.h"
#include "race/CWinningConditionClosestToTargetTime.h"
#include "race/CWinningConditionMostConstantTimes.h"
#include "race/CWinningConditionNumOfLaps.h"

#include <QTranslator>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <vector>

using LapTable = QVector<QVector<int>>;
Q_DECLARE_METATYPE(LapTable)

namespace {
// The race settings that choose and parametrise a winning condition.
struct Rule
{
    // The values 1 to 6 choose a condition; 0 and the tested outside values 7 and -1 give the one
    // that ranks nobody.
    int condition;
    // A negative value means no lap limit.
    int lapLimit;
    QTime target;
    int lapsToIgnore;
    // Matters for condition 6, where it selects the variant that measures laps against the target
    // instead of against each other.
    bool useTarget;

    CRaceSettings settings() const
    {
        CRaceSettings settings;
        settings.setWinningCondition(condition);
        // The limit is expressed by two settings together: end type 2 goes with the number of
        // laps, while end type 0 goes with the negative value for no limit.
        settings.setEndType(lapLimit >= 0 ? 2 : 0);
        settings.setNumberOfLaps(lapLimit);
        settings.setWinningTargetTime(target);
        settings.setNumOfWorstLapsToIgnore(lapsToIgnore);
        settings.setUseTargetTime(useTarget);
        return settings;
    }
};

// The defaults give a race without a lap limit, a target of 8 s and no ignored laps, so a row
// names only what its condition depends on.
Rule settingsFor(int condition, int lapLimit = -1, const QTime& target = QTime(0, 0, 8),
                 int lapsToIgnore = 0, bool useTarget = false)
{
    return {condition, lapLimit, target, lapsToIgnore, useTarget};
}

// Feeds the laps round by round, as sensor events would: round r completes lap r of every member
// that has one, then the ranking is updated. A negative entry is a round in which that member
// completes no lap while its time goes on. Each lap's stamp is the member's running time.
void drive(CWinningCondition& condition, RaceMembersFixture& field, const LapTable& laps)
{
    // One running time per member, in milliseconds, starting at 0.
    QVector<int> clock(laps.size(), 0);
    int rounds = 0;
    for (const auto& memberLaps : laps)
        rounds = std::max(rounds, memberLaps.size());
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < laps.size(); ++i) {
            // A member whose list is used up gets no more laps and its clock stops, while the
            // others go on.
            if (r >= laps.at(i).size())
                continue;
            const int lapTime = laps.at(i).at(r);
            // The absolute value lets a negative entry use up time: -3000 followed by 3000 gives
            // one lap of 3000 stamped 6000.
            clock[i] += std::abs(lapTime);
            if (lapTime > 0)
                field.addLaps(i, {lapTime}, clock[i]);
        }
        // Ranking once per round, after the laps of all members, puts crossings of the same round
        // before the condition together. Updating after each member would let a lower index reach
        // a limit before the other lap exists, and the rows about stamps in one round would no
        // longer test the stamps.
        condition.updateRanking();
    }
}

// Records the context of every text it is asked to translate and leaves the text as it is.
class ContextRecorder : public QTranslator
{
public:
    // A translator with no file loaded counts as empty, and installTranslator() returns false for
    // an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        contexts.append(QByteArray(context));
        // Returning the source text keeps the descriptions as they are; a null string would mean
        // that no translation was found.
        return QString::fromUtf8(sourceText);
    }

    // Mutable because translate() is const in QTranslator but has to record its calls.
    mutable QList<QByteArray> contexts;
};
} // namespace

// The macro must stand in the global namespace, so it comes after the unnamed one that holds Rule.
// Without it, Rule could not be a test data column.
Q_DECLARE_METATYPE(Rule)

class TestWinningCondition : public QObject
{
    Q_OBJECT

private:
    // A row must stream its values in this order. Positions and winners have the same type, so
    // swapping them would go unnoticed by the type check of the data table.
    void addColumns()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<LapTable>("laps");
        QTest::addColumn<QVector<int>>("positions");
        QTest::addColumn<QVector<int>>("winners");
        QTest::addColumn<QString>("result");
    }

    // The kind is the result type expected from a ranked member. It is not simply the condition
    // number of the rule: condition 6 with a target yields kind 7.
    void runTable(int kind)
    {
        QFETCH(Rule, rule);
        QFETCH(LapTable, laps);
        QFETCH(QVector<int>, positions);
        QFETCH(QVector<int>, winners);
        QFETCH(QString, result);

        // Declared before the condition, so the members outlive the object that holds a pointer to
        // their logics.
        RaceMembersFixture field(laps.size());
        const std::unique_ptr<CWinningCondition> condition(
            CWinningCondition::createForRace(rule.settings(), &field.logics));
        drive(*condition, field, laps);
        // Checked before a winner is determined, so these are the positions left by the last
        // updateRanking(). Position 1 is the best and -1 means not ranked.
        QCOMPARE(field.positions(), positions);
        // A member without a position is left out, because without a lap there is no result to
        // expect.
        for (int i = 0; i < laps.size(); ++i)
            if (positions.at(i) > 0)
                QCOMPARE(field.member(i).result().type(), kind);

        condition->determineWinner();
        // Members start at status 1 and a winner gets 7. Comparing the whole list also catches a
        // status changed on someone who did not win; several winners are possible in a tie.
        QVector<int> statuses(laps.size(), 1);
        for (int w : winners)
            statuses[w] = 7;
        QCOMPARE(field.statuses(), statuses);
        QCOMPARE(condition->hasWinner(), !winners.isEmpty());
        QCOMPARE(condition->getResultText(), result);
    }

private slots:
    void factoriesAndDescriptions_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("description");

        const QTime ten(0, 0, 10);
        QTest::newRow("none") << settingsFor(0) << QByteArray("CWinningConditionNone")
                              << "Keine Siegbedingung";
        QTest::newRow("7 is none")
            << settingsFor(7) << QByteArray("CWinningConditionNone") << "Keine Siegbedingung";
        QTest::newRow("-1 is none")
            << settingsFor(-1) << QByteArray("CWinningConditionNone") << "Keine Siegbedingung";
        QTest::newRow("most laps")
            << settingsFor(1) << QByteArray("CWinningConditionNumOfLaps")
            << "Die meisten gefahrenen Runden bzw. Rundenlimit als erster erreicht";
        QTest::newRow("fastest lap")
            << settingsFor(2) << QByteArray("CWinningConditionFastestLap") << "schnellste Runde";
        QTest::newRow("lowest average")
            << settingsFor(3) << QByteArray("CWinningConditionLowestAvgTime")
            << "geringste Durchschnittszeit";
        QTest::newRow("closest lap")
            << settingsFor(4, -1, ten) << QByteArray("CWinningConditionClosestToTargetTime")
            << "am nächsten an Zielzeit 00:10:000";
        // The rule drops the target's hours: the description shows the target it uses.
        QTest::newRow("closest lap, target's hours dropped")
            << settingsFor(4, -1, QTime(1, 0, 10))
            << QByteArray("CWinningConditionClosestToTargetTime")
            << "am nächsten an Zielzeit 00:10:000";
        // Unlike the closest-lap condition above, the average keeps the hours of the target. They
        // are written without a leading zero, and only when there are any.
        QTest::newRow("average closest, target over an hour")
            << settingsFor(5, -1, QTime(1, 1, 2, 345))
            << QByteArray("CWinningConditionAverageClosestToTargetTime")
            << "Durchschnittszeit am nächsten an Zielzeit 1:01:02:345";
        QTest::newRow("average closest")
            << settingsFor(5, -1, QTime(0, 1, 2, 345))
            << QByteArray("CWinningConditionAverageClosestToTargetTime")
            << "Durchschnittszeit am nächsten an Zielzeit 01:02:345";
        // With 0 ignored laps the description ends after its first part; the next row shows the
        // addition for 2.
        QTest::newRow("most constant")
            << settingsFor(6, -1, ten, 0) << QByteArray("CWinningConditionMostConstantTimes")
            << "Konstanteste Rundenzeit";
        QTest::newRow("most constant, ignoring laps")
            << settingsFor(6, -1, ten, 2) << QByteArray("CWinningConditionMostConstantTimes")
            << "Konstanteste Rundenzeit, die schlechtesten 2 Runden ignorieren";
        // This variant drops the hours too: the target 1:00:08:200 becomes 00:08:200.
        QTest::newRow("most constant with target never mentions ignored laps")
            << settingsFor(6, -1, QTime(1, 0, 8, 200), 2, true)
            << QByteArray("CWinningConditionMostConstantTimesWithTarget")
            << "Rundenzeit möglichst nahe an der Zielzeit 00:08:200";
    }

    void factoriesAndDescriptions()
    {
        QFETCH(Rule, rule);
        QFETCH(QByteArray, className);
        QFETCH(QString, description);

        const std::unique_ptr<CWinningCondition> condition(
            CWinningCondition::createForRace(rule.settings(), nullptr));
        // The meta-object names the concrete class, so a row needs neither its header nor a cast.
        QCOMPARE(QByteArray(condition->metaObject()->className()), className);
        QCOMPARE(condition->getDescription(), description);
    }

    void trainingAndQualifyingConditions()
    {
        // Condition 3 would be the lowest average in a race. Training and qualifying do not follow
        // it: the first has no winning condition and the second takes the fastest lap.
        const CRaceSettings settings = settingsFor(3).settings();
        const std::unique_ptr<CWinningCondition> training(
            CWinningCondition::createForTraining(settings, nullptr));
        const std::unique_ptr<CWinningCondition> qualifying(
            CWinningCondition::createForQualifying(settings, nullptr));
        QCOMPARE(QByteArray(training->metaObject()->className()),
                 QByteArray("CTrainingWinningConditionNone"));
        QCOMPARE(training->getResultText(), QStringLiteral("Training beendet"));
        QCOMPARE(QByteArray(qualifying->metaObject()->className()),
                 QByteArray("CQualifyingWinningConditionFastestLap"));
        QCOMPARE(qualifying->getDescription(), QStringLiteral("schnellste Runde"));
        // Constructed directly, because createForQualifying() returns the fastest-lap condition
        // for these settings.
        QCOMPARE(CQualifyingWinningConditionNone().getResultText(),
                 QStringLiteral("Qualifying beendet"));
    }

    // Qt looks up a text under the class in which tr() is called. If a condition used the context
    // of its base class, a translation filed under its own name would not be found.
    void descriptionsAreTranslatedInTheirOwnClass()
    {
        std::vector<std::unique_ptr<CWinningCondition>> conditions;
        // Two ignored laps make condition 6 also translate the part of its description that
        // mentions them.
        for (int kind = 0; kind <= 6; ++kind)
            conditions.emplace_back(CWinningCondition::createForRace(
                settingsFor(kind, -1, QTime(0, 0, 8), 2).settings(), nullptr));
        // The only difference from kind 6 in the loop is the target flag, which brings in the
        // class with a target.
        const CRaceSettings withTarget = settingsFor(6, -1, QTime(0, 0, 8), 2, true).settings();
        conditions.emplace_back(CWinningCondition::createForRace(withTarget, nullptr));
        conditions.emplace_back(CWinningCondition::createForTraining(withTarget, nullptr));
        conditions.emplace_back(CWinningCondition::createForQualifying(withTarget, nullptr));
        conditions.emplace_back(std::make_unique<CQualifyingWinningConditionNone>());

        ContextRecorder recorder;
        QVERIFY(QCoreApplication::installTranslator(&recorder));
        for (const auto& condition : conditions) {
            const QByteArray className = condition->metaObject()->className();
            // Cleared for each condition, so the contexts belong to the one being checked.
            recorder.contexts.clear();
            // The text itself is not needed; the call is made for the lookups it causes.
            condition->getDescription();
            // Without this check a description that is not translated at all would pass, since the
            // loop below would have nothing to compare.
            QVERIFY2(!recorder.contexts.isEmpty(), className.constData());
            for (const QByteArray& context : qAsConst(recorder.contexts))
                QCOMPARE(context, className);
        }
        QCoreApplication::removeTranslator(&recorder);
    }

    // The limit of 20 comes through end type 2; without one the condition reports -1.
    void mostLapsTakesTheLapLimitOfTheRace()
    {
        const std::unique_ptr<CWinningCondition> limited(
            CWinningCondition::createForRace(settingsFor(1, 20).settings(), nullptr));
        const std::unique_ptr<CWinningCondition> unlimited(
            CWinningCondition::createForRace(settingsFor(1).settings(), nullptr));
        QCOMPARE(qobject_cast<CWinningConditionNumOfLaps*>(limited.get())->lapLimit(), 20);
        QCOMPARE(qobject_cast<CWinningConditionNumOfLaps*>(unlimited.get())->lapLimit(), -1);
    }

    // Laps are driven, yet positions stay at -1 and statuses at 1, and the text only says that the
    // race is over.
    void noneRanksNobody()
    {
        RaceMembersFixture field(2);
        const std::unique_ptr<CWinningCondition> condition(
            CWinningCondition::createForRace(settingsFor(0).settings(), &field.logics));
        drive(*condition, field, {{3000, 2900}, {3100}});
        condition->determineWinner();
        QCOMPARE(field.positions(), (QVector<int>{-1, -1}));
        QCOMPARE(field.statuses(), (QVector<int>{1, 1}));
        QCOMPARE(condition->getResultText(), QStringLiteral("Rennen beendet"));
    }

    // More laps rank higher, and on equal laps the earlier stamp of the last lap decides. With a
    // limit the winner is whoever reached it first, which need not be the member in position 1.
    void mostLaps_data()
    {
        addColumns();
        const auto row = [](const char* name, int limit, LapTable laps, QVector<int> positions,
                            QVector<int> winners, QString result) {
            QTest::newRow(name) << settingsFor(1, limit) << laps << positions << winners << result;
        };
        row("most laps wins", -1, {{3000, 3000, 3000}, {3000, 3000}, {}}, {1, 2, -1}, {0},
            "Die meisten Runden gefahren hat Driver 1.");
        // The last laps are stamped 3100 + 3100 = 6200 and 3000 + 3000 = 6000, so the second
        // member is ahead.
        row("equal laps: the earlier last lap ranks first and wins", -1,
            {{3100, 3100}, {3000, 3000}}, {2, 1}, {1}, "Die meisten Runden gefahren hat Driver 2.");
        row("nobody has a lap", -1, {{}, {}}, {-1, -1}, {}, "Kein Sieger");
        // Both reach the third lap at 9000, as 2900 + 3100 + 3000 is 9000 too, which leaves only
        // the index to decide.
        row("limit reached with the same event: the lower index wins", 3,
            {{3000, 3000, 3000}, {2900, 3100, 3000}}, {1, 2}, {0},
            "Die meisten Runden gefahren hat Driver 1.");
        // Events handled in the same round, but the second lane's crossing was stamped first.
        row("limit reached in one round: the earlier stamp wins", 3,
            {{3000, 3000, 3000}, {2900, 2900, 2900}}, {2, 1}, {1},
            "Die meisten Runden gefahren hat Driver 2.");
        // Both have three laps at 9000 and the lower index takes the win. The fourth lap then
        // moves the other member to position 1 but does not take the win away.
        row("first to reach wins though another drives more laps", 3,
            {{3000, 3000, 3000}, {3000, 3000, 3000, 3000}}, {2, 1}, {0},
            "Die meisten Runden gefahren hat Driver 1.");
        // The first member loses a round and has its third lap at 12000, the second at 9000.
        row("limit reached earlier wins", 3, {{-3000, 3000, 3000, 3000}, {3000, 3000, 3000}},
            {2, 1}, {1}, "Die meisten Runden gefahren hat Driver 2.");
        // The ranking still orders the members by laps, but with a limit set, leading is not
        // enough to win.
        row("limit never reached: nobody wins", 3, {{3000, 3000}, {3000}}, {1, 2}, {},
            "Kein Sieger");
    }

    void mostLaps() { runTable(1); }

    void fastestLap_data()
    {
        addColumns();
        const auto row = [](const char* name, LapTable laps, QVector<int> positions,
                            QVector<int> winners, QString result) {
            QTest::newRow(name) << settingsFor(2) << laps << positions << winners << result;
        };
        row("fastest lap wins; a member without laps is not ranked",
            {{3000, 2800, 2900}, {2900, 2850}, {}}, {1, 2, -1}, {0},
            "Die schnellste Runde war die 2. Runde von Driver 1 mit einer Zeit von 00:02:800.");
        // Both best laps are 2800 ms; the first member drove it in lap 2 and the second in lap 1,
        // so the smaller lap number decides.
        row("equal best laps: the earlier one wins", {{3000, 2800}, {2800, 3000}}, {2, 1}, {1},
            "Die schnellste Runde war die 1. Runde von Driver 2 mit einer Zeit von 00:02:800.");
        // Nothing is left to separate the two, so both get the winner status. The positions still
        // differ, in index order, and the text names the last of the winners.
        row("equal in time and lap number: both win", {{2800}, {2800}}, {1, 2}, {0, 1},
            "Die schnellste Runde war die 1. Runde von Driver 2 mit einer Zeit von 00:02:800.");
        row("third lap of 8.345 s", {{9000, 8500, 8345}}, {1}, {0},
            "Die schnellste Runde war die 3. Runde von Driver 1 mit einer Zeit von 00:08:345.");
        row("a minute and more", {{61500}}, {1}, {0},
            "Die schnellste Runde war die 1. Runde von Driver 1 mit einer Zeit von 01:01:500.");
        // 3723004 ms is 3600000 + 2 * 60000 + 3 * 1000 + 4, so the hour appears in front without a
        // leading zero.
        row("an hour and more", {{3723004}}, {1}, {0},
            "Die schnellste Runde war die 1. Runde von Driver 1 mit einer Zeit von 1:02:03:004.");
        row("nobody has a lap", {{}, {}}, {-1, -1}, {}, "Kein Sieger");
    }

    void fastestLap() { runTable(2); }

    void lowestAverage_data()
    {
        addColumns();
        const auto row = [](const char* name, LapTable laps, QVector<int> positions,
                            QVector<int> winners, QString result) {
            QTest::newRow(name) << settingsFor(3) << laps << positions << winners << result;
        };
        // The averages are (3000 + 3200) / 2 = 3100 and 3050. The single lap wins although the
        // other member has the faster lap of 3000.
        row("lowest average wins", {{3000, 3200}, {3050}, {}}, {2, 1, -1}, {1},
            "Die beste Durchschnittszeit hatte Driver 2 mit einer Zeit von 00:03:050.");
        // (3100 + 2900) / 2 is 3000 as well, so two laps beat one.
        row("equal averages: more laps win", {{3000}, {3100, 2900}}, {2, 1}, {1},
            "Die beste Durchschnittszeit hatte Driver 2 mit einer Zeit von 00:03:000.");
        row("equal averages and laps: both win", {{3000}, {3000}}, {1, 2}, {0, 1},
            "Die beste Durchschnittszeit hatte Driver 2 mit einer Zeit von 00:03:000.");
        row("nobody has a lap", {{}, {}}, {-1, -1}, {}, "Kein Sieger");
    }

    void lowestAverage() { runTable(3); }

    void closestLap_data()
    {
        addColumns();
        const auto row = [](const char* name, QTime target, LapTable laps, QVector<int> positions,
                            QVector<int> winners, QString result) {
            QTest::newRow(name) << settingsFor(4, -1, target) << laps << positions << winners
                                << result;
        };
        const QTime eight(0, 0, 8);
        // The distances of the first member are 120, 50 and 50: a later lap replaces the best one
        // only if it is strictly closer, so lap 2 with 7950 stays. The second member gets no
        // closer than 100.
        row("on an equal distance the earlier lap stays", eight, {{8120, 7950, 8050}, {8200, 8100}},
            {1, 2}, {0}, "Die siegreiche Runde war die 2. Runde mit einer Zeit von 00:07:950.");
        // 8030 and 7970 are both 30 away, one above and one below the target. The first was driven
        // in lap 2, the second in lap 1.
        row("equal distances: the smaller lap number wins", eight, {{8500, 8030}, {7970}}, {2, 1},
            {1}, "Die siegreiche Runde war die 1. Runde mit einer Zeit von 00:07:970.");
        // Measured against 8 s the distances are 10 and 1000. If the hour counted, the longer lap
        // of 9000 would be the closer one.
        row("hours of the target are dropped", QTime(1, 0, 8), {{8010}, {9000}}, {1, 2}, {0},
            "Die siegreiche Runde war die 1. Runde mit einer Zeit von 00:08:010.");
        row("nobody has a lap", eight, {{}, {}}, {-1, -1}, {}, "Kein Sieger");
    }

    void closestLap() { runTable(4); }

    void averageClosest_data()
    {
        addColumns();
        const auto row = [](const char* name, QTime target, LapTable laps, QVector<int> positions,
                            QVector<int> winners, QString result) {
            QTest::newRow(name) << settingsFor(5, -1, target) << laps << positions << winners
                                << result;
        };
        const QTime eight(0, 0, 8);
        // The averages 8200 and 7900 are 200 and 100 away from 8000. The text gives the winner as
        // a number counted from 1, not by name.
        row("closest average wins", eight, {{8100, 8300}, {7900}, {}}, {2, 1, -1}, {1},
            "Fahrer 2 lag mit einer Durchschnittszeit von 00:07:900 am nächsten an der Zielzeit "
            "00:08:000.");
        row("equal distances: more laps win", eight, {{8100}, {8100, 8100}}, {2, 1}, {1},
            "Fahrer 2 lag mit einer Durchschnittszeit von 00:08:100 am nächsten an der Zielzeit "
            "00:08:000.");
        // The target is 3608000 ms, so 9000 is closer than 8000 by one second. This is the
        // opposite outcome to the closest-lap rule, which drops the hour.
        row("hours of the target count", QTime(1, 0, 8), {{8000}, {9000}}, {2, 1}, {1},
            "Fahrer 2 lag mit einer Durchschnittszeit von 00:09:000 am nächsten an der Zielzeit "
            "1:00:08:000.");
        row("nobody has a lap", eight, {{}, {}}, {-1, -1}, {}, "Kein Sieger");
    }

    void averageClosest() { runTable(5); }

    void mostConstant_data()
    {
        addColumns();
        const auto row = [](const char* name, int ignore, LapTable laps, QVector<int> positions,
                            QVector<int> winners, QString result) {
            QTest::newRow(name) << settingsFor(6, -1, QTime(0, 0, 8), ignore) << laps << positions
                                << winners << result;
        };
        // The first member keeps 8000, 8100 and 8300, a spread of 300. Ignoring two of two laps
        // would leave the second member with none, so its fastest lap is kept and the spread is 0.
        row("the slowest laps are ignored; few laps keep only the fastest", 2,
            {{8000, 8100, 8300, 9500, 12000}, {8000, 8500}}, {2, 1}, {1},
            "Fahrer 2 hat mit einer max. Abweichung von 00:00:000 gewonnen. Die schnellste "
            "Rundenzeit war 00:08:000, die langsamste 00:08:000.");
        // The remaining laps run from 8000 to 8300 and from 8000 to 8500, giving spreads of 300
        // and 500.
        row("two slowest ignored leaves a spread of 300", 2,
            {{8000, 8100, 8300, 9500, 12000}, {8000, 8400, 8500, 9000, 9100}}, {1, 2}, {0},
            "Fahrer 1 hat mit einer max. Abweichung von 00:00:300 gewonnen. Die schnellste "
            "Rundenzeit war 00:08:000, die langsamste 00:08:300.");
        row("no lap ignored", 0, {{8000, 8200}, {8100, 8250}}, {2, 1}, {1},
            "Fahrer 2 hat mit einer max. Abweichung von 00:00:150 gewonnen. Die schnellste "
            "Rundenzeit war 00:08:100, die langsamste 00:08:250.");
        // Both spreads are 200, so the slowest laps decide: 8100 beats 8200.
        row("equal spreads: the smaller slowest lap wins", 0, {{8000, 8200}, {7900, 8100}}, {2, 1},
            {1},
            "Fahrer 2 hat mit einer max. Abweichung von 00:00:200 gewonnen. Die schnellste "
            "Rundenzeit war 00:07:900, die langsamste 00:08:100.");
        row("nobody has a lap", 0, {{}, {}}, {-1, -1}, {}, "Kein Sieger");
    }

    void mostConstant() { runTable(6); }

    // Here the deviation is the largest distance of a kept lap from the target of 8200, not the
    // difference between the slowest and the fastest lap. The ignored laps are the ones farthest
    // from the target, whether too slow or too fast.
    void mostConstantWithTarget_data()
    {
        addColumns();
        const auto row = [](const char* name, int ignore, LapTable laps, QVector<int> positions,
                            QVector<int> winners, QString result) {
            QTest::newRow(name) << settingsFor(6, -1, QTime(0, 0, 8, 200), ignore, true) << laps
                                << positions << winners << result;
        };
        // The first member loses 9500 and 12000 and is at most 200 away. The second loses 8600 and
        // 8700, and its remaining laps are both 50 away.
        row("the laps farthest from the target are dropped", 2,
            {{8000, 8100, 8300, 9500, 12000}, {8150, 8250, 8600, 8700}}, {2, 1}, {1},
            "Fahrer 2 hat mit einer max. Abweichung von 00:00:050 gewonnen. Die schnellste "
            "Rundenzeit war 00:08:150, die langsamste 00:08:250.");
        // The kept laps 8000 and 8300 are 200 and 100 from the target, hence 200 although they lie
        // 300 apart. The second member loses the fast laps 7000 and 7100, which are 1200 and 1100
        // away, and is left with a deviation of 900.
        row("deviation 200 with fastest 8000 and slowest 8300", 2,
            {{8000, 8100, 8300, 9500, 12000}, {7000, 7100, 9000, 9100}}, {1, 2}, {0},
            "Fahrer 1 hat mit einer max. Abweichung von 00:00:200 gewonnen. Die schnellste "
            "Rundenzeit war 00:08:000, die langsamste 00:08:300.");
        // The distances are 200 and 100 for the first member, 100 and 300 for the second; the
        // larger one counts for each.
        row("no lap ignored: the lap farther from the target counts", 0,
            {{8000, 8300}, {8100, 8500}}, {1, 2}, {0},
            "Fahrer 1 hat mit einer max. Abweichung von 00:00:200 gewonnen. Die schnellste "
            "Rundenzeit war 00:08:000, die langsamste 00:08:300.");
        row("nobody has a lap", 2, {{}, {}}, {-1, -1}, {}, "Kein Sieger");
    }

    // The rule still carries condition 6, but its results have a type of their own, 7.
    void mostConstantWithTarget() { runTable(7); }

    void moreThanEightMembers()
    {
        RaceMembersFixture field(9);
        LapTable laps(9, QVector<int>{8000, 8100});
        // The last member has a spread of 0 against 100 for the rest, so it would be the clear
        // leader for the most constant times.
        laps[8] = {8000, 8000};

        const std::unique_ptr<CWinningCondition> closest(
            CWinningCondition::createForRace(settingsFor(4).settings(), &field.logics));
        drive(*closest, field, laps);
        closest->determineWinner();
        // The first lap of each member hits the default target of 8 s exactly, and nine members do
        // not keep this condition from naming a winner.
        QCOMPARE(closest->winnerIndex(), 0);
        QCOMPARE(field.member(0).status(), 7);

        // A fresh set of members is needed, as the first one already holds laps and a winner
        // status.
        RaceMembersFixture other(9);
        const std::unique_ptr<CWinningCondition> constant(
            CWinningCondition::createForRace(settingsFor(6).settings(), &other.logics));
        drive(*constant, other, laps);
        constant->determineWinner();
        // Above eight members this condition gives nobody the win, in spite of the clear leader,
        // and the result text reports an error.
        QCOMPARE(other.statuses(), QVector<int>(9, 1));
        QCOMPARE(constant->getResultText(),
                 QStringLiteral("Fehler: Diese Siegbedingung kann nicht auf mehr als 8 "
                                "Rennteilnehmer angewendet werden."));
    }
};

// No window system is needed, but the translator test relies on the QCoreApplication created here.
QTEST_GUILESS_MAIN(TestWinningCondition)
#include "tst_winningcondition.moc"
