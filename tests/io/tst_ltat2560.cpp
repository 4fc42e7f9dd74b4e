/*
 * Drives the serial interface to the AT2560 board against an emulated board on a pseudo-terminal,
 * in both directions. Commands from the interface are read back from the emulator as text such as
 * ":IS,22.23;", and lines the emulator writes travel through the shared link, which finds the
 * messages in the byte stream, to the interface and on to a recorder as active inputs plus a time
 * stamp. Because bytes keep their order on the line, the tests end a sequence with a known last
 * message and wait for that instead of for a fixed time. Other tests hand the text of an event
 * straight to the interface and leave the port out.
 */
#include "At2560Emulator.h"
#include "EventRecorder.h"
#include "MessageCollector.h"
#include "PtyDevice.h"

#include "io/CLtAt2560.h"
#include "io/CLtAt2560Io.h"
#include "io/CRacewayIoEvent.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

using PinMap = QMap<int, int>; // logical input → board pin

// "1 26@5000": the active inputs of a sensor event and its time stamp.
QStringList describe(const EventRecorder& recorder)
{
    // The recorder keeps inputs and stamps as parallel lists, one entry of each per event. An
    // event without active inputs joins to an empty string, so it shows as "@100" and still counts
    // as an event.
    QStringList result;
    for (int n = 0; n < recorder.inputs.size(); ++n) {
        QStringList active;
        for (int input : recorder.activeInputs(n))
            active << QString::number(input);
        result << active.join(QLatin1Char(' ')) + QLatin1Char('@') +
                      QString::number(recorder.stamps.at(n));
    }
    return result;
}

// Passes the text directly to the interface's event handler, with no port involved. sendEvent()
// runs the handler before it returns and does not take ownership, so the event may live on the
// stack.
void deliver(CLtAt2560Io& io, const QByteArray& text)
{
    CRacewayIoEvent event;
    event.setText(text);
    QCoreApplication::sendEvent(&io, &event);
}

} // namespace

// Lets the map travel through QVariant as a test data column. The alias is needed here: the comma
// in QMap<int, int> would split the macro's argument.
Q_DECLARE_METATYPE(PinMap)

class TestLtAt2560 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputSetup_data();
    void inputSetup();
    void outputCommands_data();
    void outputCommands();
    void sensorLines_data();
    void sensorLines();
    void sensorLineSplitAnywhere();
    void identification_data();
    void identification();
    void sendsWhileDisconnectedAreDropped();
    void portNameChanges();
    void missingOrSilentBoardIsReported();
    void lateBoardClearsTheWarning_data();
    void lateBoardClearsTheWarning();
    void receiverHandedBackWhenDeleted();
    void unpluggedBoardIsClosedAndReopened();

    void sensorMessageDecoding_data();
    void sensorMessageDecoding();
    void activeInputsAreAlwaysClear();
    void presetsAndConfiguration();

private:
    // Opens the port on this fixture's pseudo-terminal and consumes the warning that the opening
    // gives.
    void connectLink(CLtAt2560Io& io);
    // Waits until the link has read every byte the board wrote.
    void waitUntilRead();
    // Writes a line that no test uses otherwise and waits for its event.
    void flushSensorLines();

    // The emulator is built on the pseudo-terminal and the interface reports to the recorder.
    // Plain reverse destruction would drop the recorder before the interface, so cleanup() resets
    // the four by hand in another order.
    std::unique_ptr<PtyDevice> m_pty;
    std::unique_ptr<At2560Emulator> m_board;
    std::unique_ptr<CLtAt2560Io> m_io;
    std::unique_ptr<EventRecorder> m_recorder;
};

// Builds a fresh terminal, emulator, interface and recorder for each test. The port stays closed,
// so a test can set input pins before connectLink() or send while disconnected.
void TestLtAt2560::init()
{
    m_pty = std::make_unique<PtyDevice>();
    QVERIFY(m_pty->isOpen());
    m_board = std::make_unique<At2560Emulator>(*m_pty);
    m_io = std::make_unique<CLtAt2560Io>();
    m_recorder = std::make_unique<EventRecorder>();
    m_io->setReceiver(m_recorder.get());
}

