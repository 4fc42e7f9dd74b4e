/*
 * Drives the raceway wizard's interface page against emulated hardware: fake driver libraries
 * stand in for parallel port, IO-Warrior and Tramx, and pseudo terminals serve as serial ports.
 * init() builds the dialogs, port lists, wizard and driver afresh for a test and cleanup() takes
 * them down in reverse. Short tests enter through toInterfacePage() and step with the
 * WizardDriver; tests that need the stored result hand runWizard() a CRaceway and a callback that
 * operates the pages. The last three tests keep a race's own IO object alive during a wizard run,
 * end the run through endRun(), and check that the race still has its port.
 */
#include "CarreraCuEmulator.h"
#include "EventRecorder.h"
#include "FakeDeviceLibraries.h"
#include "PtyDevice.h"
#include "RaceControlEmulator.h"
#include "WizardDriver.h"

#include "io/CCarreraCuIo.h"
#include "io/CLtAt2560Io.h"
#include "io/CParallelPortIo.h"
#include "io/CRaceControl.h"
#include "io/CRaceControlIo.h"
#include "io/CRacewayIoFactory.h"
#include "model/CRaceway.h"
#include "wizard/CRwWizardAvailableFeaturesPage.h"
#include "wizard/CRwWizardIoInterfacePage.h"
#include "wizard/CRwWizardStartPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// The shared RaceControl link, borrowed for one look.
struct Link
{
    // The constructor's instance() is paired with the destructor's release(), also when a checking
    // macro returns early. A temporary as in Link()->boxPortName(0) holds the link up to the end
    // of the full expression and then gives it back.
    Link() : link(CRaceControl::instance()) {}
    ~Link() { CRaceControl::release(); }
    CRaceControl* operator->() const { return link; }
    // Borrowed from CRaceControl::instance(); it is handed back through release() and not deleted
    // here.
    CRaceControl* link;
};

// Takes over io, which must not be null: the raceway keeps just the configuration bytes, and the
// object is deleted before the function returns. Callers pass a raw pointer and must not use it
// afterwards.
CRaceway racewayOn(CRacewayIo* io)
{
    CRaceway raceway;
    raceway.setName(QStringLiteral("Bahn"));
    raceway.setIoSettings(io->getConfiguration());
    delete io;
    return raceway;
}

// How a wizard run ends.
enum class RunEnd
{
    Cancel,
    Finish,
    BackToOtherKind
};

// Gives a test three rows, one for each way a run can end. The enum travels as int, so the column
// needs no metatype for RunEnd; the tests turn it back with RunEnd(end).
void addRunEndRows()
{
    QTest::addColumn<int>("end");
    QTest::newRow("cancelled") << int(RunEnd::Cancel);
    QTest::newRow("finished") << int(RunEnd::Finish);
    QTest::newRow("back, another kind, cancelled") << int(RunEnd::BackToOtherKind);
}

// Ends a run shown after the interface page the way the row says; another kind is the
// IO-Warrior 24.
void endRun(WizardDriver& driver, RunEnd end)
{
    if (end == RunEnd::Finish) {
        // finish() is called only if the driver got as far as the finish page.
        if (driver.nextToFinish())
            driver.finish();
        return;
    }
    // Falls through to the cancel at the end, so this row ends as a cancelled run as well, but
    // with an object of another kind in place.
    if (end == RunEnd::BackToOtherKind) {
        // Steps back page by page, so the run must already be on the interface page or beyond it.
        while (driver.pageName() != QStringLiteral("Interface"))
            driver.back();
        driver.wizard.interfacePage()->setInterfaceIndex(
            CRwWizardIoInterfacePage::IoWarrior24Index);
        // Leaving the interface page is what replaces the object of the previous kind, so this
        // step must come before the cancel.
        driver.next();
    }
    driver.cancel();
}

// Whether another program could open the port now: no open port holds its lock.
bool isFree(const QString& portName)
{
    // The probe is a local object and closes its port on return, so asking leaves the port as it
    // was. QSerialPort accepts a full device path as well as a short name, which lets the tests
    // pass slavePath() directly.
    QSerialPort port(portName);
    return port.open(QIODevice::ReadWrite);
}

} // namespace

