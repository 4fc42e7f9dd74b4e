/*
 * Runs the race control interface against an emulated box on a pseudo-terminal and a fake of the
 * box library. Frames written by the emulator pass through a link that the interfaces share, which
 * turns them into a sensor word and a tick count; the interface then reports the inputs whose
 * stored word matches and the time in milliseconds. Settings go the other way, from the interface
 * to the link and the library, and reach the box when it sends a heartbeat. An interface borrows
 * the link for its lifetime, so several tests are about who receives events and whose settings
 * hold when interfaces come and go.
 */
#include "EventRecorder.h"
#include "FakeDeviceLibraries.h"
#include "PtyDevice.h"
#include "RaceControlEmulator.h"

#include "io/CRaceControl.h"
#include "io/CRaceControlIo.h"
#include "io/CRacewayIoEvent.h"

#include <QDataStream>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// Leaves out port and library. The tick count is carried as an int, so counts from 0x80000000 up
// arrive negative and the interface has to treat the bits as unsigned.
void deliver(CRaceControlIo& io, uint word, quint32 ticks)
{
    CRacewayIoEvent event;
    event.inputWord = word;
    event.timeStamp = static_cast<int>(ticks);
    QCoreApplication::sendEvent(&io, &event);
}

void expectDtrWarning()
{
    // A pseudo-terminal has no modem lines; the link warns once per port.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("DTR cannot be switched")));
}

// The shared link, borrowed for one look.
struct Link
{
    // Pairs instance() with release(). Used as a temporary, as in Link()->isConnected(), it gives
    // the link back at the end of the statement, so a failing check cannot keep it borrowed. A
    // copy would release once too often.
    Link() : link(CRaceControl::instance()) {}
    ~Link() { CRaceControl::release(); }
    CRaceControl* operator->() const { return link; }
    CRaceControl* link;
};

// The lock file the serial port takes for a device path, in the first writable of the
// directories where QSerialPort looks; empty when none is writable.
QString serialLockPath(const QString& devicePath)
{
    const QStringList directories = {
        QStringLiteral("/var/lock"),
        QStringLiteral("/etc/locks"),
        QStringLiteral("/var/spool/locks"),
        QStringLiteral("/var/spool/uucp"),
        QStringLiteral("/tmp"),
        QStringLiteral("/var/tmp"),
        QStringLiteral("/var/lock/lockdev"),
        QStringLiteral("/run/lock"),
        QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    // "/dev/pts/3" loses "/dev/" and has its slash replaced, which gives for example
    // "/var/lock/LCK..pts_3".
    QString name = devicePath.startsWith(QLatin1String("/dev/")) ? devicePath.mid(5) : devicePath;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString& directory : directories) {
        const QFileInfo info(directory);
        if (info.isDir() && info.isWritable())
            return directory + QStringLiteral("/LCK..") + name;
    }
    return QString();
}

} // namespace

class TestRaceControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void libraryLoads();
    void wrongLibraryVersion();
    void parameterLimits_data();
    void parameterLimits();

    void activationAndDeactivation();
    void twoEventsInOneWrite();
    void exactMatchInputs();
    void tickConversion_data();
    void tickConversion();

    void boxKeepsItsNumber_data();
    void boxKeepsItsNumber();
    void portOpensWhileItsNumberIsStillLocked();
    void sendRequestWithoutTransferMark();
    void libraryErrorSkipsTheByte();
    void disconnectForgetsTheLastWord();
    void runningNeedsAnOpenPort();
    void refusedBoxStaysOpen();
    void receiverHandedBackWhenDeleted();
    void borrowsEndingOutOfOrderRestoreTheFirstUser();
    void unpluggedBoxIsClosed();

    void configurationRoundTrip();
    void oldConfigurationLayout();

