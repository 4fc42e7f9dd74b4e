// Race control, race events, lights and sounds, and the phase questions of the main window.
#include "app/CKovexMainDialog.h"

#include "app/CInfoFrame.h"
#include "app/CKovexPortSimulator.h"
#include "app/CLights.h"
#include "app/CRaceManagementDialog.h"
#include "app/CRaceNameDialog.h"
#include "app/CRaceSummaryDialog.h"
#include "app/CSoundHandler.h"
#include "app/CTrackDisplay.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "model/CRace.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "platform/dialogs/CDialogs.h"
#include "platform/session/CDisplayKeepAwake.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

// Action numbers that updateLightsDisplay() gets as a plain int. A value missing from this list
// lands in the default branch there and turns the lights off, so a number may change only together
// with its senders.
enum LightsAction
{
    LightsAllOff = 7,
    LightsNextRed = 8,
    LightsGreen = 9,
    LightsAllRed = 10,
    LightsPause = 11
};

// The values of event.type() that HandleEventRace() acts on. The first three and the last one
// choose a sound, EventMemberUpdate carries a lane's figures, and a type not listed is dropped.
enum RaceEventType
{
    EventDriveThrough = 1,
    EventNewBestLap = 2,
    EventRaceEnded = 5,
    EventMemberUpdate = 6,
    EventFuelOnReserve = 13
};

} // namespace

// Common part of the three kinds of race start. startStopEnabled decides whether the start/stop
// action can end this race, tournamentMenuEnabled whether the tournament menu stays open to the
// user, and summaryTouched whether the summary action is locked. vSetUiRaceStopped() is the
// counterpart and must undo whatever is added here.
void CKovexMainDialog::setRaceStartedState(bool startStopEnabled, bool tournamentMenuEnabled,
                                           bool summaryTouched)
{
    // A display client follows the server's race, so its start/stop and pause actions stay
    // disabled even while the race runs.
    const bool commands = !m_clientMode;
    if (startStopEnabled)
        m_actions[StartStopAction]->setText(tr("Rennen beenden"));
    // Two conditions meet here: the kind of race must allow a stop, and this window must be the
    // one in command.
    m_actions[StartStopAction]->setEnabled(startStopEnabled && commands);
    m_tournamentMenu->setEnabled(tournamentMenuEnabled);
    m_actions[PauseAction]->setEnabled(commands);
    m_actions[PauseAction]->setText(tr("Rennen &pausieren"));
    // Settings, storing and the simulator choice must not change under a running race.
    // vSetUiRaceStopped() enables the same actions again.
    for (Action which : {StoreAction, CreateTournamentAction, RaceSettingsAction, SettingsAction,
                         FastestLapsAction, SimulatorAction, ClientShutdownAction})
        m_actions[which]->setEnabled(false);
    if (summaryTouched)
        m_actions[SummaryAction]->setEnabled(false);
    // The simulator window appears with the race if its action is checked. It is placed first so
    // that it opens where it belongs.
    if (m_actions[SimulatorAction]->isChecked() && !m_clientMode) {
        placeSimulator();
        m_simulator->showAndStart();
    }
    // The shortcuts and triggers decide by these two flags, not by the state of the actions. A new
    // start also clears a pause left from before.
    m_raceRunning = true;
    m_racePaused = false;
    m_keepAwake->setKeepAwake(true);
}

void CKovexMainDialog::vSetUiRaceStarted()
{
    setRaceStartedState(true, false, true);
    // Key events go to the widget with the focus. Taking it here lets Return and Space reach
    // keyPressEvent() instead of a lane's input field.
    setFocus();
}

// Locks start/stop and the tournament menu, and leaves the summary action as it was.
void CKovexMainDialog::vSetUiRecordedRaceStarted()
{
    setRaceStartedState(false, false, false);
}

// The race belongs to a tournament, so the single start/stop action is locked while the tournament
// menu stays enabled and the tournament action changes its label to the stopping one.
void CKovexMainDialog::setUiTournamentRaceStarted()
{
    setRaceStartedState(false, true, true);
    m_actions[TournamentStartStopAction]->setText(tr("Wettkampf anhalten"));
    m_actions[RecordedRaceAction]->setEnabled(false);
}

