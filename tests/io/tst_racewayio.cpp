// The rules shared by the raw-word interfaces, the configuration block and the factory, on the
// parallel-port and IO-Warrior interfaces over the fake device libraries (no polling thread).

#include "FakeDeviceLibraries.h"

#include "io/CIoWarriorIo.h"
#include "io/CParallelPortIo.h"
#include "io/CRacewayIoFactory.h"
#include "model/CRaceway.h"
#include "model/IoConfiguration.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using PatternMap = QMap<int, uint>;

namespace {

constexpr int dataRegister = 0x378;
// The status register is the base address plus the input offset of 1. A test that moves the base
// to 0x278 therefore has to fill 0x279.
constexpr int statusRegister = 0x379;

// Indexes come out in ascending order, so expected lists must be written in ascending order too.
QList<int> activeList(const QBitArray& bits)
{
    QList<int> active;
    for (int i = 0; i < bits.size(); ++i) {
        if (bits.testBit(i))
            active.append(i);
    }
    return active;
}

QList<int> allInputsFrom(int first)
{
    QList<int> inputs;
    for (int i = first; i < CRacewayIo::inputCount; ++i)
        inputs.append(i);
    return inputs;
}

// Builds the current block layout by hand, so that the writer is checked against fixed bytes.
// Numbers are big-endian: type at byte 0, a marker at 4, the open state at 8, inputs 1 to 49 from
// 12, and sixteen outputs of a 4-byte mask plus a 1-byte flag from 208. The type-specific marker
// sits at 288, the three port numbers from 292 and the end marker at 304, which makes 308 bytes.
// Other tests cut or patch the block at these offsets.
QByteArray defaultBlockBytes()
{
    QByteArray hex = "00000001"
                     "F102031F"
                     "0000007F";
    for (int i = 0; i < 49; ++i)
        hex += "00000000";
    for (int i = 0; i < 16; ++i)
        hex += "0000000000";
    hex += "F202032F"
           "00000378"
           "00000001"
           "00000000"
           "F902039F";
    return QByteArray::fromHex(hex);
}

// Same fields, written the same: type, patterns and the output table.
void compareCommonFields(const CRacewayIo& actual, const CRacewayIo& expected)
{
    QCOMPARE(actual.ioType(), expected.ioType());
    for (int i = 0; i < CRacewayIo::inputCount; ++i)
        QCOMPARE(actual.inputPattern(i), expected.inputPattern(i));
    for (int o = 1; o < CRacewayIo::outputCount; ++o) {
        QCOMPARE(actual.outputMask(o), expected.outputMask(o));
        QCOMPARE(actual.outputInverted(o), expected.outputInverted(o));
    }
}

// Gives each entry a value of its own, so that a swapped or shifted entry shows up. With base
// 0x10, input 49 gets 0x10 + 147 = 0xA3. Output 16 gets mask 0x10000, and outputs 3, 6, 9, 12 and
// 15 are inverted. Writing input 0 also changes the output word.
void fillDistinctTables(CRacewayIo& io, uint patternBase)
{
    for (int i = 0; i < CRacewayIo::inputCount; ++i)
        io.setInputPattern(i, patternBase + static_cast<uint>(i) * 3u);
    for (int o = 1; o < CRacewayIo::outputCount; ++o)
        io.setOutputMapping(o, 1u << (o % 32), o % 3 == 0);
}

// An old-layout block (no markers) with recognisable values.
QByteArray oldLayoutBlock(int type, bool withPortNumbers)
{
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream << qint32(type) << qint32(127) << qint32(200);
    for (int i = 1; i <= 8; ++i)
        stream << qint32(i);
    for (int o = 1; o <= 16; ++o)
        stream << quint32(0x100u * static_cast<uint>(o));
    for (int o = 1; o <= 16; ++o)
        stream << (o % 2 == 1);
    if (withPortNumbers)
        stream << qint32(0x278) << qint32(2) << qint32(0);
    for (int i = 10; i < 50; ++i)
        stream << qint32(1000 + i);
    return block;
}

// Printed when a block cannot supply the port numbers of a parallel port. An expected message that
// never arrives fails the test, so registering this pattern also asserts that the fallback was
// taken.
const QRegularExpression fallbackMessage(
    QStringLiteral("no complete parallel-port configuration; the default parallel port"));

} // namespace

// The interfaces are built without being handed the fakes, so all of them in a test see the same
// simulated hardware. A test that needs another product must reset the fake before it constructs
// the interface.
class TestRacewayIo : public QObject
{
    Q_OBJECT

private slots:
    // racewayUsesTheFactory() needs this registration, because CRaceway::createIo() gets its
    // interface from the factory.
    void initTestCase() { CRacewayIoFactory::registerWithRaceway(); }

