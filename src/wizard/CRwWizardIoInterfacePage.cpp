/*
 * Lets the operator choose the hardware interface and its settings, and builds the interface
 * object that the following pages work on. The page owns that object in m_io: nextPage() creates
 * or reuses it, setIoSettings() restores it from a stored configuration, and ioSettings() turns it
 * back into one. Changing the choice only swaps the visible widgets; the object follows when
 * nextPage() runs. The port lists are read again each time the page is shown, and the selected
 * port is kept.
 */
#include "wizard/CRwWizardIoInterfacePage.h"

#include "io/CCarreraCuIo.h"
#include "io/CLtAt2560Io.h"
#include "io/CParallelPortIo.h"
#include "io/CRaceControlIo.h"
#include "io/CRacewayIoFactory.h"
#include "wizard/CRacewayWizard.h"
#include "wizard/CRwWizardAvailableFeaturesPage.h"
#include "wizard/CRwWizardDebounceTimePage.h"
#include "wizard/CWizardPortLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Type code of each entry of the interface choice.
constexpr int typeCodes[] = {
    CRacewayIo::ParallelPort, CRacewayIo::IoWarrior24, CRacewayIo::IoWarrior40,
    CRacewayIo::CarreraCu,    CRacewayIo::IoWarrior56, CRacewayIo::IoWarrior28,
    CRacewayIo::IoWarrior100, CRacewayIo::LtAt2560,    CRacewayIo::RaceControl};
// Taken from the table, 9 at present, so the range check in typeCodeOf() follows a new entry. The
// table must keep the order of the texts in the interface choice, because the index of that choice
// is used to look up the type.
constexpr int interfaceCount = sizeof(typeCodes) / sizeof(typeCodes[0]);

// RaceControl box defaults, as a new interface object has them.
constexpr int defaultSensitivity = 85;
constexpr int defaultDelay = 25;
constexpr int defaultPostDelay = 7;

// The range is set before the value because a spin box clamps what it is given: under the default
// maximum of 99 a value of 120 would become 99. The parent owns the field.
QSpinBox* newSpinBox(int maximum, int value, QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    field->setRange(0, maximum);
    field->setSingleStep(1);
    field->setValue(value);
    return field;
}

} // namespace