private:
    // Gives the fixture's terminal to the box with this number, counted from 0, and opens it. The
    // other boxes keep the port names they have.
    void connectBox(quint16 box);

    // Declared first and kept for all tests, so its call counts go on rising from test to test;
    // checks on them compare with a value taken just before.
    FakeTramx m_fake;
    std::unique_ptr<PtyDevice> m_pty;
    std::unique_ptr<RaceControlEmulator> m_box;
    std::unique_ptr<EventRecorder> m_recorder;
    std::unique_ptr<CRaceControlIo> m_io;
};

void TestRaceControl::init()
{
    m_pty = std::make_unique<PtyDevice>();
    QVERIFY(m_pty->isOpen());
    m_box = std::make_unique<RaceControlEmulator>(*m_pty);
    m_recorder = std::make_unique<EventRecorder>();
    m_io = std::make_unique<CRaceControlIo>();
    // Port names are left to the tests, so nothing is open after this.
    m_io->setReceiver(m_recorder.get());
}

void TestRaceControl::cleanup()
{
    // The interface goes before the recorder it reports to, and the emulator before its terminal.
    // The fake is put back last, so that the link of the next test finds a usable library again.
    m_io.reset();
    m_box.reset();
    m_pty.reset();
    m_recorder.reset();
    m_fake.setVersion(0x0100);
    m_fake.setOpenBoxResult(0);
}

void TestRaceControl::connectBox(quint16 box)
{
    m_io->setPortName(m_pty->slavePath(), box);
    m_io->reconnect();
    // Says that a port is open, not which one: the link answers for its boxes together.
    QVERIFY(Link()->isConnected());
}

// Also fixes the values of an untouched interface: a word with all bits set stands for nothing
// learned. Unlike a board that reports crossings, this box reports activation and release.
void TestRaceControl::libraryLoads()
{
    QVERIFY(Link()->isLibraryLoaded());
    QCOMPARE(m_io->ioType(), 4);
    QCOMPARE(m_io->inputPattern(0), 0xFFFFFFFFu);
    QCOMPARE(m_io->outputWord(), 0xFFFFFFFFu);
    QCOMPARE(m_io->outputMask(16), 0xFFFFFFFFu);
    QVERIFY(!m_io->reportsCrossings());
}

void TestRaceControl::wrongLibraryVersion()
{
    m_io.reset(); // the last user: the next one builds a new link
    m_fake.setVersion(0x0200);
    // The version is checked while the new link is built, so the message must be expected before
    // the interface is created.
    QTest::ignoreMessage(QtDebugMsg, "wrong version of tramx.dll");
    m_io = std::make_unique<CRaceControlIo>();
    QVERIFY(!Link()->isLibraryLoaded());

    const int openBoxCalls = m_fake.openBoxCalls(0);
    m_io->setSensitivity(100, 0);
    // Without the library a setting must not lead to a call into it, so the count stays as it was.
    QCOMPARE(m_fake.openBoxCalls(0), openBoxCalls);

    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("box library tramx is not available")));
    m_io->setPortName(m_pty->slavePath(), 0);
    m_io->reconnect();
    QVERIFY(!Link()->isConnected());
    // No port could be opened, so start() has to leave the interface stopped.
    m_io->start();
    QVERIFY(!m_io->isRunning());
}

// Pairs of the highest accepted value and the first refused one: 130, 50 and 15. Zero is accepted,
// and box 4 is one past the last box.
void TestRaceControl::parameterLimits_data()
{
    QTest::addColumn<int>("field"); // 1 sensitivity, 2 delay, 3 post delay
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("sensitivity 130") << 1 << 130 << 0 << true;
    QTest::newRow("sensitivity 131") << 1 << 131 << 0 << false;
    QTest::newRow("delay 50") << 2 << 50 << 1 << true;
    QTest::newRow("delay 51") << 2 << 51 << 1 << false;
    QTest::newRow("post delay 15") << 3 << 15 << 3 << true;
    QTest::newRow("post delay 16") << 3 << 16 << 3 << false;
    QTest::newRow("sensitivity 0") << 1 << 0 << 2 << true;
    QTest::newRow("box 4") << 1 << 10 << 4 << false;
}