    // Qt Test calls this before each data row, not just before each test function, so registers
    // and write counters never carry over from one row to the next.
    void init()
    {
        m_port.reset();
        // 0x7F is the open state of the default parallel-port block, so no sensor is closed until
        // a test changes the register.
        m_port.setRegister(statusRegister, 0x7F);
        m_iow.reset(0x1500);
    }

    void activationRule_data();
    void activationRule();
    void indexFunctions();
    void setInputPatternOfOpenStateSetsOutputWord();
    void outputWordRule_data();
    void outputWordRule();
    void parallelPortLearnsAndSharesTheAddress();
    void ioWarriorReports_data();
    void ioWarriorReports();
    void ioWarriorWithoutDevice();

    void defaultConfigurationBytes();
    void configurationRoundTrip_data();
    void configurationRoundTrip();
    void oldLayoutParallelPort();
    void oldLayoutIoWarrior();
    void damagedMarkersAreReportedAndReadingGoesOn();
    void readingLeavesTheOutputWord();
    void shortBlocks_data();
    void shortBlocks();

    void factoryFromConfiguration_data();
    void factoryFromConfiguration();
    void factoryCreators();
    void carreraCuConfiguration();
    void racewayUsesTheFactory();

private:
    FakeInpOut m_port;
    FakeIowKit m_iow;
};

// The rows fit one rule: an input is active when at least one bit that differs between its pattern
// and the open state has also changed in the word. With open 0x7F and pattern 0x7E only bit 0
// counts, so word 0x7E activates the input and 0x7D does not. One changed bit is enough, even if
// the pattern differs in several.
void TestRacewayIo::activationRule_data()
{
    QTest::addColumn<bool>("ioWarrior");
    QTest::addColumn<uint>("open");
    // Patterns set for these inputs; with presetOthers false all others get the open state.
    QTest::addColumn<PatternMap>("patterns");
    QTest::addColumn<bool>("presetOthers");
    QTest::addColumn<uint>("word");
    QTest::addColumn<QList<int>>("expected");

    const PatternMap lapOne{{1, 0x7E}};
    const PatternMap lapOneTwo{{1, 0x7E}, {2, 0x7D}};
    QTest::newRow("port: lap 1 closed")
        << false << 0x7Fu << lapOne << false << 0x7Eu << QList<int>{1};
    QTest::newRow("port: only another sensor closed")
        << false << 0x7Fu << lapOne << false << 0x7Du << QList<int>{};
    QTest::newRow("port: lap 1 and 2 closed at once")
        << false << 0x7Fu << lapOneTwo << false << 0x7Cu << QList<int>{1, 2};
    QTest::newRow("port: open state")
        << false << 0x7Fu << lapOneTwo << false << 0x7Fu << QList<int>{};
    // No bit differs between pattern and open state, so even a word with all bits changed cannot
    // activate the input.
    QTest::newRow("port: pattern equal to the open state never active")
        << false << 0x7Fu << PatternMap{{1, 0x7F}} << false << 0x00u << QList<int>{};
    QTest::newRow("port: bits outside the pattern do not matter")
        << false << 0x7Fu << lapOne << false << 0x17Eu << QList<int>{1};
    // Pattern 0 differs from 0x7F in bits 0 to 6, and word 0x7B changes bit 2, so inputs 1 to 49
    // all react. Input 0 is left out because it holds the open state itself.
    QTest::newRow("port: patterns left at 0 react to any change of bits 0-6")
        << false << 0x7Fu << PatternMap{} << true << 0x7Bu << allInputsFrom(1);
    QTest::newRow("port: patterns left at 0 ignore bit 7")
        << false << 0x7Fu << PatternMap{} << true << 0xFFu << QList<int>{};
    QTest::newRow("port: chaos button and end sensor")
        << false << 0x7Fu << PatternMap{{9, 0x3F}, {49, 0x5F}} << false << 0x1Fu
        << QList<int>{9, 49};
    QTest::newRow("warrior: lap 1 pin low")
        << true << 0xFFFFFFFFu << PatternMap{{1, 0xFFFFFFFE}, {2, 0xFFFFFFFD}} << false
        << 0xFFFFFFFEu << QList<int>{1};
    QTest::newRow("warrior: high pin of the word")
        << true << 0xFFFFFFFFu << PatternMap{{42, 0x7FFFFFFF}} << false << 0x7FFFFFFEu
        << QList<int>{42};
    // An IO-Warrior presets its patterns to all ones, which equals the open state. Unassigned
    // inputs thus stay quiet here, whereas those of a parallel port, preset to 0, react to
    // everything.
    QTest::newRow("warrior: preset patterns never active")
        << true << 0xFFFFFFFFu << PatternMap{} << true << 0x00000000u << QList<int>{};
}