CRwWizardIoInterfacePage::CRwWizardIoInterfacePage(CRacewayWizard* wizard)
    : CRacewayWizardPage(wizard)
{
    // Set before anything else, since filling the RaceControl port lists below already uses this
    // text.
    m_noneText = tr("---");
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(tr("<b>Hardware Interface konfigurieren</b>"), this);
    auto* description =
        new QLabel(tr("Bitte wählen Sie die Hardware Schnittstelle über welche Ihre Bahn mit dem "
                      "Computer verbunden ist und geben Sie ggf. die notwendigen "
                      "Konfigurationsdaten an."),
                   this);
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(description);

    m_interfaceChoice = new QComboBox(this);
    const QStringList entries = {tr("Parallel Port"), tr("IO-Warrior24"), tr("IO-Warrior40"),
                                 tr("Carrera CU"),    tr("IO-Warrior56"), tr("IO-Warrior28"),
                                 tr("IO-Warrior100"), tr("L&T AT2560"),   tr("RaceControl")};
    m_interfaceChoice->addItems(entries);
    buildParallelPortWidgets();

    m_raceControlHelp = new QLabel(
        tr("Es werden bis zu vier RaceControl Geräte unterstützt. <br>Bitte wählen Sie die "
           "seriellen Schnittstellen für Ihre RaceControl <br>Hardware. Starten Sie mit dem "
           "ersten Gerät. Für die nicht <br>vorhandenen Geräte wählen Sie bitte \"---\" aus."),
        this);
    m_raceControlHelp->setWordWrap(false);
    // Two boxes a row, so all four fit the height of a small screen.
    m_rcBoxes = new QWidget(this);
    // The grid belongs to m_rcBoxes, so hiding that one widget takes the whole block of boxes off
    // the page.
    auto* boxGrid = new QGridLayout(m_rcBoxes);
    boxGrid->setContentsMargins(0, 0, 0, 0);
    for (int box = 0; box < raceControlBoxes; ++box) {
        buildRaceControlBox(box);
        // Fills the grid row by row: box 0 goes to row 0, column 0, and box 3 to row 1, column 1.
        boxGrid->addWidget(m_rcGroup[box], box / 2, box % 2);
    }

    m_cuHelp = new QLabel(tr("Zur Verbindung mit einer Carrera Control Unit wird ein<br>Datenkabel "
                             "benötigt, welches die Verbindung mittels<br>serieller Schnittstelle "
                             "herstellt."),
                          this);
    m_cuPortLabel = new QLabel(tr("Serielle Schnittstelle"), this);
    m_cuPort = new QComboBox(this);
    m_at2560Help = new QLabel(tr("Die Light & Time AT2560 Hardware wird<br>über eine virtuelle "
                                 "serielle Schnittstelle<br>verbunden."),
                              this);
    m_at2560PortLabel = new QLabel(tr("Serielle Schnittstelle"), this);
    m_at2560Port = new QComboBox(this);
    // Comes after the last port choice has been created, because it fills them all and then
    // updates the RaceControl fields.
    refreshPortLists();

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Hardware Schnittstelle:"), this), 0, 0);
    grid->addWidget(m_interfaceChoice, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_addressLabel, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_address, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_inputRegisterLabel, 2, 0, Qt::AlignLeft);
    grid->addWidget(m_inputRegister, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_outputRegisterLabel, 3, 0, Qt::AlignLeft);
    grid->addWidget(m_outputRegister, 3, 1, Qt::AlignLeft);
    // The widgets of the different interfaces share the same grid cells from row 1 on. This works
    // because vOnIoSelection() shows the group of one interface at most; two visible groups would
    // lie on top of each other.
    grid->addWidget(m_rcBoxes, 1, 0, 4, 3);
    grid->addWidget(m_cuPortLabel, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_cuPort, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_at2560PortLabel, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_at2560Port, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_parallelPortHelp, 5, 0, 1, 2);
    grid->addWidget(m_raceControlHelp, 5, 0, 1, 2);
    grid->addWidget(m_cuHelp, 5, 0, 1, 2);
    grid->addWidget(m_at2560Help, 5, 0, 1, 2);
    grid->setColumnStretch(2, 2);
    grid->setRowStretch(6, 1);
    layout->addLayout(grid);
    layout->addSpacing(20);
    layout->addStretch(1);

    connect(m_interfaceChoice, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRwWizardIoInterfacePage::vOnIoSelection);
    // These two choices are the ones isComplete() depends on, so a change has to be announced. An
    // empty RaceControl port does not hold the page back.
    for (QComboBox* choice : {m_cuPort, m_at2560Port})
        connect(choice, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &WizardPage::completeStateChanged);
    // The interface choice was filled before its signal was connected, so the first set of visible
    // widgets is chosen by hand.
    updateWidgets();
}

CRwWizardIoInterfacePage::~CRwWizardIoInterfacePage()
{
    delete m_io;
}