// Ends each kind of start without knowing which one it was, so it resets every label and action
// that any of them may have changed. The null checks let it run when the simulator, the questions
// or the keep-awake object do not exist.
void CKovexMainDialog::vSetUiRaceStopped()
{
    const bool commands = !m_clientMode;
    m_actions[StartStopAction]->setEnabled(commands);
    m_actions[StartStopAction]->setText(tr("Rennen &starten"));
    m_tournamentMenu->setEnabled(true);
    m_actions[PauseAction]->setEnabled(false);
    m_actions[PauseAction]->setText(tr("Rennen &pausieren"));
    m_actions[TournamentStartStopAction]->setText(tr("Wettkampf starten"));
    for (Action which : {StoreAction, CreateTournamentAction, RecordedRaceAction, SummaryAction,
                         RaceSettingsAction, SettingsAction, FastestLapsAction, SimulatorAction,
                         ClientShutdownAction})
        m_actions[which]->setEnabled(commands);
    if (m_simulator)
        m_simulator->closeSimulator();
    // A question about continuing or repeating has lost its meaning once the race is stopped, so
    // an open one is closed.
    for (CRaceManagementDialog* question :
         {m_trainingQuestion, m_qualifyingQuestion, m_raceQuestion})
        if (question)
            question->closeDialog();
    m_raceRunning = false;
    m_racePaused = false;
    if (m_keepAwake)
        m_keepAwake->setKeepAwake(false);
}

// Pausing leaves m_raceRunning set. A paused race therefore still blocks settings, summary and
// storing, and still asks before quitting; m_racePaused merely makes the next pause trigger a
// resume.
void CKovexMainDialog::vSetUiRacePaused()
{
    m_actions[PauseAction]->setText(tr("&Pausiertes Rennen fortsetzen"));
    m_racePaused = true;
}

void CKovexMainDialog::vSetUiRaceResumed()
{
    m_actions[PauseAction]->setText(tr("Rennen &pausieren"));
    m_racePaused = false;
}

// Counts the connected displays, because the shutdown action has to stay until the last one has
// gone.
void CKovexMainDialog::vSetUiRemoteClientConnected()
{
    ++m_remoteClients;
    m_actions[ClientShutdownAction]->setEnabled(!m_clientMode);
    m_actions[ClientShutdownAction]->setVisible(!m_clientMode);
}

void CKovexMainDialog::vSetUiRemoteClientDisconnected()
{
    // The server reports each display that leaves; the others are still there to shut down.
    m_remoteClients = qMax(0, m_remoteClients - 1);
    // With two displays connected, the first departure leaves a count of 1 and returns here; the
    // second brings it to 0 and hides the action. The count is held at 0 or above, so a surplus
    // report cannot make the next connection go uncounted.
    if (m_remoteClients > 0)
        return;
    m_actions[ClientShutdownAction]->setEnabled(false);
    m_actions[ClientShutdownAction]->setVisible(false);
}

// Works as a toggle: a running race gets a stop request, otherwise the lanes are read and a start
// is requested. The flags do not change here but in the vSetUi methods, once the start or stop is
// reported back.
void CKovexMainDialog::quickRaceTrigger()
{
    // A display client only shows the server's race: its drivers are not ours to race with.
    if (m_clientMode)
        return;
    if (m_raceRunning) {
        emit raceStop();
        return;
    }
    // Must come before the signal, since the race it carries takes its drivers, cars and settings
    // from this call.
    fillRaceFromTrackDisplays();
    emit raceStartQuickRace(m_race);
}

// Same toggle as quickRaceTrigger(), but for a named race. Cancelling the name dialog ends the
// request without a start signal.
void CKovexMainDialog::raceTrigger()
{
    if (m_clientMode)
        return;
    if (m_raceRunning) {
        emit raceStop();
        return;
    }
    fillRaceFromTrackDisplays();
    QString name;
    if (m_raceNameDialog->getRaceName(name) != QDialog::Accepted)
        return;
    m_race->setName(name);
    emit raceStartRecordedRace(m_race, name);
}