void TestRacewayIo::activationRule()
{
    QFETCH(bool, ioWarrior);
    QFETCH(uint, open);
    QFETCH(PatternMap, patterns);
    QFETCH(bool, presetOthers);
    QFETCH(uint, word);
    QFETCH(QList<int>, expected);

    std::unique_ptr<CRacewayIo> io;
    if (ioWarrior)
        io = std::make_unique<CIoWarriorIo>();
    else
        io = std::make_unique<CParallelPortIo>();
    // Input 0 is no sensor. It stores the open state that the other patterns are compared with.
    io->setInputPattern(0, open);
    for (int i = 1; i < CRacewayIo::inputCount; ++i) {
        if (patterns.contains(i))
            io->setInputPattern(i, patterns.value(i));
        else if (!presetOthers)
            io->setInputPattern(i, open);
    }
    // The rule is checked three ways: pattern by pattern here, then through a read from the fake
    // hardware, then by passing the same word directly. All three must agree.
    for (int i = 0; i < CRacewayIo::inputCount; ++i)
        QCOMPARE(io->isInputActive(io->inputPattern(i), word), expected.contains(i));

    // The raw word as the hardware gives it, converted by the interface itself.
    QBitArray active;
    if (ioWarrior) {
        m_iow.setInputWord(word);
        active = io->getActiveInputs();
        QCOMPARE(static_cast<CIoWarriorIo*>(io.get())->activeInputsFor(word), active);
    } else {
        // The cast loses nothing, since the largest parallel-port word in the table is 0x17E.
        m_port.setRegister(statusRegister, static_cast<unsigned short>(word));
        active = io->getActiveInputs();
        QCOMPARE(static_cast<CParallelPortIo*>(io.get())->activeInputsFor(word), active);
    }
    QCOMPARE(active.size(), CRacewayIo::inputCount);
    QCOMPARE(activeList(active), expected);
}

// Lanes count from 0 and table entries from 1, so lane 7 has track sensor 8 and end sensor 49, the
// last of the 50 inputs. There are eight lanes but only five start lights. An index outside its
// range yields 0, which is never a sensor or an output.
void TestRacewayIo::indexFunctions()
{
    QCOMPARE(CRacewayIo::trackSensorIndex(0), 1);
    QCOMPARE(CRacewayIo::trackSensorIndex(7), 8);
    QCOMPARE(CRacewayIo::fuelSensorIndex(0), 10);
    QCOMPARE(CRacewayIo::fuelFinishedSensorIndex(7), 25);
    QCOMPARE(CRacewayIo::sector2SensorIndex(0), 26);
    QCOMPARE(CRacewayIo::sector3SensorIndex(7), 41);
    QCOMPARE(CRacewayIo::endSensorIndex(7), 49);
    QCOMPARE(CRacewayIo::trackPowerOutputIndex(7), 8);
    QCOMPARE(CRacewayIo::startLightOutputIndex(0), 9);
    QCOMPARE(CRacewayIo::startLightOutputIndex(4), 13);
    for (int outside : {-1, 8}) {
        QCOMPARE(CRacewayIo::trackSensorIndex(outside), 0);
        QCOMPARE(CRacewayIo::endSensorIndex(outside), 0);
        QCOMPARE(CRacewayIo::trackPowerOutputIndex(outside), 0);
    }
    QCOMPARE(CRacewayIo::startLightOutputIndex(5), 0);
    QCOMPARE(CRacewayIo::startLightOutputIndex(-1), 0);
}

// Storing the open state also replaces the output word. An index outside 0 to 49 changes neither
// table nor word, yet the call still returns the pattern it was given, so the return value does
// not tell whether anything was stored. Output mappings end at 16.
void TestRacewayIo::setInputPatternOfOpenStateSetsOutputWord()
{
    CParallelPortIo io(dataRegister, 1, 0);
    QCOMPARE(io.setInputPattern(0, 0x55), 0x55u);
    QCOMPARE(io.inputPattern(0), 0x55u);
    QCOMPARE(io.outputWord(), 0x55u);
    QCOMPARE(io.setInputPattern(50, 1), 1u);
    QCOMPARE(io.setInputPattern(-1, 1), 1u);
    QCOMPARE(io.inputPattern(50), 0u);
    QCOMPARE(io.outputWord(), 0x55u);
    io.setOutputMapping(17, 1, true);
    QCOMPARE(io.outputMask(17), 0u);
    QCOMPARE(io.outputInverted(17), false);
}