void CRwWizardIoInterfacePage::buildParallelPortWidgets()
{
    m_addressLabel = new QLabel(tr("Port Adresse:"), this);
    m_address = new QLineEdit(tr("0x378"), this);
    m_address->setMinimumWidth(70);
    // Asks for "0x" and one to four hex digits. Unfinished text such as "0x" can still stand in
    // the field, and parallelPortAddress() then falls back to the default address.
    m_address->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("0x[0123456789abcdefABCDEF]{1,4}")), m_address));
    const QStringList registers = {tr("Data Register"), tr("Status Register"),
                                   tr("Control Register")};
    m_inputRegisterLabel = new QLabel(tr("Register für Sensoren:"), this);
    m_inputRegister = new QComboBox(this);
    m_inputRegister->addItems(registers);
    // The index in this list is used as the register offset: 0 for data, 1 for status and 2 for
    // control. Sensors start on the status register and outputs on the data register.
    m_inputRegister->setCurrentIndex(1);
    m_outputRegisterLabel = new QLabel(tr("Register für Ausgänge:"), this);
    m_outputRegister = new QComboBox(this);
    m_outputRegister->addItems(registers);
    m_outputRegister->setCurrentIndex(0);
    m_parallelPortHelp = new QLabel(
        tr("Die Port Adresse finden Sie über den Gerätemanager im Reiter Ressourcen in den "
           "Eigenschaften des Parallel Ports. <br>Der Parallel Port wird über drei Register "
           "angesteuert. Alle relevanten Port Pins sind in diesen drei Registern repräsentiert. "
           "Die Zuordnung ist folgende:<ul><li>Data Register - Pin 2 bis Pin 9</li><li>Status "
           "Register - Pin 10 bis Pin 13 und Pin 15</li><li>Control Register - Pins 1, 14, 16 "
           "und 17</li></ul>Die Ausgabe von Signalen (z.B. Ampel Ansteuerung) erfolgt "
           "grundsätzlich über das Data Register."),
        this);
    m_parallelPortHelp->setWordWrap(true);
}

// Needs m_rcBoxes as the parent and fills the arrays at this index, so it must run for each box
// before the port lists are filled. The index counts from 0, the title from 1.
void CRwWizardIoInterfacePage::buildRaceControlBox(int box)
{
    auto* group = new QGroupBox(tr("RaceControl %1").arg(box + 1), m_rcBoxes);
    group->setPalette(palette());
    m_rcGroup[box] = group;
    m_rcPortLabel[box] = new QLabel(tr("Anschluss: "), group);
    m_rcPort[box] = new QComboBox(group);
    m_rcPort[box]->setEditable(false);
    m_rcSensitivityLabel[box] = new QLabel(tr("Empfindlichkeit: "), group);
    m_rcSensitivity[box] = newSpinBox(130, defaultSensitivity, group);
    m_rcDelayLabel[box] = new QLabel(tr("Verzögerung: "), group);
    m_rcDelay[box] = newSpinBox(50, defaultDelay, group);
    m_rcPostDelayLabel[box] = new QLabel(tr("Nachlauf: "), group);
    m_rcPostDelay[box] = newSpinBox(15, defaultPostDelay, group);
    m_rcSwap12[box] = new QCheckBox(tr("Sensoren 1 und 2 vertauschen"), group);
    m_rcSwap34[box] = new QCheckBox(tr("Sensoren 3 und 4 vertauschen"), group);

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(2);
    grid->addWidget(m_rcPortLabel[box], 1, 0);
    grid->addWidget(m_rcPort[box], 1, 1);
    grid->addItem(new QSpacerItem(15, 10), 1, 2);
    grid->addWidget(m_rcSensitivityLabel[box], 1, 3);
    grid->addWidget(m_rcSensitivity[box], 1, 4, Qt::AlignRight);
    grid->addWidget(m_rcSwap12[box], 2, 0, 1, 2);
    grid->addWidget(m_rcDelayLabel[box], 2, 3);
    grid->addWidget(m_rcDelay[box], 2, 4, Qt::AlignRight);
    grid->addWidget(m_rcSwap34[box], 3, 0, 1, 2);
    grid->addWidget(m_rcPostDelayLabel[box], 3, 3);
    grid->addWidget(m_rcPostDelay[box], 3, 4, Qt::AlignRight);

    using Slot = void (CRwWizardIoInterfacePage::*)(int);
    // The signal carries the chosen entry but not the box it came from, so each box gets a slot of
    // its own that adds the number. The table needs an entry for each box.
    constexpr Slot boxSlots[] = {&CRwWizardIoInterfacePage::onRaceControl1Selection,
                                 &CRwWizardIoInterfacePage::onRaceControl2Selection,
                                 &CRwWizardIoInterfacePage::onRaceControl3Selection,
                                 &CRwWizardIoInterfacePage::onRaceControl4Selection};
    connect(m_rcPort[box], qOverload<int>(&QComboBox::currentIndexChanged), this, boxSlots[box]);
}

