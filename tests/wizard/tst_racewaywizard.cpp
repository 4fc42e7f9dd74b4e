/*
 * Runs the whole raceway wizard from the start page to the finish page and checks page order,
 * learned patterns, output assignments, questions to the operator and the stored record. Most
 * tests pass a CRaceway to newRaceway() or editRaceway() through runWizard(), step through the
 * pages in a callback and inspect the record afterwards; a few show the wizard and drive it
 * directly. Hardware input comes from fake libraries whose registers the tests set before
 * learning. beginRun() and Features fill the first pages, and storedRaceway() supplies the records
 * for edit runs. Questions are answered from the queue in m_dialogs, which must be filled before
 * the run.
 */
#include "FakeDeviceLibraries.h"
#include "WizardDriver.h"

#include "io/CCarreraCuIo.h"
#include "io/CIoWarriorIo.h"
#include "io/CLtAt2560Io.h"
#include "io/CParallelPortIo.h"
#include "io/CRacewayIoFactory.h"
#include "model/CRaceway.h"
#include "wizard/CInputPinWidget.h"
#include "wizard/CPortOutputWidget.h"
#include "wizard/CRwWizardAvailableFeaturesPage.h"
#include "wizard/CRwWizardDebounceTimePage.h"
#include "wizard/CRwWizardIoInterfacePage.h"
#include "wizard/CRwWizardOutputPage.h"
#include "wizard/CRwWizardSlotPage.h"
#include "wizard/CRwWizardStartPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// Sensors are read from here, one above the base address, while outputs are written to the base
// address itself.
constexpr int statusRegister = 0x379;
constexpr int dataRegister = 0x378;
// Idle words with no contact closed. The tests close a contact by clearing a bit, so the lowest
// one turns 0x7F into 0x7E.
constexpr uint parallelOpenState = 0x7F;
constexpr uint ioWarriorOpenState = 0xFFFFFFFF;

// The record as its stream operator writes it, so that a comparison covers whatever is stored and
// not just selected fields.
QByteArray bytesOf(const CRaceway& raceway)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << raceway;
    return bytes;
}

// Features as a comma-separated list: chaos, chaosOut, raceEnd, power, lights, separate.
struct Features
{
    QString flags;
    int sectors = 1;
    int fuel = 0;

    // Sets each feature in both directions: a name missing from the list switches its feature off.
    // The search is on whole list entries, so "chaosOut" does not switch on "chaos".
    void applyTo(CRwWizardAvailableFeaturesPage* page) const
    {
        const QStringList on = flags.split(',', Qt::SkipEmptyParts);
        page->setChaosButtonAvailable(on.contains("chaos"));
        page->setChaosPhaseOutputAvailable(on.contains("chaosOut"));
        page->setRaceEndOutputAvailable(on.contains("raceEnd"));
        page->setPwrOffFeatureAvailable(on.contains("power"));
        page->setExternalLightsAvailable(on.contains("lights"));
        page->setStartAndEndSensorSeparate(on.contains("separate"));
        page->setNumberOfSectors(sectors);
        page->setFuelSensorSetup(fuel);
    }
};

} // namespace

// A test that uses runWizard() checks results after the run; init() and cleanup() give each row
// its own wizard and idle hardware.
class TestRacewayWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageOrder_data();
    void pageOrder();
    void learnedSensorsMapToTheirInputs_data();
    void learnedSensorsMapToTheirInputs();
    void editWithoutChangesKeepsTheRaceway_data();
    void editWithoutChangesKeepsTheRaceway();
    void cancelLeavesTheRecord_data();
    void cancelLeavesTheRecord();
    void outputAssignments_data();
    void outputAssignments();

    void newRunDefaults();
    void nullRecord();
    void minimumLapTimeRange_data();
    void minimumLapTimeRange();
    void storedValuesAreClamped_data();
    void storedValuesAreClamped();
    void featuresTheInterfaceLacksAreStoredOff();
    void controlUnitRacewayHasNoFeatures();
    void unlearnedInputAsks();
    void editWithChangedInterfaceAsks_data();
    void editWithChangedInterfaceAsks();
    void sharedPatternAsks();
    void sensorPagesShowTheStoredPattern();
    void interfaceReleasedWhenTheRunEnds();

private:
    // Start page and interface page of a new run; ends on the page after the interface page.
    void beginRun(WizardDriver& driver, int lanes, int interfaceIndex);
    void setHardwareWord(int interfaceIndex, uint word);
    CRaceway storedRaceway(int interfaceIndex);

    FakeInpOut m_port;
    FakeIowKit m_iow;
    std::unique_ptr<CFakeDialogs> m_dialogs;
    std::unique_ptr<PortListsForTest> m_ports;
    std::unique_ptr<CRacewayWizard> m_wizard;
};

// Both fake devices start with open contacts. One serial port is listed, because the Control Unit
// and the AT2560 cannot leave the interface page without one.
void TestRacewayWizard::init()
{
    m_port.reset();
    m_port.setRegister(statusRegister, parallelOpenState);
    m_iow.reset(0x1500);
    m_iow.setInputWord(ioWarriorOpenState);
    m_dialogs = std::make_unique<CFakeDialogs>();
    m_ports = std::make_unique<PortListsForTest>();
    m_ports->serial = QStringList{QStringLiteral("ttyTEST0")};
    m_wizard = std::make_unique<CRacewayWizard>();
}

