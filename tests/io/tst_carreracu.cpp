/*
 * Tests the control unit interface on two levels. Message coding, decoding and configuration are
 * checked directly on CCarreraCuMessage and CCarreraCuIo, with records put in as events. The rest
 * runs the real poll thread against an emulator on a pseudo-terminal: answers are queued, the link
 * polls, and crossings arrive in m_recorder through the event loop. That is why these tests wait
 * with the QTRY macros instead of comparing at once. Because a dropped record leaves nothing in
 * the recorder, several tests send a last good record and compare the complete lists once it has
 * arrived. cleanup() takes the link down after every test and data row.
 */
#include "CarreraCuEmulator.h"
#include "EventRecorder.h"
#include "MessageCollector.h"
#include "PtyDevice.h"

#include "io/CCarreraCu.h"
#include "io/CCarreraCuEvent.h"
#include "io/CCarreraCuIo.h"
#include "io/CCarreraCuMessage.h"
#include "io/CCarreraCuThread.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// The eight characters 00001032 are the timer: 291 is 0x123, written byte by byte with the low
// nibble first. The checksum is the sum of the nibbles after the question mark, 3+1+3+2+1 = 10,
// which is coded as the colon.
const QByteArray exampleRecord("?3000010321:$"); // car 3, timer 291, group 1

// Goes through a throw-away interface, because the poll thread takes its port name from a
// configuration handed to a constructor and not from setPortName().
QByteArray configurationFor(const QString& portName)
{
    CCarreraCuIo io;
    io.setPortName(portName);
    return io.getConfiguration();
}

// Group 1 is the lap sensor, so the input expected for such a record is the car number itself.
QByteArray lap(int car, quint32 timer)
{
    return CarreraCuEmulator::lapRecord(car, timer, 1);
}

// Noise before a record, with one more byte that makes the whole frame's checksum match.
QByteArray matchingNoise(const QByteArray& noise, const QByteArray& record)
{
    // The characters from '0' to '?' have the low nibbles 0 to 15, so one of them brings the
    // nibble sum to the value that the record's own checksum character states. An empty result
    // would mean that none did.
    for (char fix = '0'; fix <= '?'; ++fix) {
        CCarreraCuMessage frame;
        frame.assign(noise + fix + record);
        if (frame.isChecksumValid())
            return frame.data();
    }
    return QByteArray();
}

// Hands a record to the interface without port or thread. sendEvent() handles the event before it
// returns and does not take ownership, so the event may live on the stack. What the interface
// passes on to a receiver is seen only after processEvents().
void deliver(CCarreraCuIo& io, const QByteArray& text)
{
    CCarreraCuEvent event;
    event.text = QString::fromLatin1(text);
    QCoreApplication::sendEvent(&io, &event);
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot with the same name and the
// ending _data exists. One object serves them all, so whatever a test leaves in the members would
// be seen by the next one if cleanup() did not remove it.
class TestCarreraCu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void checksum_data();
    void checksum();
    void numberCoding();

    void decoding_data();
    void decoding();
    void statusRecord();
    void activeInputsAreAlwaysClear();
    void outputsAndLearningChangeNothing();

    void configurationRoundTrip();
    void oldConfigurationLayout();

    void answersThroughTheLink_data();
    void answersThroughTheLink();
    void statusThroughTheLink();
    void pollsKeepTheirPaceWithoutAnswers();
    void startRightAfterStopPollsAgain();
    void pauseAndResumeCommands();
    void receiverHandedBackWhenDeleted();
    void noPortNameEndsAtOnce();
    void missingPortEndsAtOnce();
    void silentUnitIsReported();
    void portIsTriedBeforeTheStart();

    void recoveredRecord_data();
    void recoveredRecord();
    void repeatedAnswerAtTheNextStartIsNoCrossing();
    void nextPollFollowsAnAnswerAtOnce();
    void endlessNoiseIsGivenUp();
    void noiseShapedLikeARecordIsDropped_data();
    void noiseShapedLikeARecordIsDropped();
    void noisyLineKeepsEveryLap_data();
    void noisyLineKeepsEveryLap();
    void lostPortIsToldAsTheControlUnitsPort();
    void runWarnsNothing();
    void lostPortIsReportedAndOpenedAgain();

private:
    // The device and the interface polling it; the interface goes first on cleanup.
    void startLink();

    // The emulator works on this device, so wherever both are taken down the emulator is reset
    // first.
    std::unique_ptr<PtyDevice> m_pty;
    std::unique_ptr<CarreraCuEmulator> m_emulator;
    std::unique_ptr<CCarreraCuIo> m_io;
    // Belongs to the test object and outlives each interface that has it as receiver, so no reset
    // of m_io leaves a running link with a dangling one.
    EventRecorder m_recorder;
};

// Runs after every test and every data row, also after a failed one. The interface goes before the
// clock hook, the emulator and the device, so that no link is left using them. The recorder is
// emptied last; entries left in it would spoil the size checks of the next test.
void TestCarreraCu::cleanup()
{
    m_io.reset();
    CCarreraCu::setHostClockForTest({});
    m_emulator.reset();
    m_pty.reset();
    m_recorder.inputs.clear();
    m_recorder.stamps.clear();
    m_recorder.statuses.clear();
}

// The emulator is in place before the interface starts, so that it sees the polls from the first
// one on, and the receiver is set before start() so that no early answer is lost. Tests that need
// a step in between, such as a port alias or a command before the start, build the same chain
// themselves.
void TestCarreraCu::startLink()
{
    m_pty = std::make_unique<PtyDevice>();
    QVERIFY(m_pty->isOpen());
    m_emulator = std::make_unique<CarreraCuEmulator>(*m_pty);
    m_io = std::make_unique<CCarreraCuIo>(configurationFor(m_pty->slavePath()));
    m_io->setReceiver(&m_recorder);
    m_io->start();
    QVERIFY(m_io->isRunning());
}