// An output sets its mask bits when the on state and the inverted flag differ, and clears them
// when they are equal. Inverted and on with mask 0x04 turns 0x7F into 0x7B; inverted and off turns
// 0x00 into 0x04.
void TestRacewayIo::outputWordRule_data()
{
    QTest::addColumn<uint>("startWord");
    QTest::addColumn<int>("output");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("on");
    QTest::addColumn<uint>("expected");

    QTest::newRow("switch on") << 0x7Eu << 1 << 0x01u << false << true << 0x7Fu;
    QTest::newRow("switch off") << 0x7Fu << 1 << 0x01u << false << false << 0x7Eu;
    QTest::newRow("on again writes the same word") << 0x7Fu << 1 << 0x01u << false << true << 0x7Fu;
    QTest::newRow("inverted on clears") << 0x7Fu << 16 << 0x04u << true << true << 0x7Bu;
    QTest::newRow("inverted off sets") << 0x00u << 16 << 0x04u << true << false << 0x04u;
    QTest::newRow("several pins") << 0x00u << 14 << 0x30u << false << true << 0x30u;
    // All ones is the preset of an unassigned IO-Warrior output. Taken as a real mask it would
    // switch every pin, turning 0x5A into 0xFFFFFFFF.
    QTest::newRow("all-ones mask changes nothing")
        << 0x5Au << 9 << 0xFFFFFFFFu << false << true << 0x5Au;
    QTest::newRow("mask 0 changes nothing") << 0x5Au << 9 << 0x00u << false << false << 0x5Au;
    // The mapping for output 17 is rejected and the word stays, but the test still expects one
    // write.
    QTest::newRow("output outside the table") << 0x5Au << 17 << 0x01u << false << true << 0x5Au;
}

void TestRacewayIo::outputWordRule()
{
    QFETCH(uint, startWord);
    QFETCH(int, output);
    QFETCH(uint, mask);
    QFETCH(bool, inverted);
    QFETCH(bool, on);
    QFETCH(uint, expected);

    {
        CParallelPortIo io(dataRegister, 1, 0);
        // Storing the open state serves here to load the output word with the start value.
        io.setInputPattern(0, startWord);
        io.setOutputMapping(output, mask, inverted);
        // Counting from here leaves out writes made during construction. Exactly one more is
        // expected, also in the rows where the word does not change.
        const int writes = m_port.writeCount();
        io.setOutput(output, on);
        QCOMPARE(io.outputWord(), expected);
        QCOMPARE(m_port.writeCount(), writes + 1);
        QCOMPARE(m_port.writesTo(dataRegister).last(), static_cast<int>(expected));
    }
    {
        // Without a running thread the IO-Warrior writes at once.
        CIoWarriorIo io;
        io.setInputPattern(0, startWord);
        io.setOutputMapping(output, mask, inverted);
        const int writes = m_iow.writeCount();
        io.setOutput(output, on);
        QCOMPARE(io.outputWord(), expected);
        QCOMPARE(m_iow.writeCount(), writes + 1);
        // A report is a zero byte followed by the word, lowest byte first, so 0x7F goes out as 00
        // 7F 00 00 00.
        QByteArray report(1, '\0');
        for (int i = 0; i < 4; ++i)
            report += static_cast<char>((expected >> (8 * i)) & 0xFF);
        QCOMPARE(m_iow.lastReport().toHex(), report.toHex());
    }
}

void TestRacewayIo::parallelPortLearnsAndSharesTheAddress()
{
    CParallelPortIo first;
    CParallelPortIo second;
    // Clearing the stored state first proves that the 0x7F below was read from the status
    // register. Learning input 0 updates the output word as well, just as setting it does.
    first.setInputPattern(0, 0);
    QCOMPARE(first.learnInput(0), 0x7Fu);
    QCOMPARE(first.inputPattern(0), 0x7Fu);
    QCOMPARE(first.outputWord(), 0x7Fu);

    m_port.setRegister(0x279, 0x7E);
    first.setBaseAddress(0x278);
    QCOMPARE(first.baseAddress(), 0x278);
    QCOMPARE(second.baseAddress(), 0x378); // its own field stays, the driver is shared
    // The second interface still reports base 0x378 but reads 0x279 and writes 0x278, because the
    // last address set applies to both. The empty write list for the old register also shows that
    // neither constructor wrote to it.
    QCOMPARE(second.learnInput(1), 0x7Eu);
    second.setOutput(1, true);
    QCOMPARE(m_port.writesTo(0x278).size(), 1);
    QVERIFY(m_port.writesTo(dataRegister).isEmpty());
}