void TestRaceControl::parameterLimits()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, box);
    QFETCH(bool, accepted);
    Link link;
    const auto boxNumber = static_cast<quint16>(box);
    // Reads the field under test from the link, not from the interface, so that both copies can be
    // compared after the call.
    auto current = [&] {
        return field == 1   ? link->boxParameter1(boxNumber)
               : field == 2 ? link->boxParameter2(boxNumber)
                            : link->boxParameter3(boxNumber);
    };
    const int before = current();
    const int calls = m_fake.openBoxCalls(box);
    const auto v = static_cast<quint16>(value);
    if (field == 1)
        m_io->setSensitivity(v, boxNumber);
    else if (field == 2)
        m_io->setDelay(v, boxNumber);
    else
        m_io->setPostDelay(v, boxNumber);

    QCOMPARE(current(), accepted ? value : before);
    // An accepted value is passed to the library at once with exactly one call; a refused one
    // causes none.
    QCOMPARE(m_fake.openBoxCalls(box), accepted ? calls + 1 : calls);
    // The library's parameter index lies one above the field number, so the sensitivity, field 1,
    // is parameter 2.
    if (accepted)
        QCOMPARE(m_fake.parameter(box, 1 + field), value);
    // The interface keeps what it was told, also past the link's limit.
    const int stored = field == 1   ? m_io->sensitivity(boxNumber)
                       : field == 2 ? m_io->delay(boxNumber)
                                    : m_io->postDelay(boxNumber);
    // The two copies may differ: for 131 the interface returns 131 while the link stays at its
    // former value. Box 4 has no place to store anything and reads as 0.
    QCOMPARE(stored, box < 4 ? value : 0);
}

void TestRaceControl::activationAndDeactivation()
{
    connectBox(0);
    const quint16 activation = 0x0201; // right intermediate sensor of box 0
    // The release carries the word of its activation with 0x0100 added.
    const quint16 deactivation = 0x0301;
    QCOMPARE(m_io->learnInput(1), 0u); // nothing seen yet

    // 4800 ticks are one second, so the stamp is 1000. The event is reported although no input
    // knows the word yet.
    m_box->write(RaceControlEmulator::eventFrame(activation, 4800));
    QTRY_COMPARE(m_recorder->inputs.size(), 1);
    QCOMPARE(m_recorder->activeInputs(0), QList<int>{}); // nothing learned yet
    QCOMPARE(m_recorder->stamps.at(0), 1000);
    QCOMPARE(Link()->lastSensorWord(), activation);
    // Learning returns the last activation and stores it as the input's word, which is why the
    // same word activates input 1 in the next event.
    QCOMPARE(m_io->learnInput(1), uint(activation));
    QCOMPARE(m_io->inputPattern(1), uint(activation));

    m_box->write(RaceControlEmulator::eventFrame(activation, 9600));
    m_box->write(RaceControlEmulator::eventFrame(deactivation, 9648));
    QTRY_COMPARE(m_recorder->inputs.size(), 3);
    QCOMPARE(m_recorder->activeInputs(1), QList<int>{1});
    QCOMPARE(m_recorder->stamps.at(1), 2000);
    QCOMPARE(m_recorder->activeInputs(2), QList<int>{});
    QCOMPARE(m_recorder->stamps.at(2), 2010);
    // The release moves the time on to 9648 ticks, which are 2010 ms, but does not replace the
    // word, so an input can still be learned after the sensor has opened.
    QCOMPARE(Link()->lastSensorWord(), activation);
    QCOMPARE(Link()->lastTimestamp(), 9648u);
    QCOMPARE(m_io->getActiveInputs().count(true), 0);
    // 50 is one past the last input: the word is returned, though there is no input to store it
    // in.
    QCOMPARE(m_io->learnInput(50), uint(activation));
}