// The first character does not count in the sum, as the empty payload shows: a question mark alone
// goes with checksum 0. Changing the example's group from 1 to 2 raises the sum from 10 to 11, so
// the semicolon that is wrong in the second row is right in the third.
void TestCarreraCu::checksum_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("valid");
    QTest::newRow("lap record") << exampleRecord << true;
    QTest::newRow("checksum changed") << QByteArray("?3000010321;$") << false;
    QTest::newRow("group 2 with its checksum") << QByteArray("?3000010322;$") << true;
    QTest::newRow("empty payload") << QByteArray("?0$") << true;
    // A checksum character and the frame end are the least that can be valid. A single byte has no
    // room for a checksum and must be refused, like an empty frame, without reading before its
    // start.
    QTest::newRow("two bytes") << QByteArray("0$") << true;
    QTest::newRow("one byte") << QByteArray("$") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestCarreraCu::checksum()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, valid);
    CCarreraCuMessage message;
    message.assign(frame);
    QCOMPARE(message.isChecksumValid(), valid);
}

// Numbers are sent with the high byte first, but within each byte the low nibble first. So 291, or
// 0x00000123, becomes 00 00 10 32.
void TestCarreraCu::numberCoding()
{
    CCarreraCuMessage message;
    message.appendUInt32(291);
    QCOMPARE(message.data(), QByteArray("00001032"));
    QCOMPARE(message.uint32At(0), 291u);

    message.assign("0123456789:;<=>?");
    QCOMPARE(message.nibble(15), quint8(15));
    // Positions count characters, not bytes: the pair at 1 is '1' and '2', and the second one is
    // the high nibble, which gives 0x21. In the same way the eight characters from 8 on, with the
    // nibbles 8 to 15, give 98 BA DC FE.
    QCOMPARE(message.byteAt(1), quint8(0x21));
    QCOMPARE(message.uint32At(8), 0x98BADCFEu);

    // Command texts go out in UTF-8.
    CCarreraCuMessage command;
    command.appendString(QStringLiteral("\"T22$"));
    command.appendString(QString(QChar(0xE9)));
    QCOMPARE(command.data(), QByteArray("\x22T22$\xC3\xA9"));
}

// An input of -1 means that the record must be ignored, and the stamp is then not looked at. The
// expected inputs follow the sensor group: the car number for the lap sensor, 25 plus the car for
// group 2 and 33 plus the car for group 3. Car 3 in group 2 is therefore input 28, and car 8 in
// group 3 is input 41.
void TestCarreraCu::decoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("stamp");
    QTest::newRow("car 3 lap") << exampleRecord << 3 << 291;
    QTest::newRow("car 1 lap") << CarreraCuEmulator::lapRecord(1, 5, 1) << 1 << 5;
    QTest::newRow("car 8 lap") << CarreraCuEmulator::lapRecord(8, 70000, 1) << 8 << 70000;
    QTest::newRow("car 3 sector 2") << QByteArray("?3000010322;$") << 28 << 291;
    QTest::newRow("car 8 sector 2") << CarreraCuEmulator::lapRecord(8, 1, 2) << 33 << 1;
    QTest::newRow("car 1 sector 3") << CarreraCuEmulator::lapRecord(1, 1, 3) << 34 << 1;
    QTest::newRow("car 8 sector 3") << CarreraCuEmulator::lapRecord(8, 1, 3) << 41 << 1;
    QTest::newRow("group 4 is the lap sensor") << CarreraCuEmulator::lapRecord(2, 9, 4) << 2 << 9;
    QTest::newRow("group 0 is the lap sensor") << CarreraCuEmulator::lapRecord(2, 9, 0) << 2 << 9;
    QTest::newRow("car 9") << CarreraCuEmulator::lapRecord(9, 1, 1) << -1 << 0;
    QTest::newRow("car 0") << CarreraCuEmulator::lapRecord(0, 1, 1) << -1 << 0;
    QTest::newRow("short frame") << CarreraCuEmulator::frame("?3") << -1 << 0;
    QTest::newRow("no poll character") << QByteArray("!3000010321:$") << -1 << 0;
}

// The record skips the link, so this checks only the mapping from a record to input and stamp, not
// the filters that the poll thread applies.
void TestCarreraCu::decoding()
{
    QFETCH(QByteArray, text);
    QFETCH(int, input);
    QFETCH(int, stamp);
    CCarreraCuIo io;
    io.setReceiver(&m_recorder);
    // Whatever is left out is told.
    if (input < 0)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Carrera CU: ignored answer"));
    // ignoreMessage() also makes the test fail if no such message comes, so an answer that is
    // dropped silently does not pass.
    deliver(io, text);
    QCoreApplication::processEvents();
    if (input < 0) {
        QVERIFY(m_recorder.inputs.isEmpty());
        return;
    }
    QCOMPARE(m_recorder.inputs.size(), 1);
    // The receiver gets a bit array of fixed size in which exactly one bit, the crossing's input,
    // is set.
    QCOMPARE(m_recorder.inputs.first().size(), 50);
    QCOMPARE(m_recorder.activeInputs(0), QList<int>{input});
    QCOMPARE(m_recorder.stamps.first(), stamp);
}

// The six fuel values lie in the range of one nibble, 0 to 15, and both ends are used here. A
// status must not be passed on as a crossing as well.
void TestCarreraCu::statusRecord()
{
    CCarreraCuIo io;
    io.setReceiver(&m_recorder);
    deliver(io, CarreraCuEmulator::statusRecord({15, 10, 0, 5, 7, 1}, 3));
    QCoreApplication::processEvents();
    QCOMPARE(m_recorder.statuses.size(), 1);
    const std::array<int, 6> fuel{15, 10, 0, 5, 7, 1};
    QCOMPARE(m_recorder.statuses.first().fuel, fuel);
    QCOMPARE(m_recorder.statuses.first().startLight, 3);
    QVERIFY(m_recorder.inputs.isEmpty());
}

