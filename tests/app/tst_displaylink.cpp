#include "RecordingVoice.h"
#include "app/CKovexMain.h"
#include "app/CKovexMainDialog.h"
#include "app/CRichLabel.h"
#include "app/CTrackDisplay.h"
#include "common/CFakeDialogs.h"
#include "database/CRacewayList.h"
#include "io/At2560Emulator.h"
#include "io/CLtAt2560Io.h"
#include "io/PtyDevice.h"
#include "model/CRaceway.h"
#include "network/CKovexNetworkClient.h"
#include "network/CKovexNetworkServer.h"
#include "race/CRaceLogic.h"
#include "race/FakeRacewayIo.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QtTest>

#include <memory>

// Two instances of the program on loopback: the main instance is the program binary, whose
// raceway is a Light & Time board played on a pseudo-terminal; the display client is the
// program's top-level object in this process, so that its lane displays can be read.
class TestDisplayLink : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void raceOnTheMainInstanceShowsOnTheClient();
    void displaysShowWhatTheMainWindowShows_data();
    void displaysShowWhatTheMainWindowShows();

private:
    static quint16 freeLoopbackPort();
    // The main instance's working folder, with a three-lane raceway on the board as current one
    // (the client's own default raceway has two).
    static bool prepareMainFolder(const QString& folder, const QString& boardPort);
    static int laneCount(CKovexMainDialog* window);
    // The laps that lane 1 to 8 shows.
    static QString lapsShown(CKovexMainDialog* window, int lane);
    // Laps, position, state and best lap of every lane.
    static QStringList lanesShown(CKovexMainDialog* window);
    static std::unique_ptr<CKovexMain> startDisplay(quint16 port);
};

void TestDisplayLink::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

quint16 TestDisplayLink::freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool TestDisplayLink::prepareMainFolder(const QString& folder, const QString& boardPort)
{
    const QString previous = QDir::currentPath();
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder))
        return false;
    {
        CRaceway raceway;
        raceway.setName(QStringLiteral("Brettbahn"));
        raceway.clearTracks();
        for (int i = 0; i < 3; ++i) {
            CRacewayTrack track;
            track.setLength(1000);
            raceway.addTrack(track);
        }
        CLtAt2560Io board;
        board.setPortName(boardPort);
        // Lap sensors of lanes 1 and 2 on the board's pins 3 and 4.
        board.setInputPattern(CRacewayIo::trackSensorIndex(0), 3);
        board.setInputPattern(CRacewayIo::trackSensorIndex(1), 4);
        raceway.setIoSettings(board.getConfiguration());

        CRacewayList list;
        const int id = list.addRaceway(raceway);
        for (int row = 0; row < list.count(); ++row) {
            if (list.raceway(row).id() == id)
                list.setCurrentRaceway(row);
        }
    }
    return QDir::setCurrent(previous);
}

int TestDisplayLink::laneCount(CKovexMainDialog* window)
{
    int lanes = 0;
    for (CTrackDisplay* display : window->trackDisplays())
        lanes += display->displayMode() == CTrackDisplay::LaneMode ? 1 : 0;
    return lanes;
}

QString TestDisplayLink::lapsShown(CKovexMainDialog* window, int lane)
{
    CTrackDisplay* display = window->laneDisplay(lane - 1);
    return display ? display->lapsLabel()->text() : QString();
}

QStringList TestDisplayLink::lanesShown(CKovexMainDialog* window)
{
    QStringList lanes;
    for (int lane = 0; CTrackDisplay* display = window->laneDisplay(lane); ++lane)
        lanes << QStringList({display->lapsLabel()->text(), display->positionLabel()->text(),
                              display->statusLabel()->text(), display->bestLapLabel()->text()})
                     .join(QLatin1Char(' '));
    return lanes;
}

std::unique_ptr<CKovexMain> TestDisplayLink::startDisplay(quint16 port)
{
    return std::make_unique<CKovexMain>(
        nullptr, CCommandLineOptions({QStringLiteral("kurvomat"), QStringLiteral("--connect"),
                                      QStringLiteral("127.0.0.1:%1").arg(port)}));
}