// The wizard goes first, while the fake dialogs and port lists it works with still exist. The
// final check catches windows that were left behind.
void TestRacewayWizard::cleanup()
{
    m_wizard.reset();
    m_ports.reset();
    m_dialogs.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The run must stand on the start page. Where it ends depends on the kind: the minimum lap time
// page for the Control Unit, the features page for the others used here.
void TestRacewayWizard::beginRun(WizardDriver& driver, int lanes, int interfaceIndex)
{
    m_wizard->startPage()->setRacewayName(QStringLiteral("Clubbahn"));
    m_wizard->startPage()->setNumberOfSlots(lanes);
    driver.next();
    m_wizard->interfacePage()->setInterfaceIndex(interfaceIndex);
    driver.next();
}

// The parallel port reads a 16-bit register and the IO-Warriors a 32-bit word; anything but the
// parallel port is treated as an IO-Warrior. Takes effect on what is read afterwards, so call it
// before learning.
void TestRacewayWizard::setHardwareWord(int interfaceIndex, uint word)
{
    if (interfaceIndex == CRwWizardIoInterfacePage::ParallelPortIndex)
        m_port.setRegister(statusRegister, static_cast<unsigned short>(word));
    else
        m_iow.setInputWord(word);
}

// The page names give the expected route. The fuel codes add pages per lane: 1 and 3 add Fuel, 2
// adds FuelEnd, 4 adds both, and 0 adds none. Sectors count from 2, as the first one needs no page
// of its own.
void TestRacewayWizard::pageOrder_data()
{
    QTest::addColumn<int>("interfaceIndex");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("sectors");
    QTest::addColumn<int>("fuel");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QString>("pages");

    QTest::newRow("one lane, nothing else")
        << 0 << "" << 1 << 0 << 1 << "Start Interface Features Open Lap1 MinLap Finish";
    // The longest route: the pages shared by the raceway come first, then the full set for lane 1
    // and the same set for lane 2.
    QTest::newRow("every feature, two full lanes")
        << 0 << "chaos,chaosOut,raceEnd,power,lights,separate" << 3 << 4 << 2
        << "Start Interface Features Open Chaos ChaosOut RaceEndOut Power Lights Lap1 Fuel1 "
           "FuelEnd1 Sector2_1 Sector3_1 End1 Lap2 Fuel2 FuelEnd2 Sector2_2 Sector3_2 End2 MinLap "
           "Finish";
    QTest::newRow("fuel zone from the lap sensor")
        << 1 << "" << 1 << 2 << 1 << "Start Interface Features Open Lap1 FuelEnd1 MinLap Finish";
    QTest::newRow("fuel zone to the lap sensor, two sectors")
        << 2 << "" << 2 << 3 << 2
        << "Start Interface Features Open Lap1 Fuel1 Sector2_1 Lap2 Fuel2 Sector2_2 MinLap Finish";
    QTest::newRow("one fuel sensor, separate end") << 5 << "separate" << 1 << 1 << 1
                                                   << "Start Interface Features Open Lap1 Fuel1 "
                                                      "End1 MinLap Finish";
    // The chaos output was asked for, but without a chaos button it has no page.
    QTest::newRow("chaos output without chaos button")
        << 0 << "chaosOut,raceEnd,lights" << 1 << 0 << 1
        << "Start Interface Features Open RaceEndOut Lights Lap1 MinLap Finish";
    QTest::newRow("chaos button, race end and lights")
        << 4 << "chaos,raceEnd,lights" << 1 << 0 << 1
        << "Start Interface Features Open Chaos RaceEndOut Lights Lap1 MinLap Finish";
    QTest::newRow("power switching only") << 6 << "power" << 1 << 0 << 3
                                          << "Start Interface Features Open Power Lap1 Lap2 "
                                             "Lap3 MinLap Finish";
    QTest::newRow("AT2560 has no open state") << 7 << "chaos" << 1 << 1 << 1
                                              << "Start Interface Features Chaos Lap1 Fuel1 "
                                                 "MinLap Finish";
    // The flags ask for outputs that this interface cannot switch. Their pages are left out, and
    // so is the open state, but the separate end sensor remains.
    QTest::newRow("RaceControl offers no outputs")
        << 8 << "raceEnd,power,lights,separate" << 1 << 0 << 2
        << "Start Interface Features Lap1 End1 Lap2 End2 MinLap Finish";
    // Neither features nor sensors: four lanes add no page here.
    QTest::newRow("Control Unit") << 3 << "" << 1 << 0 << 4 << "Start Interface MinLap Finish";
}

// Walks forward and back again and expects the same pages in both directions.
void TestRacewayWizard::pageOrder()
{
    QFETCH(int, interfaceIndex);
    QFETCH(QString, flags);
    QFETCH(int, sectors);
    QFETCH(int, fuel);
    QFETCH(int, lanes);
    QFETCH(QString, pages);

    for (int i = 0; i < 60; ++i)
        m_dialogs->answers.append(QMessageBox::Yes); // nothing is learned here
    m_wizard->show();
    m_wizard->resetAllPages();
    WizardDriver driver(*m_wizard);
    // beginRun() passes the first two pages itself, so Start is recorded before it and Interface
    // after it.
    QStringList seen = {driver.pageName()};
    beginRun(driver, lanes, interfaceIndex);
    seen << "Interface";
    const Features features{flags, sectors, fuel};
    // The callback sees a page before Next is pressed, so the features are set in time to shape
    // the rest of the route. The finish page is where the walk stops and is added afterwards.
    QVERIFY(driver.nextToFinish([&] {
        seen << driver.pageName();
        if (seen.last() == "Features")
            features.applyTo(m_wizard->featuresPage());
    }));
    seen << driver.pageName();
    QCOMPARE(seen.join(' '), pages);

    QStringList back = {driver.pageName()};
    while (m_wizard->backButton()->isEnabled()) {
        driver.back();
        // Prepending turns the backward walk round, so both lists can be compared directly.
        back.prepend(driver.pageName());
    }
    QCOMPARE(back, seen);
}

// The rows fit the hardware. Two lanes with two sectors and a chaos button make 2 * 2 + 1 = 5
// sensors, within the seven bits of the parallel port. Eight lanes with everything make 8 * 6 + 1
// = 49, which as AT2560 pins run from 2 to 50.
void TestRacewayWizard::learnedSensorsMapToTheirInputs_data()
{
    QTest::addColumn<int>("interfaceIndex");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("sectors");
    QTest::addColumn<int>("fuel");
    QTest::addColumn<int>("lanes");

    QTest::newRow("parallel port, chaos button, two sectors") << 0 << "chaos" << 2 << 0 << 2;
    QTest::newRow("parallel port, fuel zone, separate end") << 0 << "separate" << 1 << 4 << 1;
    QTest::newRow("IO-Warrior 24, everything, three lanes") << 1 << "chaos,separate" << 3 << 4 << 3;
    QTest::newRow("IO-Warrior 100, eight lanes, sectors") << 6 << "chaos" << 2 << 0 << 8;
    QTest::newRow("AT2560, everything, eight lanes") << 7 << "chaos,separate" << 3 << 4 << 8;
    QTest::newRow("AT2560, fuel sensor, two lanes") << 7 << "" << 1 << 1 << 2;
}

// Teaches each sensor a word of its own, then asks the stored interface which inputs that word
// triggers. The answer has to be the one input it was learned for.
void TestRacewayWizard::learnedSensorsMapToTheirInputs()
{
    QFETCH(int, interfaceIndex);
    QFETCH(QString, flags);
    QFETCH(int, sectors);
    QFETCH(int, fuel);
    QFETCH(int, lanes);

    // On the AT2560 a pin is chosen from a list; the other kinds learn the word that is currently
    // read.
    const bool pins = interfaceIndex == CRwWizardIoInterfacePage::At2560Index;
    const uint openState = interfaceIndex == CRwWizardIoInterfacePage::ParallelPortIndex
                               ? parallelOpenState
                               : ioWarriorOpenState;
    QMap<int, uint> learned; // input -> word or pin
    CRaceway raceway;
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->newRaceway(&raceway); },
        [&](WizardDriver& driver) {
            beginRun(driver, lanes, interfaceIndex);
            Features{flags, sectors, fuel}.applyTo(m_wizard->featuresPage());
            int nextBit = 0;
            const bool done = driver.nextToFinish([&] {
                const int input = driver.learnedInput();
                if (input < 0)
                    return;
                if (pins) {
                    // The size of the map serves as the counter: the first sensor gets pin 2, the
                    // next one 3, and so on.
                    const uint pin = 2u + static_cast<uint>(learned.size());
                    driver.page()->findChild<CInputPinWidget*>()->setValue(pin);
                    learned.insert(input, pin);
                    return;
                }
                // Input 0 is the idle word and uses up no bit. Each sensor after it clears the
                // next bit, which on the parallel port gives 0x7E, 0x7D, 0x7B.
                const uint word = input == 0 ? openState : openState ^ (1u << nextBit++);
                // The word must be on the hardware before the learn button reads it.
                setHardwareWord(interfaceIndex, word);
                driver.learn();
                learned.insert(input, word);
            });
            if (done)
                driver.finish();
        });
    QCOMPARE(result, 1);
    QCOMPARE(m_dialogs->count("question"), 0);

    // Rebuilt from the stored bytes, so the patterns have to survive the way into the record and
    // back.
    std::unique_ptr<CRacewayIo> io(
        CRacewayIoFactory::createFromConfiguration(raceway.ioSettings()));
    QCOMPARE(io->ioType(), CRwWizardIoInterfacePage::typeCodeOf(interfaceIndex));
    QList<int> sensors = learned.keys();
    // Input 0 describes the idle state and is not a sensor.
    sensors.removeAll(0);
    // Each condition counts as 0 or 1. For three lanes with three sectors, fuel setup 4, a
    // separate end and a chaos button it is 3 * (1 + 1 + 1 + 2 + 1) + 1 = 19. The flags are
    // searched as plain text here, so a "chaosOut" in a row would count as a chaos button too.
    int expectedSensors =
        lanes * (1 + (fuel == 1 || fuel == 3 || fuel == 4) + (fuel == 2 || fuel == 4) +
                 (sectors - 1) + flags.contains("separate")) +
        flags.contains("chaos");
    QCOMPARE(sensors.size(), expectedSensors);

    // Reports only inputs that were learned in this run, whatever else the interface may consider
    // active.
    const auto activeSensors = [&](uint word) {
        QBitArray active;
        if (pins)
            active = static_cast<CLtAt2560Io*>(io.get())->activeInputsForPin(int(word));
        else if (interfaceIndex == CRwWizardIoInterfacePage::ParallelPortIndex)
            active = static_cast<CParallelPortIo*>(io.get())->activeInputsFor(word);
        else
            active = static_cast<CIoWarriorIo*>(io.get())->activeInputsFor(word);
        QList<int> hits;
        for (int input : sensors)
            if (active.testBit(input))
                hits << input;
        return hits;
    };
    for (int input : sensors)
        QCOMPARE(activeSensors(learned.value(input)), QList<int>{input});
    // With no contact closed, no sensor may respond. The AT2560 has no idle word to try.
    if (!pins)
        QCOMPARE(activeSensors(openState), QList<int>());
}