// The interface goes first, while the recorder it reports to still exists. The emulator follows
// before the terminal it was built on.
void TestLtAt2560::cleanup()
{
    m_io.reset();
    m_board.reset();
    m_pty.reset();
    m_recorder.reset();
}

// The expected warning has to be registered before reconnect() opens the port, and a registered
// message that does not come fails the test. So this may be called only where the port is really
// opened, not where it is open already.
void TestLtAt2560::connectLink(CLtAt2560Io& io)
{
    // A pseudo-terminal has no modem lines.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("DTR could not be raised")));
    io.setPortName(m_pty->slavePath());
    io.reconnect();
    CLtAt2560* link = CLtAt2560::instance();
    QVERIFY(link->isConnected());
    CLtAt2560::release();
}

void TestLtAt2560::waitUntilRead()
{
    // Compares running totals of both ends, so it holds however the bytes were split into reads.
    // It proves that the bytes were read, not that an event has reached the recorder;
    // flushSensorLines() is for that.
    CLtAt2560* link = CLtAt2560::instance();
    QTRY_COMPARE(link->receivedByteCount(), m_board->writtenByteCount());
    CLtAt2560::release();
}

// Uses a time stamp of 424242 as an end mark. Lines are handled in order, so once it is the last
// stamp, whatever was written earlier has had its effect or was discarded. The receiver must be
// m_recorder at that time.
void TestLtAt2560::flushSensorLines()
{
    m_board->write(":S53,424242;\r\n");
    QTRY_VERIFY(!m_recorder->stamps.isEmpty() && m_recorder->stamps.last() == 424242);
    // Takes the end mark out of both lists so that they stay parallel and hold just the test's own
    // events. The condition above guarantees that there is an entry to remove; on a timeout the
    // macro returns before this.
    m_recorder->inputs.removeLast();
    m_recorder->stamps.removeLast();
}

// Each row gives pins per input and the commands the board must get. A pin shared by two inputs is
// sent twice, pin 0 is a real pin, and without pins no set-up command is sent at all.
void TestLtAt2560::inputSetup_data()
{
    QTest::addColumn<PinMap>("pins");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::newRow("laps of tracks 1 and 2, chaos button")
        << PinMap{{1, 22}, {2, 23}, {9, 30}} << QByteArrayList{":IS,22.23.30;", ":R;"};
    QTest::newRow("two inputs on one pin")
        << PinMap{{26, 22}, {1, 22}} << QByteArrayList{":IS,22.22;", ":R;"};
    QTest::newRow("pin 0 and the last input")
        << PinMap{{49, 53}, {10, 0}} << QByteArrayList{":IS,0.53;", ":R;"};
    QTest::newRow("no pins") << PinMap{} << QByteArrayList{":R;"};
}

void TestLtAt2560::inputSetup()
{
    QFETCH(PinMap, pins);
    QFETCH(QByteArrayList, sent);
    // The pins must be known before start(), which is what sends the ":IS" command with them.
    for (auto it = pins.cbegin(); it != pins.cend(); ++it)
        m_io->setInputPattern(it.key(), static_cast<uint>(it.value()));
    connectLink(*m_io);
    m_io->start();
    QVERIFY(m_io->isRunning());
    // The reset is the end mark of the command stream. In the row without pins the list is just
    // ":R;", which shows that start() sent nothing ahead of it.
    m_io->sendReset();
    QTRY_COMPARE(m_board->commands(), sent);
    m_io->stop();
    QVERIFY(!m_io->isRunning());
}