// A crossing is a single event and not a level that stays on, so even a record delivered just
// before leaves no input active. The last check ties in with the input numbers: car 8 in group 3
// is bit 33 + 8 = 41.
void TestCarreraCu::activeInputsAreAlwaysClear()
{
    CCarreraCuIo io;
    deliver(io, exampleRecord);
    const QBitArray active = io.getActiveInputs();
    QCOMPARE(active.size(), 50);
    QCOMPARE(active.count(true), 0);
    QCOMPARE(io.driveThroughBits(9).count(true), 0);
    QVERIFY(io.driveThroughBitsGroup3(8).testBit(41));
}

// The unit has no outputs and nothing to learn, so these calls must leave the configuration bytes
// as they were. Patterns, masks and the output word that were not set read as all ones.
void TestCarreraCu::outputsAndLearningChangeNothing()
{
    CCarreraCuIo io;
    const QByteArray before = io.getConfiguration();
    io.setOutput(1, true);
    QCOMPARE(io.learnInput(3), 0u);
    QCOMPARE(io.getConfiguration(), before);
    QCOMPARE(io.ioType(), 5);
    QCOMPARE(io.inputPattern(0), 0xFFFFFFFFu);
    QCOMPARE(io.outputWord(), 0xFFFFFFFFu);
    QCOMPARE(io.outputMask(16), 0xFFFFFFFFu);
    QVERIFY(io.reportsCrossings());
}

void TestCarreraCu::configurationRoundTrip()
{
    CCarreraCuIo first;
    first.setPortName(QStringLiteral("/dev/ttyUSB3"));
    first.setInputPattern(4, 0x1234);
    first.setOutputMapping(2, 0x10, true);
    // The thread learns a port name only from a configuration.
    QVERIFY(CCarreraCuThread::instance()->portName() != QStringLiteral("/dev/ttyUSB3"));
    // Each instance() call in this test is paired with a release(), so the thread object is not
    // held beyond the checks.
    CCarreraCuThread::release();

    const QByteArray configuration = first.getConfiguration();
    CCarreraCuIo second(configuration);
    QCOMPARE(second.ioType(), 5);
    QCOMPARE(second.portName(), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(second.inputPattern(4), 0x1234u);
    QCOMPARE(second.outputMask(2), 0x10u);
    QVERIFY(second.outputInverted(2));
    // Writing the loaded values out again must give the same bytes, which also covers fields that
    // have no check of their own above.
    QCOMPARE(second.getConfiguration(), configuration);
    CCarreraCuThread* thread = CCarreraCuThread::instance();
    QCOMPARE(thread->portName(), QStringLiteral("/dev/ttyUSB3"));
    CCarreraCuThread::release();
}

// In the old layout the type and port name are followed by input pattern 0, then pattern 9, and
// only then patterns 1 to 8. The values 127, 9 and 8 at the inputs 0, 9 and 8 show that this order
// is kept when it is read.
void TestCarreraCu::oldConfigurationLayout()
{
    QByteArray old;
    {
        QDataStream stream(&old, QIODevice::WriteOnly);
        stream << qint32(5) << QStringLiteral("COM4") << qint32(127) << qint32(9);
        for (int i = 1; i <= 8; ++i)
            stream << qint32(i);
    }
    CCarreraCuIo io(old);
    QCOMPARE(io.ioType(), 5);
    QCOMPARE(io.portName(), QStringLiteral("COM4"));
    QCOMPARE(io.inputPattern(0), 127u);
    QCOMPARE(io.inputPattern(9), 9u);
    QCOMPARE(io.inputPattern(8), 8u);
}

// Covers how the link cuts the byte stream into frames: answers in pieces, several in one write,
// damaged ones and garbage. The inputs and stamps columns list only what must reach the receiver,
// in order; the test adds its own last record to them.
void TestCarreraCu::answersThroughTheLink_data()
{
    // Each answer is one element; "|" splits it into writes gapMs apart.
    QTest::addColumn<QByteArrayList>("answers");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QList<int>>("inputs");
    QTest::addColumn<QList<int>>("stamps");
    // An overrun gives up the frame, so polling goes on while the rest of the garbage comes.
    QTest::addColumn<bool>("pollsWaitForFrames");

    const QByteArray car1 = CarreraCuEmulator::lapRecord(1, 100, 1);
    const QByteArray car2 = CarreraCuEmulator::lapRecord(2, 200, 1);
    QTest::newRow("whole record") << QByteArrayList{exampleRecord} << 0 << QList<int>{3}
                                  << QList<int>{291} << true;
    QTest::newRow("split into two writes")
        << QByteArrayList{exampleRecord.left(5) + '|' + exampleRecord.mid(5)} << 40 << QList<int>{3}
        << QList<int>{291} << true;
    QTest::newRow("split into four writes") << QByteArrayList{QByteArray("?3|0000|10321|:$")} << 20
                                            << QList<int>{3} << QList<int>{291} << true;
    QTest::newRow("two records in one write")
        << QByteArrayList{car1 + car2} << 0 << QList<int>{1, 2} << QList<int>{100, 200} << true;
    QTest::newRow("second record split off")
        << QByteArrayList{car1 + car2.left(4) + '|' + car2.mid(4)} << 30 << QList<int>{1, 2}
        << QList<int>{100, 200} << true;
    QTest::newRow("bad checksum dropped") << QByteArrayList{QByteArray("?3000010321;$"), car1} << 0
                                          << QList<int>{1} << QList<int>{100} << true;
    QTest::newRow("bad record beside a good one")
        << QByteArrayList{QByteArray("?3000010321;$") + car2} << 0 << QList<int>{2}
        << QList<int>{200} << true;
    QTest::newRow("sector groups 2 and 3") << QByteArrayList{CarreraCuEmulator::lapRecord(4, 10, 2),
                                                             CarreraCuEmulator::lapRecord(4, 20, 3)}
                                           << 0 << QList<int>{29, 37} << QList<int>{10, 20} << true;
    // Only an answer equal to the one directly before it counts as a repeat. The last car1 record
    // follows car2, so it is a crossing again although its bytes were seen before.
    QTest::newRow("repeated identical answer")
        << QByteArrayList{car1, car1, car2, car1} << 0 << QList<int>{1, 2, 1}
        << QList<int>{100, 200, 100} << true;
    QTest::newRow("garbage without frame end")
        << QByteArrayList{QByteArray(300, 'x') + '|' + QByteArray("xx$") + car2} << 20
        << QList<int>{2} << QList<int>{200} << false;
    QTest::newRow("unfinished answer dropped")
        << QByteArrayList{car1.left(6), car2} << 0 << QList<int>{2} << QList<int>{200} << true;
    // The bound of 256 bytes without a frame end drops the garbage, never the next answer.
    QTest::newRow("record after garbage beyond the bound")
        << QByteArrayList{QByteArray(300, 'x') + '|' + car2} << 20 << QList<int>{2}
        << QList<int>{200} << false;
    // Neither write of 200 bytes exceeds the bound of 256 alone, but both together do. The record
    // of car 1 behind them must still be found.
    QTest::newRow("bound reached over several reads")
        << QByteArrayList{QByteArray(200, 'x') + '|' + QByteArray(200, 'x') + '|' + car1, car2}
        << 20 << QList<int>{1, 2} << QList<int>{100, 200} << false;
    QTest::newRow("noise byte before a record") << QByteArrayList{'x' + car1, car2} << 0
                                                << QList<int>{1, 2} << QList<int>{100, 200} << true;
    QTest::newRow("garbage before a record, then its rest")
        << QByteArrayList{QByteArray("zz") + car1.left(4) + '|' + car1.mid(4)} << 30
        << QList<int>{1} << QList<int>{100} << true;
    QTest::newRow("noise before a record with a bad checksum")
        << QByteArrayList{QByteArray("x?3000010321;$"), car2} << 0 << QList<int>{2}
        << QList<int>{200} << true;
}

// A record is recovered only if the last 13 characters of the frame form a complete lap record and
// something stands before it. A record without noise gives an empty result, since there is nothing
// to recover. With one character missing, those last 13 characters start with the noise and not
// with the question mark.
void TestCarreraCu::recoveredRecord_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("recovered");
    const QByteArray car1 = CarreraCuEmulator::lapRecord(1, 100, 1);
    QTest::newRow("noise byte") << QByteArray('\x00' + car1) << car1;
    QTest::newRow("long garbage") << QByteArray(QByteArray(40, '#') + car1) << car1;
    QTest::newRow("the record alone") << car1 << QByteArray();
    QTest::newRow("bad checksum") << QByteArray("x?3000010321;$") << QByteArray();
    QTest::newRow("no poll character") << QByteArray("xx3000010321:$") << QByteArray();
    QTest::newRow("character out of range") << QByteArray("x?3000A10321:$") << QByteArray();
    QTest::newRow("one character short") << QByteArray("xx?300010321:$") << QByteArray();
    QTest::newRow("short garbage frame") << QByteArray("xx$") << QByteArray();
}

