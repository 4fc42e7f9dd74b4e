/*
 * Leads the operator through the pages that describe one raceway and copies the answers into the
 * record only once the dialog is accepted. newRaceway and editRaceway reset the reused pages,
 * editRaceway fills them from the record, and both end in runAndWrite. The page order follows the
 * answers given so far: featurePageFrom finds the next feature page and sensorPageAfter the next
 * page of a track. For learning pages, learnInput reads the hardware and confirmLearnedInput
 * questions doubtful results, both using the set of inputs learned in this run.
 */
#include "wizard/CRacewayWizard.h"

#include "io/CRacewayIo.h"
#include "model/CRaceway.h"
#include "platform/dialogs/CDialogs.h"
#include "wizard/CInputPinWidget.h"
#include "wizard/CRwWizardAvailableFeaturesPage.h"
#include "wizard/CRwWizardChaosButtonPage.h"
#include "wizard/CRwWizardChaosPhaseOutputPage.h"
#include "wizard/CRwWizardDebounceTimePage.h"
#include "wizard/CRwWizardEndSensorPage.h"
#include "wizard/CRwWizardFinishPage.h"
#include "wizard/CRwWizardFuelFinishedSensorPage.h"
#include "wizard/CRwWizardFuelSensorPage.h"
#include "wizard/CRwWizardIoInterfacePage.h"
#include "wizard/CRwWizardLightsPage.h"
#include "wizard/CRwWizardOpenPage.h"
#include "wizard/CRwWizardPowerOffFeaturePage.h"
#include "wizard/CRwWizardRaceEndOutputPage.h"
#include "wizard/CRwWizardSector2SensorPage.h"
#include "wizard/CRwWizardSector3SensorPage.h"
#include "wizard/CRwWizardSlotPage.h"
#include "wizard/CRwWizardStartPage.h"

CRacewayWizard::CRacewayWizard(QWidget* parent) : ComplexWizard(parent)
{
    m_startPage = new CRwWizardStartPage(this);
    m_openPage = new CRwWizardOpenPage(this);
    m_finishPage = new CRwWizardFinishPage(this);
    m_chaosButtonPage = new CRwWizardChaosButtonPage(this);
    m_chaosPhaseOutputPage = new CRwWizardChaosPhaseOutputPage(this);
    m_raceEndOutputPage = new CRwWizardRaceEndOutputPage(this);
    m_powerOffPage = new CRwWizardPowerOffFeaturePage(this);
    m_interfacePage = new CRwWizardIoInterfacePage(this);
    m_featuresPage = new CRwWizardAvailableFeaturesPage(this);
    m_lightsPage = new CRwWizardLightsPage(this);
    m_debounceTimePage = new CRwWizardDebounceTimePage(this);
    // Pages exist for the largest possible number of tracks, since the operator may change the
    // number during a run. The list index is the track number, counted from 0.
    for (int track = 0; track < CRaceway::maxTracks; ++track) {
        m_slotPages.append(new CRwWizardSlotPage(this, track));
        m_fuelPages.append(new CRwWizardFuelSensorPage(this, track));
        m_fuelFinishedPages.append(new CRwWizardFuelFinishedSensorPage(this, track));
        m_sector2Pages.append(new CRwWizardSector2SensorPage(this, track));
        m_sector3Pages.append(new CRwWizardSector3SensorPage(this, track));
        m_endPages.append(new CRwWizardEndSensorPage(this, track));
    }
    setFirstPage(m_startPage);
    setWindowTitle(tr("Rennstrecken Wizard"));
}

void CRacewayWizard::resetAllPages()
{
    // Learned marks count for one run only. A mark left over from the last run would suppress the
    // "not learned" warning in inputProblems.
    m_learnedInputs.clear();
    setFirstPage(m_startPage);
    const QList<WizardPage*> singles = {m_startPage,
                                        m_openPage,
                                        m_finishPage,
                                        m_chaosButtonPage,
                                        m_chaosPhaseOutputPage,
                                        m_raceEndOutputPage,
                                        m_interfacePage,
                                        m_featuresPage,
                                        m_powerOffPage,
                                        m_lightsPage};
    for (WizardPage* page : singles)
        page->resetPage();
    for (int track = 0; track < CRaceway::maxTracks; ++track) {
        m_slotPages.at(track)->resetPage();
        m_fuelPages.at(track)->resetPage();
        m_fuelFinishedPages.at(track)->resetPage();
        m_sector2Pages.at(track)->resetPage();
        m_sector3Pages.at(track)->resetPage();
        m_endPages.at(track)->resetPage();
    }
}

int CRacewayWizard::newRaceway(CRaceway* raceway)
{
    m_editing = false;
    if (!raceway)
        return 0;
    // The pages outlive a run, so the entries of the previous raceway have to go before this one
    // starts.
    resetAllPages();
    return runAndWrite(raceway);
}

