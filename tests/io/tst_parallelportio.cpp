// The parallel-port interface with its real polling thread, over the fake port driver.

#include "EventRecorder.h"
#include "FakeDeviceLibraries.h"
#include "MessageCollector.h"
#include "PollingIoChecks.h"

#include "io/CParallelPortIo.h"
#include "io/ThreadPriority.h"

#include <QtTest>

#include <cerrno>
#include <chrono>
#include <memory>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// A thread's scheduling as the system reports it.
struct SchedulingOf
{
    // A level of -1 and a nice value of 100 lie outside what the system can report, so they mark a
    // query that failed.
    int policy = -1;
    int realTimeLevel = -1;
    int nice = 100;
};

// Expects the kernel's thread id, not a pthread handle. On Linux these calls then answer for that
// single thread and not for the whole process.
SchedulingOf schedulingOf(pid_t thread)
{
    SchedulingOf result;
    // Linux adds the reset-on-fork flag to the policy it returns. Without the mask a flagged
    // SCHED_FIFO would not compare equal to SCHED_FIFO.
    result.policy = sched_getscheduler(thread) & ~SCHED_RESET_ON_FORK;
    sched_param param{};
    if (sched_getparam(thread, &param) == 0)
        result.realTimeLevel = param.sched_priority;
    // -1 is a valid nice value, so the return value alone cannot show a failure. errno has to be
    // cleared first and looked at afterwards.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
    if (errno == 0)
        result.nice = nice;
    return result;
}

constexpr unsigned short dataRegister = 0x378;
constexpr unsigned short statusRegister = 0x379;
// Reads per scripted value: about 2 ms at the polling thread's pace.
constexpr int pulseReads = 8;

// Open state 0x7F, lap 1 on bit 0, lap 2 on bit 1; all other inputs never active.
void teachTwoLaps(CRacewayIo& io)
{
    // An active sensor pulls its bit to 0: 0x7F without bit 0 is 0x7E, without bit 1 it is 0x7D,
    // and with both active the word is 0x7C. Inputs from 3 on get the open word itself as their
    // pattern, which keeps them inactive.
    io.setInputPattern(0, 0x7F);
    for (int i = 3; i < CRacewayIo::inputCount; ++i)
        io.setInputPattern(i, 0x7F);
    io.setInputPattern(1, 0x7E);
    io.setInputPattern(2, 0x7D);
}

} // namespace

class TestParallelPortIo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The fake outlives the single test, so it is reset, and the status register is then put
        // in the open state so that no sensor is active when polling starts.
        m_port.reset();
        m_port.setRegister(statusRegister, 0x7F);
    }

    void scriptedInputsGiveTheSensorEventsInOrder();
    void outputsAreWrittenWhileRunning();
    void stopRightAfterStartAlwaysEnds();
    void startRightAfterStopPolls();
    void noEventsAfterTheThreadEnded();
    void deletingARunningInterfaceJoinsItsThread();
    void unusablePortIsReported_data();
    void unusablePortIsReported();
    void storedAddresses_data();
    void storedAddresses();
    void pulsesAreCaught();
    void pollingThreadTakesTheHighestPriority();

private:
    // Shared by all tests and longer-lived than the interfaces, which are local to the test
    // functions and read it from their own threads.
    FakeInpOut m_port;
};

void TestParallelPortIo::scriptedInputsGiveTheSensorEventsInOrder()
{
    EventRecorder recorder;
    CParallelPortIo io;
    teachTwoLaps(io);
    io.setReceiver(&recorder);

    // Each entry is a register word and the number of reads that return it. The doubled 0x7E
    // checks that an unchanged word gives no new event, and the 0x7D held for a single read that
    // one read is enough to notice a change.
    const struct
    {
        unsigned short word;
        int reads;
    } script[] = {{0x7F, pulseReads}, {0x7E, pulseReads}, {0x7E, pulseReads}, {0x7F, pulseReads},
                  {0x7D, pulseReads}, {0x7C, pulseReads}, {0x7D, 1},          {0x7F, pulseReads}};
    for (const auto& step : script)
        m_port.scriptRegister(statusRegister, step.word, step.reads);
    // Six events from eight steps: the opening 0x7F and the second 0x7E change nothing. 0x7C gives
    // both laps, and falling back to 0x7D gives lap 2 alone before the register opens.
    const QList<QList<int>> expected{{1}, {}, {2}, {1, 2}, {2}, {}};

    runScriptAndCompareEvents(
        io, recorder, [this] { return m_port.scriptStepsLeft(statusRegister); }, expected);
}