// An index outside the table, such as the -1 of an empty selection, gives 0.
int CRwWizardIoInterfacePage::typeCodeOf(int index)
{
    return index >= 0 && index < interfaceCount ? typeCodes[index] : 0;
}

// Reads the data of the entry and not its text, since the text can be "---" or carry the note that
// the port was not found. Without a selection the result is an empty string.
QString CRwWizardIoInterfacePage::portName(const QComboBox* choice)
{
    return choice->currentData().toString();
}

// Tries the listed ports first. An empty name or "---" selects the "---" entry if the list has
// one, otherwise nothing. Another unknown name is added: with COM7 stored and only COM3 listed, an
// entry "COM7 (nicht gefunden)" appears whose data is still COM7.
void CRwWizardIoInterfacePage::selectPort(QComboBox* choice, const QString& name, bool withNone)
{
    const int found = choice->findData(name);
    if (found >= 0) {
        choice->setCurrentIndex(found);
    } else if (name.isEmpty() || name == m_noneText) {
        choice->setCurrentIndex(withNone ? 0 : -1);
    } else {
        // Kept, so a stored port of an unplugged adapter is not replaced by whatever is listed.
        choice->addItem(tr("%1 (nicht gefunden)").arg(name), name);
        choice->setCurrentIndex(choice->count() - 1);
    }
}

void CRwWizardIoInterfacePage::fillPortChoice(QComboBox* choice, const QStringList& names,
                                              bool withNone)
{
    // Name and selection state are read before clear(), which wipes both.
    const QString wanted = portName(choice);
    const bool hadChoice = choice->currentIndex() >= 0;
    // Clearing and refilling would otherwise emit a series of index changes with half-filled
    // lists. The caller has to update the dependent widgets afterwards, as refreshPortLists()
    // does.
    const QSignalBlocker blocker(choice);
    choice->clear();
    if (withNone)
        choice->addItem(m_noneText, QString());
    for (const QString& name : names)
        choice->addItem(name, name);
    // A choice that had a selection gets the same port back, even one that is no longer listed.
    // One without a selection, as on the first filling, takes the first entry, or none if the list
    // is empty.
    if (hadChoice)
        selectPort(choice, wanted, withNone);
    else
        choice->setCurrentIndex(choice->count() > 0 ? 0 : -1);
}

void CRwWizardIoInterfacePage::refreshPortLists()
{
    const QStringList serial = CWizardPortLists::serialPorts();
    fillPortChoice(m_cuPort, serial, false);
    fillPortChoice(m_at2560Port, serial, false);
    const QStringList raceControl = CWizardPortLists::raceControlPorts();
    for (QComboBox* choice : m_rcPort)
        fillPortChoice(choice, raceControl, true);
    // The lists were filled with their signals blocked, so the fields of the boxes and the state
    // of the page are brought up to date here.
    updateRaceControlWidgets();
    emit completeStateChanged();
}

// Reads the ports again on showing, so an adapter plugged in meanwhile can be chosen.
void CRwWizardIoInterfacePage::showEvent(QShowEvent* event)
{
    CRacewayWizardPage::showEvent(event);
    refreshPortLists();
}