void TestRaceControl::twoEventsInOneWrite()
{
    connectBox(0);
    m_io->setInputPattern(3, 0x0206);
    m_io->setInputPattern(4, 0x0207);
    // Both frames may come in one read and must be taken apart. Input 4 is written first, so the
    // expected order 4, 3 follows the line and not the input numbers.
    m_box->write(RaceControlEmulator::eventFrame(0x0207, 48) +
                 RaceControlEmulator::eventFrame(0x0206, 96));
    QTRY_COMPARE(m_recorder->inputs.size(), 2);
    QCOMPARE(m_recorder->firstInputs(), (QList<int>{4, 3}));
    QCOMPARE(m_recorder->stamps, (QList<int>{10, 20}));
}

void TestRaceControl::exactMatchInputs()
{
    // The whole word must match. 0x0205 contains the bits of 0x0204, yet input 3 stays inactive,
    // while inputs 1 and 2 share a word and become active together.
    m_io->setInputPattern(1, 0x0205);
    m_io->setInputPattern(2, 0x0205);
    m_io->setInputPattern(3, 0x0204);
    deliver(*m_io, 0x0205, 0);
    deliver(*m_io, 0x0207, 0); // one bit more: no match
    deliver(*m_io, 0x0305, 0); // the same sensor opening again
    QCoreApplication::processEvents();
    // Words that match no input are still reported, as events with an empty set.
    QCOMPARE(m_recorder->inputs.size(), 3);
    QCOMPARE(m_recorder->activeInputs(0), (QList<int>{1, 2}));
    QCOMPARE(m_recorder->activeInputs(1), QList<int>{});
    QCOMPARE(m_recorder->activeInputs(2), QList<int>{});
    QCOMPARE(m_recorder->inputs.at(2).size(), 50);
}

// Milliseconds are ticks * 10 / 48, rounded down: 47 ticks give 470 / 48 = 9. For 429496730 ticks
// the product is 4294967300, four more than 2^32 = 4294967296, so it needs more than 32 bits.
void TestRaceControl::tickConversion_data()
{
    QTest::addColumn<quint32>("ticks");
    QTest::addColumn<quint32>("ms");
    QTest::newRow("none") << 0u << 0u;
    QTest::newRow("47 ticks round down") << 47u << 9u;
    QTest::newRow("48 ticks") << 48u << 10u;
    QTest::newRow("one second") << 4800u << 1000u;
    QTest::newRow("past 2^32 / 10 ticks") << 429496730u << 89478485u;
    QTest::newRow("past 2^31 ticks") << 0x80000000u << 447392426u;
    QTest::newRow("largest tick count") << 0xFFFFFFFFu << 894784853u;
}

void TestRaceControl::tickConversion()
{
    QFETCH(quint32, ticks);
    QFETCH(quint32, ms);
    QCOMPARE(CRaceControl::ticksToMs(ticks), ms);
    // Checks the same count on its way through an event. The largest result, 894784853, fits into
    // the int of the stamp.
    deliver(*m_io, 0x0201, ticks);
    QCoreApplication::processEvents();
    QCOMPARE(m_recorder->stamps, QList<int>{static_cast<int>(ms)});
}

// Three ways in which box 0 ends up without an open port.
void TestRaceControl::boxKeepsItsNumber_data()
{
    QTest::addColumn<QString>("firstPort");
    QTest::newRow("box 0 marked without port") << QStringLiteral("---");
    QTest::newRow("box 0 with an empty name") << QString();
    QTest::newRow("box 0 port missing") << QStringLiteral("/dev/kurvomat-no-such-port");
}