// Builds the record an edit run starts from. It knows the parallel port, the IO-Warrior 40, the
// Control Unit and the AT2560; pass no other index, because io is dereferenced at the end and the
// default branch leaves it null. Values differ from the wizard's defaults, so a setting that gets
// lost on the way shows up.
CRaceway TestRacewayWizard::storedRaceway(int interfaceIndex)
{
    CRaceway raceway;
    raceway.setId(7);
    raceway.setName(QStringLiteral("Clubbahn Nord"));
    raceway.setScale(32);
    raceway.setMinTime(1500);
    raceway.setNumberOfSectors(2);
    raceway.setFuelSensorSetup(1);
    raceway.setChaosButtonAvailable(true);
    raceway.clearTracks();
    for (int t = 0; t < 2; ++t) {
        CRacewayTrack track;
        // The lanes differ in length and closed state, so swapped lanes would be noticed.
        track.setLength(1200 + t);
        track.setPortClosedState(0x40 + t);
        track.setTrackPower(true);
        raceway.addTrack(track);
    }

    std::unique_ptr<CRacewayIo> io;
    // Chaos button, lap sensors of lanes 1 and 2, their fuel sensors, then their second sectors.
    // The position decides the bit: the fuel sensor of lane 1 is at position 3 and gets 0x7F with
    // 0x08 cleared, or 0x77.
    const int inputs[] = {9, 1, 2, 10, 11, 26, 27};
    switch (interfaceIndex) {
    case CRwWizardIoInterfacePage::ParallelPortIndex:
        io.reset(CRacewayIoFactory::createParallelPortIo(0x278, 1, 0));
        io->setInputPattern(0, parallelOpenState);
        for (int i = 0; i < 7; ++i)
            io->setInputPattern(inputs[i], parallelOpenState ^ (1u << i));
        raceway.setRaceEndOutputAvailable(true);
        raceway.setPwrOffFeatureAvailable(true);
        // Output 16 is the race end, and outputs 1 and 2 switch the power of the lanes. They match
        // the two features switched on just above.
        io->setOutputMapping(16, 0x80, true);
        io->setOutputMapping(1, 0x01, false);
        io->setOutputMapping(2, 0x02, false);
        break;
    case CRwWizardIoInterfacePage::IoWarrior40Index:
        io.reset(CRacewayIoFactory::createIoWarrior40Io());
        for (int i = 0; i < 7; ++i)
            io->setInputPattern(inputs[i], 1u << (i + 3));
        raceway.setExternalLightsAvailable(true);
        // Outputs 9 and 14 belong to the start lights, which this record uses instead of race end
        // and lane power.
        io->setOutputMapping(9, 0x100, false);
        io->setOutputMapping(14, 0x200, true);
        break;
    case CRwWizardIoInterfacePage::CarreraCuIndex: {
        auto* cu = CRacewayIoFactory::createCarreraCuIo();
        static_cast<CCarreraCuIo*>(cu)->setPortName(QStringLiteral("ttyUNPLUGGED0"));
        io.reset(cu);
        // A Control Unit raceway is stored without features. Left on, they would be switched off
        // by the run, and an edit without changes could not give back the same record.
        raceway.setChaosButtonAvailable(false);
        raceway.setNumberOfSectors(1);
        raceway.setFuelSensorSetup(0);
        break;
    }
    case CRwWizardIoInterfacePage::At2560Index: {
        auto* board = CRacewayIoFactory::createLtAt2560Io();
        static_cast<CLtAt2560Io*>(board)->setPortName(QStringLiteral("ttyACM9"));
        io.reset(board);
        // For the AT2560 a pattern is a pin number, here 20 to 26, and not a word with bits.
        for (int i = 0; i < 7; ++i)
            io->setInputPattern(inputs[i], 20u + i);
        raceway.setRaceEndOutputAvailable(true);
        io->setOutputMapping(16, 5, true);
        break;
    }
    default:
        break;
    }
    // Comes last, after the patterns and outputs are set, since the record takes a snapshot of the
    // configuration.
    raceway.setIoSettings(io->getConfiguration());
    return raceway;
}