// Qt Test runs the private slots as tests, takes the rows for a test from the slot of the same
// name with _data, and calls init() and cleanup() around each row. The fake libraries are plain
// members that live as long as the test object and are reset in init(); what sits behind a
// unique_ptr is rebuilt for each row.
class TestInterfacePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parallelPortAddress_data();
    void parallelPortAddress();
    void sameTypeReusesTheObject();
    void controlUnitAlwaysNew();
    void editSelectsTheStoredInterface_data();
    void editSelectsTheStoredInterface();
    void serialPortNeededToGoOn();
    void portListsRefreshedEachVisit();
    void unlistedStoredPortStaysChosen();
    void raceControlBoxDefaults();
    void raceControlBoxWithoutPortIsDisabled();
    void noneRemovesABoxOfAReusedObject();
    void raceControlLearnsFromTheBox();
    void backToStartDropsTheObject();
    void nothingReadKeepsTheField_data();
    void nothingReadKeepsTheField();
    // The three tests at the end share their rows, so each of them runs once per RunEnd value.
    void raceParallelPortKeptThroughTheRun_data() { addRunEndRows(); }
    void raceParallelPortKeptThroughTheRun();
    void raceControlPortsKeptThroughTheRun_data() { addRunEndRows(); }
    void raceControlPortsKeptThroughTheRun();
    void controlUnitPortKeptThroughTheRun_data() { addRunEndRows(); }
    void controlUnitPortKeptThroughTheRun();

private:
    // The fixture owns the device. The pointer stays valid until cleanup(), even when more devices
    // are added, because the vector moves its unique_ptrs and not the devices they point to.
    PtyDevice* addPty();
    // A new run, shown on the interface page.
    WizardDriver& toInterfacePage();

    FakeInpOut m_port;
    FakeIowKit m_iow;
    FakeTramx m_tramx;
    std::unique_ptr<CFakeDialogs> m_dialogs;
    std::unique_ptr<PortListsForTest> m_ports;
    std::unique_ptr<CRacewayWizard> m_wizard;
    // Built on a reference to the wizard, so it must be dropped before m_wizard.
    std::unique_ptr<WizardDriver> m_driver;
    std::vector<std::unique_ptr<PtyDevice>> m_ptys;
};

// State left in the fake libraries by an earlier row is wiped first. The dialogs and port lists
// are created before the wizard, so they are in place when its pages are constructed.
void TestInterfacePage::init()
{
    m_port.reset();
    m_iow.reset(0x1500);
    m_tramx.setVersion(0x0100);
    m_tramx.setOpenBoxResult(0);
    m_dialogs = std::make_unique<CFakeDialogs>();
    m_ports = std::make_unique<PortListsForTest>();
    m_wizard = std::make_unique<CRacewayWizard>();
    m_driver = std::make_unique<WizardDriver>(*m_wizard);
}

// Reverse order of init(): the driver goes before the wizard it refers to, and the pseudo
// terminals go last, after the wizard that may still have had them open. The last check fails the
// test if a window outlived it.
void TestInterfacePage::cleanup()
{
    m_driver.reset();
    m_wizard.reset();
    m_ports.reset();
    m_dialogs.reset();
    m_ptys.clear();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

PtyDevice* TestInterfacePage::addPty()
{
    m_ptys.push_back(std::make_unique<PtyDevice>());
    return m_ptys.back().get();
}

// Starts a run by hand with show() and resetAllPages(), without a CRaceway to store into. A test
// must fill m_ports before this call if its ports are to be listed on the first visit. The
// returned driver belongs to the fixture.
WizardDriver& TestInterfacePage::toInterfacePage()
{
    m_wizard->show();
    m_wizard->resetAllPages();
    // The start page keeps Next disabled while the name is empty, so the run could not leave it
    // without this.
    m_wizard->startPage()->setRacewayName(QStringLiteral("Bahn"));
    m_driver->next();
    return *m_driver;
}

// Hexadecimal text must end up as a number: 0x3bc is 3 * 256 + 11 * 16 + 12 = 956. Text without
// digits, the bare prefix or an empty field, falls back to 0x378, which is 888.
void TestInterfacePage::parallelPortAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");
    QTest::newRow("untouched") << "0x378" << 0x378;
    QTest::newRow("0x3bc") << "0x3bc" << 956;
    QTest::newRow("prefix alone") << "0x" << 888;
    QTest::newRow("emptied") << "" << 888;
}

// Relies on the parallel port being the kind selected in a new run, as no kind is chosen here.
void TestInterfacePage::parallelPortAddress()
{
    QFETCH(QString, text);
    QFETCH(int, address);
    WizardDriver& driver = toInterfacePage();
    CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
    page->addressField()->setText(text);
    driver.next();
    // The cast yields null for another kind, so the check that follows guards the calls on io.
    auto* io = qobject_cast<CParallelPortIo*>(page->interfaceObject());
    QVERIFY(io);
    QCOMPARE(io->baseAddress(), address);
    // Register choices left alone mean sensors at base + 1 and outputs at base + 0; for 0x378
    // those are 0x379 and 0x378.
    QCOMPARE(io->inputOffset(), 1);
    QCOMPARE(io->outputOffset(), 0);
    QCOMPARE(io->inputPattern(0), CParallelPortIo::defaultOpenState);
}

