/*
 * Runs CTournamentManager together with a real race logic and checks which heats it starts,
 * repeats, continues or refuses. The manager's signals start and stop races in the logic, and the
 * logic's signals report the end or the cancelling of a heat back to it. A test first stores a
 * tournament through configure, then calls tournamentTrigger, which starts a tournament or ends
 * the running one, and drives heats with finishHeat. Answers to message boxes are queued before
 * the step that asks for them. Much of this happens through the event loop, hence the waiting
 * checks.
 */
#include "RaceLogicHarness.h"

#include "common/CFakeDialogs.h"
#include "database/CDatabase.h"
#include "database/CRacewayList.h"
#include "database/FreshDatabaseDir.h"
#include "model/CRaceMember.h"
#include "model/CStopWatch.h"
#include "race/CRaceManagementCommand.h"
#include "tournament/CTournamentConfiguration.h"
#include "tournament/CTournamentHeat.h"
#include "tournament/CTournamentList.h"
#include "tournament/CTournamentManager.h"

#include <QDialog>
#include <QPointer>
#include <QSqlQueryModel>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the tournament dialog: applies a scripted change to the record and answers.
class FakeConfiguration : public CTournamentConfiguration
{
public:
    // The record stays the property of the caller and must outlive this object.
    explicit FakeConfiguration(CTournament* record) : m_record(record) {}
    // A rejected dialog returns before the edit runs, so the record stays as it was. Without an
    // edit the dialog is accepted with the record unchanged.
    int execDialog() override
    {
        ++opened;
        if (!accept)
            return QDialog::Rejected;
        if (edit)
            edit(*m_record);
        return QDialog::Accepted;
    }
    // Tells the manager whether to emit newDriversOrCarsCreated after an accepted dialog.
    bool driversOrCarsCreated() const override { return created; }

    bool accept = true;
    bool created = false;
    std::function<void(CTournament&)> edit;
    int opened = 0;

private:
    CTournament* m_record;
};

} // namespace

class TestTournamentManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cancelledDialogStoresNothing();
    void groupsRunTwoHeatsAndFinish();
    void declinedNextHeatContinuesLater();
    void interruptedHeatIsRunAgain();
    void racewayChangeStartsFromTheFirstHeat_data();
    void racewayChangeStartsFromTheFirstHeat();
    void heatFinishedBeforeTheEndIsNotRunAgain();
    void endAndRestartStartTheHeatOnce();
    void groupsWithoutLanesAreRefused();
    void cancelledHeatIsRepeatedWithANewRace();
    void quickRaceStopIsIgnored();

private:
    void makeManager();
    void configure(int participants, int mode);
    void finishHeat();
    bool storedInProgress();
    QStringList memberNames(CRace* race) const;

    std::unique_ptr<FreshDatabaseDir> m_dir;
    std::unique_ptr<CFakeDialogs> m_dialogs;
    // Owns the race logic that the manager is connected to, so it is created before the manager
    // and destroyed after it.
    std::unique_ptr<RaceLogicHarness> m_harness;
    std::unique_ptr<CTournamentManager> m_manager;
    // Points into the manager, which owns the object. It is set by the factory in makeManager and
    // is stale once cleanup has destroyed the manager.
    FakeConfiguration* m_configuration = nullptr;
    // The races in the order the manager started them. An entry turns null when its race is
    // deleted, which lets a test see the deletion.
    QList<QPointer<CRace>> m_started;
    QVector<CDriver> m_drivers;
    QVector<CCar> m_cars;
    // Time of the last simulated crossing in milliseconds. It continues from the shared stop watch
    // clock and moves only forward.
    int m_clock = 0;
    // Read at the moment a race phase ends, so a test can change it until then.
    int m_phaseAnswer = CRaceManagementCommand::Continue;
};

// The raceway and the drivers and cars are stored before the harness and the manager are built on
// them. Six drivers on four lanes are enough for tournaments that need more than one heat.
void TestTournamentManager::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = std::make_unique<CFakeDialogs>();
    QVERIFY(CDatabase::instance()->openDatabase("kurvomat.db"));
    RaceLogicHarness::RacewayOptions options;
    options.lanes = 4;
    RaceLogicHarness::installRaceway(options);
    m_drivers.clear();
    m_cars.clear();
    for (int i = 0; i < 6; ++i) {
        m_drivers << RaceLogicHarness::storedDriver(QString("Fahrer %1").arg(i));
        m_cars << RaceLogicHarness::storedCar(QString("Auto %1").arg(i));
    }
    CRaceSettings settings;
    settings.setEndType(2);
    settings.setNumberOfLaps(1);
    m_harness = std::make_unique<RaceLogicHarness>();
    m_harness->create(settings);
    m_started.clear();
    m_phaseAnswer = CRaceManagementCommand::Continue;
    m_clock = CStopWatch::sharedClockMs();
    makeManager();
}

