/*
 * Builds the program's objects in an order in which each finds what it is given, and joins them by
 * signals. On the main instance the race logic reports to the window and to the network server,
 * while the window's commands and the tournament manager's heats go back to the logic. On a
 * display client the network client takes the logic's place as the source of what the window
 * shows. Work that needs the finished interface waits for the first turn of the event loop. The
 * destructor first cuts the signals that could start something new, then stops the race and
 * deletes the objects.
 */
#include "app/CKovexMain.h"

#include "app/CClientShutdown.h"
#include "app/CKovexMainDialog.h"
#include "app/CKovexPortSimulator.h"
#include "app/CRaceSummaryDialog.h"
#include "database/CDatabase.h"
#include "database/CRacewayList.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "network/CKovexNetworkClient.h"
#include "network/CKovexNetworkServer.h"
#include "platform/dialogs/CDialogs.h"
#include "race/CRaceLogic.h"
#include "race/CRaceMemberLogic.h"
#include "tournament/CTournamentManager.h"

#include <QDebug>
#include <QTextCodec>
#include <QTimer>

#include <algorithm>

CKovexMain::CKovexMain(QObject* parent, const CCommandLineOptions& options) : QObject(parent)
{
    // Text streams without a codec of their own read and write UTF-8.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    m_tournamentManager = std::make_unique<CTournamentManager>();

    m_settings = std::make_unique<CSettingsData>();
    m_settings->load();
    m_raceSettings = std::make_unique<CRaceSettings>();
    m_raceSettings->loadFromRegistry();
    // The race starts from the stored race settings; the raceway goes into them just below.
    m_race = std::make_unique<CRace>(*m_raceSettings);
    {
        // The list lives only in this block: the current raceway is taken from it, and the list is
        // gone before the window is built.
        CRacewayList raceways;
        m_raceSettings->setRaceway(raceways.currentRaceway());
    }

    // The window gets plain pointers to the settings and the race. They stay owned here and must
    // outlive it.
    m_mainWindow =
        std::make_unique<CKovexMainDialog>(m_settings.get(), m_raceSettings.get(), m_race.get());
    // Works on the same settings and race objects as the window, so both sides see one state.
    m_raceLogic = std::make_unique<CRaceLogic>(m_settings.get(), m_race.get());

    // A child of the window, which deletes it.
    m_summaryDialog = new CRaceSummaryDialog(m_mainWindow.get());
    m_summaryDialog->setModal(true);
    // The window made the simulator before the race logic existed, so the two can only be joined
    // here.
    if (CKovexPortSimulator* simulator = m_mainWindow->simulator())
        simulator->setReceiver(m_raceLogic.get());
    m_mainWindow->setRaceSummaryDialog(m_summaryDialog);

    m_clientShutdown = std::make_unique<CClientShutdown>(m_mainWindow.get());

    // Exactly one network peer is created and the other pointer stays null. A display client never
    // runs connectServerMode(), so none of the command connections made there from the window to
    // the race logic exist for it.
    if (options.isDisplayClient()) {
        // The race commands are switched off before the peer exists, so the operator of a display
        // has none of them from the start.
        m_mainWindow->enableClientMode();
        m_networkClient = std::make_unique<CKovexNetworkClient>(
            options.serverAddress(), m_settings.get(), m_raceSettings.get());
        connectClientMode();
    } else {
        m_networkServer = std::make_unique<CKovexNetworkServer>(
            m_settings.get(), m_raceSettings.get(), options.listenPort());
        connectServerMode();
    }

    showWindow(options.isWindowed());
    // After the connections, so that whatever the logic reports while stopping finds its
    // receivers.
    m_raceLogic->vStop();

    // Once the event loop runs: the interface is built first, so a quick race starts on the
    // interface that stays.
    const bool quickRace = options.isQuickRace();
    // The lambda keeps a copy of the flag, as options is a reference that need not outlive the
    // constructor. With this object as context, the call is dropped if the object is deleted
    // first.
    QTimer::singleShot(0, this, [this, quickRace] { startDeferred(quickRace); });
}