// Output reports are given as hex text: a zero byte, then one byte for eight pins. The word
// 0x44332211 is sent lowest byte first. A device with two pin bytes gets just 11 22, and wider
// devices get ff in the bytes beyond the word. Products without reports have product code 0, fall
// back to type 2 and must not be written to.
void TestRacewayIo::ioWarriorReports_data()
{
    QTest::addColumn<uint>("productId");
    QTest::addColumn<int>("productCode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("requestLength");
    QTest::addColumn<QByteArray>("outputReport");

    QTest::newRow("IO-Warrior 40") << 0x1500u << 32 << 3 << 8 << QByteArray("0011223344");
    QTest::newRow("IO-Warrior 24") << 0x1501u << 16 << 2 << 8 << QByteArray("001122");
    QTest::newRow("IO-Warrior 56") << 0x1503u << 50 << 7 << 64 << QByteArray("0011223344ffffff");
    QTest::newRow("IO-Warrior 28") << 0x1504u << 19 << 6 << 64 << QByteArray("0011223344");
    QTest::newRow("IO-Warrior 28L") << 0x1505u << 17 << 6 << 64 << QByteArray("0011223344");
    QTest::newRow("IO-Warrior 100")
        << 0x1506u << 82 << 8 << 64 << QByteArray("0011223344ffffffffffffffff");
    QTest::newRow("product without reports") << 0x1502u << 0 << 2 << 0 << QByteArray();
    QTest::newRow("unknown product") << 0x1600u << 0 << 2 << 0 << QByteArray();
}

void TestRacewayIo::ioWarriorReports()
{
    QFETCH(uint, productId);
    QFETCH(int, productCode);
    QFETCH(int, type);
    QFETCH(int, requestLength);
    QFETCH(QByteArray, outputReport);

    m_iow.reset(productId);
    CIoWarriorIo io;
    QCOMPARE(io.productCode(), productCode);
    QCOMPARE(io.ioType(), type);
    if (!outputReport.isEmpty()) { // opening sets every pin high
        // Two hex digits make a byte and the leading zero byte is not a pin byte, so "001122"
        // leads to "00ffff".
        const QByteArray allHigh = "00" + QByteArray("ff").repeated(outputReport.size() / 2 - 1);
        QCOMPARE(m_iow.report(0).toHex(), allHigh);
    }

    m_iow.setInputWord(0x7F);
    if (requestLength > 0) {
        QCOMPARE(io.learnInput(0), 0x7Fu);
        const QByteArray request = m_iow.lastRequest();
        QCOMPARE(request.size(), requestLength);
        QCOMPARE(static_cast<uchar>(request.at(0)), uchar(0xFF));
    } else {
        // Without reports the fake's input word is not seen, and learning gives all ones, the open
        // state.
        QCOMPARE(io.learnInput(0), 0xFFFFFFFFu);
    }

    const int writes = m_iow.writeCount();
    const int timeouts = m_iow.timeoutCalls();
    // Loading four different bytes makes the byte order and any cut-off visible in the report.
    io.setInputPattern(0, 0x44332211);
    io.setOutput(1, true); // the all-ones preset mask: the word goes out unchanged
    if (outputReport.isEmpty()) {
        QCOMPARE(m_iow.writeCount(), writes);
    } else {
        QCOMPARE(m_iow.writeCount(), writes + 1);
        QCOMPARE(m_iow.timeoutCalls(), timeouts + 1);
        QCOMPARE(m_iow.lastReport().toHex(), outputReport);
    }
}

// A missing device must leave the interface usable: the type falls back to 2, no thread runs,
// nothing is written, and reads give all ones, so no input is active. Its configuration can still
// be stored at full length, which lets settings be edited with nothing plugged in.
void TestRacewayIo::ioWarriorWithoutDevice()
{
    m_iow.reset(0);
    CIoWarriorIo io;
    QCOMPARE(io.productCode(), 0);
    QCOMPARE(io.ioType(), 2);
    io.start();
    QVERIFY(!io.isRunning());
    QCOMPARE(io.learnInput(1), 0xFFFFFFFFu);
    QCOMPARE(io.inputPattern(1), 0xFFFFFFFFu);
    io.setOutput(16, false);
    QCOMPARE(m_iow.writeCount(), 0);
    QVERIFY(activeList(io.getActiveInputs()).isEmpty());
    QCOMPARE(io.getConfiguration().size(), 296);
}

void TestRacewayIo::defaultConfigurationBytes()
{
    const QByteArray expected = defaultBlockBytes();
    QCOMPARE(expected.size(), 308);
    QCOMPARE(CParallelPortIo().getConfiguration().toHex(), expected.toHex());
    QCOMPARE(IoConfiguration::defaultParallelPortConfiguration().toHex(), expected.toHex());
    QVERIFY(CRacewayIo::isCurrentConfigurationFormat(expected));
    // Seven bytes end inside the first marker, so the format cannot be recognised.
    QVERIFY(!CRacewayIo::isCurrentConfigurationFormat(expected.left(7)));
}

// The 12 bytes of difference are the three port numbers, which an IO-Warrior block does not have.
void TestRacewayIo::configurationRoundTrip_data()
{
    QTest::addColumn<bool>("ioWarrior");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::newRow("parallel port") << false << 1 << 308;
    QTest::newRow("IO-Warrior 40") << true << 3 << 296;
    QTest::newRow("IO-Warrior 100") << true << 8 << 296;
}

void TestRacewayIo::configurationRoundTrip()
{
    QFETCH(bool, ioWarrior);
    QFETCH(int, type);
    QFETCH(int, length);

    m_iow.reset(0x1501); // an IO-Warrior 24 plugged in: the stored type must win
    std::unique_ptr<CRacewayIo> original;
    if (ioWarrior) {
        original = std::make_unique<CIoWarriorIo>(type);
        // These patterns have the top bit set, so a reader that mishandled large unsigned values
        // would be noticed.
        fillDistinctTables(*original, 0xFFFF0000u);
    } else {
        auto port = std::make_unique<CParallelPortIo>(0x278, 2, 0);
        fillDistinctTables(*port, 0x10u);
        original = std::move(port);
    }
    // Replaces the entry from the helper with a full 32-bit mask and the inverted flag, which
    // output 16 would otherwise lack.
    original->setOutputMapping(16, 0xFFFFFFFFu, true);
    const QByteArray block = original->getConfiguration();
    QCOMPARE(block.size(), length);

    std::unique_ptr<CRacewayIo> copy(CRacewayIoFactory::createFromConfiguration(block));
    QCOMPARE(copy->metaObject()->className(), original->metaObject()->className());
    compareCommonFields(*copy, *original);
    if (!ioWarrior) {
        auto* port = static_cast<CParallelPortIo*>(copy.get());
        QCOMPARE(port->baseAddress(), 0x278);
        QCOMPARE(port->inputOffset(), 2);
        QCOMPARE(port->outputOffset(), 0);
    }
    // Comparing whole blocks also covers markers and lengths that the field checks pass over.
    QCOMPARE(copy->getConfiguration().toHex(), block.toHex());
}

// An old parallel-port block has 296 bytes, the same as a current IO-Warrior block, so length
// cannot tell the layouts apart. The second number can: it is a marker in the current layout and
// the open state, here 127, in the old one.
void TestRacewayIo::oldLayoutParallelPort()
{
    const QByteArray block = oldLayoutBlock(1, true);
    QCOMPARE(block.size(), 296);
    QVERIFY(!CRacewayIo::isCurrentConfigurationFormat(block));
    CParallelPortIo io(block);
    QCOMPARE(io.ioType(), 1);
    QCOMPARE(io.inputPattern(0), 127u);
    QCOMPARE(io.inputPattern(9), 200u);
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(io.inputPattern(i), static_cast<uint>(i));
    for (int i = 10; i < 50; ++i)
        QCOMPARE(io.inputPattern(i), static_cast<uint>(1000 + i));
    for (int o = 1; o <= 16; ++o) {
        QCOMPARE(io.outputMask(o), 0x100u * static_cast<uint>(o));
        QCOMPARE(io.outputInverted(o), o % 2 == 1);
    }
    QCOMPARE(io.baseAddress(), 0x278);
    QCOMPARE(io.inputOffset(), 2);
    QCOMPARE(io.outputOffset(), 0);

    // Stored again it is converted to the current layout.
    const QByteArray converted = io.getConfiguration();
    QVERIFY(CRacewayIo::isCurrentConfigurationFormat(converted));
    CParallelPortIo again(converted);
    compareCommonFields(again, io);
    QCOMPARE(again.baseAddress(), 0x278);
}

// The type decides whether port numbers follow the flags. If the reader took three numbers here as
// well, inputs from 10 on would shift and input 10 would hold 1013 instead of 1010.
void TestRacewayIo::oldLayoutIoWarrior()
{
    const QByteArray block = oldLayoutBlock(3, false);
    std::unique_ptr<CRacewayIo> io(CRacewayIoFactory::createFromConfiguration(block));
    QVERIFY(qobject_cast<CIoWarriorIo*>(io.get()));
    QCOMPARE(io->ioType(), 3);
    QCOMPARE(io->inputPattern(0), 127u);
    QCOMPARE(io->inputPattern(9), 200u);
    QCOMPARE(io->inputPattern(8), 8u);
    QCOMPARE(io->inputPattern(10), 1010u);
    QCOMPARE(io->inputPattern(49), 1049u);
    QCOMPARE(io->outputMask(16), 0x1000u);
    QCOMPARE(io->outputInverted(15), true);
}

// The first marker stays intact, so the block still counts as current. The other two are reported,
// but the fields around them sit at fixed positions and are read all the same.
void TestRacewayIo::damagedMarkersAreReportedAndReadingGoesOn()
{
    CParallelPortIo source(0x278, 1, 0);
    fillDistinctTables(source, 0x20u);
    QByteArray block = source.getConfiguration();
    block[288] = 0x00; // type-specific marker
    block[307] = 0x00; // end marker

    QTest::ignoreMessage(
        QtDebugMsg, "Config separator typeSpecific wrong! Config probably not correctly read.");
    QTest::ignoreMessage(QtDebugMsg,
                         "Config end marker wrong! Config probably not correctly read.");
    CParallelPortIo io(block);
    compareCommonFields(io, source);
    QCOMPARE(io.baseAddress(), 0x278);
}

// Reading a block stores the open state without touching the output word, unlike
// setInputPattern(). An existing interface keeps 127, and one constructed from the block starts at
// 0 although its open state is 0x55.
void TestRacewayIo::readingLeavesTheOutputWord()
{
    CParallelPortIo source(dataRegister, 1, 0);
    source.setInputPattern(0, 0x55);
    const QByteArray block = source.getConfiguration();

    CParallelPortIo defaults;
    defaults.setConfiguration(block);
    QCOMPARE(defaults.inputPattern(0), 0x55u);
    QCOMPARE(defaults.outputWord(), 127u);
    CParallelPortIo fromBlock(block);
    QCOMPARE(fromBlock.outputWord(), 0u);
}

void TestRacewayIo::shortBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    for (int length = 0; length <= 7; ++length)
        QTest::addRow("%d bytes", length) << defaultBlockBytes().left(length);
    // Byte 292 is where the base address starts, so everything before the port numbers is present.
    QTest::newRow("current layout cut before the port numbers") << defaultBlockBytes().left(292);
    // The cut falls inside the flags, with 12 of the 16 left.
    QTest::newRow("old layout cut before the port numbers") << oldLayoutBlock(1, true).left(120);
}