// The manager goes first because it is connected to the logic inside the harness. Objects waiting
// for deleteLater are then deleted at once, while the database is still open, instead of during
// the next test.
void TestTournamentManager::cleanup()
{
    m_manager.reset();
    m_harness.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CDatabase::release();
    m_dialogs.reset();
    m_dir.reset();
}

void TestTournamentManager::makeManager()
{
    // The factory hands ownership to the manager and keeps a plain pointer for the tests.
    // configure uses that pointer without a check, so the factory must have run by the time the
    // constructor returns.
    m_manager = std::make_unique<CTournamentManager>(nullptr, [this](CTournament* record) {
        auto configuration = std::make_unique<FakeConfiguration>(record);
        m_configuration = configuration.get();
        return configuration;
    });
    CRaceLogic& logic = m_harness->logic();
    // Slots run in the order they were connected. The logic therefore gets the race before
    // m_started grows, and a test that sees a new entry can rely on the logic having been told.
    connect(m_manager.get(), &CTournamentManager::startTournamentRace, &logic,
            &CRaceLogic::startTournamentRace);
    connect(m_manager.get(), &CTournamentManager::startTournamentRace, this,
            [this](CRace* race) { m_started << race; });
    connect(m_manager.get(), &CTournamentManager::stopTournamentRace, &logic, &CRaceLogic::vStop);
    connect(&logic, &CRaceLogic::RaceStopped, m_manager.get(),
            &CTournamentManager::tournamentRaceFinished);
    connect(&logic, &CRaceLogic::RaceCancelled, m_manager.get(),
            &CTournamentManager::tournamentRaceCancelled);
    // The operator's answer after every race phase.
    connect(&logic, &CRaceLogic::emitRaceManagementEvent, this, [this, &logic]() {
        // The answer is copied here, so a later change of m_phaseAnswer does not affect a phase
        // that has already ended.
        const int answer = m_phaseAnswer;
        // The command is sent from the event loop, after the logic has returned from the code that
        // emitted the event. With the logic as context, the call is dropped if the logic is gone
        // by then.
        QTimer::singleShot(0, &logic, [&logic, answer]() {
            logic.handleRaceManagementCommand(CRaceManagementCommand(answer));
        });
    });
}

// Fills the record through the fake dialog, pairing driver i with car i. At most 6 participants
// are possible, the number stored by init.
void TestTournamentManager::configure(int participants, int mode)
{
    // The counts are captured by value because the edit stays in the fake after this method has
    // returned.
    m_configuration->edit = [this, participants, mode](CTournament& record) {
        // Starting from an empty record makes a second call replace the participants: 3 and then 2
        // give 2 drivers, not 5.
        record.reset();
        record.setTournamentMode(mode);
        CRaceSettings settings = record.raceSettings();
        settings.setEndType(2);
        settings.setNumberOfLaps(1);
        record.setRaceSettings(settings);
        for (int i = 0; i < participants; ++i) {
            record.addDriver(m_drivers.at(i));
            record.addCar(m_cars.at(i));
        }
    };
    m_manager->showConfigureTournament();
}

// Drives the current heat to its end with two crossings, 1000 ms and 3000 ms after the previous
// clock value; one lap is set. A failed check leaves only this helper, and the calling test goes
// on.
void TestTournamentManager::finishHeat()
{
    const int started = m_started.size();
    QVERIFY(m_harness->logic().isRunning());
    m_harness->cross(1, m_clock += 1000);
    m_harness->cross(1, m_clock += 2000);
    // After a "Yes" the next heat may already be running when the condition is looked at, so a
    // stopped race alone would be missed. A new entry in m_started counts as the end too.
    QTRY_VERIFY(!m_harness->logic().isRunning() || m_started.size() > started);
}

// Reads through a new list, so it sees what is in the database, not what the manager holds. It is
// also false when there is no tournament or more than one.
bool TestTournamentManager::storedInProgress()
{
    CTournamentList list;
    return list.count() == 1 && list.tournament(0).isInProgress();
}

// The names come in lane order. A race that has been deleted gives an empty list instead of a
// crash.
QStringList TestTournamentManager::memberNames(CRace* race) const
{
    QStringList names;
    for (int i = 0; race && i < race->numberOfRaceMembers(); ++i)
        names << race->raceMember(i).driver().name();
    return names;
}