// Box 1 must stay box 1 even though box 0 has no port. If the boxes were numbered by open ports,
// it would get the settings of box 0, a sensitivity of 60 instead of 100.
void TestRaceControl::boxKeepsItsNumber()
{
    QFETCH(QString, firstPort);
    m_io->setSensitivity(60, 0);
    m_io->setSensitivity(100, 1);
    m_io->setDelay(40, 1);
    m_io->setPostDelay(3, 1);
    m_io->setSwapSensors12(true, 1);
    m_io->setPortName(firstPort, 0);
    connectBox(1);
    QCOMPARE(m_fake.parameter(1, 2), 100);

    expectDtrWarning();
    // The box asks by its heartbeat; the settings made before the port was open are sent in reply
    // as one record.
    m_box->write(RaceControlEmulator::heartbeatFrame());
    QTRY_COMPARE(m_box->parameterRecords().size(), 1);
    const RaceControlEmulator::Parameters record = m_box->parameterRecords().first();
    QCOMPARE(record.sensitivity(), 100);
    QCOMPARE(record.delay(), 40);
    QCOMPARE(record.postDelay(), 3);
    QCOMPARE(record.swap12(), 1);
    QCOMPARE(record.swap34(), 0);
    QCOMPARE(record.words[7], 1);

    m_box->write(RaceControlEmulator::eventFrame(0x0206, 480));
    QTRY_COMPARE(m_recorder->inputs.size(), 1);
    // Events from box 1 also serve for learning, without box 0 being there.
    QCOMPARE(m_io->learnInput(5), 0x0206u);
}

// Under load the next test program gets a pseudo-terminal number at once, while the lock of the
// program that had it may still be there: a live program's lock on that number.
void TestRaceControl::portOpensWhileItsNumberIsStillLocked()
{
    const QString lockPath = serialLockPath(m_pty->devicePath());
    QVERIFY(!lockPath.isEmpty());
    // Stands for the other program. tryLock(0) does not wait, and the lock is held until the test
    // ends, so the port is opened and read while it exists.
    QLockFile otherProgram(lockPath);
    QVERIFY(otherProgram.tryLock(0));
    connectBox(0);
    m_box->write(RaceControlEmulator::eventFrame(0x0201, 48));
    QTRY_COMPARE(m_recorder->inputs.size(), 1);
}

void TestRaceControl::sendRequestWithoutTransferMark()
{
    m_io->setSensitivity(90, 0); // marks box 0 for transfer
    connectBox(0);
    expectDtrWarning();
    m_box->write(RaceControlEmulator::heartbeatFrame());
    QTRY_COMPARE(m_box->parameterRecords().size(), 1);
    // The mark was cleared by that transfer: a request now sends nothing.
    m_box->write(RaceControlEmulator::sendRequestFrame());
    // The event is the end mark: it follows the request on the line, so once it is recorded the
    // request has been dealt with and the count of one record is final.
    m_box->write(RaceControlEmulator::eventFrame(0x0201, 0));
    QTRY_COMPARE(m_recorder->inputs.size(), 1);
    QCOMPARE(m_box->parameterRecords().size(), 1);

    m_io->setPostDelay(9, 0); // marks box 0 again
    // No warning is expected this time, as it comes once per port.
    m_box->write(RaceControlEmulator::heartbeatFrame());
    QTRY_COMPARE(m_box->parameterRecords().size(), 2);
    QCOMPARE(m_box->parameterRecords().last().postDelay(), 9);
}

void TestRaceControl::libraryErrorSkipsTheByte()
{
    connectBox(0);
    QTest::ignoreMessage(QtDebugMsg, "Library threw error 7 for Box 1");
    // The library refuses the zero byte. Skipping just that byte keeps the frame behind it whole,
    // and its 48 ticks arrive as 10 ms. The message counts boxes from 1, so box 0 is "Box 1".
    m_box->write(QByteArray(1, '\x00') + RaceControlEmulator::eventFrame(0x0201, 48));
    QTRY_COMPARE(m_recorder->inputs.size(), 1);
    QCOMPARE(m_recorder->stamps.first(), 10);
}

void TestRaceControl::disconnectForgetsTheLastWord()
{
    connectBox(0);
    m_box->write(RaceControlEmulator::eventFrame(0x0209, 48));
    QTRY_COMPARE(m_recorder->inputs.size(), 1);
    QCOMPARE(Link()->lastSensorWord(), quint16(0x0209));
    Link()->disconnectRaceControl();
    QCOMPARE(Link()->lastSensorWord(), quint16(0));
    QVERIFY(!Link()->isConnected());
    // With the word forgotten, learning finds nothing and returns 0 instead of storing a sensor
    // from before the disconnect.
    QCOMPARE(m_io->learnInput(1), 0u);
}