int CRacewayWizard::editRaceway(CRaceway* raceway)
{
    m_editing = false;
    if (!raceway)
        return 0;
    resetAllPages();
    // Comes after the reset, so the values of the record are not wiped again.
    fillPages(*raceway);
    // Raised before the interface page receives the settings, so isEditing() already answers true
    // during that call.
    m_editing = true;
    m_interfacePage->setIoSettings(raceway->ioSettings());
    return runAndWrite(raceway);
}

int CRacewayWizard::runAndWrite(CRaceway* raceway)
{
    const int result = exec();
    // writeBack takes the settings from the interface page, so it has to run before
    // releaseInterface. After a cancelled dialog the record is not touched, but the interface is
    // released all the same.
    if (result == QDialog::Accepted)
        writeBack(*raceway);
    m_editing = false;
    // The object served this run only: its links and the shared port driver are let go.
    m_interfacePage->releaseInterface();
    return result == QDialog::Accepted ? 1 : 0;
}

void CRacewayWizard::fillPages(const CRaceway& raceway)
{
    m_startPage->setRacewayName(raceway.name());
    m_startPage->setScale(raceway.scale());
    m_startPage->setNumberOfSlots(raceway.numberOfTracks());
    m_featuresPage->setChaosButtonAvailable(raceway.chaosButtonAvailable());
    m_featuresPage->setChaosPhaseOutputAvailable(raceway.chaosPhaseOutputAvailable());
    m_featuresPage->setRaceEndOutputAvailable(raceway.raceEndOutputAvailable());
    m_featuresPage->setPwrOffFeatureAvailable(raceway.pwrOffFeatureAvailable());
    m_featuresPage->setExternalLightsAvailable(raceway.externalLightsAvailable());
    m_featuresPage->setStartAndEndSensorSeparate(raceway.startAndEndSensorSeparate());
    m_featuresPage->setNumberOfSectors(raceway.numberOfSectors());
    m_featuresPage->setFuelSensorSetup(raceway.fuelSensorSetup());
    m_featuresPage->vEnableChaosOutputBox();
    // All slot pages are set, also those beyond the record: with 4 tracks, pages 0 to 3 get their
    // lengths and the others 0. The test also keeps track() within the existing tracks.
    for (int track = 0; track < CRaceway::maxTracks; ++track)
        m_slotPages.at(track)->setTrackLength(
            track < raceway.numberOfTracks() ? raceway.track(track).length() : 0);
    m_debounceTimePage->setMinLapTime(raceway.minTime());
}

// Copies the answers of the pages into the record. runAndWrite calls it only for an accepted
// dialog.
void CRacewayWizard::writeBack(CRaceway& raceway) const
{
    raceway.setName(m_startPage->racewayName());
    raceway.setScale(m_startPage->scale());
    raceway.setIoSettings(m_interfacePage->ioSettings());
    raceway.setChaosButtonAvailable(m_featuresPage->chaosButtonAvailable());
    raceway.setChaosPhaseOutputAvailable(m_featuresPage->chaosPhaseOutputAvailable());
    raceway.setRaceEndOutputAvailable(m_featuresPage->raceEndOutputAvailable());
    raceway.setPwrOffFeatureAvailable(m_featuresPage->pwrOffFeatureAvailable());
    raceway.setExternalLightsAvailable(m_featuresPage->externalLightsAvailable());
    raceway.setStartAndEndSensorSeparate(m_featuresPage->startAndEndSensorSeparate());
    raceway.setNumberOfSectors(m_featuresPage->numberOfSectors());
    raceway.setFuelSensorSetup(m_featuresPage->fuelSensorSetup());

    // Tracks that stay keep their own states; only the length comes from the slot page.
    QVector<CRacewayTrack> tracks;
    // The new list is complete before clearTracks, because its entries are copied from the tracks
    // that call removes. Going from 4 tracks to 6 keeps 0 to 3 and adds two default ones; going to
    // 2 keeps only 0 and 1. The number chosen must not exceed maxTracks, as at() needs an existing
    // slot page.
    const int slotCount = m_startPage->numberOfSlots();
    for (int track = 0; track < slotCount; ++track) {
        CRacewayTrack entry =
            track < raceway.numberOfTracks() ? raceway.track(track) : CRacewayTrack();
        entry.setLength(m_slotPages.at(track)->trackLength());
        tracks.append(entry);
    }
    raceway.clearTracks();
    for (const CRacewayTrack& track : tracks)
        raceway.addTrack(track);
    raceway.setMinTime(m_debounceTimePage->minLapTime());
}