void TestRacewayWizard::editWithoutChangesKeepsTheRaceway_data()
{
    QTest::addColumn<int>("interfaceIndex");
    QTest::newRow("parallel port at 0x278 with outputs") << 0;
    QTest::newRow("IO-Warrior 40 with start lights") << 2;
    QTest::newRow("Control Unit on a port not listed now") << 3;
    QTest::newRow("AT2560 on a port not listed now") << 7;
}

// Opening a raceway and pressing Next to the end must not alter it, even if its serial port is not
// listed at the moment. No answers are queued, since no question is expected either.
void TestRacewayWizard::editWithoutChangesKeepsTheRaceway()
{
    QFETCH(int, interfaceIndex);
    const CRaceway stored = storedRaceway(interfaceIndex);
    CRaceway raceway = stored;
    QString stoppedOn;
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            if (driver.nextToFinish())
                driver.finish();
            stoppedOn = driver.pageName();
        });
    // Checked first: if a question did come up, the failure shows its text, which explains why the
    // run stopped.
    QCOMPARE(m_dialogs->lastText("question"), QString());
    QCOMPARE(stoppedOn, QStringLiteral("Finish"));
    QCOMPARE(result, 1);
    // Hex text makes a mismatch readable. The interface settings are compared on their own before
    // the whole record, so a failure points to the part that changed.
    QCOMPARE(raceway.ioSettings().toHex(), stored.ioSettings().toHex());
    QCOMPARE(bytesOf(raceway).toHex(), bytesOf(stored).toHex());
    QVERIFY(raceway == stored);
}

// The target pages lie before, in the middle of and after the learning, for a new run and for an
// edit.
void TestRacewayWizard::cancelLeavesTheRecord_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("cancelOn");
    QTest::newRow("new, on the start page") << false << "Start";
    QTest::newRow("new, after learning lane 1") << false << "Lap2";
    QTest::newRow("new, on the finish page") << false << "Finish";
    QTest::newRow("edit, after learning lane 1") << true << "Fuel1";
    QTest::newRow("edit, on the finish page") << true << "Finish";
}

void TestRacewayWizard::cancelLeavesTheRecord()
{
    QFETCH(bool, edit);
    QFETCH(QString, cancelOn);
    for (int i = 0; i < 60; ++i)
        m_dialogs->answers.append(QMessageBox::Yes);
    // A new run gets a filled record as well; with an empty one, an unwanted write could go
    // unnoticed.
    CRaceway raceway = storedRaceway(CRwWizardIoInterfacePage::ParallelPortIndex);
    const QByteArray before = bytesOf(raceway);
    const int result = runWizard(
        *m_wizard,
        [&] { return edit ? m_wizard->editRaceway(&raceway) : m_wizard->newRaceway(&raceway); },
        [&](WizardDriver& driver) {
            if (!edit)
                m_wizard->startPage()->setRacewayName(QStringLiteral("Neu"));
            int bit = 0;
            // The second condition ends the loop if the wanted page does not turn up; the
            // comparison after it then fails with the page name.
            while (driver.pageName() != cancelOn && driver.pageName() != "Finish") {
                // Greater than zero, so the open state is passed without learning and keeps its
                // idle word.
                if (driver.learnedInput() > 0) {
                    // Clears one of the seven bits in turn: 0x7E, 0x7D and so on, starting over
                    // after the seventh so that the word stays within 0x7F.
                    m_port.setRegister(statusRegister,
                                       static_cast<unsigned short>(0x7F ^ (1 << (bit++ % 7))));
                    driver.learn();
                }
                driver.next();
            }
            QCOMPARE(driver.pageName(), cancelOn);
            driver.cancel();
        });
    // A cancelled run returns 0, leaves the record byte for byte as it was and gives up its
    // interface object.
    QCOMPARE(result, 0);
    QCOMPARE(bytesOf(raceway), before);
    QVERIFY(!m_wizard->interfacePage()->interfaceObject());
}