void TestDisplayLink::raceOnTheMainInstanceShowsOnTheClient()
{
    PtyDevice pty;
    QVERIFY(pty.isOpen());
    At2560Emulator board(pty);
    QVERIFY(prepareMainFolder(QStringLiteral("main"), pty.slavePath()));
    const quint16 port = freeLoopbackPort();

    QProcess mainInstance;
    // Ended however the test ends.
    const auto stopMainInstance = qScopeGuard([&mainInstance] {
        if (mainInstance.state() == QProcess::NotRunning)
            return;
        mainInstance.terminate();
        if (!mainInstance.waitForFinished(10000)) {
            mainInstance.kill();
            mainInstance.waitForFinished(10000);
        }
    });
    mainInstance.setWorkingDirectory(QStringLiteral("main"));
    mainInstance.setProcessChannelMode(QProcess::ForwardedChannels);
    mainInstance.start(
        QStringLiteral(KURVOMAT_PROGRAM),
        {QStringLiteral("--quickRace"), QStringLiteral("--port"), QString::number(port)});
    QVERIFY(mainInstance.waitForStarted());

    CFakeDialogs dialogs;
    {
        const CCommandLineOptions options({QStringLiteral("kurvomat"), QStringLiteral("--connect"),
                                           QStringLiteral("127.0.0.1:%1").arg(port)});
        CKovexMain client(nullptr, options);
        CKovexMainDialog* window = client.mainWindow();

        // The client takes the main instance's raceway.
        QTRY_COMPARE_WITH_TIMEOUT(laneCount(window), 3, 20000);
        // The board is opened and the quick race runs once the main instance has set it up.
        QTRY_VERIFY_WITH_TIMEOUT(!board.commands().isEmpty(), 20000);

        // Crossings of lane 1 until the client shows a lap: the first ones may come before the
        // main instance's quick race has started.
        const QString lapsBefore = lapsShown(window, 2);
        int stamp = 1000;
        for (int i = 0; i < 40 && lapsShown(window, 1) != CTrackDisplay::lapsText(1); ++i) {
            board.write(QStringLiteral(":S3,%1;\r\n").arg(stamp).toLatin1());
            stamp += 3000;
            QTest::qWait(500);
        }
        QCOMPARE(lapsShown(window, 1), CTrackDisplay::lapsText(1));
        QCOMPARE(lapsShown(window, 2), lapsBefore);
    }

    mainInstance.terminate();
    QVERIFY(mainInstance.waitForFinished(20000));
    QCOMPARE(mainInstance.exitStatus(), QProcess::NormalExit);
}

void TestDisplayLink::displaysShowWhatTheMainWindowShows_data()
{
    QTest::addColumn<int>("accepted");
    QTest::addColumn<bool>("raceStaysShown");
    QTest::newRow("race settings accepted") << int(CKovexMainDialog::RaceSettingsAction) << true;
    QTest::newRow("settings accepted") << int(CKovexMainDialog::SettingsAction) << false;
}

void TestDisplayLink::displaysShowWhatTheMainWindowShows()
{
    QFETCH(int, accepted);
    QFETCH(bool, raceStaysShown);

    CFakeDialogs dialogs;
    // Lanes that speak would start a speech engine for each of the three instances.
    QStringList spoken;
    RecordingVoice::install(spoken);
    const auto silence = qScopeGuard([] { RecordingVoice::uninstall(); });
    const quint16 port = freeLoopbackPort();
    // The main instance in this process too, on a fake interface.
    CKovexMain main(nullptr,
                    CCommandLineOptions({QStringLiteral("kurvomat"), QStringLiteral("--port"),
                                         QString::number(port)}));
    QPointer<FakeRacewayIo> board;
    main.raceLogic()->setIoCreator([&board](const CRaceway&) {
        auto io = std::make_unique<FakeRacewayIo>();
        io->setReportsCrossings(true);
        board = io.get();
        return std::unique_ptr<CRacewayIo>(std::move(io));
    });
    QTRY_VERIFY(main.isStarted());
    QVERIFY(board);
    CKovexMainDialog* window = main.mainWindow();
    const auto display = startDisplay(port);
    QTRY_COMPARE(main.networkServer()->clientCount(), 1);

    // Five laps on lane 1 and four on lane 2, while the display watches.
    window->quickRaceTrigger();
    QVERIFY(window->isRaceRunning());
    const int lane1 = CRacewayIo::trackSensorIndex(0);
    const int lane2 = CRacewayIo::trackSensorIndex(1);
    for (int crossing = 0; crossing <= 5; ++crossing)
        board->sendDriveThrough(crossing < 5 ? FakeRacewayIo::inputs({lane1, lane2})
                                             : FakeRacewayIo::inputs({lane1}),
                                1000 + 4000 * crossing);
    window->quickRaceTrigger();
    QVERIFY(!window->isRaceRunning());
    QCOMPARE(lapsShown(window, 1), CTrackDisplay::lapsText(5));
    QCOMPARE(lapsShown(window, 2), CTrackDisplay::lapsText(4));
    const QStringList finished = lanesShown(window);
    QTRY_COMPARE(lanesShown(display->mainWindow()), finished);

    QTimer::singleShot(0, window, []() {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    window->action(CKovexMainDialog::Action(accepted))->trigger();
    QCOMPARE(lanesShown(window) == finished, raceStaysShown);

    const auto late = startDisplay(port);
    QTRY_COMPARE(main.networkServer()->clientCount(), 2);
    // A text after everything else: once a display shows it, it has had the rest.
    QSignalSpy lateSaid(late->networkClient(), &CKovexNetworkClient::raceInfoText);
    QSignalSpy said(display->networkClient(), &CKovexNetworkClient::raceInfoText);
    QVERIFY(lateSaid.isValid() && said.isValid());
    emit main.raceLogic()->raceInfoText(QStringLiteral("Alles gesendet"));
    QTRY_VERIFY(!said.isEmpty() && said.last().first() == QStringLiteral("Alles gesendet"));
    QTRY_VERIFY(!lateSaid.isEmpty() && lateSaid.last().first() == QStringLiteral("Alles gesendet"));
    QCOMPARE(lanesShown(display->mainWindow()), lanesShown(window));
    QCOMPARE(lanesShown(late->mainWindow()), lanesShown(window));
}

QTEST_MAIN(TestDisplayLink)
#include "tst_displaylink.moc"