// Returns the page of step when its feature is switched on, else calls itself with a later step
// until Tracks ends the chain. With only power-off and lights available, a start at ChaosButton
// passes RaceEndOutput and returns the power-off page. The features are read at each call, so
// going back and changing them alters the route.
WizardPage* CRacewayWizard::featurePageFrom(FeatureStep step, CRacewayIo** io)
{
    const auto handOn = [io](CRacewayWizardPage* page) {
        page->setRacewayIo(io);
        return page;
    };
    switch (step) {
    case FeatureStep::ChaosButton:
        if (m_featuresPage->chaosButtonAvailable())
            return handOn(m_chaosButtonPage);
        // Without the chaos button the chaos phase output is passed over as well, whatever its own
        // flag says.
        return featurePageFrom(FeatureStep::RaceEndOutput, io);
    case FeatureStep::ChaosPhaseOutput:
        if (m_featuresPage->chaosPhaseOutputAvailable())
            return handOn(m_chaosPhaseOutputPage);
        return featurePageFrom(FeatureStep::RaceEndOutput, io);
    case FeatureStep::RaceEndOutput:
        if (m_featuresPage->raceEndOutputAvailable())
            return handOn(m_raceEndOutputPage);
        return featurePageFrom(FeatureStep::PowerOff, io);
    case FeatureStep::PowerOff:
        if (m_featuresPage->pwrOffFeatureAvailable())
            return handOn(m_powerOffPage);
        return featurePageFrom(FeatureStep::Lights, io);
    case FeatureStep::Lights:
        if (m_featuresPage->externalLightsAvailable())
            return handOn(m_lightsPage);
        return featurePageFrom(FeatureStep::Tracks, io);
    case FeatureStep::Tracks:
        break;
    }
    // No feature is left: go on with the first track. The minimum-lap-time page is returned
    // without the handle.
    if (m_startPage->numberOfSlots() > 0)
        return handOn(m_slotPages.first());
    return m_debounceTimePage;
}

// With fuel setup 2, three sectors and no separate end sensor, the calls for track 0 lead from Lap
// to FuelFinished, Sector2, Sector3 and then the slot page of track 1. The enum order of
// SensorStep is the page order, so a new step has to be put in its place there and get a case
// here.
WizardPage* CRacewayWizard::sensorPageAfter(SensorStep after, int track, CRacewayIo** io)
{
    const int fuel = m_featuresPage->fuelSensorSetup();
    const int sectors = m_featuresPage->numberOfSectors();
    const bool separateEnd = m_featuresPage->startAndEndSensorSeparate();
    const auto handOn = [io](CRacewayWizardPage* page) {
        page->setRacewayIo(io);
        return page;
    };
    // Each step is due or not; the first due step after `after` is the next page.
    for (int step = static_cast<int>(after) + 1; step <= static_cast<int>(SensorStep::NextTrack);
         ++step) {
        switch (static_cast<SensorStep>(step)) {
        // Not reached, since the loop starts one step after `after` and Lap is the first value.
        case SensorStep::Lap:
            break;
        case SensorStep::Fuel:
            // Setup 4 appears in both fuel cases, so it brings the fuel page first and the
            // fuel-finished page after it.
            if (fuel == 1 || fuel == 3 || fuel == 4)
                return handOn(m_fuelPages.value(track));
            break;
        case SensorStep::FuelFinished:
            if (fuel == 2 || fuel == 4)
                return handOn(m_fuelFinishedPages.value(track));
            break;
        case SensorStep::Sector2:
            // The first sector has no page of its own: two sectors add one page, three add two.
            if (sectors >= 2)
                return handOn(m_sector2Pages.value(track));
            break;
        case SensorStep::Sector3:
            if (sectors >= 3)
                return handOn(m_sector3Pages.value(track));
            break;
        case SensorStep::End:
            if (separateEnd)
                return handOn(m_endPages.value(track));
            break;
        case SensorStep::NextTrack:
            // Bounded by the chosen number of tracks and by the number of pages built. After the
            // last track the loop ends and the minimum-lap-time page follows.
            if (track + 1 < m_startPage->numberOfSlots() && track + 1 < CRaceway::maxTracks)
                return handOn(m_slotPages.value(track + 1));
            break;
        }
    }
    return m_debounceTimePage;
}