// Going back and on again with the same kind must keep the very same object, along with what was
// set on it; a different kind must delete it.
void TestInterfacePage::sameTypeReusesTheObject()
{
    WizardDriver& driver = toInterfacePage();
    CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
    page->setInterfaceIndex(CRwWizardIoInterfacePage::IoWarrior56Index);
    driver.next();
    // A QPointer turns null when its object is deleted, which is how the last part of the test
    // sees the old object go.
    QPointer<CRacewayIo> first = page->interfaceObject();
    // A marker set behind the page's back: finding 0x10 again after Back and Next shows that the
    // object was neither rebuilt nor reset.
    first->setInputPattern(1, 0x10);
    driver.back();
    driver.next();
    QCOMPARE(page->interfaceObject(), first.data());
    QCOMPARE(first->inputPattern(1), 0x10u);

    driver.back();
    page->setInterfaceIndex(CRwWizardIoInterfacePage::IoWarrior28Index);
    driver.next();
    QVERIFY(first.isNull());
    QCOMPARE(page->interfaceObject()->ioType(), int(CRacewayIo::IoWarrior28));
}

// The counterpart of sameTypeReusesTheObject(): for the Control Unit, Back and Next build a new
// object although the kind and the port are unchanged.
void TestInterfacePage::controlUnitAlwaysNew()
{
    m_ports->serial = QStringList{QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1")};
    WizardDriver& driver = toInterfacePage();
    CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
    page->setInterfaceIndex(CRwWizardIoInterfacePage::CarreraCuIndex);
    // This list has no entry for "no port", so index 1 is the second port, ttyUSB1.
    page->carreraCuPortChoice()->setCurrentIndex(1);
    driver.next();
    // A Control Unit has no features or sensors to set up, so the minimum lap time follows
    // directly.
    QCOMPARE(driver.pageName(), QStringLiteral("MinLap"));
    QPointer<CRacewayIo> first = page->interfaceObject();
    QCOMPARE(static_cast<CCarreraCuIo*>(first.data())->portName(), QStringLiteral("ttyUSB1"));
    driver.back();
    driver.next();
    // Comparing addresses would prove little here, since a new object may be placed where the old
    // one was. The cleared QPointer shows the deletion in either case.
    QVERIFY(first.isNull());
    QVERIFY(page->interfaceObject());
}

// The stored type number and the position in the page's list are two separate numberings. Type 4,
// for example, sits at index 8, while types 6 and 7 sit at 5 and 4.
void TestInterfacePage::editSelectsTheStoredInterface_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::newRow("IO-Warrior 24") << 2 << 1;
    QTest::newRow("IO-Warrior 40") << 3 << 2;
    QTest::newRow("IO-Warrior 28") << 6 << 5;
    QTest::newRow("IO-Warrior 56") << 7 << 4;
    QTest::newRow("IO-Warrior 100") << 8 << 6;
    QTest::newRow("AT2560") << 9 << 7;
    QTest::newRow("RaceControl") << 4 << 8;
}

void TestInterfacePage::editSelectsTheStoredInterface()
{
    QFETCH(int, type);
    QFETCH(int, index);
    // The hand-made block holds nothing but the type number. It is turned into an object, whose
    // getConfiguration() then supplies the configuration that goes into the raceway.
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream << qint32(type);
    std::unique_ptr<CRacewayIo> io(CRacewayIoFactory::createFromConfiguration(block));
    CRaceway raceway =
        racewayOn(CRacewayIoFactory::createFromConfiguration(io->getConfiguration()));
    // No row expects -1, so the test also fails if the callback does not run.
    int shown = -1;
    // The first callable starts the run and the second operates it. Checks on what was seen come
    // after the run, because a failing QCOMPARE inside the callback would return from the callback
    // alone.
    runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            shown = m_wizard->interfacePage()->interfaceIndex();
            driver.cancel();
        });
    QCOMPARE(shown, index);
}