// Masks follow from the pin: D3 is bit 3 or 8, and P2.5 is bit 2 * 8 + 5 = 21 or 0x200000. The
// entry without a pin stands for all ones.
void TestRacewayWizard::outputAssignments_data()
{
    QTest::addColumn<int>("interfaceIndex");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<uint>("mask");

    QTest::newRow("parallel, race end on D0") << 0 << "raceEnd" << 16 << "Pin2 (D0)" << false << 1u;
    QTest::newRow("parallel, race end on D7 inverted")
        << 0 << "raceEnd" << 16 << "Pin9 (D7)" << true << 128u;
    QTest::newRow("parallel, chaos phase on D3")
        << 0 << "chaos,chaosOut" << 15 << "Pin5 (D3)" << false << 8u;
    QTest::newRow("parallel, lane 2 power on D1")
        << 0 << "power" << 2 << "Pin3 (D1)" << false << 2u;
    QTest::newRow("parallel, green light without pin")
        << 0 << "lights" << 14 << " ---" << false << 0xFFFFFFFFu;
    QTest::newRow("IO-Warrior 28, red light 3 on P3.7")
        << 5 << "lights" << 11 << "P3.7" << false << 0x80000000u;
    QTest::newRow("IO-Warrior 40, lane 1 power on P2.5 inverted")
        << 2 << "power" << 1 << "P2.5" << true << 0x200000u;
}

// Selects a pin on the output page by its visible text and checks mask and inversion in the stored
// interface. For the parallel port it also checks what is really written.
void TestRacewayWizard::outputAssignments()
{
    QFETCH(int, interfaceIndex);
    QFETCH(QString, flags);
    QFETCH(int, output);
    QFETCH(QString, entry);
    QFETCH(bool, invert);
    QFETCH(uint, mask);

    for (int i = 0; i < 60; ++i)
        m_dialogs->answers.append(QMessageBox::Yes);
    CRaceway raceway;
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->newRaceway(&raceway); },
        [&](WizardDriver& driver) {
            beginRun(driver, 2, interfaceIndex);
            Features{flags, 1, 0}.applyTo(m_wizard->featuresPage());
            const bool done = driver.nextToFinish([&] {
                // Yields null on pages that assign no outputs, and those are passed.
                auto* page = qobject_cast<CRwWizardOutputPage*>(driver.page());
                if (!page)
                    return;
                // A page can show several outputs, as for the lights or the power of two lanes, so
                // the one of the row is picked by its index.
                for (CPortOutputWidget* widget : page->outputWidgets()) {
                    if (widget->outputIndex() != output)
                        continue;
                    widget->pinChoice()->setCurrentIndex(widget->pinChoice()->findText(entry));
                    widget->invertBox()->setChecked(invert);
                }
            });
            if (done)
                driver.finish();
        });
    QCOMPARE(result, 1);

    std::unique_ptr<CRacewayIo> io(
        CRacewayIoFactory::createFromConfiguration(raceway.ioSettings()));
    QCOMPARE(io->outputInverted(output), invert);
    if (mask == 0xFFFFFFFFu) {
        // No pin: the all-ones mask or no bit at all, both switch nothing.
        QVERIFY(io->outputMask(output) == 0 || io->outputMask(output) == mask);
        return;
    }
    QCOMPARE(io->outputMask(output), mask);
    if (interfaceIndex != CRwWizardIoInterfacePage::ParallelPortIndex)
        return;
    // Clears the record of earlier writes, so what is read next comes from setOutput() alone.
    m_port.reset();
    io->setOutput(output, true);
    const QList<int> writes = m_port.writesTo(dataRegister);
    QVERIFY(!writes.isEmpty());
    // Switching on sets the bit, or clears it if the output is inverted: for D7 inverted, 0x80
    // must be missing from the last write.
    QCOMPARE((uint(writes.last()) & mask) != 0, !invert);
}

void TestRacewayWizard::newRunDefaults()
{
    m_wizard->show();
    m_wizard->resetAllPages();
    CRwWizardStartPage* start = m_wizard->startPage();
    QVERIFY(start->racewayName().isEmpty());
    QCOMPARE(start->numberOfSlots(), 2);
    QCOMPARE(start->scale(), 24);
    // Without a name the run cannot go on; a single letter is enough to enable Next.
    QVERIFY(!m_wizard->nextButton()->isEnabled());
    QTest::keyClick(start->nameField(), Qt::Key_A);
    QVERIFY(m_wizard->nextButton()->isEnabled());
    start->scaleField()->clear();
    QTest::keyClicks(start->scaleField(), "1234");
    // The field takes three characters, so the fourth digit is dropped. An emptied field reads as
    // 0.
    QCOMPARE(start->scaleField()->text(), QStringLiteral("123"));
    start->scaleField()->clear();
    QCOMPARE(start->scale(), 0);
}

// Called directly and not through runWizard(): without a record the calls must return 0 at once,
// as nobody is there to operate a dialog.
void TestRacewayWizard::nullRecord()
{
    QCOMPARE(m_wizard->newRaceway(nullptr), 0);
    QCOMPARE(m_wizard->editRaceway(nullptr), 0);
}

// Both limits belong to the range: 200 and 60000 pass, 199 and 60001 do not. An empty field counts
// as invalid too.
void TestRacewayWizard::minimumLapTimeRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nextEnabled");
    QTest::newRow("emptied") << "" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("below 200") << "199" << false;
    QTest::newRow("200") << "200" << true;
    QTest::newRow("60000") << "60000" << true;
    QTest::newRow("above 60000") << "60001" << false;
}

