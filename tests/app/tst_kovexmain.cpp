/*
 * Runs the complete program object inside the test process and checks what reaches its window, its
 * race logic and its network peers. Program builds it from command line arguments and puts a fake
 * interface in place of the hardware, while dialogs and the power-off are replaced before each
 * test. Part of the start-up happens in the event loop, so tests wait for isStarted() before they
 * rely on a race or an interface. Network tests place a real client or server on the other end of
 * a loopback connection and wait until it is counted before sending anything.
 */
#include "app/CClickableLabel.h"
#include "app/CClientShutdown.h"
#include "app/CInfoFrame.h"
#include "app/CKovexMain.h"
#include "app/CKovexMainDialog.h"
#include "app/CTrackDisplay.h"
#include "common/CFakeDialogs.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "database/CRacewayList.h"
#include "io/CRacewayIo.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "network/CKovexNetworkClient.h"
#include "network/CKovexNetworkServer.h"
#include "platform/session/CPowerOff.h"
#include "race/CRaceLogic.h"
#include "race/FakeRacewayIo.h"
#include "tournament/CTournament.h"
#include "tournament/CTournamentList.h"
#include "tournament/CTournamentManager.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// Listening on port 0 lets the system pick an unused port. The probe gives it up on return, so
// that the server under test can bind it.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class FakePowerOff : public CPowerOff
{
public:
    // Reports success without doing anything but counting, and leaves the error string untouched.
    bool powerOff(QString*) override
    {
        ++calls;
        return true;
    }
    int calls = 0;
};

// Every text of the window's information frame.
QString infoLine(CKovexMainDialog* window)
{
    QStringList texts;
    // The texts are joined by line breaks, so one contains() call searches all the clickable
    // labels of the frame.
    for (CClickableLabel* label : window->infoFrame()->findChildren<CClickableLabel*>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

// The program's top-level object with a fake interface in place of the hardware.
struct Program
{
    explicit Program(QStringList arguments)
    {
        // As in argv, the first entry is the program's name, so the tests pass only the real
        // options.
        arguments.prepend(QStringLiteral("kurvomat"));
        main = std::make_unique<CKovexMain>(nullptr, CCommandLineOptions(arguments));
        main->raceLogic()->setIoStopTimeout(200);
        // The creator is set after construction but before the event loop runs, and the interface
        // is created only once it does. The lambda keeps this, so a Program must stay where it was
        // built.
        main->raceLogic()->setIoCreator([this](const CRaceway&) {
            auto io = std::make_unique<FakeRacewayIo>();
            io->setReportsCrossings(true);
            // Ownership goes to the caller with the returned pointer. The list holds QPointers,
            // which turn null when an interface is destroyed.
            interfaces << io.get();
            return std::unique_ptr<CRacewayIo>(std::move(io));
        });
    }
    CRaceLogic* logic() const { return main->raceLogic(); }

    std::unique_ptr<CKovexMain> main;
    // Every interface created so far, oldest first, so the last one is the newest.
    QList<QPointer<FakeRacewayIo>> interfaces;
};

} // namespace

class TestKovexMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowState_data();
    void windowState();
    void quickRaceCountsOnTheInterfaceThatStays();
    void serverSendsRacesAndTournamentHeats();
    void clientTakesTheShutdownRequest();
    void listenFailureIsShown();
    void unusableDatabaseIsReported();
    void tournamentHeatShowsItsDriversOnTheLanes();

private:
    std::unique_ptr<CFakeDialogs> m_dialogs;
    FakePowerOff m_powerOff;
};

void TestKovexMain::init()
{
    m_dialogs = std::make_unique<CFakeDialogs>();
    // Assigning a fresh object sets the call count back to zero for each test.
    m_powerOff = FakePowerOff();
    // The member outlives every program built in a test, and cleanup() withdraws it again. A
    // countdown that runs out therefore reaches the counter instead of the computer.
    CPowerOff::setInstance(&m_powerOff);
}

void TestKovexMain::cleanup()
{
    CPowerOff::setInstance(nullptr);
    m_dialogs.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestKovexMain::windowState_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("windowed");
    QTest::newRow("full screen") << QStringList() << false;
    QTest::newRow("windowed") << QStringList{"--windowed"} << true;
}

void TestKovexMain::windowState()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, windowed);

    // The port is appended to the fetched arguments, so every row gets a free one of its own.
    Program program(arguments << "--port" << QString::number(freeLoopbackPort()));
    CKovexMainDialog* window = program.main->mainWindow();
    QVERIFY(window->isVisible());
    // Full screen and frameless go together, and so do maximized and framed: exactly one pair
    // holds for each row.
    QCOMPARE(window->windowState().testFlag(Qt::WindowFullScreen), !windowed);
    QCOMPARE(window->windowState().testFlag(Qt::WindowMaximized), windowed);
    QCOMPARE(window->windowFlags().testFlag(Qt::FramelessWindowHint), !windowed);
    QTRY_VERIFY(program.main->isStarted());
    QCOMPARE(m_dialogs->calls.size(), 0);
}