// Hides the four groups first and then shows the one that fits, so the previous choice does not
// matter. The IO-Warrior types have no settings here and end in the default branch with nothing
// shown.
void CRwWizardIoInterfacePage::vOnIoSelection(int index)
{
    hideParallelPortWidgets();
    hideRaceControlWidgets();
    hideCarreraCuWidgets();
    hideAt2560Widgets();
    switch (index) {
    case ParallelPortIndex:
        showParallelPortWidgets();
        break;
    case CarreraCuIndex:
        showCarreraCuWidgets();
        break;
    case At2560Index:
        showAt2560Widgets();
        break;
    case RaceControlIndex:
        showRaceControlWidgets();
        break;
    default:
        break;
    }
    // Completeness depends on the interface: a Carrera CU without a port is not complete, while an
    // IO-Warrior is.
    emit completeStateChanged();
}

// The port choice stays enabled so that a box can be added at any time; its other fields follow
// the port. Both "---" and the index -1 give an empty name and disable them.
void CRwWizardIoInterfacePage::onRaceControlSelection(int box, int index)
{
    m_rcPortLabel[box]->setEnabled(true);
    m_rcPort[box]->setEnabled(true);
    const bool hasPort = !m_rcPort[box]->itemData(index).toString().isEmpty();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_rcSensitivityLabel[box], m_rcSensitivity[box], m_rcDelayLabel[box], m_rcDelay[box],
             m_rcPostDelayLabel[box], m_rcPostDelay[box], m_rcSwap12[box], m_rcSwap34[box]})
        widget->setEnabled(hasPort);
}

// This slot and the three after it only add the zero-based box number to the signal.
void CRwWizardIoInterfacePage::onRaceControl1Selection(int index)
{
    onRaceControlSelection(0, index);
}

void CRwWizardIoInterfacePage::onRaceControl2Selection(int index)
{
    onRaceControlSelection(1, index);
}

void CRwWizardIoInterfacePage::onRaceControl3Selection(int index)
{
    onRaceControlSelection(2, index);
}

void CRwWizardIoInterfacePage::onRaceControl4Selection(int index)
{
    onRaceControlSelection(3, index);
}

// Applies the current selection to the boxes directly, for cases where no signal came: blocked
// lists, or an index that was set to the value it already had.
void CRwWizardIoInterfacePage::updateRaceControlWidgets()
{
    for (int box = 0; box < raceControlBoxes; ++box)
        onRaceControlSelection(box, m_rcPort[box]->currentIndex());
}

void CRwWizardIoInterfacePage::updateWidgets()
{
    vOnIoSelection(m_interfaceChoice->currentIndex());
    updateRaceControlWidgets();
}

void CRwWizardIoInterfacePage::hideParallelPortWidgets()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_addressLabel, m_address, m_inputRegisterLabel, m_inputRegister,
             m_outputRegisterLabel, m_outputRegister, m_parallelPortHelp})
        widget->hide();
}

void CRwWizardIoInterfacePage::showParallelPortWidgets()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_addressLabel, m_address, m_inputRegisterLabel, m_inputRegister,
             m_outputRegisterLabel, m_outputRegister, m_parallelPortHelp})
        widget->show();
}

void CRwWizardIoInterfacePage::hideRaceControlWidgets()
{
    for (QGroupBox* group : m_rcGroup)
        group->hide();
    m_rcBoxes->hide();
    m_raceControlHelp->hide();
}

void CRwWizardIoInterfacePage::showRaceControlWidgets()
{
    for (QGroupBox* group : m_rcGroup)
        group->show();
    m_rcBoxes->show();
    m_raceControlHelp->show();
}

void CRwWizardIoInterfacePage::hideCarreraCuWidgets()
{
    m_cuPort->hide();
    m_cuPortLabel->hide();
    m_cuHelp->hide();
}

void CRwWizardIoInterfacePage::showCarreraCuWidgets()
{
    m_cuPort->show();
    m_cuPortLabel->show();
    m_cuHelp->show();
}