void TestRacewayWizard::minimumLapTimeRange()
{
    QFETCH(QString, text);
    QFETCH(bool, nextEnabled);
    m_wizard->show();
    m_wizard->resetAllPages();
    WizardDriver driver(*m_wizard);
    // The Control Unit offers the shortest way to the page, with no sensors to learn in between.
    beginRun(driver, 1, CRwWizardIoInterfacePage::CarreraCuIndex);
    QCOMPARE(driver.pageName(), QStringLiteral("MinLap"));
    QCOMPARE(m_wizard->debounceTimePage()->minLapTime(), 200);
    m_wizard->debounceTimePage()->timeField()->setText(text);
    QCOMPARE(m_wizard->nextButton()->isEnabled(), nextEnabled);
    // Pressed in the invalid rows as well, to see that the page really holds the operator.
    driver.next();
    QCOMPARE(driver.pageName(), nextEnabled ? QStringLiteral("Finish") : QStringLiteral("MinLap"));
}

// The limits are 1 to 8 lanes, 1 to 3 sectors, fuel setup 0 to 4 and 200 to 60000 for the time. A
// raceway without tracks is a special case: it gets the default of 2 lanes and not the minimum of
// 1.
void TestRacewayWizard::storedValuesAreClamped_data()
{
    QTest::addColumn<int>("tracks");
    QTest::addColumn<int>("sectors");
    QTest::addColumn<int>("fuel");
    QTest::addColumn<int>("minTime");
    QTest::addColumn<int>("shownSlots");
    QTest::addColumn<int>("shownSectors");
    QTest::addColumn<int>("shownFuel");
    QTest::addColumn<int>("shownMinTime");

    QTest::newRow("in range") << 3 << 2 << 4 << 5000 << 3 << 2 << 4 << 5000;
    QTest::newRow("no tracks, no sectors") << 0 << 0 << 0 << 200 << 2 << 1 << 0 << 200;
    QTest::newRow("above the limits") << 12 << 5 << 7 << 70000 << 8 << 3 << 4 << 60000;
    QTest::newRow("below the limits") << 1 << -2 << -1 << 0 << 1 << 1 << 0 << 200;
}

// A record can hold values the pages do not offer. They have to be brought into range on the pages
// and stored that way when the run is finished.
void TestRacewayWizard::storedValuesAreClamped()
{
    QFETCH(int, tracks);
    QFETCH(int, sectors);
    QFETCH(int, fuel);
    QFETCH(int, minTime);
    CRaceway raceway = storedRaceway(CRwWizardIoInterfacePage::IoWarrior40Index);
    raceway.clearTracks();
    for (int t = 0; t < tracks; ++t)
        raceway.addTrack(CRacewayTrack());
    raceway.setNumberOfSectors(sectors);
    raceway.setFuelSensorSetup(fuel);
    raceway.setMinTime(minTime);
    // The largest row has eight lanes with a lap sensor, two fuel sensors and two more sectors,
    // that is 8 * 5 = 40 lane pages, so the queue leaves plenty of room.
    for (int i = 0; i < 80; ++i)
        m_dialogs->answers.append(QMessageBox::Yes);

    int shownSlots = 0;
    int shownSectors = 0;
    int shownFuel = 0;
    int shownMinTime = 0;
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            // Read on the start page, before the later pages were visited: an edit run fills its
            // pages when it begins.
            shownSlots = m_wizard->startPage()->numberOfSlots();
            shownSectors = m_wizard->featuresPage()->numberOfSectors();
            shownFuel = m_wizard->featuresPage()->fuelSensorSetup();
            shownMinTime = m_wizard->debounceTimePage()->minLapTime();
            if (driver.nextToFinish())
                driver.finish();
        });
    QCOMPARE(result, 1);
    // QTEST compares with the column of that name in the current row. The same columns serve for
    // the pages and for the record below.
    QTEST(shownSlots, "shownSlots");
    QTEST(shownSectors, "shownSectors");
    QTEST(shownFuel, "shownFuel");
    QTEST(shownMinTime, "shownMinTime");
    QTEST(raceway.numberOfTracks(), "shownSlots");
    QTEST(raceway.numberOfSectors(), "shownSectors");
    QTEST(raceway.fuelSensorSetup(), "shownFuel");
    QTEST(raceway.minTime(), "shownMinTime");
}

// Changes a parallel-port raceway to RaceControl, which offers no outputs. The features that need
// one must be stored as off, while the chaos button, a sensor, stays on.
void TestRacewayWizard::featuresTheInterfaceLacksAreStoredOff()
{
    for (int i = 0; i < 60; ++i)
        m_dialogs->answers.append(QMessageBox::Yes);
    CRaceway raceway = storedRaceway(CRwWizardIoInterfacePage::ParallelPortIndex);
    raceway.setExternalLightsAvailable(true);
    raceway.setChaosPhaseOutputAvailable(true);
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            driver.next();
            m_wizard->interfacePage()->setInterfaceIndex(
                CRwWizardIoInterfacePage::RaceControlIndex);
            driver.next();
            auto* features = m_wizard->featuresPage();
            QVERIFY(features->raceEndOutputBox()->isChecked()); // hidden, not unchecked
            QVERIFY(!features->raceEndOutputBox()->isVisible());
            QVERIFY(features->chaosButtonBox()->isVisible());
            // No output page may come up on the remaining way, which the cast to the page type
            // detects.
            const bool done = driver.nextToFinish(
                [&] { QVERIFY(qobject_cast<CRwWizardOutputPage*>(driver.page()) == nullptr); });
            if (done)
                driver.finish();
        });
    QCOMPARE(result, 1);
    QVERIFY(raceway.chaosButtonAvailable());
    QVERIFY(!raceway.chaosPhaseOutputAvailable());
    QVERIFY(!raceway.raceEndOutputAvailable());
    QVERIFY(!raceway.pwrOffFeatureAvailable());
    QVERIFY(!raceway.externalLightsAvailable());
    const std::unique_ptr<CRacewayIo> io(
        CRacewayIoFactory::createFromConfiguration(raceway.ioSettings()));
    QCOMPARE(io->ioType(), int(CRacewayIo::RaceControl));

    // The chaos-phase output goes with the chaos button only.
    CRaceway second;
    runWizard(
        *m_wizard, [&] { return m_wizard->newRaceway(&second); },
        [&](WizardDriver& driver) {
            beginRun(driver, 1, CRwWizardIoInterfacePage::IoWarrior24Index);
            Features{"chaos,chaosOut", 1, 0}.applyTo(m_wizard->featuresPage());
            // Unchecked after the chaos output was checked. The output box keeps its tick but is
            // disabled, so storing has to look at the button and not just at the tick.
            m_wizard->featuresPage()->chaosButtonBox()->setChecked(false);
            QVERIFY(m_wizard->featuresPage()->chaosPhaseOutputBox()->isChecked());
            QVERIFY(!m_wizard->featuresPage()->chaosPhaseOutputBox()->isEnabled());
            if (driver.nextToFinish())
                driver.finish();
        });
    QVERIFY(!second.chaosButtonAvailable());
    QVERIFY(!second.chaosPhaseOutputAvailable());
}