// Outputs 1 to 6 become P1 to P6, 9 to 14 become A1 to A6, 15 is C and 16 is E. The digit before
// the semicolon is the state, flipped when inverted: output 6 off gives ":P60;", off and inverted
// ":P61;". An empty command means that nothing may be sent, which covers 7 and 8 and the numbers
// just outside the range.
void TestLtAt2560::outputCommands_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("track 1 power on") << 1 << true << false << QByteArray(":P11;");
    QTest::newRow("track 6 power off") << 6 << false << false << QByteArray(":P60;");
    QTest::newRow("track 6 power off inverted") << 6 << false << true << QByteArray(":P61;");
    QTest::newRow("red light 1") << 9 << true << false << QByteArray(":A11;");
    QTest::newRow("red light 5 off inverted") << 13 << false << true << QByteArray(":A51;");
    QTest::newRow("green light") << 14 << true << false << QByteArray(":A61;");
    QTest::newRow("green light inverted") << 14 << true << true << QByteArray(":A60;");
    QTest::newRow("chaos phase") << 15 << true << false << QByteArray(":C1;");
    QTest::newRow("race end off") << 16 << false << false << QByteArray(":E0;");
    QTest::newRow("track 7 has no output") << 7 << true << false << QByteArray();
    QTest::newRow("track 8 has no output") << 8 << true << false << QByteArray();
    QTest::newRow("output 0") << 0 << true << false << QByteArray();
    QTest::newRow("output 17") << 17 << true << true << QByteArray();
}

void TestLtAt2560::outputCommands()
{
    QFETCH(int, output);
    QFETCH(bool, on);
    QFETCH(bool, inverted);
    QFETCH(QByteArray, sent);
    // Hands the present mask back unchanged, so that the call alters the inversion alone.
    m_io->setOutputMapping(output, m_io->outputMask(output), inverted);
    connectLink(*m_io);
    // The output travels as a text command, so switching it must leave the output word as it was.
    const uint wordBefore = m_io->outputWord();
    m_io->setOutput(output, on);
    m_io->sendReset();
    // With the reset sent last, a row without a command can be told from one whose command has not
    // arrived yet: the list must be exactly ":R;".
    QByteArrayList expected{":R;"};
    if (!sent.isEmpty())
        expected.prepend(sent);
    QTRY_COMPARE(m_board->commands(), expected);
    QCOMPARE(m_io->outputWord(), wordBefore);
}

void TestLtAt2560::sensorLines_data()
{
    // Each element is written on its own, after the link has read the one before.
    QTest::addColumn<QByteArrayList>("writes");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("one line") << QByteArrayList{":S3,1500;\r\n"} << QStringList{"1@1500"};
    // Both messages may arrive in a single read and must still give two events in order. Pin 22
    // belongs to inputs 2 and 26, so the one crossing activates both.
    QTest::newRow("two lines in one write")
        << QByteArrayList{":S3,1500;\r\n:S22,1600;\r\n"} << QStringList{"1@1500", "2 26@1600"};
    QTest::newRow("text around the message")
        << QByteArrayList{"OK :S3,1500; x\r\n"} << QStringList{"1@1500"};
    // The semicolon that ends the message is the one after ":S"; an earlier one in the line must
    // not cut it short.
    QTest::newRow("semicolon before the colon")
        << QByteArrayList{"x;y:S3,1500;\r\n"} << QStringList{"1@1500"};
    // A well-formed message for a pin that no input uses still gives an event, with an empty set
    // of inputs.
    QTest::newRow("pin without input") << QByteArrayList{":S7,100;\r\n"} << QStringList{"@100"};
    // The message gives one event in total; the carriage return and line feed that come later must
    // not repeat it.
    QTest::newRow("line feed first, carriage return later")
        << QByteArrayList{":S3,1500;\n", "\r\n"} << QStringList{"1@1500"};
    QTest::newRow("garbage lines")
        << QByteArrayList{"hello\r\n", "\r\n", ";;::\r\n", "\x01\x02\xff\r\n"} << QStringList{};
    QTest::newRow("other messages") << QByteArrayList{":X1,2;\r\n:R;\r\n"} << QStringList{};
    QTest::newRow("pin not a number") << QByteArrayList{":Sx,1500;\r\n"} << QStringList{};
    QTest::newRow("empty pin") << QByteArrayList{":S,1500;\r\n"} << QStringList{};
    QTest::newRow("negative pin") << QByteArrayList{":S-1,1500;\r\n"} << QStringList{};
    QTest::newRow("time not a number") << QByteArrayList{":S3,15o0;\r\n"} << QStringList{};
    QTest::newRow("no time") << QByteArrayList{":S3;\r\n"} << QStringList{};
    QTest::newRow("too long, cut before its end")
        << QByteArrayList{":S3,1500000000000000000000000000000;\r\n"} << QStringList{};
    // 600 bytes without a line end overrun the link's buffer. The rest of that line is discarded
    // up to its end, although it holds a complete message: pin 22 would have shown as "2 26@1".
    // The next line is read normally again.
    QTest::newRow("overrun without line end")
        << QByteArrayList{QByteArray(600, 'x'), "x:S22,1;\r\n", ":S3,2;\r\n"} << QStringList{"1@2"};
}