void CRwWizardIoInterfacePage::hideAt2560Widgets()
{
    m_at2560Port->hide();
    m_at2560PortLabel->hide();
    m_at2560Help->hide();
}

void CRwWizardIoInterfacePage::showAt2560Widgets()
{
    m_at2560Port->show();
    m_at2560PortLabel->show();
    m_at2560Help->show();
}

// Base 16 accepts the "0x" prefix, so "0x378" gives 888. Text that cannot be read gives the
// default base address.
int CRwWizardIoInterfacePage::parallelPortAddress() const
{
    bool ok = false;
    const int address = m_address->text().toInt(&ok, 16);
    return ok ? address : CParallelPortIo::defaultBaseAddress;
}

int CRwWizardIoInterfacePage::interfaceIndex() const
{
    return m_interfaceChoice->currentIndex();
}

// A changed index runs vOnIoSelection() through the signal; an equal one does nothing, which is
// why setIoSettings() ends with updateWidgets().
void CRwWizardIoInterfacePage::setInterfaceIndex(int index)
{
    m_interfaceChoice->setCurrentIndex(index);
}

// A Carrera CU and an AT2560 need a port. A stored port marked as not found counts too, since its
// entry still carries the name.
bool CRwWizardIoInterfacePage::isComplete()
{
    switch (interfaceIndex()) {
    case CarreraCuIndex:
        return !portName(m_cuPort).isEmpty();
    case At2560Index:
        return !portName(m_at2560Port).isEmpty();
    default:
        return true;
    }
}

// A new raceway must not begin with the interface of an earlier run, so the object is dropped.
// While editing, the one from setIoSettings() stays.
void CRwWizardIoInterfacePage::resetPage()
{
    if (!wizard()->isEditing()) {
        releaseInterface();
        m_storedInterfaceKept = false;
    }
}

// True unless the object restored by setIoSettings() is still in use. For a parallel port, which
// nextPage() changes in place, address and input register are compared as well: going from 0x378
// to 0x278 answers true, while another output register alone answers false.
bool CRwWizardIoInterfacePage::interfaceChangedInRun() const
{
    if (!m_storedInterfaceKept || !m_io)
        return true;
    if (m_io->ioType() != CRacewayIo::ParallelPort)
        return false;
    const auto* port = static_cast<const CParallelPortIo*>(m_io);
    return port->baseAddress() != m_storedAddress || port->inputOffset() != m_storedInputOffset;
}

// The pointer is cleared because m_io is tested for null elsewhere and the features page holds the
// address of this member.
void CRwWizardIoInterfacePage::releaseInterface()
{
    delete m_io;
    m_io = nullptr;
}

// Builds a fresh object that the caller must take over and delete. An index without an interface
// gives null, which nextPage() checks.
CRacewayIo* CRwWizardIoInterfacePage::createInterface(int index) const
{
    switch (index) {
    case ParallelPortIndex: {
        CRacewayIo* io = CRacewayIoFactory::createParallelPortIo(parallelPortAddress(),
                                                                 m_inputRegister->currentIndex(),
                                                                 m_outputRegister->currentIndex());
        // The idle state of a port that was never learned, as the default port has it.
        io->setInputPattern(0, CParallelPortIo::defaultOpenState);
        return io;
    }
    case IoWarrior24Index:
        return CRacewayIoFactory::createIoWarrior24Io();
    case IoWarrior40Index:
        return CRacewayIoFactory::createIoWarrior40Io();
    case CarreraCuIndex:
        return CRacewayIoFactory::createCarreraCuIo();
    case IoWarrior56Index:
        return CRacewayIoFactory::createIoWarrior56Io();
    case IoWarrior28Index:
        return CRacewayIoFactory::createIoWarrior28Io();
    case IoWarrior100Index:
        return CRacewayIoFactory::createIoWarrior100Io();
    case At2560Index:
        return CRacewayIoFactory::createLtAt2560Io();
    case RaceControlIndex:
        return CRacewayIoFactory::createRaceControlIo();
    default:
        return nullptr;
    }
}