void TestRaceControl::runningNeedsAnOpenPort()
{
    // "---" marks a box without a port. With all four marked there is nothing to open, and start()
    // has no effect.
    for (quint16 box = 0; box < 4; ++box)
        m_io->setPortName(QStringLiteral("---"), box);
    m_io->reconnect();
    QVERIFY(!Link()->isConnected());
    m_io->start();
    QVERIFY(!m_io->isRunning());

    connectBox(2);
    m_io->start();
    QVERIFY(m_io->isRunning());
    m_io->stop();
    QVERIFY(!m_io->isRunning());
    // stop() ends the running state but leaves the port open.
    QVERIFY(Link()->isConnected());
    // Boxes are numbered 0 to 3, so 4 is refused even with a port that can be opened.
    QVERIFY(!Link()->connectRaceControl(m_pty->slavePath(), 4));
}

void TestRaceControl::refusedBoxStaysOpen()
{
    // A result other than 0 is the library's refusal. connectRaceControl() then returns false, but
    // the port it opened stays open.
    m_fake.setOpenBoxResult(3);
    QVERIFY(!Link()->connectRaceControl(m_pty->slavePath(), 0));
    QVERIFY(Link()->isConnected());
}

// Two interfaces borrow the link of the race's one; the earlier borrow ends first.
void TestRaceControl::borrowsEndingOutOfOrderRestoreTheFirstUser()
{
    connectBox(0);
    m_io->setSensitivity(60, 0);
    // Both terminals are declared ahead of the interfaces that open them, so they outlive them.
    PtyDevice second;
    PtyDevice third;
    auto first = std::make_unique<CRaceControlIo>();
    first->setPortName(second.slavePath(), 0);
    first->setSensitivity(120, 0);
    first->reconnect();
    auto last = std::make_unique<CRaceControlIo>();
    last->setPortName(third.slavePath(), 0);
    last->reconnect();
    QCOMPARE(Link()->boxPortName(0), third.slavePath());

    first.reset(); // the newer borrow still has the link
    QCOMPARE(Link()->boxPortName(0), third.slavePath());
    QVERIFY(Link()->isConnected());
    last.reset();
    // The link goes back to the port and the sensitivity of 60 of the first user, not to the
    // second terminal or the 120 of the borrow that ended earlier.
    QCOMPARE(Link()->boxPortName(0), m_pty->slavePath());
    QCOMPARE(Link()->boxParameter1(0), 60);
    QVERIFY(Link()->isConnected());
    // A real event shows that the first terminal is open and read again, not merely named.
    m_box->write(RaceControlEmulator::eventFrame(0x0201, 48));
    QTRY_COMPARE(m_recorder->inputs.size(), 1);
}

void TestRaceControl::receiverHandedBackWhenDeleted()
{
    connectBox(0);
    EventRecorder wizardRecorder;
    auto wizardIo = std::make_unique<CRaceControlIo>(); // constructed last: the receiver
    wizardIo->setReceiver(&wizardRecorder);
    m_box->write(RaceControlEmulator::eventFrame(0x0201, 48));
    QTRY_COMPARE(wizardRecorder.inputs.size(), 1);
    QVERIFY(m_recorder->inputs.isEmpty());

    wizardIo.reset();
    m_box->write(RaceControlEmulator::eventFrame(0x0201, 96));
    // The one event here has 96 ticks, 20 ms, so the earlier one at 48 went to the other recorder
    // alone.
    QTRY_COMPARE(m_recorder->inputs.size(), 1);
    QCOMPARE(m_recorder->stamps.first(), 20);
}