void TestCarreraCu::recoveredRecord()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, recovered);
    QCOMPARE(CCarreraCu::recoverTimerRecord(frame), recovered);
}

// All answers are queued at once and then worked off by the polls. The lists are compared whole,
// so an extra crossing, a lost one or a wrong order fails just as a wrong value does.
void TestCarreraCu::answersThroughTheLink()
{
    QFETCH(QByteArrayList, answers);
    QFETCH(int, gapMs);
    QFETCH(QList<int>, inputs);
    QFETCH(QList<int>, stamps);
    QFETCH(bool, pollsWaitForFrames);

    startLink();
    for (const QByteArray& answer : answers)
        m_emulator->queueAnswer({answer.split('|'), gapMs});
    // A last record tells that everything before it has been handled; its stamp is one that the
    // unit's clock can reach meanwhile.
    const QByteArray sentinel = CarreraCuEmulator::lapRecord(8, 20000, 1);
    m_emulator->queueAnswer(sentinel);

    QTRY_VERIFY(!m_recorder.stamps.isEmpty() && m_recorder.stamps.last() == 20000);
    inputs.append(8);
    stamps.append(20000);
    QCOMPARE(m_recorder.firstInputs(), inputs);
    QCOMPARE(m_recorder.stamps, stamps);
    if (pollsWaitForFrames)
        QCOMPARE(m_emulator->pollsDuringAnswer(), 0);
}

// The same status check as without a port, here through framing, checksum and poll thread.
void TestCarreraCu::statusThroughTheLink()
{
    startLink();
    m_emulator->queueAnswer(CarreraCuEmulator::statusRecord({1, 2, 3, 4, 5, 15}, 2));
    QTRY_COMPARE(m_recorder.statuses.size(), 1);
    const std::array<int, 6> fuel{1, 2, 3, 4, 5, 15};
    QCOMPARE(m_recorder.statuses.first().fuel, fuel);
    QCOMPARE(m_recorder.statuses.first().startLight, 2);
}