// Brings m_io in line with the widgets and then chooses the page that follows. It returns null,
// without a step forward, while a needed port is not chosen or no interface could be built.
WizardPage* CRwWizardIoInterfacePage::nextPage()
{
    if (!isComplete())
        return nullptr;
    const int index = interfaceIndex();
    // An object of the same type is kept, so what it already holds survives going back and forth
    // between pages. A Carrera CU is built anew on each pass.
    const bool reuse = m_io && m_io->ioType() == typeCodeOf(index) && index != CarreraCuIndex;
    if (!reuse) {
        releaseInterface();
        m_io = createInterface(index);
        // The stored interface is gone, so interfaceChangedInRun() answers true from here on.
        m_storedInterfaceKept = false;
    } else if (index == ParallelPortIndex) {
        // The cast is valid because reuse has just compared the type. The fields may have been
        // edited since the object was built, so address and both registers are written again.
        auto* port = static_cast<CParallelPortIo*>(m_io);
        port->setBaseAddress(parallelPortAddress());
        port->setInputOffset(m_inputRegister->currentIndex());
        port->setOutputOffset(m_outputRegister->currentIndex());
    }
    if (!m_io)
        return nullptr;

    switch (index) {
    case CarreraCuIndex:
        static_cast<CCarreraCuIo*>(m_io)->setPortName(portName(m_cuPort));
        break;
    case At2560Index:
        static_cast<CLtAt2560Io*>(m_io)->setPortName(portName(m_at2560Port));
        break;
    case RaceControlIndex:
        // The settings go in before the connection is made again and started, so that it comes up
        // with the chosen ports.
        applyRaceControlSettings();
        m_io->reconnect();
        m_io->start();
        break;
    default:
        break;
    }

    // A Carrera CU skips the features and sensor pages and goes straight to the minimum lap time.
    // The features are cleared because marks set for another interface would otherwise still be
    // read.
    if (m_io->ioType() == CRacewayIo::CarreraCu) {
        wizard()->featuresPage()->resetFeatures();
        return wizard()->debounceTimePage();
    }
    // Passes the address of the member and not the object, so the handle stays valid when this
    // page later replaces the interface.
    wizard()->featuresPage()->setRacewayIo(&m_io);
    return wizard()->featuresPage();
}

// Copies the fields of the four boxes into the interface object, and does nothing for another
// type. For a box without a port only the port name is cleared; its other settings are left alone.
void CRwWizardIoInterfacePage::applyRaceControlSettings()
{
    if (!m_io || m_io->ioType() != CRacewayIo::RaceControl)
        return;
    auto* io = static_cast<CRaceControlIo*>(m_io);
    for (quint16 box = 0; box < raceControlBoxes; ++box) {
        const QString name = portName(m_rcPort[box]);
        if (name.isEmpty()) {
            // "---" takes the box away, also from an object that is reused.
            const QString stored = io->portName(box);
            // Clears the name only if one is set, so a box that was never used is not touched.
            if (!stored.isEmpty() && stored != m_noneText)
                io->setPortName(QString(), box);
            continue;
        }
        io->setPortName(name, box);
        io->setSensitivity(static_cast<quint16>(m_rcSensitivity[box]->value()), box);
        io->setDelay(static_cast<quint16>(m_rcDelay[box]->value()), box);
        io->setPostDelay(static_cast<quint16>(m_rcPostDelay[box]->value()), box);
        io->setSwapSensors12(m_rcSwap12[box]->isChecked(), box);
        io->setSwapSensors34(m_rcSwap34[box]->isChecked(), box);
    }
}

