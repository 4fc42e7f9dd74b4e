/*
 * Collects the extra hardware of a raceway from check boxes and two choices and decides which page
 * follows. The widgets are the only store: setters write them, getters read them back, and the
 * output getters also ask outputsOffered(). The interface page calls setRacewayIo() before it
 * returns this page, and that interface settles which boxes are visible and where nextPage() goes.
 * resetPage() clears the marks for a new raceway but keeps them while one is being edited.
 */
#include "wizard/CRwWizardAvailableFeaturesPage.h"

#include "io/CRacewayIo.h"
#include "wizard/CRacewayWizard.h"
#include "wizard/CRwWizardOpenPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CRwWizardAvailableFeaturesPage::CRwWizardAvailableFeaturesPage(CRacewayWizard* wizard)
    : CRacewayWizardPage(wizard)
{
    auto* layout = new QVBoxLayout(this);
    addHeader(layout, tr("<b>Zusatzfunktionen</b>"),
              tr("<p>Bitte auswählen welche Zusatzfunktionen an der Bahn vorhanden sind und "
                 "angesteuert werden sollen.</p>"));

    m_chaosButton = new QCheckBox(tr("Chaostaste vorhanden"), this);
    m_chaosPhaseOutput = new QCheckBox(tr("Externes Signal für Chaosphase vorhanden"), this);
    m_raceEndOutput = new QCheckBox(tr("Externes Signal für Rennende vorhanden"), this);
    m_pwrOff = new QCheckBox(tr("Bahnstromabschaltung vorhanden"), this);
    m_lights = new QCheckBox(tr("Externe Startampel vorhanden"), this);
    m_separateSensors = new QCheckBox(
        tr("Separate Start- und Zielsensoren (z.B. Dragstrip oder Bergrennstrecke)"), this);

    // The position of an entry is one less than the number of sectors, which numberOfSectors() and
    // setNumberOfSectors() rely on. A new entry therefore belongs at the end, with its tooltip set
    // under the same index.
    m_sectors = new QComboBox(this);
    m_sectors->addItem(tr("Keine"));
    m_sectors->setItemData(0,
                           tr("Die ganze Bahn wird als ein Sektor betrachtet der zwischen Start "
                              "und Ziel liegt."),
                           Qt::ToolTipRole);
    m_sectors->addItem(tr("Ein Sektorsensor (zwei Sektoren)"));
    m_sectors->setItemData(1,
                           tr("Die Bahn ist in zwei Sektoren unterteilt.<br>Sektor 1: Start -> "
                              "Sektorsensor<br>Sektor 2: Sektorsensor -> Ziel"),
                           Qt::ToolTipRole);
    m_sectors->addItem(tr("Zwei Sektorsensoren (drei Sektoren)"));
    m_sectors->setItemData(2,
                           tr("Die Bahn ist in drei Sektoren unterteilt.<br>Sektor 1: Start -> "
                              "Sektorsensor 1<br>Sektor 2: Sektorsensor 1 -> Sektorsensor "
                              "2<br>Sektor 3: Sektorsensor 2 -> Ziel"),
                           Qt::ToolTipRole);

    m_fuel = new QComboBox(this);
    // The position in this list is the value that fuelSensorSetup() returns, 0 for no sensor up to
    // 4 for a zone with two sensors of its own. Reordering the entries would change the meaning of
    // values already in use.
    const QStringList fuelEntries = {tr("Keine"), tr("ein Tanksensor"),
                                     tr("Zone mit Start/Ziel als Beginsensor und Endesensor"),
                                     tr("Zone mit Beginsensor und Start/Ziel als Endesensor"),
                                     tr("Zone mit Begin- und Endesensor")};
    // Needs one text for each entry above, in the same order, since the loop below reads both
    // lists with the same index.
    const QStringList fuelTips = {
        tr("Die Bahn hat keine separaten Sensoren für die Tankfunktion.<BR> In diesem Fall kann "
           "die Tankfunktion nur mit dem Start/Ziel Sensor genutzt werden."),
        tr("Die Bahn besitzt einen separaten Tanksensor je Spur.<BR> Solange der Sensor aktiv ist "
           "wird getankt. Wird der Sensor inaktiv endet der Tankvorgang."),
        tr("Jede Spur hat eine Tankzone nach dem Start/Ziel Sensor.<BR> Der Tankvorgang startet "
           "wenn der Start/Ziel Sensor detektiert wurde und endet, wenn der Endesensor detektiert "
           "wurde."),
        tr("Jede Spur hat eine Tankzone vor dem Start/Ziel Sensor.<BR> Der Tankvorgang startet "
           "wenn der Beginsensor detektiert wurde und endet, wenn der Start/Ziel Sensor "
           "detektiert wurde."),
        tr("Jede Spur hat eine Tankzone mit separaten Sensoren für den Begin und das Ende der "
           "Zone.<BR> Der Tankvorgang startet wenn der Beginsensor detektiert wurde und endet, "
           "wenn der Endesensor detektiert wurde.")};
    for (int i = 0; i < fuelEntries.size(); ++i) {
        m_fuel->addItem(fuelEntries.at(i));
        m_fuel->setItemData(i, fuelTips.at(i), Qt::ToolTipRole);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(m_chaosButton, 1, 0, 1, 2);
    auto* chaosPhaseRow = new QHBoxLayout;
    // Indents the box below the chaos button box, on which it depends.
    chaosPhaseRow->addSpacing(10);
    chaosPhaseRow->addWidget(m_chaosPhaseOutput);
    grid->addLayout(chaosPhaseRow, 2, 0, 1, 2);
    grid->addWidget(m_raceEndOutput, 3, 0, 1, 2);
    grid->addWidget(m_pwrOff, 4, 0, 1, 2);
    grid->addWidget(m_lights, 5, 0, 1, 2);
    grid->addWidget(m_separateSensors, 6, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Sektorensensoren je Spur:")), 7, 0);
    grid->addWidget(m_sectors, 7, 1);
    grid->addWidget(new QLabel(tr("Tanksensoren je Spur:")), 8, 0);
    grid->addWidget(m_fuel, 8, 1);
    // Row 9 and column 2 hold no widget; they take up the spare space so that the boxes stay
    // together at the top left.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addSpacing(40);
    layout->addStretch(1);

    connect(m_chaosButton, &QCheckBox::stateChanged, this,
            &CRwWizardAvailableFeaturesPage::vEnableChaosOutputBox);
}

// True as long as no interface is set, so the output getters then go by the check marks alone.
// Only RaceControl turns the outputs off.
bool CRwWizardAvailableFeaturesPage::outputsOffered() const
{
    const CRacewayIo* io = racewayIo();
    return !io || io->ioType() != CRacewayIo::RaceControl;
}

bool CRwWizardAvailableFeaturesPage::chaosButtonAvailable() const
{
    return m_chaosButton->isChecked();
}

void CRwWizardAvailableFeaturesPage::setChaosButtonAvailable(bool on)
{
    m_chaosButton->setChecked(on);
}

// Needs the chaos button as well, because unticking that button disables this box but leaves its
// mark. With the phase box ticked and the button unticked the answer is false; ticking the button
// again brings back true.
bool CRwWizardAvailableFeaturesPage::chaosPhaseOutputAvailable() const
{
    return outputsOffered() && m_chaosButton->isChecked() && m_chaosPhaseOutput->isChecked();
}

// Sets the mark even while the box is hidden or disabled, so the getter can still answer false
// after a call with true.
void CRwWizardAvailableFeaturesPage::setChaosPhaseOutputAvailable(bool on)
{
    m_chaosPhaseOutput->setChecked(on);
}

bool CRwWizardAvailableFeaturesPage::raceEndOutputAvailable() const
{
    return outputsOffered() && m_raceEndOutput->isChecked();
}

void CRwWizardAvailableFeaturesPage::setRaceEndOutputAvailable(bool on)
{
    m_raceEndOutput->setChecked(on);
}

bool CRwWizardAvailableFeaturesPage::pwrOffFeatureAvailable() const
{
    return outputsOffered() && m_pwrOff->isChecked();
}

void CRwWizardAvailableFeaturesPage::setPwrOffFeatureAvailable(bool on)
{
    m_pwrOff->setChecked(on);
}

bool CRwWizardAvailableFeaturesPage::externalLightsAvailable() const
{
    return outputsOffered() && m_lights->isChecked();
}

void CRwWizardAvailableFeaturesPage::setExternalLightsAvailable(bool on)
{
    m_lights->setChecked(on);
}

bool CRwWizardAvailableFeaturesPage::startAndEndSensorSeparate() const
{
    return m_separateSensors->isChecked();
}

void CRwWizardAvailableFeaturesPage::setStartAndEndSensorSeparate(bool on)
{
    m_separateSensors->setChecked(on);
}

// An empty selection has index -1 and is reported as 0, no fuel sensor.
int CRwWizardAvailableFeaturesPage::fuelSensorSetup() const
{
    return qMax(0, m_fuel->currentIndex());
}

// Clamped to the entries of the list: 7 selects entry 4 and -1 selects entry 0.
void CRwWizardAvailableFeaturesPage::setFuelSensorSetup(int setup)
{
    m_fuel->setCurrentIndex(qBound(0, setup, m_fuel->count() - 1));
}

int CRwWizardAvailableFeaturesPage::numberOfSectors() const
{
    return qMax(0, m_sectors->currentIndex()) + 1;
}

// Clamps first and then turns the count into an index: 3 gives index 2, 0 is raised to 1 and gives
// index 0, and 9 is cut to 3 and gives index 2.
void CRwWizardAvailableFeaturesPage::setNumberOfSectors(int sectors)
{
    m_sectors->setCurrentIndex(qBound(1, sectors, m_sectors->count()) - 1);
}

// Asks the getters and not the boxes, so a mark left in a hidden or disabled box does not count.
bool CRwWizardAvailableFeaturesPage::anyOutputAvailable() const
{
    return chaosPhaseOutputAvailable() || raceEndOutputAvailable() || pwrOffFeatureAvailable() ||
           externalLightsAvailable();
}

// Also called by the interface page when a Carrera CU is chosen, since that path skips this page
// and old marks would otherwise stay.
void CRwWizardAvailableFeaturesPage::resetFeatures()
{
    m_chaosButton->setChecked(false);
    m_chaosPhaseOutput->setChecked(false);
    m_raceEndOutput->setChecked(false);
    m_pwrOff->setChecked(false);
    m_lights->setChecked(false);
    m_sectors->setCurrentIndex(0);
    m_fuel->setCurrentIndex(0);
    m_separateSensors->setChecked(false);
}

void CRwWizardAvailableFeaturesPage::vEnableChaosOutputBox()
{
    m_chaosPhaseOutput->setEnabled(m_chaosButton->isChecked());
}

// The enabled state is set by hand because stateChanged is emitted only when the mark really
// changes; a button that was already unticked would leave the phase box as it was.
void CRwWizardAvailableFeaturesPage::resetPage()
{
    if (!wizard()->isEditing())
        resetFeatures();
    vEnableChaosOutputBox();
}

// The base class takes the handle first, because outputsOffered() asks racewayIo() for the
// interface. Hiding a box keeps its mark, so the choice is back when another interface is set.
void CRwWizardAvailableFeaturesPage::setRacewayIo(CRacewayIo** io)
{
    CRacewayWizardPage::setRacewayIo(io);
    const bool offered = outputsOffered();
    for (QCheckBox* box : {m_chaosPhaseOutput, m_raceEndOutput, m_pwrOff, m_lights})
        box->setVisible(offered);
}

// For the AT2560 and RaceControl the wizard is asked for the first feature page from the chaos
// button step on. Other interfaces go to the open page, which is handed on through handOn().
WizardPage* CRwWizardAvailableFeaturesPage::nextPage()
{
    const CRacewayIo* io = racewayIo();
    const int type = io ? io->ioType() : 0;
    if (type == CRacewayIo::LtAt2560 || type == CRacewayIo::RaceControl)
        return wizard()->featurePageFrom(CRacewayWizard::FeatureStep::ChaosButton,
                                         racewayIoHandle());
    return handOn(wizard()->openPage());
}