void TestParallelPortIo::outputsAreWrittenWhileRunning()
{
    CParallelPortIo io;
    io.setOutputMapping(16, 0x80, false);
    // Output 1 is inverted, so switching it on clears bit 0 and switching it off sets it again:
    // 0xFF, then 0xFE, then 0xFF.
    io.setOutputMapping(1, 0x01, true);
    io.start();
    io.setOutput(16, true);
    io.setOutput(1, true);
    io.setOutput(1, false);
    // Compared without waiting, so the writes must have been made by the time setOutput() returns,
    // even while the thread is polling.
    QCOMPARE(m_port.writesTo(dataRegister), (QList<int>{0xFF, 0xFE, 0xFF}));
    io.stop();
    // The thread may still be in its last round when stop() returns, so its end is waited for.
    QTRY_VERIFY(!io.isRunning());
}

void TestParallelPortIo::stopRightAfterStartAlwaysEnds()
{
    CParallelPortIo io;
    checkStopRightAfterStartAlwaysEnds(io);
}

void TestParallelPortIo::startRightAfterStopPolls()
{
    CParallelPortIo io;
    checkStartRightAfterStopPolls(io);
}

void TestParallelPortIo::noEventsAfterTheThreadEnded()
{
    EventRecorder recorder;
    CParallelPortIo io;
    teachTwoLaps(io);
    io.setReceiver(&recorder);
    io.start();
    m_port.setRegister(statusRegister, 0x7E);
    QTRY_COMPARE(recorder.inputs.size(), 1);
    io.stop();
    QTRY_VERIFY(!io.isRunning());
    // Taken once the thread has ended. If it were still polling, the change to the open state
    // below would raise the read count and add a second event.
    const long reads = m_port.readCount();
    m_port.setRegister(statusRegister, 0x7F);
    QCoreApplication::processEvents();
    QCOMPARE(m_port.readCount(), reads);
    QCOMPARE(recorder.inputs.size(), 1);
}

// Deletes the interface without stop(), so its destructor has to end the thread and wait for it.
void TestParallelPortIo::deletingARunningInterfaceJoinsItsThread()
{
    EventRecorder recorder;
    auto io = std::make_unique<CParallelPortIo>();
    io->setReceiver(&recorder);
    io->start();
    const long readsAtStart = m_port.readCount();
    // Waits for at least three further reads, so that the thread is known to be in its loop when
    // the interface is deleted.
    QTRY_VERIFY(m_port.readCount() > readsAtStart + 2);
    io.reset();

    // A thread still polling would go on reading (and would use the deleted objects).
    const long reads = m_port.readCount();
    m_port.setRegister(statusRegister, 0x00);
    // At about 8 reads in 2 ms, a surviving thread would make some 80 reads in this time.
    QTest::qWait(20);
    QCOMPARE(m_port.readCount(), reads);
    QCOMPARE(recorder.inputs.size(), 0);
}

void TestParallelPortIo::unusablePortIsReported_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<CRacewayIo::Problem>("problem");
    QTest::newRow("no port") << 1 << "No parallel port at I/O address 0x379"
                             << CRacewayIo::Problem::NoDevice;
    QTest::newRow("no permission")
        << 2 << "No permission to use the parallel port at I/O address 0x379"
        << CRacewayIo::Problem::NoPermission;
}

// Told when the race adapts to the raceway and again at its start.
void TestParallelPortIo::unusablePortIsReported()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(CRacewayIo::Problem, problem);
    m_port.setStatus(status);
    CParallelPortIo io;
    QSignalSpy unavailable(&io, &CRacewayIo::unavailable);
    QVERIFY(unavailable.isValid());
    // One registration covers one message, so it is repeated ahead of each call that has to report
    // the problem.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    io.reconnect();
    QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    io.start();
    io.stop();
    QTRY_VERIFY(!io.isRunning());
    // One report comes from reconnect() and one from start(). The start must also leave nothing
    // running that stop() could not end.
    QCOMPARE(unavailable.size(), 2);
    QCOMPARE(unavailable.at(1).at(0).toInt(), int(problem));

    // With the port usable again the same call stays quiet, so an earlier failure is not
    // remembered.
    m_port.setStatus(0);
    io.reconnect();
    QCOMPARE(unavailable.size(), 2);
}

// The address is base plus offset, cut to 16 bits: 0xFFFF + 1 gives 0x0000, and 0xFFFF +
// 0x7FFFFFFF gives 0x8000FFFE, hence 0xFFFE, a sum too large for a signed int. A base outside 16
// bits is replaced by the default port together with its offsets; in the last row 0x378 plus the
// stored offset would end in 0x0377 and not in 0x379.
void TestParallelPortIo::storedAddresses_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("readOffset");
    QTest::addColumn<int>("writeOffset");
    QTest::addColumn<int>("readAddress");
    QTest::addColumn<int>("writeAddress");
    QTest::newRow("default port") << 0x378 << 1 << 0 << 0x379 << 0x378;
    QTest::newRow("top address") << 0xFFFF << 1 << 0 << 0x0000 << 0xFFFF;
    QTest::newRow("huge offsets") << 0xFFFF << 0x7FFFFFFF << 0x7FFFFFFE << 0xFFFE << 0xFFFD;
    QTest::newRow("negative offset") << 0x379 << -1 << 0 << 0x378 << 0x379;
    QTest::newRow("base above 16 bits") << 0x7FFFFFFF << 1 << 0 << 0x379 << 0x378;
    QTest::newRow("negative base") << -1 << 0x7FFFFFFF << 0 << 0x379 << 0x378;
}