// Between four polls lie three read time-outs of 100 ms, which makes 300 ms. The timer starts only
// after the link, when the first wait may already be running, so the lower limit is 250 ms.
void TestCarreraCu::pollsKeepTheirPaceWithoutAnswers()
{
    startLink();
    QElapsedTimer timer;
    timer.start();
    QTRY_VERIFY(m_emulator->pollCount() >= 4);
    // Each unanswered poll waits out the read time-out before the next one.
    QVERIFY2(timer.elapsed() >= 250, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(m_recorder.inputs.isEmpty());
    QVERIFY(m_io->isRunning());
}

void TestCarreraCu::startRightAfterStopPollsAgain()
{
    startLink();
    QTRY_VERIFY(m_emulator->pollCount() >= 1);
    // A race stopped and started again at once: the new start must not be lost to the old stop.
    m_io->stop();
    m_io->start();
    QVERIFY(m_io->isRunning());
    // Two further polls are asked for, because the next one counted could still be left over from
    // the run before the stop.
    const int polls = m_emulator->pollCount();
    QTRY_VERIFY(m_emulator->pollCount() >= polls + 2);
    QVERIFY(m_io->isRunning());
}

void TestCarreraCu::pauseAndResumeCommands()
{
    m_pty = std::make_unique<PtyDevice>();
    m_emulator = std::make_unique<CarreraCuEmulator>(*m_pty);
    m_io = std::make_unique<CCarreraCuIo>(configurationFor(m_pty->slavePath()));
    m_io->sendPauseCommand(); // not running: dropped
    m_io->start();
    QTRY_VERIFY(m_emulator->pollCount() >= 1);
    m_io->sendPauseCommand();
    m_io->sendResumeCommand();
    // Exactly one pause and one resume are expected. Had the pause sent before the start been kept
    // in the queue, the list would begin with two pauses.
    const QByteArrayList expected{QByteArray("\x22T22$"), QByteArray("\x22T11$")};
    QTRY_COMPARE(m_emulator->commands(), expected);
    // Polls go on once the queue is empty.
    const int polls = m_emulator->pollCount();
    QTRY_VERIFY(m_emulator->pollCount() > polls);
}

// All interface objects share one poll thread, and its answers go to the interface made last. When
// that one is deleted, they must go to the earlier one again, without a restart. The second
// interface is made without a configuration, so the port in use stays as it is.
void TestCarreraCu::receiverHandedBackWhenDeleted()
{
    startLink();
    EventRecorder wizardRecorder;
    auto wizardIo = std::make_unique<CCarreraCuIo>();
    wizardIo->setReceiver(&wizardRecorder);

    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(1, 10, 1));
    QTRY_COMPARE(wizardRecorder.inputs.size(), 1);
    QVERIFY(m_recorder.inputs.isEmpty());

    wizardIo.reset();
    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(2, 20, 1));
    QTRY_COMPARE(m_recorder.inputs.size(), 1);
    QCOMPARE(m_recorder.firstInputs(), QList<int>{2});
    QVERIFY(m_io->isRunning());
}

void TestCarreraCu::repeatedAnswerAtTheNextStartIsNoCrossing()
{
    startLink();
    const QByteArray car1 = CarreraCuEmulator::lapRecord(1, 100, 1);
    m_emulator->queueAnswer(car1);
    QTRY_COMPARE(m_recorder.inputs.size(), 1);
    m_io->stop();
    // The old run must have ended completely; otherwise the repeated record would be met by the
    // same run, which is a case that answersThroughTheLink() covers already.
    QTRY_VERIFY(!m_io->isRunning());

    // The unit repeats its last answer to the first poll of the next race.
    m_emulator->queueAnswer(car1);
    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(2, 200, 1));
    m_io->start();
    QTRY_COMPARE(m_recorder.stamps.last(), 200);
    // Three answers were sent but two crossings are expected: the memory of the last answer has to
    // survive the stop.
    QCOMPARE(m_recorder.firstInputs(), (QList<int>{1, 2}));
}

// The stamp n makes every record differ from the one before it, so none is dropped as a repeat.
// For 30 answers the limit is 30 * 100 / 2 = 1500 ms, while waiting out each time-out would take
// about 3000 ms.
void TestCarreraCu::nextPollFollowsAnAnswerAtOnce()
{
    startLink();
    QTRY_VERIFY(m_emulator->pollCount() >= 1);
    constexpr int answers = 30;
    for (int n = 1; n <= answers; ++n)
        m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(1 + n % 8, quint32(n), 1));
    QElapsedTimer timer;
    timer.start();
    QTRY_COMPARE(m_recorder.inputs.size(), answers);
    // Waiting out the read time-out after every answer would take 100 ms each.
    QVERIFY2(timer.elapsed() < answers * CCarreraCu::readTimeoutMs / 2,
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(m_emulator->pollsDuringAnswer(), 0);
}

void TestCarreraCu::endlessNoiseIsGivenUp()
{
    // Noise without a frame end that never pauses long enough for the read time-out: the link
    // keeps at most 256 bytes of it, gives it up and polls again meanwhile.
    startLink();
    // 24 pieces of 64 bytes are 1536 bytes, sent over some 230 ms. Four pieces reach the bound of
    // 256, and the gaps of 10 ms stay far below the read time-out, so only the bound can end the
    // frame.
    CarreraCuEmulator::Answer noise;
    for (int n = 0; n < 24; ++n)
        noise.chunks.append(QByteArray(64, 'x'));
    noise.gapMs = 10;
    m_emulator->queueAnswer(noise);
    const QByteArray car2 = CarreraCuEmulator::lapRecord(2, 200, 1);
    m_emulator->queueAnswer(car2);
    QTRY_COMPARE(m_recorder.stamps, QList<int>{200});
    // In contrast to the other link tests, polls during an answer are wanted here: they show that
    // the link gave up the noise while it was still coming.
    QVERIFY(m_emulator->pollsDuringAnswer() > 0);
}

void TestCarreraCu::noiseShapedLikeARecordIsDropped_data()
{
    // Frames whose checksum matches but whose length or characters fit no record of their kind.
    QTest::addColumn<QByteArray>("noise");
    // This frame has the 13 characters of a lap record, and its low nibbles add up to 35, or 0x23,
    // which matches the checksum character 3. Only the character range gives it away. The literal
    // is split because the hex escape before it would otherwise swallow the digits 1 and 3.
    QTest::newRow("bytes outside the nibble range, as on the line")
        << QByteArray("?300\xB2\xC5\xD2\xE7\xF5\xBA"
                      "13$");
    for (int length = 3; length <= 24; ++length) {
        if (length == CCarreraCu::timerRecordLength)
            continue;
        // The question mark, the car digit, the checksum and the frame end take four characters,
        // and digits fill the rest. For a length of 12 that is 2 + 8 + 2.
        const QByteArray head = "?3" + QByteArray("0001020304050607080910111213").left(length - 4);
        QTest::addRow("lap record of %d characters", length) << CarreraCuEmulator::frame(head);
    }
    const QByteArray lap = CarreraCuEmulator::lapRecord(3, 4000, 1);
    // Positions 2 to 9 hold the timer and position 10 the group. A '0', 0x30, becomes 0x70 for
    // example, with the low nibble still 0.
    for (int at = 2; at <= 10; ++at) {
        // Raising a character by 0x40 keeps its nibble, so the checksum still matches.
        QByteArray outside = lap;
        outside[at] = static_cast<char>(outside.at(at) + 0x40);
        QTest::addRow("lap record, character %d outside the range", at) << outside;
    }
    const QByteArray status = CarreraCuEmulator::statusRecord({1, 2, 3, 4, 5, 6}, 3);
    QByteArray statusOutside = status;
    statusOutside[5] = static_cast<char>(statusOutside.at(5) | 0x80);
    QTest::newRow("status record, fuel outside the range") << statusOutside;
    // frame() adds a fresh checksum to the shortened or lengthened text, so that only the length
    // is wrong.
    QTest::newRow("status record too short") << CarreraCuEmulator::frame(status.left(10));
    QTest::newRow("status record too long")
        << CarreraCuEmulator::frame(status.left(11) + "0000000");
    QTest::newRow("unknown record kind") << CarreraCuEmulator::frame("?90000103");
}

