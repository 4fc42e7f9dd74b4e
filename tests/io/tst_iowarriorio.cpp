// The IO-Warrior interface with its real polling thread, over the fake IO-Warrior kit (an
// IO-Warrior 40 whose pins read as the input word AND the last output word).

#include "EventRecorder.h"
#include "FakeDeviceLibraries.h"
#include "PollingIoChecks.h"

#include "io/CIoWarriorIo.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int pulseReads = 8;
constexpr uint allPins = 0xFFFFFFFFu;

QByteArray reportOf(uint word)
{
    QByteArray report(1, '\0');
    for (int i = 0; i < 4; ++i)
        report += static_cast<char>((word >> (8 * i)) & 0xFF);
    return report.toHex();
}

} // namespace

class TestIoWarriorIo : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_iow.reset(0x1500); }

    void scriptedInputsGiveTheSensorEventsInOrder();
    void outputQueuedRightAfterStartIsWritten();
    void outputSwitchedRightAfterStopIsWritten();
    void ownOutputWritesAreNoInputChanges();
    void outputsOfOnePassGoOutInOneReport();
    void stopRightAfterStartAlwaysEnds();
    void startRightAfterStopPolls();
    void deletingARunningInterfaceJoinsItsThread();
    void missingDeviceIsReported();

private:
    // Waits until the polling thread has read the pins n more times.
    bool waitForPolls(int n)
    {
        const long target = m_iow.pinReadCount() + n;
        return QTest::qWaitFor([&] { return m_iow.pinReadCount() >= target; }, 5000);
    }

    FakeIowKit m_iow;
};

void TestIoWarriorIo::scriptedInputsGiveTheSensorEventsInOrder()
{
    EventRecorder recorder;
    CIoWarriorIo io;
    QCOMPARE(io.ioType(), 3);
    io.setInputPattern(1, 0xFFFFFFFE);
    io.setInputPattern(9, 0xFFFEFFFF);
    io.setReceiver(&recorder);

    const struct
    {
        uint word;
        int reads;
    } script[] = {{allPins, pulseReads}, {0xFFFFFFFE, pulseReads}, {allPins, pulseReads},
                  {0xFFFEFFFF, 1},       {0xFFFEFFFE, pulseReads}, {allPins, pulseReads}};
    for (const auto& step : script)
        m_iow.scriptInputWord(step.word, step.reads);
    const QList<QList<int>> expected{{1}, {}, {9}, {1, 9}, {}};

    runScriptAndCompareEvents(
        io, recorder, [this] { return m_iow.scriptStepsLeft(); }, expected);
}

void TestIoWarriorIo::outputQueuedRightAfterStartIsWritten()
{
    for (int round = 0; round < 50; ++round) {
        CIoWarriorIo io;
        io.setOutputMapping(16, 0x80000000u, false);
        const int writes = m_iow.writeCount();
        io.start();
        io.setOutput(16, false); // the race-end signal, switched as the race starts
        QVERIFY(QTest::qWaitFor([&] { return m_iow.writeCount() == writes + 1; }, 5000));
        QCOMPARE(m_iow.lastReport().toHex(), reportOf(0x7FFFFFFF));
        io.stop();
        QVERIFY(QTest::qWaitFor([&] { return !io.isRunning(); }, 5000));
    }
}