// Changes a raceway with many features to the Control Unit. They must be reset to one sector, no
// fuel sensor and no outputs, and data the run does not ask for must survive.
void TestRacewayWizard::controlUnitRacewayHasNoFeatures()
{
    CRaceway raceway = storedRaceway(CRwWizardIoInterfacePage::ParallelPortIndex);
    raceway.setStartAndEndSensorSeparate(true);
    for (int i = 0; i < 60; ++i)
        m_dialogs->answers.append(QMessageBox::Yes);
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            // One lane more than the stored two, so the track list has to grow.
            m_wizard->startPage()->setNumberOfSlots(3);
            driver.next();
            m_wizard->interfacePage()->setInterfaceIndex(CRwWizardIoInterfacePage::CarreraCuIndex);
            if (driver.nextToFinish())
                driver.finish();
        });
    QCOMPARE(result, 1);
    QVERIFY(!raceway.chaosButtonAvailable() && !raceway.raceEndOutputAvailable() &&
            !raceway.pwrOffFeatureAvailable() && !raceway.startAndEndSensorSeparate());
    QCOMPARE(raceway.numberOfSectors(), 1);
    QCOMPARE(raceway.fuelSensorSetup(), 0);
    QCOMPARE(raceway.numberOfTracks(), 3);
    // No lane page is shown in this run, yet the page was filled from the record, and the length
    // of lane 1 is kept in the result.
    QCOMPARE(m_wizard->slotPage(0)->lengthField()->text(), QStringLiteral("1200"));
    QCOMPARE(raceway.track(0).length(), 1200);
    QVERIFY(CRacewayIoFactory::isCarreraCuConfiguration(raceway.ioSettings()));
}

// Takes the questions one by one: open state not learned, lane not learned, and lane learned with
// the contact still open. A No has to keep the operator on the page.
void TestRacewayWizard::unlearnedInputAsks()
{
    m_wizard->show();
    m_wizard->resetAllPages();
    WizardDriver driver(*m_wizard);
    beginRun(driver, 1, CRwWizardIoInterfacePage::ParallelPortIndex);
    driver.next();
    QCOMPARE(driver.pageName(), QStringLiteral("Open"));
    // A new parallel port starts with the idle state of the default port.
    QCOMPARE(m_wizard->openPage()->openState(), parallelOpenState);

    m_dialogs->answers = {QMessageBox::No};
    driver.next(); // the open state was not learned
    QCOMPARE(driver.pageName(), QStringLiteral("Open"));
    QCOMPARE(m_dialogs->count("question"), 1);
    // Reads the idle 0x7F set in init(). The value is the same as before, but it now counts as
    // learned, so Next asks no more.
    driver.learn();
    driver.next();
    QCOMPARE(driver.pageName(), QStringLiteral("Lap1"));
    QCOMPARE(m_dialogs->count("question"), 1);

    // Not learned: the field shows the stored pattern, and Next asks.
    QCOMPARE(m_wizard->slotPage(0)->closedState(), 0u);
    m_dialogs->answers = {QMessageBox::No};
    driver.next();
    QCOMPARE(driver.pageName(), QStringLiteral("Lap1"));
    // Learned while the contact is still open: the same as the open state.
    driver.learn();
    // The lane was learned, so the question is a different one: its word equals the open state and
    // could not be told apart from it.
    m_dialogs->answers = {QMessageBox::No};
    driver.next();
    QCOMPARE(driver.pageName(), QStringLiteral("Lap1"));
    QVERIFY(m_dialogs->lastText("question").contains("offen"));
    // Closes a contact by clearing bit 0, which finally gives the lane a word of its own.
    m_port.setRegister(statusRegister, 0x7E);
    driver.learn();
    driver.next();
    QCOMPARE(driver.pageName(), QStringLiteral("MinLap"));
    // One question on the open-state page and two on the lane page; the last Next asked nothing.
    QCOMPARE(m_dialogs->count("question"), 3);
    QCOMPARE(m_dialogs->unexpected, 0);
}

// The stored port is at 0x278 with its sensors in register 1. The rows change one thing at a time,
// and the last one changes nothing and must pass without a question.
void TestRacewayWizard::editWithChangedInterfaceAsks_data()
{
    QTest::addColumn<int>("interfaceIndex");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("sensorRegister");
    QTest::addColumn<bool>("detour"); // first on with another kind, then back
    QTest::addColumn<bool>("asks");
    const int parallel = CRwWizardIoInterfacePage::ParallelPortIndex;
    QTest::newRow("another kind") << int(CRwWizardIoInterfacePage::IoWarrior24Index) << "0x278" << 1
                                  << false << true;
    QTest::newRow("parallel port on another address") << parallel << "0x378" << 1 << false << true;
    QTest::newRow("parallel port, sensors in another register")
        << parallel << "0x278" << 0 << false << true;
    // The settings end up equal to the stored ones, but the detour replaced the object, and the
    // learned patterns went with it.
    QTest::newRow("another kind, then the stored port again")
        << parallel << "0x278" << 1 << true << true;
    QTest::newRow("the stored parallel port") << parallel << "0x278" << 1 << false << false;
}