void TestLtAt2560::sensorLines()
{
    QFETCH(QByteArrayList, writes);
    QFETCH(QStringList, events);
    // Pin 3 has one input and pin 22 has two, so the expected texts tell the pins apart.
    m_io->setInputPattern(1, 3);
    m_io->setInputPattern(2, 22);
    m_io->setInputPattern(26, 22);
    connectLink(*m_io);
    for (const QByteArray& bytes : writes) {
        m_board->write(bytes);
        // Makes the link read this piece before the next one is written; otherwise the pieces
        // could merge into one read and the rows with several writes would test nothing more.
        waitUntilRead();
    }
    // Needed most for the rows that expect no event: only after the end mark is an empty list a
    // result and not merely too early.
    flushSensorLines();
    QCOMPARE(describe(*m_recorder), events);
}

void TestLtAt2560::sensorLineSplitAnywhere()
{
    m_io->setInputPattern(1, 3);
    connectLink(*m_io);
    const QByteArray line(":S3,1500;\r\n");
    // Cuts the line after each of its bytes but the last, so the break also falls inside the pin,
    // inside the time and between carriage return and line feed. Each cut must give exactly one
    // event.
    for (int split = 1; split < line.size(); ++split) {
        m_board->write(line.left(split));
        waitUntilRead();
        m_board->write(line.mid(split));
        waitUntilRead();
    }
    flushSensorLines();
    QStringList expected;
    for (int split = 1; split < line.size(); ++split)
        expected << QStringLiteral("1@1500");
    QCOMPARE(describe(*m_recorder), expected);
}

// The text must match the whole line, with its carriage return. One extra character at either end
// or a bare line feed leaves the board unidentified.
void TestLtAt2560::identification_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("identified");
    QTest::newRow("identification line")
        << QByteArray("Light & Time ATmega 2560 by Zub\r\n") << true;
    QTest::newRow("without carriage return")
        << QByteArray("Light & Time ATmega 2560 by Zub\n") << false;
    QTest::newRow("with text around")
        << QByteArray(">Light & Time ATmega 2560 by Zub!\r\n") << false;
}

void TestLtAt2560::identification()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, identified);
    connectLink(*m_io);
    CLtAt2560* link = CLtAt2560::instance();
    QVERIFY(!link->isIdentified());
    m_board->write(line);
    // The end mark comes after the line under test, so when it has arrived the link has already
    // decided on the identification.
    flushSensorLines();
    QCOMPARE(link->isIdentified(), identified);
    // Closing the port forgets the identification, since another board may answer at the next
    // opening.
    link->disconnect();
    QVERIFY(!link->isIdentified());
    CLtAt2560::release();
}

void TestLtAt2560::sendsWhileDisconnectedAreDropped()
{
    m_io->setInputPattern(1, 22);
    m_io->setOutput(1, true);
    m_io->start(); // the set-up is dropped, yet the interface counts as running
    QVERIFY(m_io->isRunning());
    connectLink(*m_io);
    // Had the set-up or the output command been queued, it would arrive ahead of this reset. The
    // list holds the reset alone.
    m_io->sendReset();
    QTRY_COMPARE(m_board->commands(), QByteArrayList{":R;"});
}