void TestRacewayIo::shortBlocks()
{
    QFETCH(QByteArray, block);
    // The type takes four bytes. Shorter blocks give type 0, and longer ones keep type 1 even if
    // everything after it is missing.
    const int storedType = block.size() >= 4 ? 1 : 0;

    // The shared readers: a block of 0 to 7 bytes is the old layout with every value 0.
    if (block.size() < 8) {
        // An IO-Warrior is used because it takes the values as read, whereas a parallel port
        // replaces an incomplete block with defaults.
        CIoWarriorIo io(block);
        QCOMPARE(io.ioType(), storedType);
        for (int i = 0; i < CRacewayIo::inputCount; ++i)
            QCOMPARE(io.inputPattern(i), 0u);
        for (int o = 1; o < CRacewayIo::outputCount; ++o) {
            QCOMPARE(io.outputMask(o), 0u);
            QCOMPARE(io.outputInverted(o), false);
        }
    }

    // A parallel port never drives I/O address 0 for an incomplete block.
    QTest::ignoreMessage(QtDebugMsg, fallbackMessage);
    std::unique_ptr<CRacewayIo> io(CRacewayIoFactory::createFromConfiguration(block));
    auto* port = qobject_cast<CParallelPortIo*>(io.get());
    QVERIFY(port);
    // The fallback keeps the stored type but takes port numbers and open state from the default
    // configuration.
    QCOMPARE(port->ioType(), storedType);
    QCOMPARE(port->baseAddress(), 0x378);
    QCOMPARE(port->inputOffset(), 1);
    QCOMPARE(port->outputOffset(), 0);
    QCOMPARE(port->inputPattern(0), 127u);
    port->setOutput(1, true);
    QCOMPARE(m_port.writesTo(0).size(), 0);
    QCOMPARE(m_port.writesTo(dataRegister).size(), 1);
}