// The port lists are left empty here. Both kinds that work through a serial port must then hold
// the operator on the page, and a kind that needs no port must let him go on.
void TestInterfacePage::serialPortNeededToGoOn()
{
    WizardDriver& driver = toInterfacePage();
    CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
    for (int index : {int(CRwWizardIoInterfacePage::CarreraCuIndex),
                      int(CRwWizardIoInterfacePage::At2560Index)}) {
        page->setInterfaceIndex(index);
        QVERIFY(!m_wizard->nextButton()->isEnabled());
        // Tried although the button is disabled: the page has to stay.
        driver.next();
        QCOMPARE(driver.pageName(), QStringLiteral("Interface"));
    }
    page->setInterfaceIndex(CRwWizardIoInterfacePage::IoWarrior24Index);
    QVERIFY(m_wizard->nextButton()->isEnabled());
}

void TestInterfacePage::portListsRefreshedEachVisit()
{
    WizardDriver& driver = toInterfacePage();
    CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
    page->setInterfaceIndex(CRwWizardIoInterfacePage::At2560Index);
    // The AT2560 list is empty without a port, while a RaceControl list still has its entry for
    // "none". That is why the first real port is index 0 in the one and index 1 in the other.
    QCOMPARE(page->at2560PortChoice()->count(), 0);
    QCOMPARE(page->raceControlPortChoice(0)->count(), 1);

    // Plugged in while the page is not shown.
    PtyDevice* pty = addPty();
    m_ports->serial = QStringList{pty->slavePath()};
    m_ports->raceControl = QStringList{pty->slavePath()};
    // Back to the start page and on again counts as a new visit, which is when the lists are read
    // again.
    driver.back();
    driver.next();
    // The new port is also selected without any action by the operator, and that is what enables
    // Next below.
    QCOMPARE(page->at2560PortChoice()->currentText(), pty->slavePath());
    // Looks at the last of the boxes, index 3, to see that the refresh is not limited to the
    // first.
    QCOMPARE(page->raceControlPortChoice(3)->itemText(1), pty->slavePath());
    QVERIFY(m_wizard->nextButton()->isEnabled());
    driver.next();
    QCOMPARE(static_cast<CLtAt2560Io*>(page->interfaceObject())->portName(), pty->slavePath());
}

// An edit run on a raceway whose port is missing from the list must neither switch to a listed
// port nor lose the stored name.
void TestInterfacePage::unlistedStoredPortStaysChosen()
{
    m_ports->serial = QStringList{QStringLiteral("ttyUSB0")};
    auto* cu = static_cast<CCarreraCuIo*>(CRacewayIoFactory::createCarreraCuIo());
    cu->setPortName(QStringLiteral("ttyUSB3"));
    CRaceway raceway = racewayOn(cu);
    // Kept for the comparison at the end: finishing the run must write back the same bytes.
    const QByteArray stored = raceway.ioSettings();
    QString shown;
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            driver.next();
            shown = m_wizard->interfacePage()->carreraCuPortChoice()->currentText();
            // Unplugged as well: still the stored port.
            m_ports->serial.clear();
            // Leaves the page and enters it again, so that the now empty list is read.
            driver.back();
            driver.next();
            if (driver.nextToFinish())
                driver.finish();
        });
    QCOMPARE(result, 1);
    // The entry carries a remark behind the port name. Since the stored settings must come out
    // unchanged, the remark may appear on the page but not in the configuration.
    QVERIFY(shown.startsWith("ttyUSB3"));
    QVERIFY(shown.contains("nicht gefunden"));
    QCOMPARE(raceway.ioSettings(), stored);
}

void TestInterfacePage::raceControlBoxDefaults()
{
    PtyDevice* pty = addPty();
    m_ports->raceControl = QStringList{pty->slavePath()};
    // Has to exist before Next, which is the step that opens the port and talks to the box.
    RaceControlEmulator box(*pty);
    WizardDriver& driver = toInterfacePage();
    CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
    page->setInterfaceIndex(CRwWizardIoInterfacePage::RaceControlIndex);
    QCOMPARE(page->sensitivityField(0)->value(), 85);
    QCOMPARE(page->delayField(0)->value(), 25);
    QCOMPARE(page->postDelayField(0)->value(), 7);
    // Index 0 stands for "none", so 1 is the first listed port.
    page->raceControlPortChoice(0)->setCurrentIndex(1);
    driver.next();
    auto* io = static_cast<CRaceControlIo*>(page->interfaceObject());
    QCOMPARE(io->portName(0), pty->slavePath());
    QCOMPARE(io->sensitivity(0), quint16(85));
    QCOMPARE(io->delay(0), quint16(25));
    QCOMPARE(io->postDelay(0), quint16(7));
    // Leaving the page does more than store the values: the box is already in operation, and the
    // sensitivity of 85 has also reached the fake library.
    QVERIFY(io->isRunning());
    QCOMPARE(m_tramx.parameter(0, 2), 85);
}