// The counterpart of applyRaceControlSettings(): fills the fields from the object. The spin boxes
// clamp to their ranges, so a stored sensitivity of 200 would show as 130.
void CRwWizardIoInterfacePage::showRaceControlSettings()
{
    if (!m_io || m_io->ioType() != CRacewayIo::RaceControl)
        return;
    const auto* io = static_cast<const CRaceControlIo*>(m_io);
    for (quint16 box = 0; box < raceControlBoxes; ++box) {
        selectPort(m_rcPort[box], io->portName(box), true);
        m_rcSensitivity[box]->setValue(io->sensitivity(box));
        m_rcDelay[box]->setValue(io->delay(box));
        m_rcPostDelay[box]->setValue(io->postDelay(box));
        m_rcSwap12[box]->setChecked(io->swapSensors12(box));
        m_rcSwap34[box]->setChecked(io->swapSensors34(box));
    }
    // Needed for boxes whose port index did not change, because no signal was emitted for them.
    updateRaceControlWidgets();
}

// Before an interface exists, the answer is the configuration of a temporary parallel port built
// from the current fields, whatever the interface choice shows. The smart pointer frees it on
// return.
QByteArray CRwWizardIoInterfacePage::ioSettings() const
{
    if (m_io)
        return m_io->getConfiguration();
    const std::unique_ptr<CRacewayIo> io(CRacewayIoFactory::createParallelPortIo(
        parallelPortAddress(), m_inputRegister->currentIndex(), m_outputRegister->currentIndex()));
    io->setInputPattern(0, CParallelPortIo::defaultOpenState);
    return io->getConfiguration();
}

// Replaces the current interface with one built from the stored bytes and sets the widgets to
// match, so that a following nextPage() finds the same type and reuses the object.
void CRwWizardIoInterfacePage::setIoSettings(const QByteArray& configuration)
{
    releaseInterface();
    m_io = CRacewayIoFactory::createFromConfiguration(configuration);
    m_storedInterfaceKept = true;
    switch (m_io->ioType()) {
    case CRacewayIo::ParallelPort: {
        const auto* port = static_cast<const CParallelPortIo*>(m_io);
        // Remembered before the operator can edit the fields; interfaceChangedInRun() compares
        // against these two values.
        m_storedAddress = port->baseAddress();
        m_storedInputOffset = port->inputOffset();
        setInterfaceIndex(ParallelPortIndex);
        // Written in hex with the prefix the validator asks for: 888 becomes "0x378".
        m_address->setText(QStringLiteral("0x") + QString::number(port->baseAddress(), 16));
        m_inputRegister->setCurrentIndex(port->inputOffset());
        m_outputRegister->setCurrentIndex(port->outputOffset());
        break;
    }
    case CRacewayIo::IoWarrior24:
        setInterfaceIndex(IoWarrior24Index);
        break;
    case CRacewayIo::IoWarrior40:
        setInterfaceIndex(IoWarrior40Index);
        break;
    case CRacewayIo::IoWarrior28:
        setInterfaceIndex(IoWarrior28Index);
        break;
    case CRacewayIo::IoWarrior56:
        setInterfaceIndex(IoWarrior56Index);
        break;
    case CRacewayIo::IoWarrior100:
        setInterfaceIndex(IoWarrior100Index);
        break;
    case CRacewayIo::RaceControl:
        setInterfaceIndex(RaceControlIndex);
        showRaceControlSettings();
        break;
    case CRacewayIo::CarreraCu:
        setInterfaceIndex(CarreraCuIndex);
        // The port is selected by its stored name, and an unplugged one is added to the list, so
        // the page can still be complete.
        selectPort(m_cuPort, static_cast<const CCarreraCuIo*>(m_io)->portName(), false);
        break;
    case CRacewayIo::LtAt2560:
        setInterfaceIndex(At2560Index);
        selectPort(m_at2560Port, static_cast<const CLtAt2560Io*>(m_io)->portName(), false);
        break;
    default:
        break;
    }
    // Setting an index that was already selected emits no signal, so the visible widgets are
    // chosen once more by hand.
    updateWidgets();
}