void TestLtAt2560::portNameChanges()
{
    connectLink(*m_io);
    CLtAt2560* link = CLtAt2560::instance();
    // Setting the name that is already open keeps the port open. A different name closes it at
    // once, and connect() then fails because no such device exists.
    link->setPortName(m_pty->slavePath());
    QVERIFY(link->isConnected());
    link->setPortName(QStringLiteral("/dev/kurvomat-no-such-port"));
    QVERIFY(!link->isConnected());
    QVERIFY(!link->connect());
    CLtAt2560::release();
}

void TestLtAt2560::missingOrSilentBoardIsReported()
{
    QSignalSpy unavailable(m_io.get(), &CRacewayIo::unavailable);
    QVERIFY(unavailable.isValid());
    m_io->setPortName(QStringLiteral("/dev/kurvomat-no-such-port"));
    m_io->reconnect();
    // Compared without waiting: a port that cannot be opened is reported before reconnect()
    // returns.
    QCOMPARE(unavailable.size(), 1);
    QCOMPARE(unavailable.last().at(0).toInt(), int(CRacewayIo::Problem::NotOpened));

    // Opened, but the board never says who it is.
    connectLink(*m_io);
    // The second report comes from a timer that runs while the board stays silent. Four times the
    // timeout is just the upper bound of the wait, which ends as soon as the signal arrives.
    QTRY_COMPARE_WITH_TIMEOUT(unavailable.size(), 2, 4 * CLtAt2560Io::identifyTimeoutMs);
    QCOMPARE(unavailable.last().at(0).toInt(), int(CRacewayIo::Problem::NotIdentified));

    // A board that identifies itself in time is no problem.
    CLtAt2560* link = CLtAt2560::instance();
    // Closes the port so that connectLink() really opens it again and the wait for the
    // identification starts afresh. With the port left open, the warning it expects would not
    // come.
    link->disconnect();
    CLtAt2560::release();
    connectLink(*m_io);
    m_board->write("Light & Time ATmega 2560 by Zub\r\n");
    flushSensorLines();
    // Waits past the moment when the timeout would have fired; the count must still be the two
    // reports from before.
    QTest::qWait(CLtAt2560Io::identifyTimeoutMs + 500);
    QCOMPARE(unavailable.size(), 2);
}

// Any proper board message lifts the warning, not just the identification, and two crossings lift
// it once. Without its leading colon "S3,100" is no message and changes nothing.
void TestLtAt2560::lateBoardClearsTheWarning_data()
{
    // What the board writes once the warning stands, then later its identification.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<int>("restoredByFirst");
    QTest::newRow("crossings before the identification")
        << QByteArray(":S3,100;\r\n:S4,150;\r\n") << 1;
    QTest::newRow("the identification") << QByteArray("Light & Time ATmega 2560 by Zub\r\n") << 1;
    QTest::newRow("a line that is no board message") << QByteArray("S3,100\r\n") << 0;
}

void TestLtAt2560::lateBoardClearsTheWarning()
{
    QFETCH(QByteArray, first);
    QFETCH(int, restoredByFirst);
    m_io->setInputPattern(1, 3);
    QSignalSpy unavailable(m_io.get(), &CRacewayIo::unavailable);
    QSignalSpy restored(m_io.get(), &CRacewayIo::connectionRestored);
    QVERIFY(unavailable.isValid());
    QVERIFY(restored.isValid());
    connectLink(*m_io);
    // The warning has to stand before the board writes, otherwise there would be nothing to
    // restore.
    QTRY_COMPARE_WITH_TIMEOUT(unavailable.size(), 1, 4 * CLtAt2560Io::identifyTimeoutMs);
    QCOMPARE(unavailable.last().at(0).toInt(), int(CRacewayIo::Problem::NotIdentified));
    QCOMPARE(restored.size(), 0);

    m_board->write(first);
    waitUntilRead();
    QCOMPARE(restored.size(), restoredByFirst);
    // The identification that comes at last clears the warning once.
    m_board->write("Light & Time ATmega 2560 by Zub\r\n");
    waitUntilRead();
    // The total is 1 in each row. After a crossing or an earlier identification this line adds no
    // second signal; after the meaningless line it is the one that restores.
    QCOMPARE(restored.size(), 1);
    QCOMPARE(unavailable.size(), 1);
}