// A box without a port stays visible with its settings greyed out. The port choice itself must
// stay enabled, as it is the way to switch the box on.
void TestInterfacePage::raceControlBoxWithoutPortIsDisabled()
{
    m_ports->raceControl = QStringList{QStringLiteral("ttyS0")};
    toInterfacePage();
    CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
    page->setInterfaceIndex(CRwWizardIoInterfacePage::RaceControlIndex);
    QVERIFY(page->raceControlGroup(1)->isVisible());
    QVERIFY(!page->sensitivityField(1)->isEnabled());
    QVERIFY(!page->swap34Box(1)->isEnabled());
    QVERIFY(page->raceControlPortChoice(1)->isEnabled());
    page->raceControlPortChoice(1)->setCurrentIndex(1);
    QVERIFY(page->sensitivityField(1)->isEnabled());
    QVERIFY(page->swap34Box(1)->isEnabled());
}

// Editing reuses the stored setup, so choosing "none" has to clear the second box explicitly;
// merely not setting its port would leave ttyRC1 in the configuration.
void TestInterfacePage::noneRemovesABoxOfAReusedObject()
{
    auto* stored = static_cast<CRaceControlIo*>(CRacewayIoFactory::createRaceControlIo());
    stored->setPortName(QStringLiteral("ttyRC0"), 0);
    stored->setPortName(QStringLiteral("ttyRC1"), 1);
    // Different from the default of 85, so reading 100 on the page shows that the value came from
    // the stored box.
    stored->setSensitivity(100, 1);
    m_ports->raceControl = QStringList{QStringLiteral("ttyRC0"), QStringLiteral("ttyRC1")};
    CRaceway raceway = racewayOn(stored);
    // No sensor is learned in this run, so questions on the way to the finish page are answered
    // with Yes. The number is a reserve and not an expected count.
    for (int i = 0; i < 20; ++i)
        m_dialogs->answers.append(QMessageBox::Yes);
    // Must be registered before the message appears. It covers one warning with any text, and Qt
    // Test reports a failure if no such warning comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            driver.next();
            CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
            QCOMPARE(page->raceControlPortChoice(1)->currentText(), QStringLiteral("ttyRC1"));
            QCOMPARE(page->sensitivityField(1)->value(), 100);
            // Selects "none" for the second box.
            page->raceControlPortChoice(1)->setCurrentIndex(0);
            if (driver.nextToFinish())
                driver.finish();
        });
    QCOMPARE(result, 1);
    // Reads the result back through the factory, so the check covers what was stored and not what
    // the page showed.
    std::unique_ptr<CRacewayIo> io(
        CRacewayIoFactory::createFromConfiguration(raceway.ioSettings()));
    auto* boxes = static_cast<CRaceControlIo*>(io.get());
    QCOMPARE(boxes->portName(0), QStringLiteral("ttyRC0"));
    QVERIFY(boxes->portName(1).isEmpty());
}

// Runs through the whole chain: the emulator sends an event, the shared link keeps its word, the
// learn button takes it over, and the finished run stores it.
void TestInterfacePage::raceControlLearnsFromTheBox()
{
    PtyDevice* pty = addPty();
    m_ports->raceControl = QStringList{pty->slavePath()};
    RaceControlEmulator box(*pty);
    CRaceway raceway;
    // Used in the order of the sensor pages: chaos button, lane 1, lane 2.
    const QList<quint16> words = {0x0201, 0x0202, 0x0203};
    const int result = runWizard(
        *m_wizard, [&] { return m_wizard->newRaceway(&raceway); },
        [&](WizardDriver& driver) {
            m_wizard->startPage()->setRacewayName(QStringLiteral("RC"));
            m_wizard->startPage()->setNumberOfSlots(2);
            driver.next();
            m_wizard->interfacePage()->setInterfaceIndex(
                CRwWizardIoInterfacePage::RaceControlIndex);
            m_wizard->interfacePage()->raceControlPortChoice(0)->setCurrentIndex(1);
            driver.next();
            m_wizard->featuresPage()->setChaosButtonAvailable(true);
            int n = 0;
            const bool done = driver.nextToFinish([&] {
                // Pages without an input to learn report a negative number and are passed without
                // sending an event.
                if (driver.learnedInput() < 0)
                    return;
                // Also advances n, so the frames carry 480, 960 and 1440 as their second value.
                const quint16 word = words.value(n++);
                box.write(RaceControlEmulator::eventFrame(word, 480 * n));
                // The word arrives through the event loop. Learning before the link reports it
                // could pick up the word of the previous page.
                QTRY_COMPARE(Link()->lastSensorWord(), word);
                driver.learn();
            });
            if (done)
                driver.finish();
        });
    QCOMPARE(result, 1);
    // Each input was learned with a word of its own, so there is nothing for the wizard to ask.
    QCOMPARE(m_dialogs->count("question"), 0);
    std::unique_ptr<CRacewayIo> io(
        CRacewayIoFactory::createFromConfiguration(raceway.ioSettings()));
    QCOMPARE(io->inputPattern(9), 0x0201u); // chaos button first
    QCOMPARE(io->inputPattern(1), 0x0202u);
    QCOMPARE(io->inputPattern(2), 0x0203u);
    QCOMPARE(static_cast<CRaceControlIo*>(io.get())->portName(0), pty->slavePath());
}