CKovexMain::~CKovexMain()
{
    // The end of a running race must not open questions in a window that is going, nor start
    // the next heat; the display client still hears of it.
    QObject::disconnect(m_raceLogic.get(), nullptr, m_mainWindow.get(), nullptr);
    QObject::disconnect(m_mainWindow.get(), nullptr, m_raceLogic.get(), nullptr);
    // Otherwise a RaceStopped from the stop below would be taken for a finished heat.
    QObject::disconnect(m_raceLogic.get(), nullptr, m_tournamentManager.get(), nullptr);
    QObject::disconnect(m_tournamentManager.get(), nullptr, m_raceLogic.get(), nullptr);
    // The connections from the logic to the network server are still in place here, which is how a
    // display learns of the end.
    m_raceLogic->vStop();
    // Reverse order of use: the peers and the race logic go while the window, the race and the
    // settings they point at still exist.
    m_networkClient.reset();
    m_networkServer.reset();
    // Was given the window, so it goes before the window does.
    m_clientShutdown.reset();
    m_raceLogic.reset();
    // The summary dialog goes with it as its child, so m_summaryDialog must not be used from here
    // on.
    m_mainWindow.reset();
    m_tournamentManager.reset();
    m_race.reset();
    m_raceSettings.reset();
    m_settings.reset();
}

// The order matters: the logic is fitted to the raceway before a quick race may use its lanes, and
// the operator hears of an unusable database before that race begins.
void CKovexMain::startDeferred(bool quickRace)
{
    m_raceLogic->adaptToRaceway();
    reportUnusableDatabase();
    if (quickRace)
        m_mainWindow->quickRaceTrigger();
    // Set before the signal, so that a receiver of started() already finds isStarted() true.
    m_started = true;
    emit started();
}

// Tells the operator in three places: the log, the red line, which still shows the reason once the
// dialog is closed, and a warning dialog.
void CKovexMain::reportUnusableDatabase()
{
    CDatabase* database = CDatabase::instance();
    // State, reason and file name are copied out first, because the instance is given back before
    // any of them is used. Releasing ahead of the early return keeps instance() and release()
    // paired on both paths.
    const bool ready = database->isReady();
    const QString reason = database->lastOpenError();
    const QString fileName = database->fileName();
    CDatabase::release();
    if (ready)
        return;
    // The arg() with two values fills both places in one pass, so a file name that contains "%2"
    // is shown as it is.
    const QString text =
        tr("Die Datenbank %1 ist nicht benutzbar: %2\nFahrzeuge, Fahrer, Rennstrecken und "
           "Rennen können weder gelesen noch gespeichert werden.")
            .arg(fileName, reason);
    qWarning().noquote() << "CKovexMain: database not usable:" << reason;
    m_mainWindow->setAdditionalInfo(tr("Datenbank nicht benutzbar: %1").arg(reason));
    CDialogs::instance().warning(m_mainWindow.get(), tr("Datenbank"), text);
}

void CKovexMain::showWindow(bool windowed)
{
    if (windowed) {
        // Drops the frameless hint that the window sets for itself.
        m_mainWindow->setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        m_mainWindow->setWindowState(Qt::WindowMaximized);
    } else {
        m_mainWindow->setWindowState(Qt::WindowFullScreen);
    }
    // Comes last: setWindowFlags() hides a window that is already visible, and the state set
    // before applies from the first showing.
    m_mainWindow->show();
}