void TestKovexMain::quickRaceCountsOnTheInterfaceThatStays()
{
    Program program({"--quickRace", "--port", QString::number(freeLoopbackPort())});
    // Nothing has been created yet, because the event loop has not run since construction.
    QVERIFY(program.interfaces.isEmpty());
    QTRY_VERIFY(program.main->isStarted());
    QVERIFY(program.logic()->isRunning());

    // Start-up may create more than one interface. The crossings have to go to the newest, which
    // the next check confirms is the one the race logic uses.
    FakeRacewayIo* io = program.interfaces.last();
    QVERIFY(io);
    QCOMPARE(program.logic()->io(), io);
    QVERIFY(io->isRunning());

    const int lapSensor = CRacewayIo::trackSensorIndex(0);
    // The first crossing only starts the timing and the second completes a lap, so two crossings
    // count as one lap.
    io->sendDriveThrough(FakeRacewayIo::inputs({lapSensor}), 1000);
    io->sendDriveThrough(FakeRacewayIo::inputs({lapSensor}), 4000);
    QCOMPARE(program.main->race()->raceMemberRef(0)->numberOfLaps(), 1);
    // Torn down with the race still running.
}

void TestKovexMain::serverSendsRacesAndTournamentHeats()
{
    const quint16 port = freeLoopbackPort();
    Program program({"--port", QString::number(port)});
    QVERIFY(program.main->networkServer());
    QVERIFY(!program.main->networkClient());
    QTRY_VERIFY(program.main->isStarted());

    CSettingsData settings;
    CRaceSettings raceSettings;
    // The display gets settings objects of its own, so nothing it receives can come from memory
    // shared with the program.
    CKovexNetworkClient display(QStringLiteral("127.0.0.1:%1").arg(port), &settings, &raceSettings);
    QSignalSpy started(&display, &CKovexNetworkClient::RaceStarted);
    QSignalSpy stopped(&display, &CKovexNetworkClient::RaceStopped);
    QSignalSpy info(&display, &CKovexNetworkClient::raceInfoText);
    QVERIFY(started.isValid() && stopped.isValid() && info.isValid());
    // The race may start only after the client is counted, or its start message would be sent with
    // nobody connected.
    QTRY_COMPARE(program.main->networkServer()->clientCount(), 1);

    program.logic()->vStartQuickRace(program.main->race());
    QTRY_COMPARE(started.count(), 1);
    program.logic()->vStop();
    QTRY_COMPARE(stopped.count(), 1);

    CRace heat(*program.main->raceSettings());
    program.logic()->startTournamentRace(&heat);
    // The spy keeps counting across both races: the quick race was the first start, the heat is
    // the second.
    QTRY_COMPARE(started.count(), 2);
    // The heat lives on the stack and is destroyed before the program, so its race is stopped
    // first.
    program.logic()->vStop();

    program.logic()->raceInfoText(QStringLiteral("Info"));
    // Other texts may arrive earlier, so the wait is for the latest one to match and not for a
    // number of signals.
    QTRY_VERIFY(!info.isEmpty() && info.last().first().toString() == QStringLiteral("Info"));
}

void TestKovexMain::clientTakesTheShutdownRequest()
{
    const quint16 port = freeLoopbackPort();
    CSettingsData serverSettings;
    // A waiting time of 0 is raised to the minimum by the client, as the total checked below
    // shows.
    serverSettings.setShutdownWaitTime(0);
    CRaceSettings serverRaceSettings;
    CKovexNetworkServer server(&serverSettings, &serverRaceSettings, port);
    QVERIFY(server.isServerRunning());

    Program program({"--connect", QStringLiteral("127.0.0.1:%1").arg(port), "--quickRace"});
    QVERIFY(!program.main->networkServer());
    QVERIFY(program.main->networkClient());
    QTRY_COMPARE(server.clientCount(), 1);
    QTRY_VERIFY(program.main->isStarted());
    // A display client never starts a race of its own.
    QVERIFY(!program.logic()->isRunning());

    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    server.sendAppTerminationNotification();
    QTRY_VERIFY(program.main->clientShutdown()->isCounting());
    QCOMPARE(program.main->clientShutdown()->totalSeconds(), CClientShutdown::minimumSeconds);
    QCOMPARE(program.main->clientShutdown()->box()->parentWidget(), program.main->mainWindow());
    // The ticks are given by hand, as many as there are seconds to count down, so the test need
    // not wait for them. The power-off must follow exactly once.
    for (int i = 0; i < CClientShutdown::minimumSeconds; ++i)
        program.main->shutDownTimerTick();
    QCOMPARE(m_powerOff.calls, 1);
}