// The first Back returns from the features page to the interface page, where the object is still
// kept; the second one reaches the start page, and that drops it.
void TestInterfacePage::backToStartDropsTheObject()
{
    WizardDriver& driver = toInterfacePage();
    driver.next();
    QVERIFY(m_wizard->interfacePage()->interfaceObject());
    driver.back();
    driver.back();
    QVERIFY(!m_wizard->interfacePage()->interfaceObject());
}

// The text "pty" is a marker that the test replaces with the path of a fresh pseudo terminal. The
// status is passed to the fake parallel port, and the reason is a part of the message the operator
// must see.
void TestInterfacePage::nothingReadKeepsTheField_data()
{
    QTest::addColumn<int>("interfaceIndex");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("portStatus");
    QTest::addColumn<QString>("reason");
    QTest::newRow("RaceControl box that reported nothing")
        << int(CRwWizardIoInterfacePage::RaceControlIndex) << "pty" << 0 << "noch keinen Sensor";
    QTest::newRow("RaceControl box whose port did not open")
        << int(CRwWizardIoInterfacePage::RaceControlIndex) << "/dev/kurvomat-no-such-port" << 0
        << "nicht verbunden";
    QTest::newRow("no parallel port at the address")
        << int(CRwWizardIoInterfacePage::ParallelPortIndex) << "" << 1 << "keinen Parallel Port";
    QTest::newRow("parallel port not to be used")
        << int(CRwWizardIoInterfacePage::ParallelPortIndex) << "" << 2 << "darf nicht benutzt";
    QTest::newRow("no IO-Warrior plugged in")
        << int(CRwWizardIoInterfacePage::IoWarrior24Index) << "" << 0 << "nicht gefunden";
}

// When the hardware delivers nothing, learning has to explain why and leave the page as it was,
// without marking the input as learned.
void TestInterfacePage::nothingReadKeepsTheField()
{
    QFETCH(int, interfaceIndex);
    QFETCH(QString, port);
    QFETCH(int, portStatus);
    QFETCH(QString, reason);
    if (port == QLatin1String("pty"))
        port = addPty()->slavePath();
    m_ports->raceControl = QStringList{port};
    m_port.setStatus(portStatus);
    // Replaces the setup from init() by one in which no IO-Warrior is found.
    if (interfaceIndex == CRwWizardIoInterfacePage::IoWarrior24Index)
        m_iow.reset(0);
    WizardDriver& driver = toInterfacePage();
    m_wizard->interfacePage()->setInterfaceIndex(interfaceIndex);
    m_wizard->interfacePage()->raceControlPortChoice(0)->setCurrentIndex(1);
    // Announced ahead of the Next that tries to open the port, because the message has to be
    // expected before it is written.
    if (interfaceIndex == CRwWizardIoInterfacePage::RaceControlIndex &&
        port.contains(QLatin1String("no-such-port")))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("did not open")));
    // Interface page to features page, then on to the first page that learns: the open state, or
    // lane 1 for RaceControl, which has no open-state page.
    driver.next();
    driver.next();
    const int input = driver.learnedInput();
    QVERIFY(input >= 0);
    auto* field = driver.page()->findChild<CPortStatusWidget*>()->findChild<QLineEdit*>();
    const QString before = field->text();

    QVERIFY(driver.learn());
    // One message and no more, with the reason of the row in it; the field text and the learned
    // mark are checked right after.
    QCOMPARE(m_dialogs->count("information"), 1);
    QVERIFY2(m_dialogs->lastText("information").contains(reason),
             qPrintable(m_dialogs->lastText("information")));
    QCOMPARE(field->text(), before);
    QVERIFY(!m_wizard->isLearned(input));
}