void TestTournamentManager::cancelledDialogStoresNothing()
{
    m_configuration->accept = false;
    // Set although the dialog is cancelled: drivers created in a rejected dialog must not be
    // announced.
    m_configuration->created = true;
    QSignalSpy created(m_manager.get(), &CTournamentManager::newDriversOrCarsCreated);
    QVERIFY(created.isValid());
    configure(3, CTournament::Groups);
    QCOMPARE(created.count(), 0);
    QCOMPARE(CTournamentList().count(), 0);

    m_configuration->accept = true;
    configure(3, CTournament::Groups);
    QCOMPARE(created.count(), 1);
    QCOMPARE(CTournamentList().count(), 1);
    // Configuring again edits the stored tournament, so there is still one, now with two drivers.
    configure(2, CTournament::Groups);
    CTournamentList list;
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.tournament(0).driverCount(), 2);
}

void TestTournamentManager::groupsRunTwoHeatsAndFinish()
{
    // Five drivers on four lanes need two heats, split evenly as 3 + 2 and not 4 + 1. The free
    // lanes are filled with unknown drivers without a car.
    configure(5, CTournament::Groups);
    m_dialogs->answers << QMessageBox::Yes;
    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 1);
    QCOMPARE(m_manager->heatCount(), 2);
    QCOMPARE(memberNames(m_started.at(0)),
             QStringList({"Fahrer 0", "Fahrer 1", "Fahrer 2", "Unbekannt"}));
    QCOMPARE(m_started.at(0)->raceMember(3).car().id(), 0);
    QVERIFY(storedInProgress() == false); // the start itself stores nothing

    finishHeat();
    QTRY_COMPARE(m_started.size(), 2);
    QCOMPARE(memberNames(m_started.at(1)),
             QStringList({"Fahrer 3", "Fahrer 4", "Unbekannt", "Unbekannt"}));
    // This was the last heat, so the manager finishes without asking and goes back to heat -1.
    finishHeat();
    QTRY_VERIFY(!m_manager->isRunning());
    QCOMPARE(m_manager->currentHeat(), -1);
    QVERIFY(!storedInProgress());
    QCOMPARE(m_dialogs->count("question"), 1); // no question after the last heat
    QStringList infos;
    for (const CFakeDialogs::Call& call : m_dialogs->calls)
        if (call.kind == "information")
            infos << call.text;
    QCOMPARE(infos, QStringList({"Ein Wettkampf wurde gestartet", "Ein Wettkampf wurde beendet"}));
}

void TestTournamentManager::declinedNextHeatContinuesLater()
{
    configure(4, CTournament::LaneRotation); // four heats on four lanes
    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 1);
    // Queued after the start, for the question that follows heat 0. The "No" ends the run but
    // keeps the tournament in progress in the database.
    m_dialogs->answers << QMessageBox::No;
    finishHeat();
    QTRY_VERIFY(!m_manager->isRunning());
    QVERIFY(storedInProgress());

    // Continues with heat 1, where the drivers have moved on by one lane: 0 1 2 3 becomes 1 2 3 0.
    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 2);
    QCOMPARE(m_manager->currentHeat(), 1);
    QCOMPARE(memberNames(m_started.at(1)),
             QStringList({"Fahrer 1", "Fahrer 2", "Fahrer 3", "Fahrer 0"}));
}

void TestTournamentManager::interruptedHeatIsRunAgain()
{
    configure(4, CTournament::LaneRotation);
    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 1);
    m_dialogs->answers << QMessageBox::Yes;
    finishHeat();
    QTRY_COMPARE(m_started.size(), 2);
    // The operator ends the tournament while heat 1 is being driven.
    m_manager->tournamentTrigger();
    QVERIFY(!m_manager->isRunning());
    // The stopped race ends through the event loop. The restart has to wait for that.
    QTRY_VERIFY(!m_harness->logic().isRunning());
    QCOMPARE(m_dialogs->count("question"), 1); // the cancel of the stopped heat asks nothing

    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 3);
    // Heat 1 was begun but not finished, so it does not count as driven and comes again.
    QCOMPARE(m_manager->currentHeat(), 1);
}

void TestTournamentManager::racewayChangeStartsFromTheFirstHeat_data()
{
    QTest::addColumn<bool>("sameRaceway");
    QTest::newRow("another raceway") << false;
    QTest::newRow("the same raceway with fewer lanes") << true;
}