// The noise is sent twice, with other answers in between, so that it cannot be dropped merely as a
// repeat. It comes once between laps and once after a status, and the records around it must all
// get through.
void TestCarreraCu::noiseShapedLikeARecordIsDropped()
{
    QFETCH(QByteArray, noise);
    CCarreraCuMessage check;
    check.assign(noise);
    // A precondition of every row: with a wrong checksum the frame would be dropped for that
    // reason, and the checks of length and characters would not be tested.
    QVERIFY(check.isChecksumValid());

    startLink();
    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(3, 1000, 1));
    m_emulator->queueAnswer(noise);
    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(3, 5000, 1));
    m_emulator->queueAnswer(CarreraCuEmulator::statusRecord({1, 2, 3, 4, 5, 6}, 3));
    m_emulator->queueAnswer(noise);
    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(3, 9000, 1));
    QTRY_VERIFY(!m_recorder.stamps.isEmpty() && m_recorder.stamps.last() == 9000);
    QCOMPARE(m_recorder.stamps, (QList<int>{1000, 5000, 9000}));
    QCOMPARE(m_recorder.firstInputs(), (QList<int>{3, 3, 3}));
    QCOMPARE(m_recorder.statuses.size(), 1);
    QCOMPARE(m_recorder.statuses.first().startLight, 3);
}

// Covers the check of a record's stamp against the time that has passed on the PC. In each row the
// genuine stamps advance roughly as passedMs does, while garbage lies far from that. The dropped
// column counts debug messages and not lost laps, so a record that is recovered or taken later can
// count there too.
void TestCarreraCu::noisyLineKeepsEveryLap_data()
{
    // The unit's answers, each sent passedMs after the one before it on the PC's clock.
    QTest::addColumn<QByteArrayList>("answers");
    QTest::addColumn<QList<int>>("passedMs");
    QTest::addColumn<QList<int>>("inputs");
    QTest::addColumn<QList<int>>("stamps");
    QTest::addColumn<int>("dropped"); // noise told on the debug channel

    // Four cars, five rounds of 5-second laps; every record of car 3 behind noise.
    for (const bool sumMatches : {true, false}) {
        QByteArrayList answers;
        QList<int> passed;
        QList<int> inputs;
        QList<int> stamps;
        for (int round = 1; round <= 5; ++round) {
            for (int car = 1; car <= 4; ++car) {
                // The stamps advance evenly by 1250 ms, also from one round to the next: car 4 in
                // round 1 has 10000 and car 1 in round 2 has 11250. That fits the 1250 ms that
                // pass before each answer.
                const quint32 stamp = quint32(round * 5000 + car * 1250);
                const QByteArray record = lap(car, stamp);
                answers << (car != 3     ? record
                            : sumMatches ? matchingNoise("\xff\x13", record)
                                         : QByteArray("\xff\x13") + record);
                passed << 1250;
                inputs << car;
                stamps << int(stamp);
            }
        }
        QTest::addRow("noise before records, %s", sumMatches ? "sum matches" : "sum does not match")
            << answers << passed << inputs << stamps << 5;
    }
    // Garbage that passes as a lap record, its stamp 46 and 517 hours ahead, or behind.
    QTest::newRow("garbage far ahead")
        << QByteArrayList{lap(1, 5000), lap(2, 6000),  lap(3, 5000 + 46u * 3600000),
                          lap(4, 7000), lap(1, 10000), lap(2, 517u * 3600000)}
        << QList<int>{0, 1000, 400, 600, 3000, 500} << QList<int>{1, 2, 4, 1}
        << QList<int>{5000, 6000, 7000, 10000} << 2;
    // After 601000 only 2000 ms pass until the stamp 100000 comes. A unit restarted in the
    // meantime could not show that much, so this is garbage and not a new start.
    QTest::newRow("garbage behind") << QByteArrayList{lap(1, 600000), lap(2, 601000),
                                                      lap(3, 100000), lap(1, 605000), lap(4, 40000)}
                                    << QList<int>{0, 1000, 2000, 2000, 1000} << QList<int>{1, 2, 1}
                                    << QList<int>{600000, 601000, 605000} << 2;
    QTest::newRow("garbage ahead and behind between every record")
        << QByteArrayList{lap(1, 605000), lap(5, 2000000000), lap(2, 606000), lap(6, 50000),
                          lap(1, 610000), lap(7, 800000000),  lap(2, 611000)}
        << QList<int>{0, 100, 900, 100, 3900, 100, 900} << QList<int>{1, 2, 1, 2}
        << QList<int>{605000, 606000, 610000, 611000} << 3;
    // Genuine laps, however slow, and a unit whose clock starts anew.
    QTest::newRow("car ten minutes in the pits")
        << QByteArrayList{lap(1, 5000), lap(2, 6000), lap(2, 11000), lap(1, 605000)}
        << QList<int>{0, 1000, 5000, 594000} << QList<int>{1, 2, 2, 1}
        << QList<int>{5000, 6000, 11000, 605000} << 0;
    QTest::newRow("first lap after an hour's pause")
        << QByteArrayList{lap(1, 5000), lap(2, 6000), lap(1, 3606000)}
        << QList<int>{0, 1000, 3600000} << QList<int>{1, 2, 1} << QList<int>{5000, 6000, 3606000}
        << 0;
    // Here 20000 ms pass before the stamp 3000, so a clock that began anew in that time can show
    // it. Nothing may be dropped, although the stamp lies far behind the one before.
    QTest::newRow("unit restarted")
        << QByteArrayList{lap(1, 5000000), lap(2, 5004000), lap(1, 3000), lap(2, 7000)}
        << QList<int>{0, 4000, 20000, 4000} << QList<int>{1, 2, 1, 2}
        << QList<int>{5000000, 5004000, 3000, 7000} << 0;
    // A record that does not fit the clock is held back and taken with the next one that fits it.
    QTest::newRow("first answer an old record the unit repeats")
        << QByteArrayList{lap(1, 100000), lap(2, 3700000), lap(6, 2000000), lap(1, 3705000)}
        << QList<int>{0, 100, 100, 5000} << QList<int>{1, 2, 1}
        << QList<int>{100000, 3700000, 3705000} << 2;
    // The stamp 50000000 does not follow from 6000 after 4000 ms and is held back, which gives the
    // one message. The next record lies 4000 ms further on, just as the PC's clock does, and
    // confirms it, so both laps are counted in order.
    QTest::newRow("unit's clock jumps")
        << QByteArrayList{lap(1, 5000), lap(2, 6000), lap(1, 50000000), lap(2, 50004000)}
        << QList<int>{0, 1000, 4000, 4000} << QList<int>{1, 2, 1, 2}
        << QList<int>{5000, 6000, 50000000, 50004000} << 1;
}