void TestLtAt2560::unpluggedBoardIsClosedAndReopened()
{
    PtyAlias alias;
    QVERIFY(alias.pointTo(*m_pty));
    m_io->setInputPattern(1, 3);
    m_io->setPortName(alias.path());
    QSignalSpy lost(m_io.get(), &CRacewayIo::connectionLost);
    QVERIFY(lost.isValid());
    connectLink(*m_io);
    m_board->write(":S3,100;\r\n");
    QTRY_COMPARE(m_recorder->inputs.size(), 1);

    {
        MessageCollector collector(QtDebugMsg);
        // The emulator was built on this terminal, so it goes before the terminal is hung up and
        // later replaced.
        m_board.reset();
        m_pty->hangUp();
        QTRY_COMPARE(lost.size(), 1);
        // Said as what happened, not in the port's stale system text.
        const QStringList lines = collector.messages().filter(QStringLiteral("lost"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(
                     QRegularExpression("^AT2560: the AT2560's port \\S+ was lost \\(unplugged")),
                 qPrintable(lines.first()));
    }
    CLtAt2560* link = CLtAt2560::instance();
    QVERIFY(!link->isConnected());
    CLtAt2560::release();

    // Plugged in again under the same name: the next reconnect opens it.
    m_pty = std::make_unique<PtyDevice>();
    QVERIFY(alias.pointTo(*m_pty));
    m_board = std::make_unique<At2560Emulator>(*m_pty);
    connectLink(*m_io);
    m_board->write(":S3,200;\r\n");
    QTRY_COMPARE(m_recorder->inputs.size(), 2);
    // The recorder was kept through the loss, so it holds the crossing from before and the one
    // from after. Pin 3 still belongs to input 1 without being set again.
    QCOMPARE(describe(*m_recorder), (QStringList{"1@100", "1@200"}));
    QCOMPARE(lost.size(), 1);
}

// Two interfaces use the same link, and the one created later gets the messages. Both know pin 3,
// as input 1 here and input 2 there, so the recorded number shows which of them decoded a
// crossing.
void TestLtAt2560::receiverHandedBackWhenDeleted()
{
    m_io->setInputPattern(1, 3);
    connectLink(*m_io);
    // Declared ahead of the interface that reports to it, so it is destroyed after it even when a
    // check ends the test early.
    EventRecorder wizardRecorder;
    auto wizardIo = std::make_unique<CLtAt2560Io>();
    wizardIo->setInputPattern(2, 3);
    wizardIo->setReceiver(&wizardRecorder);
    wizardIo->setPortName(m_pty->slavePath());
    wizardIo->reconnect(); // the port is open already: no second open

    m_board->write(":S3,10;\r\n");
    QTRY_COMPARE(wizardRecorder.inputs.size(), 1);
    QCOMPARE(wizardRecorder.activeInputs(0), QList<int>{2});

    wizardIo.reset();
    // Shows that deleting the second interface gave the messages back to the first. The recorder
    // then holds "1@20" alone, so the crossing at 10 did not reach it as well.
    flushSensorLines();
    m_board->write(":S3,20;\r\n");
    QTRY_COMPARE(m_recorder->inputs.size(), 1);
    QCOMPARE(describe(*m_recorder), QStringList{"1@20"});
}

// -1 stands for a part that cannot be read. Pin and time are judged separately: ":S 2,5000;" has a
// bad pin but the time 5000, and ":S22,+5;" has pin 22 but no time, since digits alone count.
// 99999999999 does not fit into an int.
void TestLtAt2560::sensorMessageDecoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("pin");
    QTest::addColumn<int>("time");
    QTest::newRow("sensor message") << QByteArray(":S22,5000;") << 22 << 5000;
    QTest::newRow("pin 0") << QByteArray(":S0,0;") << 0 << 0;
    QTest::newRow("lower-case s") << QByteArray(":s22,5000;") << -1 << -1;
    QTest::newRow("no end") << QByteArray(":S22,5000") << -1 << -1;
    QTest::newRow("space in pin") << QByteArray(":S 2,5000;") << -1 << 5000;
    QTest::newRow("plus sign") << QByteArray(":S22,+5;") << 22 << -1;
    QTest::newRow("time too large") << QByteArray(":S22,99999999999;") << 22 << -1;
}