void TestRacewayIo::factoryFromConfiguration_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fallback");

    QTest::newRow("default parallel port")
        << IoConfiguration::defaultParallelPortConfiguration() << "CParallelPortIo" << 1 << false;
    for (int type : {2, 3, 6, 7, 8}) {
        // The first 288 bytes are common to both kinds of interface. Appending the two remaining
        // markers without port numbers gives a complete IO-Warrior block, and byte 3 is the low
        // byte of the type.
        QByteArray block = defaultBlockBytes().left(288) + QByteArray::fromHex("F202032FF902039F");
        block[3] = static_cast<char>(type);
        QTest::addRow("IO-Warrior type %d", type) << block << "CIoWarriorIo" << type << false;
    }
    QByteArray unknown = defaultBlockBytes();
    unknown[3] = 10;
    unknown[295] = 0x02; // base address 0x278 in a block of an unknown type
    QTest::newRow("unknown type 10") << unknown << "CParallelPortIo" << 10 << true;
    QTest::newRow("empty") << QByteArray() << "CParallelPortIo" << 0 << true;
    // The explicit length is needed because the text starts with zero bytes; without it the array
    // would be empty.
    QTest::newRow("text that is no configuration")
        << QByteArray("\0\0\0\0no configuration at all", 26) << "CParallelPortIo" << 0 << true;
}

