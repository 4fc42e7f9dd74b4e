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

#include <QApplication>
#include <QDir>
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

private:
    static quint16 freeLoopbackPort();
    // The main instance's working folder, with a two-lane raceway on the board as current one.
    static bool prepareMainFolder(const QString& folder, const QString& boardPort);
    static CTrackDisplay* laneDisplay(CKovexMainDialog* window, int lane);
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
        for (int i = 0; i < 2; ++i) {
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

CTrackDisplay* TestDisplayLink::laneDisplay(CKovexMainDialog* window, int lane)
{
    for (CTrackDisplay* display : window->findChildren<CTrackDisplay*>()) {
        if (display->displayMode() == CTrackDisplay::LaneMode &&
            display->numberLabel()->text() == QString::number(lane))
            return display;
    }
    return nullptr;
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

        // The client takes the main instance's raceway: two lanes.
        QTRY_VERIFY_WITH_TIMEOUT(laneDisplay(window, 2) != nullptr, 20000);
        // The board is opened and the quick race runs once the main instance has set it up.
        QTRY_VERIFY_WITH_TIMEOUT(!board.commands().isEmpty(), 20000);

        // Crossings of lane 1 until the client shows a lap: the first ones may come before the
        // main instance's quick race has started.
        const QString lapsBefore = laneDisplay(window, 2)->lapsLabel()->text();
        int stamp = 1000;
        for (int i = 0;
             i < 40 && laneDisplay(window, 1)->lapsLabel()->text() != CTrackDisplay::lapsText(1);
             ++i) {
            board.write(QStringLiteral(":S3,%1;\r\n").arg(stamp).toLatin1());
            stamp += 3000;
            QTest::qWait(500);
        }
        QCOMPARE(laneDisplay(window, 1)->lapsLabel()->text(), CTrackDisplay::lapsText(1));
        QCOMPARE(laneDisplay(window, 2)->lapsLabel()->text(), lapsBefore);
    }

    mainInstance.terminate();
    QVERIFY(mainInstance.waitForFinished(20000));
    QCOMPARE(mainInstance.exitStatus(), QProcess::NormalExit);
}

QTEST_MAIN(TestDisplayLink)
#include "tst_displaylink.moc"
