/*
 * Runs the race-control interface on a pseudo terminal while its box library cannot be loaded.
 * Both reconnect() and start() must end without a connection or a running thread, and must
 * announce this through the unavailable signal.
 */
#include "PtyDevice.h"

#include "io/CRaceControl.h"
#include "io/CRaceControlIo.h"

#include <QRegularExpression>
#include <QtTest>

// Without the vendor's box library (it exists only for Windows) nothing is connected, and the
// debug channel says why.
class TestRaceControlWithoutLibrary : public QObject
{
    Q_OBJECT

private slots:
    void connectingFailsWithAMessage();
};

void TestRaceControlWithoutLibrary::connectingFailsWithAMessage()
{
    PtyDevice pty;
    QVERIFY(pty.isOpen());
    // Expected messages are registered before the calls that print them, since ignoreMessage()
    // covers later output only.
    QTest::ignoreMessage(QtDebugMsg, "tramx.dll loading failed");
    CRaceControlIo io;
    CRaceControl* link = CRaceControl::instance();
    QVERIFY(!link->isLibraryLoaded());

    io.setSensitivity(100, 0);
    io.setPortName(pty.slavePath(), 0);
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression(QStringLiteral("RaceControl box 1 on .* not connected: "
                                                      "the box library tramx is not available")));
    QSignalSpy unavailable(&io, &CRacewayIo::unavailable);
    QVERIFY(unavailable.isValid());
    io.reconnect();
    QVERIFY(!link->isConnected());
    io.start();
    QVERIFY(!io.isRunning());
    // The spy starts after the port is set, so it counts only what reconnect() and start() emit.
    QCOMPARE(unavailable.size(), 2);
    QCOMPARE(unavailable.last().at(0).toInt(), int(CRacewayIo::Problem::NoDriver));
    QCOMPARE(io.sensitivity(0), quint16(100));
    CRaceControl::release();
}

QTEST_GUILESS_MAIN(TestRaceControlWithoutLibrary)
#include "tst_racecontrol_nolib.moc"