void TestCarreraCu::noisyLineKeepsEveryLap()
{
    QFETCH(QByteArrayList, answers);
    QFETCH(QList<int>, passedMs);
    QFETCH(QList<int>, inputs);
    QFETCH(QList<int>, stamps);
    QFETCH(int, dropped);
    // A last record one second later tells that everything before it has been handled.
    answers << lap(8, quint32(stamps.last() + 1000));
    // The PC's clock must advance with the closing record's stamp, or the link would judge that
    // record itself as not fitting.
    passedMs << 1000;
    inputs << 8;
    stamps << stamps.last() + 1000;

    MessageCollector collector(QtDebugMsg);
    // The poll thread reads this clock while the responder advances it, hence the atomic. The hook
    // and the responder hold shared ownership, because both stay in place until cleanup(), after
    // this function's locals are gone.
    auto hostMs = std::make_shared<std::atomic<qint64>>(1000000);
    // Set before the link starts, so that every answer is judged by the test's clock and none by
    // the real one.
    CCarreraCu::setHostClockForTest([hostMs] { return hostMs->load(); });
    startLink();
    // The next answer goes out only once the link has judged the one before it.
    auto next = std::make_shared<std::atomic<int>>(0);
    // A poll asks for the next answer, so the poll itself tells that the previous one is done
    // with. The clock is advanced before the answer is returned, so the link sees the new time
    // when the record arrives. Once the list is used up, polls get an empty answer.
    m_emulator->setResponder([=]() -> CarreraCuEmulator::Answer {
        const int n = next->fetch_add(1);
        if (n >= answers.size())
            return {};
        *hostMs += passedMs.at(n);
        return {{answers.at(n)}, 0};
    });
    QTRY_VERIFY(!m_recorder.stamps.isEmpty() && m_recorder.stamps.last() == stamps.last());
    QCOMPARE(m_recorder.stamps, stamps);
    QCOMPARE(m_recorder.firstInputs(), inputs);
    QCOMPARE(collector.messages().filter(QRegularExpression("^Carrera CU: dropped")).size(),
             dropped);
}

void TestCarreraCu::lostPortIsToldAsTheControlUnitsPort()
{
    MessageCollector collector(QtDebugMsg);
    startLink();
    QSignalSpy lost(m_io.get(), &CRacewayIo::connectionLost);
    QVERIFY(lost.isValid());
    QTRY_VERIFY(m_emulator->pollCount() >= 1);
    // The emulator goes before the hang-up, since it works on the master side that hangUp()
    // closes.
    m_emulator.reset();
    m_pty->hangUp();
    QTRY_COMPARE(lost.size(), 1);
    // The link is stopped before the messages are read, so that no attempt to reopen the port adds
    // lines during the check.
    m_io->stop();
    QTRY_VERIFY(!m_io->isRunning());
    const QStringList lines = collector.messages().filter(QStringLiteral("lost"));
    // Without this check the loop below would pass on an empty list, that is, when the loss was
    // not told at all.
    QVERIFY2(!lines.isEmpty(), qPrintable(collector.messages().join('\n')));
    for (const QString& line : lines) {
        QVERIFY2(!line.contains(QStringLiteral("ioctl")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("Control Unit")), qPrintable(line));
    }
}

void TestCarreraCu::runWarnsNothing()
{
    // The port and its notifiers belong to the poll thread; made anywhere else, Qt warns.
    MessageCollector collector(QtWarningMsg);
    startLink();
    m_emulator->queueAnswer(exampleRecord);
    QTRY_COMPARE(m_recorder.inputs.size(), 1);
    m_io->stop();
    QTRY_VERIFY(!m_io->isRunning());
    // The second run shows that the port can be closed and opened again without a warning as well.
    // Its record differs from the first one, as an equal one would be dropped as a repeat.
    m_io->start();
    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(2, 5, 1));
    QTRY_COMPARE(m_recorder.inputs.size(), 2);
    // The interface is deleted before the comparison, so that warnings from taking down the thread
    // and port are caught too.
    m_io.reset();
    QCOMPARE(collector.messages(), QStringList());
}