// Rebuilds the members of m_race from the lane displays and writes the same choices into
// m_raceSettings, so that both describe the same line-up.
void CKovexMainDialog::fillRaceFromTrackDisplays()
{
    m_race->clearRaceMembers();
    // k counts lanes, not displays. If the first and third displays are in lane mode and the
    // second is not, they get slots 0 and 1, which are also their member indexes in the race.
    int k = 0;
    for (CTrackDisplay* display : qAsConst(m_trackDisplays)) {
        if (display->displayMode() != CTrackDisplay::LaneMode)
            continue;
        // By the id the combo item carries: rows move when guest cars are hidden or the lists
        // changed since the combos were filled.
        CDriver driver;
        // Id 0 means nothing is chosen, and a stored id of 0 means the chosen driver is no longer
        // in the list. Both leave the default-constructed driver in place.
        if (display->driverId() != 0) {
            const CDriver stored = CDriverList::driverWithId(display->driverId());
            if (stored.id() != 0)
                driver = stored;
        }
        CCar car;
        if (display->carId() != 0) {
            const CCar stored = CCarList::carWithId(display->carId());
            if (stored.id() != 0)
                car = stored;
        }
        // A lane without a driver or car is still added. Skipping it would shift the lanes behind
        // it to a lower member index.
        m_race->addRaceMember(driver, car);
        m_raceSettings->setDriver(driver, k);
        m_raceSettings->setCar(car, k);
        ++k;
    }
    // Follows the loop because the loop has just written the drivers and cars into these settings;
    // handed over earlier, they would carry the previous choices.
    m_race->setRaceSettings(*m_raceSettings);
}

void CKovexMainDialog::racePauseTrigger()
{
    if (m_clientMode)
        return;
    // The same action pauses and resumes, so the two flags choose the signal. m_racePaused itself
    // changes in vSetUiRacePaused() and vSetUiRaceResumed().
    if (m_raceRunning && !m_racePaused)
        emit racePause();
    else
        emit raceResume();
}

// Yes is the default button, so Return confirms. Any answer other than Yes, including closing the
// box, keeps the program open.
bool CKovexMainDialog::confirmQuit()
{
    const QMessageBox::StandardButton answer =
        CDialogs::instance().question(this, tr("Programm beenden?"),
                                      tr("Sind Sie sicher, dass Sie das Programm beenden möchten?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer == QMessageBox::Yes;
}

// QDialog routes the window's close button as well as Escape through reject(), which makes this
// the place to protect a running race. Without a race the window closes unasked, and
// m_quitConfirmed skips the question when Escape has already put it.
void CKovexMainDialog::reject()
{
    if (m_raceRunning && !m_quitConfirmed && !confirmQuit())
        return;
    // The confirmation holds for one closing attempt.
    m_quitConfirmed = false;
    QDialog::reject();
}

namespace {

// The keys that keyPressEvent() treats as race commands and that eventFilter() takes over from the
// simulator window. Qt reports the Enter key of the number pad as Key_Enter, which is not among
// them.
bool isRaceKey(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Space;
}

} // namespace

// Tells whether the pressed combination, modifiers included, is the shortcut of an enabled action
// below this window. findChildren() searches recursively, so actions owned by the menus count too.
bool CKovexMainDialog::isOwnShortcut(const QKeyEvent* e) const
{
    const QKeySequence pressed(int(e->modifiers()) | e->key());
    const QList<QAction*> actions = findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&pressed](const QAction* action) {
        return action->isEnabled() && action->shortcut() == pressed;
    });
}