void TestIoWarriorIo::outputSwitchedRightAfterStopIsWritten()
{
    // The race-end signal, switched as the race stops: at whatever moment of the loop's end it
    // comes (its last pass, after its last write, or once the thread has ended), it goes out.
    CIoWarriorIo io;
    io.setOutputMapping(16, 0x80000000u, false);
    for (int round = 0; round < 2000; ++round) {
        io.start();
        const long reads = m_iow.pinReadCount();
        QDeadlineTimer deadline(5000);
        while (m_iow.pinReadCount() == reads && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        io.stop();
        // Spread the switch over the few hundred microseconds in which the loop ends.
        QElapsedTimer delay;
        delay.start();
        while (delay.nsecsElapsed() < (round % 10) * 50000)
            ;
        io.setOutput(16, round % 2 == 0);
        while (io.isRunning() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QVERIFY2(!io.isRunning(), qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY2(m_iow.lastReport().toHex() == reportOf(io.outputWord()),
                 qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestIoWarriorIo::ownOutputWritesAreNoInputChanges()
{
    EventRecorder recorder;
    CIoWarriorIo io;
    io.setInputPattern(1, 0xFFFFFFFE);
    io.setOutputMapping(14, 0x00000200u, false);
    io.setOutputMapping(15, 0x00000300u, false); // two pins, one of them already low
    io.setReceiver(&recorder);
    io.start();
    QVERIFY(waitForPolls(2));

    io.setOutput(14, false);
    QTRY_COMPARE(m_iow.lastReport().toHex(), reportOf(0xFFFFFDFF));
    QVERIFY(waitForPolls(2));
    io.setOutput(15, false);
    QTRY_COMPARE(m_iow.lastReport().toHex(), reportOf(0xFFFFFCFF));
    QVERIFY(waitForPolls(2));
    io.setOutput(15, true);
    QTRY_COMPARE(m_iow.lastReport().toHex(), reportOf(0xFFFFFFFF));
    QVERIFY(waitForPolls(2));

    // A real input change afterwards is the first and only event.
    m_iow.setInputWord(0xFFFFFFFE);
    QTRY_COMPARE(recorder.inputs.size(), 1);
    QCOMPARE(recorder.activeInputs(0), QList<int>{1});
    io.stop();
    QTRY_VERIFY(!io.isRunning());
    QCoreApplication::processEvents();
    QCOMPARE(recorder.inputs.size(), 1);
}

void TestIoWarriorIo::outputsOfOnePassGoOutInOneReport()
{
    CIoWarriorIo io;
    io.setOutputMapping(9, 0x01, false);
    io.setOutputMapping(10, 0x02, false);
    m_iow.setGateClosed(1);
    io.start();
    QTRY_COMPARE(m_iow.waitingAtGate(), 1);
    const int writes = m_iow.writeCount();
    io.setOutput(9, false);
    io.setOutput(10, false);
    m_iow.setGateClosed(0);
    QTRY_COMPARE(m_iow.writeCount(), writes + 1);
    QVERIFY(waitForPolls(3));
    QCOMPARE(m_iow.writeCount(), writes + 1);
    QCOMPARE(m_iow.lastReport().toHex(), reportOf(0xFFFFFFFC));
    io.stop();
    QTRY_VERIFY(!io.isRunning());
}

void TestIoWarriorIo::stopRightAfterStartAlwaysEnds()
{
    CIoWarriorIo io;
    checkStopRightAfterStartAlwaysEnds(io);
}

void TestIoWarriorIo::startRightAfterStopPolls()
{
    CIoWarriorIo io;
    checkStartRightAfterStopPolls(io);
}

void TestIoWarriorIo::deletingARunningInterfaceJoinsItsThread()
{
    EventRecorder recorder;
    auto io = std::make_unique<CIoWarriorIo>();
    io->setReceiver(&recorder);
    io->start();
    QVERIFY(waitForPolls(3));
    io.reset();
    QCOMPARE(m_iow.openHandles(), 0); // the last user closed the device

    const long reads = m_iow.pinReadCount();
    m_iow.setInputWord(0);
    QTest::qWait(20);
    QCOMPARE(m_iow.pinReadCount(), reads);
    QCOMPARE(recorder.inputs.size(), 0);
}

void TestIoWarriorIo::missingDeviceIsReported()
{
    m_iow.reset(0); // no IO-Warrior plugged in
    CIoWarriorIo io;
    QSignalSpy unavailable(&io, &CRacewayIo::unavailable);
    QVERIFY(unavailable.isValid());
    io.reconnect();
    io.start();
    QVERIFY(!io.isRunning());
    QCOMPARE(unavailable.size(), 2);
    QCOMPARE(unavailable.last().at(0).toInt(), int(CRacewayIo::Problem::NoDevice));
}

QTEST_GUILESS_MAIN(TestIoWarriorIo)
#include "tst_iowarriorio.moc"