// Slots of one signal run in the order in which they were connected, as long as sender and
// receivers share a thread. The order of these lines is therefore part of the behaviour wherever a
// signal has several receivers.
void CKovexMain::connectServerMode()
{
    CRaceLogic* logic = m_raceLogic.get();
    CKovexMainDialog* window = m_mainWindow.get();
    CKovexNetworkServer* server = m_networkServer.get();
    CTournamentManager* tournament = m_tournamentManager.get();

    // Before the window and the server hear of a heat's start: both show its participants.
    connect(logic, &CRaceLogic::tournamentRaceStarted, this, &CKovexMain::showHeatOnLanes);
    connect(logic, &CRaceLogic::RaceEventHappened, window, &CKovexMainDialog::HandleEventRace);
    connect(logic, &CRaceLogic::RaceStarted, window, &CKovexMainDialog::vSetUiRaceStarted);
    connect(logic, &CRaceLogic::RecordedRaceStarted, window,
            &CKovexMainDialog::vSetUiRecordedRaceStarted);
    connect(logic, &CRaceLogic::RaceStopped, window, &CKovexMainDialog::vSetUiRaceStopped);
    // For the window a cancelled race ends like a stopped one. Only the tournament manager,
    // connected further below, tells the two apart.
    connect(logic, &CRaceLogic::RaceCancelled, window, &CKovexMainDialog::vSetUiRaceStopped);
    connect(logic, &CRaceLogic::RacePaused, window, &CKovexMainDialog::vSetUiRacePaused);
    connect(logic, &CRaceLogic::RaceResumed, window, &CKovexMainDialog::vSetUiRaceResumed);
    connect(logic, &CRaceLogic::UpdateLights, window, &CKovexMainDialog::updateLightsDisplay);
    connect(logic, &CRaceLogic::UpdateRaceTime, window, &CKovexMainDialog::setRaceTime);
    connect(logic, &CRaceLogic::raceInfoText, window, &CKovexMainDialog::setAdditionalInfo);
    connect(logic, &CRaceLogic::trackPowerStateChanged, window,
            &CKovexMainDialog::trackPowerNotification);
    connect(logic, &CRaceLogic::tournamentRaceStarted, window,
            &CKovexMainDialog::setUiTournamentRaceStarted);
    connect(logic, &CRaceLogic::emitRaceManagementEvent, window,
            &CKovexMainDialog::HandleRaceManagementEvent);
    // A store's result, good or bad, is never silent.
    connect(logic, &CRaceLogic::storeFinished, window, &CKovexMainDialog::raceStoreFinished);

    // The server gets the race signals that a display needs to follow the race. Race management
    // events and the result of a store are connected to the window only.
    connect(logic, &CRaceLogic::RaceEventHappened, server, &CKovexNetworkServer::HandleEventRace);
    connect(logic, &CRaceLogic::RaceStarted, server, &CKovexNetworkServer::vSetUiRaceStarted);
    // A tournament heat is a race start for the display client as well.
    connect(logic, &CRaceLogic::tournamentRaceStarted, server,
            &CKovexNetworkServer::vSetUiRaceStarted);
    connect(logic, &CRaceLogic::RecordedRaceStarted, server,
            &CKovexNetworkServer::vSetUiRecordedRaceStarted);
    connect(logic, &CRaceLogic::RaceStopped, server, &CKovexNetworkServer::vSetUiRaceStopped);
    connect(logic, &CRaceLogic::RaceCancelled, server, &CKovexNetworkServer::vSetUiRaceStopped);
    connect(logic, &CRaceLogic::RacePaused, server, &CKovexNetworkServer::vSetUiRacePaused);
    connect(logic, &CRaceLogic::RaceResumed, server, &CKovexNetworkServer::vSetUiRaceResumed);
    connect(logic, &CRaceLogic::UpdateLights, server, &CKovexNetworkServer::updateLightsDisplay);
    connect(logic, &CRaceLogic::UpdateRaceTime, server, &CKovexNetworkServer::setRaceTime);
    connect(logic, &CRaceLogic::raceInfoText, server, &CKovexNetworkServer::setAdditionalInfo);
    connect(logic, &CRaceLogic::trackPowerStateChanged, server,
            &CKovexNetworkServer::trackPowerNotification);

    connect(server, &CKovexNetworkServer::debugMessage, this, &CKovexMain::debugMessage);
    connect(window, &CKovexMainDialog::settingsChanged, server,
            &CKovexNetworkServer::onSettingsChanged);
    connect(window, &CKovexMainDialog::raceSettingsChanged, server,
            &CKovexNetworkServer::onRaceSettingsChanged);
    // Lanes built afresh show no race: a display that joins then does not either.
    connect(window, &CKovexMainDialog::racewayChanged, server, &CKovexNetworkServer::forgetLanes);

    // From here the other direction: the window only asks, and the race logic carries out the
    // command and answers with the signals above.
    connect(window, &CKovexMainDialog::raceStartRecordedRace, logic,
            &CRaceLogic::vStartRecordedRace);
    connect(window, &CKovexMainDialog::raceStartQuickRace, logic, &CRaceLogic::vStartQuickRace);
    connect(window, &CKovexMainDialog::raceStop, logic, &CRaceLogic::vStop);
    connect(window, &CKovexMainDialog::racePause, logic, &CRaceLogic::vPause);
    connect(window, &CKovexMainDialog::raceResume, logic, &CRaceLogic::resumeTriggered);
    connect(window, &CKovexMainDialog::raceStoreToDatabase, logic, &CRaceLogic::saveToDatabase);
    connect(window, &CKovexMainDialog::raceStoreToCsv, logic, &CRaceLogic::saveToCsv);
    // The signal is overloaded, so its plain address would be ambiguous. The form with one bool
    // goes to the slot for all lanes together.
    connect(window, qOverload<bool>(&CKovexMainDialog::raceTrackPowerSwitch), logic,
            &CRaceLogic::allTracksPower);
    connect(window, &CKovexMainDialog::raceTrackPowerToggle, logic, &CRaceLogic::trackPowerToggle);
    // Connected after the server's forgetLanes(), so the server has dropped the old lanes before
    // the logic adapts to the new raceway.
    connect(window, &CKovexMainDialog::racewayChanged, logic, &CRaceLogic::adaptToRaceway);
    connect(window, &CKovexMainDialog::emitRaceManagementCommand, logic,
            &CRaceLogic::handleRaceManagementCommand);

    // Storing from the summary takes the same way as the store command in the menu.
    connect(m_summaryDialog, &CRaceSummaryDialog::storeToCSVTriggered, window,
            &CKovexMainDialog::raceStoreTrigger);
    connect(server, &CKovexNetworkServer::clientConnected, window,
            &CKovexMainDialog::vSetUiRemoteClientConnected);
    connect(server, &CKovexNetworkServer::clientDisconnected, window,
            &CKovexMainDialog::vSetUiRemoteClientDisconnected);
    connect(window, &CKovexMainDialog::remoteClientShutdownTrigger, server,
            &CKovexNetworkServer::sendAppTerminationNotification);

    connect(window, &CKovexMainDialog::configureTournament, tournament,
            &CTournamentManager::showConfigureTournament);
    connect(window, &CKovexMainDialog::tournamentTriggered, tournament,
            &CTournamentManager::tournamentTrigger);
    connect(tournament, &CTournamentManager::newDriversOrCarsCreated, window,
            &CKovexMainDialog::publishDriverAndCarModelToTrackDisplays);
    connect(tournament, &CTournamentManager::startTournamentRace, logic,
            &CRaceLogic::startTournamentRace);
    connect(tournament, &CTournamentManager::stopTournamentRace, logic, &CRaceLogic::vStop);
    // Connected after the window and the server, so both have already been told of the stop when
    // the manager handles the finished heat and may go on with the next one.
    connect(logic, &CRaceLogic::RaceStopped, tournament,
            &CTournamentManager::tournamentRaceFinished);
    connect(logic, &CRaceLogic::RaceCancelled, tournament,
            &CTournamentManager::tournamentRaceCancelled);

    // The server has tried to listen already; a failure must reach the operator.
    if (!server->isServerRunning())
        debugMessage(server->listenError());
}