void TestParallelPortIo::storedAddresses()
{
    QFETCH(int, base);
    QFETCH(int, readOffset);
    QFETCH(int, writeOffset);
    QFETCH(int, readAddress);
    QFETCH(int, writeAddress);
    QByteArray configuration;
    {
        // Lives just long enough to produce the bytes, so the interface below can know the
        // addresses from the configuration alone.
        CParallelPortIo stored(base, readOffset, writeOffset);
        stored.setInputPattern(5, 0x55);
        configuration = stored.getConfiguration();
    }
    CParallelPortIo io(configuration);
    QCOMPARE(io.inputPattern(5), 0x55u);
    // Learning returns the word now in the register, so 0x2A comes back only if the interface
    // reads at the expected address.
    m_port.setRegister(static_cast<unsigned short>(readAddress), 0x2A);
    QCOMPARE(io.learnInput(3), 0x2Au);
    io.setOutputMapping(16, 0x80, false);
    io.setOutput(16, true);
    QVERIFY(!m_port.writesTo(writeAddress).isEmpty());
}

void TestParallelPortIo::pulsesAreCaught()
{
    // Sensor pulses of 2 ms, as a fast car gives them, from another thread against the real
    // polling thread. The bound leaves room for a loaded machine; a loop that polls only every
    // few milliseconds misses most of them.
    EventRecorder recorder;
    CParallelPortIo io;
    teachTwoLaps(io);
    io.setReceiver(&recorder);
    io.start();
    constexpr int pulses = 40;
    // A pulse every 6 ms, 40 of them, takes at least 240 ms. The sensor has its own thread so that
    // its timing does not depend on the event loop.
    std::thread sensor([this] {
        for (int n = 0; n < pulses; ++n) {
            m_port.setRegister(statusRegister, 0x7E);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            m_port.setRegister(statusRegister, 0x7F);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    });
    sensor.join();
    io.stop();
    QTRY_VERIFY(!io.isRunning());
    // Hands over events still waiting for the recorder before they are counted.
    QCoreApplication::processEvents();
    int caught = 0;
    // Counts just the events with lap 1 active; the opening after each pulse gives an event with
    // no inputs.
    for (int n = 0; n < recorder.inputs.size(); ++n)
        caught += recorder.activeInputs(n) == QList<int>{1} ? 1 : 0;
    QVERIFY2(caught <= pulses, qPrintable(QString::number(caught)));
    // 40 * 3 / 4 asks for at least 30 pulses. The check above adds that no pulse may be counted
    // twice.
    QVERIFY2(caught >= pulses * 3 / 4, qPrintable(QString::number(caught)));
}

void TestParallelPortIo::pollingThreadTakesTheHighestPriority()
{
    // What a thread of this process is granted: real-time where permitted (as root, say), else
    // normal scheduling. Both must work.
    QString granted;
    SchedulingOf expected;
    // Raises a thread of its own and not the main thread, whose priority would otherwise stay
    // changed. The values are read inside it because they belong to the running thread.
    std::thread probe([&] {
        granted = ThreadPriority::raiseCurrentThread();
        expected = schedulingOf(static_cast<pid_t>(syscall(SYS_gettid)));
    });
    probe.join();
    // The text and the system must agree: the policy is SCHED_FIFO exactly when the text begins
    // with "real-time".
    QCOMPARE(expected.policy == SCHED_FIFO, granted.startsWith(QLatin1String("real-time")));

    MessageCollector collector(QtDebugMsg);
    CParallelPortIo io;
    const long reads = m_port.readCount();
    io.start();
    QTRY_VERIFY(m_port.readCount() > reads + 2);
    // The priority in force for the thread that polls, as the system has it.
    const auto poller = static_cast<pid_t>(m_port.readerThread());
    // Makes sure that the last read came from another thread than this one, since the comparison
    // below would otherwise say nothing about polling.
    QVERIFY(poller != static_cast<pid_t>(syscall(SYS_gettid)));
    // Has to be read before stop(), because the system has no scheduling values for a thread that
    // has ended.
    const SchedulingOf actual = schedulingOf(poller);
    io.stop();
    QTRY_VERIFY(!io.isRunning());
    QCOMPARE(actual.policy, expected.policy);
    QCOMPARE(actual.realTimeLevel, expected.realTimeLevel);
    QCOMPARE(actual.nice, expected.nice);
    QVERIFY2(collector.messages().contains(QStringLiteral("Polling thread runs with ") + granted),
             qPrintable(collector.messages().join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestParallelPortIo)
#include "tst_parallelportio.moc"