void TestTournamentManager::racewayChangeStartsFromTheFirstHeat()
{
    QFETCH(bool, sameRaceway);
    configure(4, CTournament::LaneRotation);
    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 1);
    m_dialogs->answers << QMessageBox::No;
    finishHeat();
    QTRY_VERIFY(!m_manager->isRunning());

    if (sameRaceway) {
        CRacewayList list;
        // A changed copy with the same id: the raceway stays the current one and just shrinks from
        // four lanes to two. This shows that comparing ids would not be enough to notice the
        // change.
        CRaceway raceway = list.currentRaceway();
        raceway.clearTracks();
        raceway.addTrack(CRacewayTrack());
        raceway.addTrack(CRacewayTrack());
        // updateRaceway wants a model index, so the row is looked up by id.
        for (int row = 0; row < list.count(); ++row)
            if (list.raceway(row).id() == raceway.id())
                QVERIFY(list.updateRaceway(list.simpleModel()->index(row, 0), raceway));
        QCOMPARE(list.currentRaceway().numberOfTracks(), 2);
    } else {
        RaceLogicHarness::RacewayOptions options;
        options.lanes = 2;
        RaceLogicHarness::installRaceway(options);
    }
    // The race logic has to take over the new lanes before the tournament is continued on them.
    m_harness->logic().adaptToRaceway();

    // "Nein" keeps the tournament where it was.
    m_dialogs->answers << QMessageBox::No;
    m_manager->tournamentTrigger();
    QCOMPARE(m_started.size(), 1);
    QVERIFY(storedInProgress());

    m_dialogs->answers << QMessageBox::Yes;
    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 2);
    // Four drivers on two lanes still make four heats, each starting one driver further on. Heat 0
    // has drivers 0 and 1.
    QCOMPARE(m_manager->heatCount(), 4);
    QCOMPARE(m_manager->currentHeat(), 0);
    QCOMPARE(memberNames(m_started.at(1)), QStringList({"Fahrer 0", "Fahrer 1"}));
}

void TestTournamentManager::heatFinishedBeforeTheEndIsNotRunAgain()
{
    configure(4, CTournament::LaneRotation);
    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 1);
    // The race logic reports heat 0 as driven; the operator ends the tournament before the
    // question about the next heat comes up.
    m_manager->tournamentRaceFinished();
    m_manager->tournamentTrigger();
    QVERIFY(!m_manager->isRunning());
    QTRY_VERIFY(!m_harness->logic().isRunning());

    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 2);
    // Heat 0 was already reported as driven, so the tournament continues with heat 1.
    QCOMPARE(m_manager->currentHeat(), 1);
    QCOMPARE(m_dialogs->count("question"), 0);
}

void TestTournamentManager::endAndRestartStartTheHeatOnce()
{
    configure(4, CTournament::LaneRotation);
    // Start, end and start again before the first start has happened.
    m_manager->tournamentTrigger();
    m_manager->tournamentTrigger();
    m_manager->tournamentTrigger();
    QVERIFY(m_manager->isRunning());
    QTRY_COMPARE(m_started.size(), 1);
    // Gives a second start that might still be queued the chance to show up.
    QCoreApplication::processEvents();
    QCOMPARE(m_started.size(), 1);
    QCOMPARE(m_manager->currentHeat(), 0);
}

void TestTournamentManager::groupsWithoutLanesAreRefused()
{
    RaceLogicHarness::RacewayOptions options;
    // Without lanes no group can be formed, so the trigger warns and starts nothing.
    options.lanes = 0;
    RaceLogicHarness::installRaceway(options);
    configure(3, CTournament::Groups);
    m_manager->tournamentTrigger();
    QCOMPARE(m_dialogs->count("warning"), 1);
    QVERIFY(!m_manager->isRunning());
    // A start would come through the event loop, so the test waits a moment before it checks that
    // none came.
    QTest::qWait(20);
    QVERIFY(m_started.isEmpty());
}

void TestTournamentManager::cancelledHeatIsRepeatedWithANewRace()
{
    configure(4, CTournament::Groups);
    m_manager->tournamentTrigger();
    QTRY_COMPARE(m_started.size(), 1);
    // Watches the first race: the repeat must use a new race, and the old one has to be deleted,
    // possibly a little later.
    QPointer<CRace> first = m_started.at(0);
    m_dialogs->answers << QMessageBox::Yes;
    // The operator aborts the heat after its race phase: the race logic cancels it.
    m_phaseAnswer = CRaceManagementCommand::Abort;
    finishHeat();
    QTRY_COMPARE(m_started.size(), 2);
    QVERIFY(m_started.at(1) != nullptr);
    QCOMPARE(m_manager->currentHeat(), 0);
    QTRY_VERIFY(first.isNull());
    QCOMPARE(m_dialogs->lastText("question"),
             QString("Der aktuelle Lauf wurde abgebrochen. Soll der Lauf wiederholt werden?"));
}

void TestTournamentManager::quickRaceStopIsIgnored()
{
    configure(4, CTournament::Groups);
    // The manager is connected to the race logic during quick races as well. With no tournament
    // running, the end of such a race must bring neither a question nor a heat.
    m_harness->logic().vStartQuickRace(m_harness->race());
    m_harness->logic().vStop();
    QTest::qWait(20);
    QVERIFY(m_dialogs->calls.isEmpty());
    QVERIFY(m_started.isEmpty());
}

QTEST_MAIN(TestTournamentManager)
#include "tst_tournamentmanager.moc"