bool CKovexMainDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Actions do not repeat, but X11 under load sends some repeats as a release and a fresh
    // press at the same time stamp, which the shortcut map would take for a new press. Claiming
    // such a press's shortcut override keeps its action quiet; the press itself is dropped.
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Marked repeats are left out, so the note keeps the last release that claims to be a real
        // one. isKeyRepeat() compares the next press with it.
        if (!key->isAutoRepeat()) {
            m_releasedKey = key->key();
            m_releasedAt = key->timestamp();
        }
    } else if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // All three must hold: the press claims to be new, its time stamp gives it away as a
        // repeat, and an action would respond to it. Other repeated keys pass, so holding a letter
        // in a text field still types.
        if (!key->isAutoRepeat() && isKeyRepeat(key) && isOwnShortcut(key)) {
            key->accept();
            return true;
        }
    }
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // The simulator is a window of its own and would keep the race keys to itself. They are handed
    // to this window's handlers, and returning true stops the simulator from acting on them as
    // well.
    if (watched == m_simulator && keyEvent) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isRaceKey(key->key())) {
            if (event->type() == QEvent::KeyPress)
                keyPressEvent(key);
            else
                keyReleaseEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// If Return is released at time 5000 and pressed at 5000, the press is a repeat; a press at 5030
// is a new one. Time stamp 0 is excluded because events without a time would otherwise all seem
// simultaneous.
bool CKovexMainDialog::isKeyRepeat(const QKeyEvent* e) const
{
    if (e->isAutoRepeat())
        return true;
    // A repeat comes as a release and a press at the same time; X11 under load does not always
    // mark it as one.
    return e->timestamp() != 0 && e->key() == m_releasedKey && e->timestamp() == m_releasedAt;
}

// Notes the release of a race key for isKeyRepeat() and ends its handling here; other keys go on
// to QDialog.
void CKovexMainDialog::keyReleaseEvent(QKeyEvent* e)
{
    if (isRaceKey(e->key())) {
        m_releasedKey = e->key();
        m_releasedAt = e->timestamp();
        return;
    }
    QDialog::keyReleaseEvent(e);
}

void CKovexMainDialog::keyPressEvent(QKeyEvent* e)
{
    // Each press acts once: the repeats of a held Return would start and stop the race again
    // and again (each start clears the race's members), a held Space pause and resume it, a
    // held Escape open and answer the question.
    if (isRaceKey(e->key()) && isKeyRepeat(e))
        return;
    switch (e->key()) {
    // Escape asks even when no race is running, whereas reject() asks during a race.
    // QDialog::keyPressEvent() leads to reject(), and the flag carries the answer there so that
    // the user is not asked twice.
    case Qt::Key_Escape:
        if (!confirmQuit())
            return;
        m_quitConfirmed = true;
        QDialog::keyPressEvent(e);
        // Cleared here too, since QDialog may not call reject() for Escape with a modifier. A flag
        // left behind would let a later close skip its question.
        m_quitConfirmed = false;
        return;
    // Handled before QDialog sees it, because QDialog would press its default button on Return.
    case Qt::Key_Return:
        quickRaceTrigger();
        return;
    case Qt::Key_Space:
        // Space controls the pause during a race only. Otherwise it goes to QDialog like an
        // ordinary key.
        if (m_raceRunning) {
            racePauseTrigger();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

// Slots count lanes from 1 and the signal from 0, so Track1 sends 0 and Track8 sends 7.
// trackPowerNotification() takes the same zero-based index.
void CKovexMainDialog::trackPowerToggleTrack1()
{
    emit raceTrackPowerToggle(0);
}
void CKovexMainDialog::trackPowerToggleTrack2()
{
    emit raceTrackPowerToggle(1);
}
void CKovexMainDialog::trackPowerToggleTrack3()
{
    emit raceTrackPowerToggle(2);
}
void CKovexMainDialog::trackPowerToggleTrack4()
{
    emit raceTrackPowerToggle(3);
}
void CKovexMainDialog::trackPowerToggleTrack5()
{
    emit raceTrackPowerToggle(4);
}
void CKovexMainDialog::trackPowerToggleTrack6()
{
    emit raceTrackPowerToggle(5);
}
void CKovexMainDialog::trackPowerToggleTrack7()
{
    emit raceTrackPowerToggle(6);
}
void CKovexMainDialog::trackPowerToggleTrack8()
{
    emit raceTrackPowerToggle(7);
}

// Unlike the toggles, this names the wanted state and no lane, so repeating it does not switch
// anything back.
void CKovexMainDialog::trackPowerTriggerAllOn()
{
    emit raceTrackPowerSwitch(true);
}

void CKovexMainDialog::trackPowerTriggerAllOff()
{
    emit raceTrackPowerSwitch(false);
}

void CKovexMainDialog::trackPowerNotification(int tracknum, bool powerState)
{
    // value() gives null for an index outside the list, so a report about a lane without a menu
    // entry is ignored.
    QAction* action = m_lanePowerActions.value(tracknum);
    if (!action)
        return;
    // The label offers the next step, not the present state: lane index 2 with its power on reads
    // "Spur &3 ausschalten". The & makes the digit the menu's access key.
    action->setText(tr("Spur &%1 %2")
                        .arg(tracknum + 1)
                        .arg(powerState ? tr("ausschalten") : tr("einschalten")));
}

// Fits the menu to the raceway. Without switchable lane power the whole submenu disappears through
// its menuAction(), which is its entry in the parent menu.
void CKovexMainDialog::updateLanePowerMenu(const CRaceway& raceway)
{
    if (!raceway.pwrOffFeatureAvailable()) {
        m_lanePowerMenu->setEnabled(false);
        m_lanePowerMenu->menuAction()->setVisible(false);
        return;
    }
    m_lanePowerMenu->setEnabled(!m_clientMode);
    m_lanePowerMenu->menuAction()->setVisible(!m_clientMode);
    // A raceway with 4 tracks shows the entries 0 to 3 and hides the rest. The entries are kept,
    // so a larger raceway can show them again.
    for (int lane = 0; lane < m_lanePowerActions.size(); ++lane)
        m_lanePowerActions[lane]->setVisible(lane < raceway.numberOfTracks());
    m_actions[AllOnAction]->setVisible(true);
    m_actions[AllOffAction]->setVisible(true);
}

void CKovexMainDialog::showTournamentConfiguration()
{
    emit configureTournament();
}

void CKovexMainDialog::startTournamentTrigger()
{
    emit tournamentTriggered();
}

void CKovexMainDialog::remoteShutdownTriggered()
{
    emit remoteClientShutdownTrigger();
}

// Only a display client can be muted by this setting; in the server window it has no effect.
bool CKovexMainDialog::isMutedClient() const
{
    return m_clientMode && m_settings->clientsMuted();
}

// The range check comes before the cast, so a number that is no effect neither plays nor reaches
// effectPlayed().
void CKovexMainDialog::playEffect(int effect)
{
    if (effect < 0 || effect >= CSoundHandler::EffectCount)
        return;
    m_soundHandler->play(CSoundHandler::Effect(effect));
    emit effectPlayed(effect);
}

// Sound events return from the switch at once. Only a member update breaks out of it and goes on
// to fill the lane display.
void CKovexMainDialog::HandleEventRace(CRaceEvent event)
{
    // Enhanced sound replaces the three simple effects below. The race end does not use this flag
    // and sounds in both modes, unless the client is muted.
    const bool effects = !m_settings->soundEnhanced() && !isMutedClient();
    switch (event.type()) {
    case EventDriveThrough:
        if (effects)
            playEffect(CSoundHandler::DriveThrough);
        return;
    case EventNewBestLap:
        if (effects)
            playEffect(CSoundHandler::NewBestLap);
        return;
    case EventFuelOnReserve:
        if (effects)
            playEffect(CSoundHandler::FuelOnReserve);
        return;
    case EventRaceEnded:
        if (!isMutedClient())
            playEffect(CSoundHandler::RaceEnd);
        return;
    case EventMemberUpdate:
        break;
    default:
        return;
    }

    CTrackDisplay* display = laneDisplay(event.track());
    if (!display)
        return;
    display->setLaps(event.laps());
    display->setLapTime(event.lapTime());
    display->setBestLapTime(event.bestLapTime());
    display->setStatus(event.status());
    display->setAverageLapTime(event.averageLapTime());
    // Both kinds of time share the same three fields of the display, so the setting picks one set
    // and never mixes them.
    if (m_settings->displayShowIntermediateTimes()) {
        display->setSector1Time(event.intermediateTime1());
        display->setSector2Time(event.intermediateTime2());
        display->setSector3Time(event.intermediateTime3());
    } else {
        display->setSector1Time(event.sector1Time());
        display->setSector2Time(event.sector2Time());
        display->setSector3Time(event.sector3Time());
    }
    display->setScale(event.scale());
    display->setSpeed(event.speed());
    display->setFuelLevelPercent(event.fuelLevelPercent());
    display->setRaceActive(event.raceActive());
    display->setPosition(event.position());
    // Comes last, when the display already holds the new lap, position and fuel values. Enhanced
    // sound is not checked here, only the muting.
    if (!isMutedClient())
        display->announce(event.subType());
}

// Sets the lights and keeps m_redLightSounded, which ties the green sound to a start sequence.
// Actions 8, 8, 9 give two red sounds and a green one; 10, 9 turns green silently, because all-red
// clears the flag.
void CKovexMainDialog::updateLightsDisplay(int iAction)
{
    switch (iAction) {
    // Returns without clearing the flag, so a dark moment between the last red light and green
    // does not cost the green sound.
    case LightsAllOff:
        m_lights->setAllOff();
        return;
    case LightsNextRed:
        m_lights->setNextRed();
        if (!isMutedClient()) {
            playEffect(CSoundHandler::RedLight);
            m_redLightSounded = true;
        }
        return;
    case LightsGreen:
        m_lights->setAllGreen();
        if (m_redLightSounded && !isMutedClient())
            playEffect(CSoundHandler::GreenLight);
        break;
    case LightsAllRed:
        m_lights->setAllRed();
        break;
    case LightsPause:
        m_lights->setAllYellow();
        break;
    default:
        m_lights->setAllOff();
        break;
    }
    m_redLightSounded = false;
}

void CKovexMainDialog::setRaceTime(QTime time)
{
    m_infoFrame->setRaceTime(time.toString(QStringLiteral("hh:mm:ss")));
}

// Refits the lanes only if the new text changes the height the info area needs, which spares the
// layout work for most one-line changes.
void CKovexMainDialog::setAdditionalInfo(QString text)
{
    m_infoFrame->setAdditionalInfo(text);
    // A message of more or fewer lines leaves the lanes another height.
    if (m_infoFrame->minimumSizeHint().height() != m_infoHeight)
        fitLanesToScreen();
}

void CKovexMainDialog::raceSummaryDialogTrigger()
{
    // The summary is modal: over a running race it would block Return and Space and could store
    // an unfinished race.
    if (m_raceRunning || !m_summaryDialog)
        return;
    m_summaryDialog->showRace(m_race);
}

void CKovexMainDialog::setEffectFiles()
{
    m_soundHandler->setNewBestLapSound(m_settings->newBestLapSound());
    m_soundHandler->setDriveThroughSound(m_settings->driveThroughSound());
    m_soundHandler->setRedLightSound(m_settings->redLightSound());
    m_soundHandler->setGreenLightSound(m_settings->greenLightSound());
    m_soundHandler->setFuelOnReserveSound(m_settings->fuelReserveSound());
    m_soundHandler->setRaceEndSound(m_settings->raceEndSound());
}

// Builds the three phase questions from one table. It must run before HandleRaceManagementEvent(),
// which uses the dialogs without a null check.
void CKovexMainDialog::createRaceManagementDialogs()
{
    struct Question
    {
        // Address of the member that receives the dialog, so one loop can fill three different
        // fields.
        CRaceManagementDialog** field;
        QString title;
        QString abortText;
        QString text;
        bool showResults;
    };
    // The texts differ with the phase: training shows no results, and the question after the race
    // has an empty abort text because nothing follows that could be aborted.
    const Question questions[] = {
        {&m_trainingQuestion, tr("Training beendet"), tr("Rennen abbrechen"),
         tr("Der Trainingslauf ist beendet. Möchtest Du ihn wiederholen oder mit dem Rennen "
            "fortfahren?"),
         false},
        {&m_qualifyingQuestion, tr("Qualifying beendet"), tr("Rennen abbrechen"),
         tr("Das Qualifying ist beendet. Möchtest Du es wiederholen oder mit dem Rennen "
            "fortfahren?"),
         true},
        {&m_raceQuestion, tr("Rennen beendet"), QString(),
         tr("Das Rennen ist beendet. Möchtest Du es wiederholen?"), true},
    };
    for (const Question& question : questions) {
        auto* dialog = new CRaceManagementDialog(
            question.title, tr("Fortfahren"), tr("Wiederholen"), question.abortText, question.text,
            m_settings, this, question.showResults);
        // Yes means continue and no means repeat. The command does not name the phase, so the
        // receiver has to know which question was open.
        connect(dialog, &CRaceManagementDialog::yesButtonClicked, this, [this]() {
            emit emitRaceManagementCommand(
                CRaceManagementCommand(CRaceManagementCommand::Continue));
        });
        connect(dialog, &CRaceManagementDialog::noButtonClicked, this, [this]() {
            emit emitRaceManagementCommand(CRaceManagementCommand(CRaceManagementCommand::Repeat));
        });
        connect(dialog, &CRaceManagementDialog::abortButtonClicked, this, [this]() {
            emit emitRaceManagementCommand(CRaceManagementCommand(CRaceManagementCommand::Abort));
        });
        *question.field = dialog;
    }
}

// Shows the question for the finished phase. The answer returns through the connections above as
// emitRaceManagementCommand(); other progress types need no answer and are ignored.
void CKovexMainDialog::HandleRaceManagementEvent(CRaceManagementProgress event)
{
    switch (event.type()) {
    case CRaceManagementProgress::TrainingFinished:
        m_trainingQuestion->showDialog(event);
        break;
    case CRaceManagementProgress::QualifyingFinished:
        m_qualifyingQuestion->showDialog(event);
        break;
    case CRaceManagementProgress::TournamentRaceFinished:
        m_raceQuestion->showDialog(event);
        break;
    default:
        break;
    }
}