// Stored patterns belong to the interface they were learned on. After a change the first sensor
// page has to ask before going on with them.
void TestRacewayWizard::editWithChangedInterfaceAsks()
{
    QFETCH(int, interfaceIndex);
    QFETCH(QString, address);
    QFETCH(int, sensorRegister);
    QFETCH(bool, detour);
    QFETCH(bool, asks);
    CRaceway raceway = storedRaceway(CRwWizardIoInterfacePage::ParallelPortIndex);
    const QByteArray before = bytesOf(raceway);
    m_dialogs->answers = {QMessageBox::No};
    QString stoppedOn;
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            driver.next();
            CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
            if (detour) {
                // Next with the other kind is what replaces the object; selecting it in the list
                // alone would not do.
                page->setInterfaceIndex(CRwWizardIoInterfacePage::IoWarrior40Index);
                driver.next();
                driver.back();
            }
            page->setInterfaceIndex(interfaceIndex);
            page->addressField()->setText(address);
            page->sensorRegisterChoice()->setCurrentIndex(sensorRegister);
            driver.next();
            // Returns without success when a page does not let go, so a No leaves the run on the
            // page that asked.
            if (driver.nextToFinish())
                driver.finish();
            stoppedOn = driver.pageName();
        });
    // The unchanged row finishes the run and is done here; the checks below are for the rows that
    // ask.
    if (!asks) {
        QCOMPARE(result, 1);
        QCOMPARE(m_dialogs->count("question"), 0);
        return;
    }
    // The first sensor page asks, and No keeps the operator there.
    QCOMPARE(stoppedOn, QStringLiteral("Open"));
    QCOMPARE(m_dialogs->count("question"), 1);
    QVERIFY(m_dialogs->lastText("question").contains("Ermitteln"));
    QCOMPARE(result, 0);
    QCOMPARE(bytesOf(raceway), before);
}

// Two lanes on one pin could not be told apart, so the second lane page must ask and, after a No,
// stay until another pin is chosen.
void TestRacewayWizard::sharedPatternAsks()
{
    m_wizard->show();
    m_wizard->resetAllPages();
    WizardDriver driver(*m_wizard);
    beginRun(driver, 2, CRwWizardIoInterfacePage::At2560Index);
    // On from the features page directly to lane 1, as the AT2560 has no open-state page.
    driver.next();
    QCOMPARE(driver.pageName(), QStringLiteral("Lap1"));
    // Looks the widget up on the current page at each call; a pointer kept from lane 1 would still
    // address the old page.
    auto pinOf = [&] { return driver.page()->findChild<CInputPinWidget*>(); };
    QCOMPARE(pinOf()->value(), CInputPinWidget::noPin);
    pinOf()->setValue(12);
    driver.next();
    QCOMPARE(driver.pageName(), QStringLiteral("Lap2"));
    pinOf()->setValue(12);
    m_dialogs->answers = {QMessageBox::No};
    driver.next();
    QCOMPARE(driver.pageName(), QStringLiteral("Lap2"));
    QVERIFY(m_dialogs->lastText("question").contains("Pin"));
    pinOf()->setValue(13);
    driver.next();
    QCOMPARE(driver.pageName(), QStringLiteral("MinLap"));
    QCOMPARE(m_wizard->interfacePage()->interfaceObject()->inputPattern(1), 12u);
    QCOMPARE(m_wizard->interfacePage()->interfaceObject()->inputPattern(2), 13u);
    // A single question: the second try with pin 13 passed without one.
    QCOMPARE(m_dialogs->count("question"), 1);
}

// Compares each sensor page of an edit run with the pattern stored for its input, including a page
// that is entered again by going back.
void TestRacewayWizard::sensorPagesShowTheStoredPattern()
{
    CRaceway raceway = storedRaceway(CRwWizardIoInterfacePage::ParallelPortIndex);
    QStringList shown;
    runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            driver.nextToFinish([&] {
                // Zero is included here, so the open state appears in the list as well.
                if (driver.learnedInput() >= 0)
                    shown << driver.pageName()
                          << driver.page()
                                 ->findChild<CPortStatusWidget*>()
                                 ->findChild<QLineEdit*>()
                                 ->text();
            });
            driver.back(); // MinLap
            driver.back(); // Sector2_2
            shown
                << driver.pageName()
                << driver.page()->findChild<CPortStatusWidget*>()->findChild<QLineEdit*>()->text();
            driver.cancel();
        });
    // Page name and field text take turns. The values follow from storedRaceway(): the chaos
    // button lacks bit 0 and shows 0x7e, the lap sensors lack bits 1 and 2, the fuel sensors bits
    // 3 and 4, the sectors bits 5 and 6. The last pair is the page entered again from behind.
    QCOMPARE(shown, (QStringList{"Open", "0x7f", "Chaos", "0x7e", "Lap1", "0x7d", "Fuel1", "0x77",
                                 "Sector2_1", "0x5f", "Lap2", "0x7b", "Fuel2", "0x6f", "Sector2_2",
                                 "0x3f", "Sector2_2", "0x3f"}));
}

// The object that the wizard built on its interface page must not outlast the run, nor may a
// device handle stay open.
void TestRacewayWizard::interfaceReleasedWhenTheRunEnds()
{
    CRaceway raceway;
    for (int i = 0; i < 60; ++i)
        m_dialogs->answers.append(QMessageBox::Yes);
    // Filled during the run, so finding it null afterwards means that the object was deleted.
    QPointer<CRacewayIo> io;
    runWizard(
        *m_wizard, [&] { return m_wizard->newRaceway(&raceway); },
        [&](WizardDriver& driver) {
            beginRun(driver, 1, CRwWizardIoInterfacePage::IoWarrior24Index);
            io = m_wizard->interfacePage()->interfaceObject();
            driver.nextToFinish();
            driver.learn();
            driver.finish();
        });
    QVERIFY(!io.isNull() || raceway.ioSettings().size() > 0);
    QVERIFY(io.isNull());
    QVERIFY(!m_wizard->interfacePage()->interfaceObject());
    QCOMPARE(m_iow.openHandles(), 0);
}

// As the test class is defined in this .cpp, its moc output has to be included after it.
QTEST_MAIN(TestRacewayWizard)
#include "tst_racewaywizard.moc"