void CKovexMain::showHeatOnLanes()
{
    // A heat's race brings its own drivers and cars; the lanes and the race settings that go to
    // the display client take them over, in place of the names last chosen on the lanes.
    const int lanes =
        std::min(m_raceLogic->numberOfRaceMembers(), int(CRaceSettings::numberOfSlots));
    // Bounded by the smaller count, since the lane number indexes both sides: 4 race members and 8
    // slots give lanes 0 to 3.
    for (int track = 0; track < lanes; ++track) {
        const CRaceMemberLogic* lane = m_raceLogic->raceMemberLogic(track);
        // A lane without a race member is passed over and keeps the driver and car that it had.
        if (!lane || !lane->raceMember())
            continue;
        m_raceSettings->setDriver(lane->raceMember()->driver(), track);
        m_raceSettings->setCar(lane->raceMember()->car(), track);
    }
    // Once after the loop, so the lanes are refreshed with the complete heat and not with a
    // mixture of old and new names.
    m_mainWindow->vPublishDriversAndCarsToTrackDisplays();
}

// The client's signals lead to the same window slots as those of the race logic on the main
// instance, so the window needs no second way of showing a race. Nothing is connected back from
// the window to the client.
void CKovexMain::connectClientMode()
{
    CKovexNetworkClient* client = m_networkClient.get();
    CKovexMainDialog* window = m_mainWindow.get();

    connect(client, &CKovexNetworkClient::RaceEventHappened, window,
            &CKovexMainDialog::HandleEventRace);
    connect(client, &CKovexNetworkClient::RaceStarted, window,
            &CKovexMainDialog::vSetUiRaceStarted);
    connect(client, &CKovexNetworkClient::RecordedRaceStarted, window,
            &CKovexMainDialog::vSetUiRecordedRaceStarted);
    // There is no signal for a cancelled race here: the main instance hands a cancelled race to
    // its server through the same slot as a stopped one.
    connect(client, &CKovexNetworkClient::RaceStopped, window,
            &CKovexMainDialog::vSetUiRaceStopped);
    connect(client, &CKovexNetworkClient::RacePaused, window, &CKovexMainDialog::vSetUiRacePaused);
    connect(client, &CKovexNetworkClient::RaceResumed, window,
            &CKovexMainDialog::vSetUiRaceResumed);
    connect(client, &CKovexNetworkClient::UpdateLights, window,
            &CKovexMainDialog::updateLightsDisplay);
    connect(client, &CKovexNetworkClient::UpdateRaceTime, window, &CKovexMainDialog::setRaceTime);
    connect(client, &CKovexNetworkClient::raceInfoText, window,
            &CKovexMainDialog::setAdditionalInfo);
    // The main instance sends its settings and race settings when they were accepted there: the
    // display applies them as that main window did.
    connect(client, &CKovexNetworkClient::settingsChanged, window,
            &CKovexMainDialog::applySettings);
    connect(client, &CKovexNetworkClient::raceSettingsChanged, window,
            &CKovexMainDialog::applyRaceSettings);
    connect(client, &CKovexNetworkClient::updateDriversAndCars, window,
            &CKovexMainDialog::vPublishDriversAndCarsToTrackDisplays);
    connect(client, &CKovexNetworkClient::debugMessage, this, &CKovexMain::debugMessage);
    connect(client, &CKovexNetworkClient::triggerShutdown, this,
            &CKovexMain::shutDownTriggerReceived);
}

// The common way to the red line for messages of either network peer and for a failure to listen.
void CKovexMain::debugMessage(const QString& text)
{
    m_mainWindow->setAdditionalInfo(text);
}

// The countdown belongs to CClientShutdown; this slot and the two below only hand their calls to
// it.
void CKovexMain::shutDownTriggerReceived(int seconds)
{
    m_clientShutdown->request(seconds);
}

void CKovexMain::shutDownTimerTick()
{
    m_clientShutdown->tick();
}

void CKovexMain::cancelShutdown(QAbstractButton* button)
{
    m_clientShutdown->buttonClicked(button);
}