// The race polls the port at 0x378 (sensors in the status register, outputs in the data
// register) while a run sets up a port at 0x278 with outputs in the control register.
void TestInterfacePage::raceParallelPortKeptThroughTheRun()
{
    QFETCH(int, end);
    for (int i = 0; i < 20; ++i)
        m_dialogs->answers.append(QMessageBox::Yes);
    // The two status registers differ, so the learned value tells which port was read: 0x7F would
    // come from the race's port and 0x11 from the one being set up.
    m_port.setRegister(0x379, 0x7F);
    m_port.setRegister(0x279, 0x11);
    EventRecorder race;
    std::unique_ptr<CRacewayIo> raceIo(CRacewayIoFactory::createParallelPortIo(0x378, 1, 0));
    raceIo->setInputPattern(0, 0x7F);
    // Input 1 differs from the idle state in bit 3: 0x7F with 0x08 cleared is 0x77. Writing 0x77
    // to the register later therefore triggers lane 1.
    raceIo->setInputPattern(1, 0x77);
    raceIo->setReceiver(&race);
    raceIo->start();

    CRaceway raceway;
    uint learnedOpenState = 0;
    runWizard(
        *m_wizard, [&] { return m_wizard->newRaceway(&raceway); },
        [&](WizardDriver& driver) {
            m_wizard->startPage()->setRacewayName(QStringLiteral("Keller"));
            m_wizard->startPage()->setNumberOfSlots(1);
            driver.next();
            CRwWizardIoInterfacePage* page = m_wizard->interfacePage();
            page->setInterfaceIndex(CRwWizardIoInterfacePage::ParallelPortIndex);
            page->addressField()->setText(QStringLiteral("0x278"));
            // Outputs go to base + 2, so this port writes to 0x27A.
            page->outputRegisterChoice()->setCurrentIndex(2);
            driver.next();
            driver.next();
            QCOMPARE(driver.pageName(), QStringLiteral("Open"));
            driver.learn();
            // Read during the run, because the object does not outlast it.
            learnedOpenState = page->interfaceObject()->inputPattern(0);
            // Leaves a trace at 0x27A, which the check after the run looks for.
            page->interfaceObject()->setOutput(1, true);
            endRun(driver, RunEnd(end));
        });
    QCOMPARE(learnedOpenState, 0x11u);
    QVERIFY(!m_port.writesTo(0x27A).isEmpty());

    // Counts are taken after the run, so the comparison sees the race's own write and not those
    // made by the wizard.
    const int controlWrites = m_port.writesTo(0x27A).size();
    const int dataWrites = m_port.writesTo(0x378).size();
    // One more write at 0x378 and none at 0x27A: the race's output uses its own address again,
    // however the run ended.
    raceIo->setOutput(1, true);
    QCOMPARE(m_port.writesTo(0x378).size(), dataWrites + 1);
    QCOMPARE(m_port.writesTo(0x27A).size(), controlWrites);
    // The race polled the borrowed address during the run; what counts is its own afterwards.
    m_port.setRegister(0x379, 0x77);
    // Waits with the event loop running until the race reports lane 1.
    QTRY_VERIFY_WITH_TIMEOUT(race.firstInputs().contains(1), 10000);
    QVERIFY(raceIo->getActiveInputs().testBit(1));
    // Only a finished run stores something, and it must be the wizard's port, not the race's.
    if (RunEnd(end) == RunEnd::Finish) {
        const std::unique_ptr<CRacewayIo> stored(
            CRacewayIoFactory::createFromConfiguration(raceway.ioSettings()));
        const auto* port = static_cast<const CParallelPortIo*>(stored.get());
        QCOMPARE(port->baseAddress(), 0x278);
        QCOMPARE(port->outputOffset(), 2);
    }
}