// Follows one race through unplugging, plugging in again and a stop while the port is gone. The
// interface knows only the alias, whose target changes while the name stays, so reopening needs no
// new configuration.
void TestCarreraCu::lostPortIsReportedAndOpenedAgain()
{
    PtyAlias alias;
    m_pty = std::make_unique<PtyDevice>();
    QVERIFY(alias.pointTo(*m_pty));
    m_emulator = std::make_unique<CarreraCuEmulator>(*m_pty);
    m_io = std::make_unique<CCarreraCuIo>(configurationFor(alias.path()));
    m_io->setReceiver(&m_recorder);
    QSignalSpy lost(m_io.get(), &CRacewayIo::connectionLost);
    QSignalSpy restored(m_io.get(), &CRacewayIo::connectionRestored);
    QVERIFY(lost.isValid());
    QVERIFY(restored.isValid());
    m_io->start();
    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(1, 100, 1));
    QTRY_COMPARE(m_recorder.inputs.size(), 1);

    // Unplugged mid-race: told once, and the race goes on waiting for the unit.
    m_emulator.reset();
    m_pty->hangUp();
    QTRY_COMPARE(lost.size(), 1);
    QVERIFY(m_io->isRunning());
    QCOMPARE(restored.size(), 0);

    // Plugged in again under the same name: the laps come again.
    m_pty = std::make_unique<PtyDevice>();
    QVERIFY(alias.pointTo(*m_pty));
    m_emulator = std::make_unique<CarreraCuEmulator>(*m_pty);
    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(2, 200, 1));
    // Reopening depends on the link's next attempt, so this waits up to ten seconds instead of the
    // default five.
    QTRY_VERIFY_WITH_TIMEOUT(restored.size() == 1, 10000);
    QTRY_COMPARE(m_recorder.inputs.size(), 2);
    QCOMPARE(m_recorder.firstInputs(), (QList<int>{1, 2}));
    // Neither the failed attempts in between nor the reopening may report another loss.
    QCOMPARE(lost.size(), 1);

    // A stop ends the attempts to reopen at once.
    m_emulator.reset();
    // The second loss puts the link back into its attempts to reopen, so that the stop below meets
    // them and not a working port.
    m_pty->hangUp();
    QTRY_COMPARE(lost.size(), 2);
    m_io->stop();
    QTRY_VERIFY(!m_io->isRunning());
}

// With an empty port name the run has to end by itself; no stop() is called here.
void TestCarreraCu::noPortNameEndsAtOnce()
{
    CCarreraCuIo io(configurationFor(QString()));
    io.start();
    QTRY_VERIFY(!io.isRunning());
}

void TestCarreraCu::missingPortEndsAtOnce()
{
    CCarreraCuIo io(configurationFor(QStringLiteral("/dev/kurvomat-no-such-port")));
    QSignalSpy unavailable(&io, &CRacewayIo::unavailable);
    QVERIFY(unavailable.isValid());
    io.start();
    QTRY_VERIFY(!io.isRunning());
    QCOMPARE(io.getActiveInputs().count(true), 0);
    // The report comes through the event loop and may arrive after the run has ended, hence the
    // second wait. It must come once and name the opening as the problem, unlike a port that opens
    // but stays silent.
    QTRY_COMPARE(unavailable.size(), 1);
    QCOMPARE(unavailable.first().at(0).toInt(), int(CRacewayIo::Problem::NotOpened));
}

// A port with nothing behind it opens; only the missing answers tell.
void TestCarreraCu::silentUnitIsReported()
{
    startLink();
    QSignalSpy unavailable(m_io.get(), &CRacewayIo::unavailable);
    QVERIFY(unavailable.isValid());
    // The limit is a multiple of the link's own answer time-out, so the test keeps fitting if that
    // constant is changed.
    QTRY_COMPARE_WITH_TIMEOUT(unavailable.size(), 1, 4 * CCarreraCuThread::answerTimeoutMs);
    QCOMPARE(unavailable.first().at(0).toInt(), int(CRacewayIo::Problem::NotIdentified));
    QVERIFY(m_io->isRunning());
    // A unit that answers later counts its laps as ever and says it is there; silence is told
    // once per run.
    QSignalSpy restored(m_io.get(), &CRacewayIo::connectionRestored);
    QVERIFY(restored.isValid());
    m_emulator->queueAnswer(CarreraCuEmulator::lapRecord(1, 100, 1));
    QTRY_COMPARE(m_recorder.inputs.size(), 1);
    QTRY_COMPARE(restored.size(), 1);
    // The count is checked again after the answer: the unit's return is told by connectionRestored
    // and must not repeat the earlier report.
    QCOMPARE(unavailable.size(), 1);
}

// Before a race the port is only tried, so a missing one is told at once.
void TestCarreraCu::portIsTriedBeforeTheStart()
{
    m_pty = std::make_unique<PtyDevice>();
    QVERIFY(m_pty->isOpen());
    m_io = std::make_unique<CCarreraCuIo>(configurationFor(m_pty->slavePath()));
    QSignalSpy unavailable(m_io.get(), &CRacewayIo::unavailable);
    QVERIFY(unavailable.isValid());
    // No emulator is attached, so opening the port must be enough here and no answer is expected.
    // The result is compared without waiting, because reconnect() has to report before it returns.
    m_io->reconnect();
    QCOMPARE(unavailable.size(), 0);

    // A missing device and an empty name must both be told as a port that could not be opened,
    // although start() was not called.
    for (const QString& name : {QStringLiteral("/dev/kurvomat-no-such-port"), QString()}) {
        CCarreraCuIo missing(configurationFor(name));
        QSignalSpy told(&missing, &CRacewayIo::unavailable);
        QVERIFY(told.isValid());
        missing.reconnect();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().at(0).toInt(), int(CRacewayIo::Problem::NotOpened));
    }
}

// Makes a QCoreApplication, which is enough for the event loop and signals, so the test needs no
// display. The moc include after it is required because the Q_OBJECT class is defined in this
// source and not in a header.
QTEST_GUILESS_MAIN(TestCarreraCu)
#include "tst_carreracu.moc"