void TestKovexMain::listenFailureIsShown()
{
    // Stays open until the end of the test, which keeps the port taken while the program tries to
    // listen on it.
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::AnyIPv4, 0));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Error: Server could not be opened")));
    Program program({"--port", QString::number(occupant.serverPort())});
    QVERIFY(!program.main->networkServer()->isServerRunning());
    QVERIFY(!program.main->networkServer()->listenError().isEmpty());
    // The server object exists even though it could not listen, and its error text is already in
    // the information frame when construction ends.
    QVERIFY2(
        infoLine(program.main->mainWindow()).contains(program.main->networkServer()->listenError()),
        qPrintable(infoLine(program.main->mainWindow())));
}

void TestKovexMain::unusableDatabaseIsReported()
{
    {
        // The inner block closes the file, so its content is written out before the program opens
        // it.
        QFile file(QStringLiteral("kurvomat.db"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^CKovexMain: database not usable: ")));
    Program program({"--port", QString::number(freeLoopbackPort())});
    // The unusable database is reported, but start-up still completes.
    QTRY_VERIFY(program.main->isStarted());
    QCOMPARE(m_dialogs->count(QStringLiteral("warning")), 1);
    QVERIFY(m_dialogs->lastText(QStringLiteral("warning")).contains(QStringLiteral("kurvomat.db")));
    QVERIFY(
        infoLine(program.main->mainWindow()).contains(QStringLiteral("Datenbank nicht benutzbar")));
    // The program goes first so that it no longer holds the file, which is then removed to keep it
    // from the following tests.
    program.main.reset();
    QVERIFY(QFile::remove(QStringLiteral("kurvomat.db")));
}

void TestKovexMain::tournamentHeatShowsItsDriversOnTheLanes()
{
    // A stored tournament of two, whom the lanes do not show.
    {
        CTournament tournament;
        for (const QString& name : {QStringLiteral("Heidi"), QStringLiteral("Kurt")}) {
            CDriverList drivers;
            CDriver driver;
            driver.setName(name);
            drivers.addDriver(driver);
            // The driver is read back from the list by name, so the tournament receives the stored
            // entry and not the local object. The cars below are handled the same way.
            tournament.addDriver(drivers.driver(CDriverList::rowOfDriverName(name)));
            CCarList cars;
            CCar car;
            car.setName(name + QStringLiteral("s Wagen"));
            cars.addCar(car);
            tournament.addCar(cars.car(CCarList::rowOfCarName(car.name())));
        }
        CRacewayList raceways;
        tournament.setRaceway(raceways.currentRaceway());
        CTournamentList list;
        QVERIFY(list.addTournament(tournament));
    }
    const quint16 port = freeLoopbackPort();
    Program program({"--port", QString::number(port)});
    QTRY_VERIFY(program.main->isStarted());
    CSettingsData settings;
    CRaceSettings raceSettings;
    CKovexNetworkClient display(QStringLiteral("127.0.0.1:%1").arg(port), &settings, &raceSettings);
    QSignalSpy named(&display, &CKovexNetworkClient::updateDriversAndCars);
    QVERIFY(named.isValid());
    QTRY_COMPARE(program.main->networkServer()->clientCount(), 1);

    // The trigger starts the first heat, whose index is 0.
    program.main->tournamentManager()->tournamentTrigger();
    QTRY_VERIFY(program.logic()->isRunning());
    QCOMPARE(program.main->tournamentManager()->currentHeat(), 0);

    QStringList shown;
    // Texts of all lanes go into one list, so the check does not depend on which lane a driver
    // gets.
    for (CTrackDisplay* lane : program.main->mainWindow()->findChildren<CTrackDisplay*>())
        shown << lane->driverText() << lane->carText();
    for (const QString& text : {"Heidi", "Kurt", "Heidis Wagen", "Kurts Wagen"})
        QVERIFY2(shown.contains(text), qPrintable(shown.join(", ")));

    QTRY_VERIFY(!named.isEmpty());
    QStringList sent;
    // The names are read from the display's own settings, which were filled over the network.
    // Comparing sets again leaves the lane order open, but any extra name would fail.
    for (int track = 0; track < 2; ++track)
        sent << raceSettings.driver(track).name() << raceSettings.car(track).name();
    QCOMPARE(QSet<QString>(sent.begin(), sent.end()),
             QSet<QString>({"Heidi", "Kurt", "Heidis Wagen", "Kurts Wagen"}));
    program.logic()->vStop();
}

QTEST_MAIN(TestKovexMain)
#include "tst_kovexmain.moc"