void TestRacewayIo::factoryFromConfiguration()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, className);
    QFETCH(int, type);
    QFETCH(bool, fallback);

    // The plugged-in device is an IO-Warrior 24, so the rows for other types show that the stored
    // type takes precedence.
    m_iow.reset(0x1501);
    if (fallback)
        QTest::ignoreMessage(QtDebugMsg, fallbackMessage);
    std::unique_ptr<CRacewayIo> io(CRacewayIoFactory::createFromConfiguration(block));
    QVERIFY(io);
    QCOMPARE(QString::fromLatin1(io->metaObject()->className()), className);
    QCOMPARE(io->ioType(), type);
    if (auto* port = qobject_cast<CParallelPortIo*>(io.get())) {
        QCOMPARE(port->baseAddress(), 0x378);
        QCOMPARE(port->inputOffset(), 1);
        QCOMPARE(port->outputOffset(), 0);
        QCOMPARE(port->inputPattern(0), 127u);
    }
}

void TestRacewayIo::factoryCreators()
{
    m_iow.reset(0x1501);
    std::unique_ptr<CRacewayIo> io(CRacewayIoFactory::createDefaultParallelPortIo());
    QCOMPARE(io->ioType(), 1);
    QCOMPARE(io->outputWord(), 127u);
    QCOMPARE(io->inputPattern(0), 127u);

    io.reset(CRacewayIoFactory::createParallelPortIo(0x278, 2, 0));
    auto* port = qobject_cast<CParallelPortIo*>(io.get());
    QVERIFY(port);
    QCOMPARE(port->baseAddress(), 0x278);
    QCOMPARE(port->inputOffset(), 2);
    // Unlike the default parallel port, one created from port numbers starts with open state and
    // output word 0.
    QCOMPARE(port->inputPattern(0), 0u);
    QCOMPARE(port->outputWord(), 0u);

    const QList<QPair<CRacewayIo* (*)(), int>> creators{
        {&CRacewayIoFactory::createIoWarrior24Io, 2},
        {&CRacewayIoFactory::createIoWarrior40Io, 3},
        {&CRacewayIoFactory::createIoWarrior28Io, 6},
        {&CRacewayIoFactory::createIoWarrior56Io, 7},
        {&CRacewayIoFactory::createIoWarrior100Io, 8}};
    for (const auto& creator : creators) {
        // The new interface is created before reset() deletes the previous one, so two exist for a
        // moment.
        io.reset(creator.first());
        QVERIFY(qobject_cast<CIoWarriorIo*>(io.get()));
        QCOMPARE(io->ioType(), creator.second);
        QCOMPARE(io->inputPattern(0), 0xFFFFFFFFu);
        QCOMPARE(io->outputMask(16), 0xFFFFFFFFu);
        QCOMPARE(io->outputWord(), 0xFFFFFFFFu);
    }
}

// The type number alone is enough for a match. An empty block has none and is not taken for one.
void TestRacewayIo::carreraCuConfiguration()
{
    QVERIFY(CRacewayIoFactory::isCarreraCuConfiguration(QByteArray::fromHex("00000005")));
    QVERIFY(!CRacewayIoFactory::isCarreraCuConfiguration(QByteArray()));
    QVERIFY(!CRacewayIoFactory::isCarreraCuConfiguration(
        IoConfiguration::defaultParallelPortConfiguration()));
}

void TestRacewayIo::racewayUsesTheFactory()
{
    CRacewayIoFactory::registerWithRaceway(); // again: nothing changes
    CRaceway raceway;
    raceway.setIoSettings(IoConfiguration::defaultParallelPortConfiguration());
    // The caller owns the interface that createIo() returns.
    std::unique_ptr<CRacewayIo> io(raceway.createIo());
    QVERIFY(qobject_cast<CParallelPortIo*>(io.get()));
    QCOMPARE(io->getConfiguration(), raceway.ioSettings());
}

QTEST_GUILESS_MAIN(TestRacewayIo)
#include "tst_racewayio.moc"