// Collects the texts of everything doubtful about the input of page; an empty list means there is
// nothing to ask. An input can have several problems at once, for example not learned and equal to
// the open state.
QStringList CRacewayWizard::inputProblems(const CRacewayWizardPage* page) const
{
    QStringList problems;
    const CRacewayIo* io = page->racewayIo();
    const int input = page->learnedInput();
    // A page that learns nothing reports -1. Input 0 is the open state and is still checked.
    if (!io || input < 0)
        return problems;
    const uint value = page->learnedValue();
    const bool pins = io->ioType() == CRacewayIo::LtAt2560;

    // On the AT2560 the value is a pin number, so neither learning nor the open state applies. The
    // other interfaces deliver a pattern that has to differ from the one at rest.
    if (pins) {
        if (value == CInputPinWidget::noPin)
            problems << tr("Für diesen Sensor ist kein Pin gewählt.");
    } else {
        // An edit run keeps the stored patterns of the interface it started with.
        if (!isLearned(input) && m_interfacePage->interfaceChangedInRun())
            problems << tr("Der Zustand wurde nicht mit \"Ermitteln\" bestimmt.");
        // Input 0 is left out, because it would be compared with itself.
        if (input != 0 && value == io->inputPattern(0))
            problems << tr("Der Zustand gleicht dem Zustand \"offen\": der Sensor wäre nie "
                           "aktiv.");
    }
    // noPin is no real assignment. Two sensors without a pin would otherwise be reported as
    // sharing one.
    if (pins && value == CInputPinWidget::noPin)
        return problems;
    // Pages visited before this one in the run, the open state excepted.
    const QList<WizardPage*> visited = history();
    for (WizardPage* earlier : visited) {
        const auto* other = qobject_cast<const CRacewayWizardPage*>(earlier);
        // The cast drops pages of other kinds, and <= 0 drops both pages that learn nothing and
        // the open state, which has its own check above.
        if (!other || other == page || other->learnedInput() <= 0)
            continue;
        if (other->learnedValue() == value) {
            problems << (pins ? tr("Derselbe Pin ist schon einem anderen Sensor zugeordnet.")
                              : tr("Derselbe Zustand ist schon für einen anderen Sensor "
                                   "ermittelt."));
            // One match is enough; further ones would only repeat the same text.
            break;
        }
    }
    return problems;
}

// The state is asked before anything is read, so a failure neither writes *value nor marks the
// input. A null io returns false without a message. value must point to a variable, as it is not
// checked.
bool CRacewayWizard::learnInput(CRacewayIo* io, int input, uint* value)
{
    if (!io)
        return false;
    const QString problem = learnProblem(*io);
    if (!problem.isEmpty()) {
        CDialogs::instance().information(
            this, tr("Rennstrecken Wizard"),
            tr("Es wurde kein Zustand gelesen: %1<br><br>Der bisherige Wert bleibt erhalten.")
                .arg(problem));
        return false;
    }
    *value = io->learnInput(input);
    // From here on inputProblems no longer reports this input as not learned, also when the page
    // is visited again in this run.
    markLearned(input);
    return true;
}

// Translates the learn state into a reason for the operator. An empty string means that the
// interface can be read, which is how learnInput decides.
QString CRacewayWizard::learnProblem(const CRacewayIo& io) const
{
    const bool parallelPort = io.ioType() == CRacewayIo::ParallelPort;
    switch (io.learnState()) {
    case CRacewayIo::LearnState::Readable:
        break;
    case CRacewayIo::LearnState::NoDriver:
        return tr("Der Treiber der Hardware Schnittstelle wurde nicht gefunden.");
    case CRacewayIo::LearnState::NoDevice:
        // The parallel port is found by its address, so its text points to that setting instead of
        // to a device.
        return parallelPort ? tr("An der eingestellten Port Adresse gibt es keinen Parallel Port.")
                            : tr("Die Hardware Schnittstelle wurde nicht gefunden.");
    case CRacewayIo::LearnState::NoPermission:
        return tr("Der Parallel Port an der eingestellten Port Adresse darf nicht benutzt werden.");
    case CRacewayIo::LearnState::NotConnected:
        return tr("Die Hardware Schnittstelle ist nicht verbunden: keine serielle Schnittstelle "
                  "konnte geöffnet werden.");
    case CRacewayIo::LearnState::NothingReported:
        return tr("Die Hardware hat noch keinen Sensor gemeldet. Lösen Sie den Sensor aus und "
                  "drücken Sie dann \"Ermitteln\".");
    }
    // A new LearnState needs its own case above: without one it would end here and count as
    // readable.
    return QString();
}

// Puts all problems into a single question, so the operator decides once per page. Only an
// explicit Yes lets a doubtful input pass.
bool CRacewayWizard::confirmLearnedInput(const CRacewayWizardPage* page)
{
    const QStringList problems = inputProblems(page);
    if (problems.isEmpty())
        return true;
    const QString text = problems.join(QStringLiteral("<br>")) +
                         tr("<br><br>Ein falsch zugeordneter Sensor zählt Runden auf der falschen "
                            "Spur. Trotzdem fortfahren?");
    return CDialogs::instance().question(this, tr("Rennstrecken Wizard"), text,
                                         QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::No) == QMessageBox::Yes;
}