void TestLtAt2560::sensorMessageDecoding()
{
    QFETCH(QByteArray, text);
    QFETCH(int, pin);
    QFETCH(int, time);
    QCOMPARE(CLtAt2560Io::parseSensorPin(QString::fromLatin1(text)), pin);
    QCOMPARE(CLtAt2560Io::parseSensorTime(QString::fromLatin1(text)), time);

    m_io->setInputPattern(1, 22);
    m_io->setInputPattern(26, 22);
    // Pin 0 at time 0 is a valid crossing, so both parsers' results are tested against 0 with >=
    // and not for being non-zero.
    m_io->setInputPattern(4, 0);
    deliver(*m_io, text);
    // deliver() runs the interface's handler at once; this lets an event posted from there reach
    // the recorder before the count is taken.
    QCoreApplication::processEvents();
    QCOMPARE(m_recorder->inputs.size(), pin >= 0 && time >= 0 ? 1 : 0);
}

// The board reports moments of crossing and no release. The recorder therefore sees inputs 1 and
// 26 in the event, while the interface itself shows none of its 50 inputs as active afterwards.
void TestLtAt2560::activeInputsAreAlwaysClear()
{
    m_io->setInputPattern(1, 22);
    m_io->setInputPattern(26, 22);
    deliver(*m_io, ":S22,5000;");
    QCoreApplication::processEvents();
    QCOMPARE(describe(*m_recorder), QStringList{"1 26@5000"});
    const QBitArray active = m_io->getActiveInputs();
    QCOMPARE(active.size(), 50);
    QCOMPARE(active.count(true), 0);
}

// Checks the values of an untouched interface first, then that settings survive being written and
// read. Learning is not possible here: it returns 0 and leaves the input without a pin.
void TestLtAt2560::presetsAndConfiguration()
{
    QCOMPARE(m_io->ioType(), 9);
    QCOMPARE(m_io->inputPattern(7), CLtAt2560Io::noPin);
    QCOMPARE(m_io->outputWord(), CLtAt2560Io::noPin);
    QCOMPARE(m_io->outputMask(1), 8u);
    QCOMPARE(m_io->outputMask(7), 0xFFFFFFFFu);
    QCOMPARE(m_io->outputMask(14), 0u);
    QCOMPARE(m_io->outputMask(16), 15u);
    QCOMPARE(m_io->learnInput(1), 0u);
    QCOMPARE(m_io->inputPattern(1), CLtAt2560Io::noPin);
    QVERIFY(m_io->reportsCrossings());

    m_io->setPortName(QStringLiteral("/dev/ttyACM0"));
    m_io->setInputPattern(3, 40);
    m_io->setOutputMapping(14, 7, true);
    const QByteArray configuration = m_io->getConfiguration();
    CLtAt2560Io copy(configuration);
    QCOMPARE(copy.portName(), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(copy.inputPattern(3), 40u);
    QCOMPARE(copy.outputMask(14), 7u);
    QVERIFY(copy.outputInverted(14));
    // Writing the copy again must give identical bytes, which also covers the settings not
    // compared one by one above.
    QCOMPARE(copy.getConfiguration(), configuration);

    // An older, shorter layout: type 9, the port name and two numbers, of which the second comes
    // back as the pin of input 9. Reading must cope with the stream ending there.
    QByteArray old;
    {
        QDataStream stream(&old, QIODevice::WriteOnly);
        stream << qint32(9) << QStringLiteral("COM5") << qint32(-1) << qint32(30);
    }
    CLtAt2560Io fromOld(old);
    QCOMPARE(fromOld.portName(), QStringLiteral("COM5"));
    QCOMPARE(fromOld.inputPattern(9), 30u);
}

// The tests need an event loop for port, timers and posted events, but no display. The generated
// moc code is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLtAt2560)
#include "tst_ltat2560.moc"