// The race's box is on port A; the run tries port B.
void TestInterfacePage::raceControlPortsKeptThroughTheRun()
{
    QFETCH(int, end);
    for (int i = 0; i < 20; ++i)
        m_dialogs->answers.append(QMessageBox::Yes);
    PtyDevice* racePty = addPty();
    PtyDevice* wizardPty = addPty();
    m_ports->raceControl = QStringList{racePty->slavePath(), wizardPty->slavePath()};
    RaceControlEmulator raceBox(*racePty);
    EventRecorder race;
    auto raceIo = std::make_unique<CRaceControlIo>();
    raceIo->setPortName(racePty->slavePath(), 0);
    raceIo->setInputPattern(1, 0x0206);
    raceIo->setReceiver(&race);
    // Connects the race's box before the race starts; the check below makes sure that the wizard
    // run begins with a working link.
    raceIo->reconnect();
    raceIo->start();
    QVERIFY(raceIo->isRunning());

    CRaceway raceway;
    QString triedPort;
    runWizard(
        *m_wizard, [&] { return m_wizard->newRaceway(&raceway); },
        [&](WizardDriver& driver) {
            m_wizard->startPage()->setRacewayName(QStringLiteral("RC"));
            m_wizard->startPage()->setNumberOfSlots(1);
            driver.next();
            m_wizard->interfacePage()->setInterfaceIndex(
                CRwWizardIoInterfacePage::RaceControlIndex);
            // Index 0 is "none", 1 the race's port and 2 the wizard's.
            m_wizard->interfacePage()->raceControlPortChoice(0)->setCurrentIndex(2);
            driver.next();
            // Remembered inside the run, while the shared link is on loan to the wizard. No
            // emulator answers on this port, so being connected here cannot depend on a reply.
            triedPort = Link()->boxPortName(0);
            QVERIFY(Link()->isConnected());
            endRun(driver, RunEnd(end));
        });
    QCOMPARE(triedPort, wizardPty->slavePath());

    // After the run the shared link must be back on port A. The two isFree() calls confirm it from
    // outside: B can be opened by others, A cannot.
    QCOMPARE(Link()->boxPortName(0), racePty->slavePath());
    QVERIFY(Link()->isConnected());
    QVERIFY(isFree(wizardPty->slavePath()));
    QVERIFY(!isFree(racePty->slavePath()));
    // The word matches the pattern set for input 1. Exactly one event must arrive, so a doubled
    // connection would show up too.
    raceBox.write(RaceControlEmulator::eventFrame(0x0206, 480));
    QTRY_COMPARE_WITH_TIMEOUT(race.inputs.size(), 1, 10000);
    QCOMPARE(race.firstInputs(), QList<int>{1});
}

// The race's Control Unit polls port A; an edit run opens a raceway on port B.
void TestInterfacePage::controlUnitPortKeptThroughTheRun()
{
    QFETCH(int, end);
    PtyDevice* racePty = addPty();
    PtyDevice* wizardPty = addPty();
    m_ports->serial = QStringList{racePty->slavePath(), wizardPty->slavePath()};
    CarreraCuEmulator raceUnit(*racePty);
    CarreraCuEmulator wizardUnit(*wizardPty);
    EventRecorder race;
    // A throwaway object: racewayOn() deletes it, and the race's object is then built from the
    // stored bytes.
    auto* raceSeed = new CCarreraCuIo;
    raceSeed->setPortName(racePty->slavePath());
    auto raceIo = std::make_unique<CCarreraCuIo>(racewayOn(raceSeed).ioSettings());
    raceIo->setReceiver(&race);
    raceIo->start();
    // The race must really be polling before the wizard starts, or the test would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(raceUnit.pollCount() >= 1, 10000);

    auto* wizardIo = new CCarreraCuIo;
    wizardIo->setPortName(wizardPty->slavePath());
    CRaceway raceway = racewayOn(wizardIo);
    runWizard(
        *m_wizard, [&] { return m_wizard->editRaceway(&raceway); },
        [&](WizardDriver& driver) {
            // Start page to interface page, then straight to the minimum lap time.
            driver.next();
            driver.next();
            QCOMPARE(driver.pageName(), QStringLiteral("MinLap"));
            endRun(driver, RunEnd(end));
        });

    // A race start runs the loop afresh on the race's port.
    raceIo->stop();
    // Restarting before the loop has ended could mix polls of the old loop into the count taken
    // next.
    QTRY_VERIFY_WITH_TIMEOUT(!raceIo->isRunning(), 10000);
    const int polls = raceUnit.pollCount();
    raceIo->start();
    // Compared with the count from before the start, so earlier polls cannot satisfy it.
    QTRY_VERIFY_WITH_TIMEOUT(raceUnit.pollCount() > polls, 10000);
    raceUnit.queueAnswer(CarreraCuEmulator::lapRecord(1, 5000, 1));
    QTRY_VERIFY_WITH_TIMEOUT(!race.inputs.isEmpty(), 10000);
    QCOMPARE(race.firstInputs().last(), 1);
    // Setting up a Control Unit must not poll it; its emulator saw nothing during the whole run.
    QCOMPARE(wizardUnit.pollCount(), 0);
}

// Supplies main() with the application object and the test run. The moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestInterfacePage)
#include "tst_interfacepage.moc"