void TestRaceControl::unpluggedBoxIsClosed()
{
    // Hung up under a name of its own: the port's lock file then never names a pseudo-terminal
    // that another test gets next.
    PtyAlias alias;
    QVERIFY(alias.pointTo(*m_pty));
    QSignalSpy lost(m_io.get(), &CRacewayIo::connectionLost);
    QVERIFY(lost.isValid());
    m_io->setPortName(alias.path(), 0);
    m_io->reconnect();
    QVERIFY(Link()->isConnected());
    m_box->write(RaceControlEmulator::eventFrame(0x0201, 48));
    QTRY_COMPARE(m_recorder->inputs.size(), 1);

    // The emulator must be gone before the terminal it was built on is hung up.
    m_box.reset();
    m_pty->hangUp();
    QTRY_COMPARE(lost.size(), 1);
    QVERIFY(!Link()->isConnected());
    // The loss itself must not appear as a sensor event.
    QCOMPARE(m_recorder->inputs.size(), 1);
}

void TestRaceControl::configurationRoundTrip()
{
    m_io->setSensitivity(200, 0); // above the link's limit
    m_io->setDelay(30, 1);
    m_io->setPostDelay(5, 2);
    m_io->setSwapSensors34(true, 3);
    m_io->setPortName(QStringLiteral("/dev/ttyUSB1"), 1);
    m_io->setInputPattern(1, 0x0201);
    QCOMPARE(m_io->sensitivity(0), quint16(200));
    // The link refused 200 and still has 85, while the interface keeps 200 so that a stored
    // configuration does not change by being loaded.
    QCOMPARE(Link()->boxParameter1(0), 85);
    // Reading past the last box gives 0, an empty name or false.
    QCOMPARE(m_io->sensitivity(4), quint16(0));
    QCOMPARE(m_io->portName(4), QString());
    QVERIFY(!m_io->swapSensors34(4));

    const QByteArray configuration = m_io->getConfiguration();
    CRaceControlIo copy(configuration);
    QCOMPARE(copy.ioType(), 4);
    QCOMPARE(copy.sensitivity(0), quint16(200));
    QCOMPARE(copy.delay(1), quint16(30));
    QCOMPARE(copy.postDelay(2), quint16(5));
    QVERIFY(copy.swapSensors34(3));
    QVERIFY(!copy.swapSensors12(3));
    QCOMPARE(copy.portName(1), QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(copy.inputPattern(1), 0x0201u);
    QCOMPARE(copy.getConfiguration(), configuration);
    // Reading hands the settings to the link, which keeps its limits.
    QCOMPARE(Link()->boxParameter1(0), 85);
    QCOMPARE(Link()->boxParameter2(1), 30);
    QVERIFY(Link()->boxFlag2(3));
    QCOMPARE(Link()->boxPortName(1), QStringLiteral("/dev/ttyUSB1"));
}

void TestRaceControl::oldConfigurationLayout()
{
    QByteArray old;
    {
        QDataStream stream(&old, QIODevice::WriteOnly);
        // The older layout has three numbers and a port name per box and no swap settings, so
        // those must come out as false. The sensitivity is 10 + box, 13 for box 3, which would
        // show boxes read out of step.
        stream << qint32(4);
        for (int box = 0; box < 4; ++box)
            stream << qint16(10 + box) << qint16(20) << qint16(5)
                   << QStringLiteral("COM%1").arg(box);
        // The second of these numbers comes back as the word of input 9; the stream ends after it.
        stream << qint32(0) << qint32(0x0209);
    }
    CRaceControlIo io(old);
    QCOMPARE(io.sensitivity(3), quint16(13));
    QCOMPARE(io.portName(2), QStringLiteral("COM2"));
    QCOMPARE(io.inputPattern(9), 0x0209u);
    for (quint16 box = 0; box < 4; ++box) {
        QVERIFY(!io.swapSensors12(box));
        QVERIFY(!io.swapSensors34(box));
    }
}

// Port notifications and posted events need an event loop, but no display.
QTEST_GUILESS_MAIN(TestRaceControl)
#include "tst_racecontrol.moc"
