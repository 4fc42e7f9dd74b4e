/*
 * Sets up the main window: its menus with their shortcuts, the lights, a scrolling area for the
 * lanes and the information panel below. The constructor creates the lists and dialogs, then the
 * fixed interface, then the lanes for the current raceway, and at last fills the race from those
 * lanes. Commands are actions kept in a table, through which the menus and the client mode reach
 * them. On a display client the same window is used with the commands for races and settings
 * switched off. The settings, the race settings and the race are borrowed through plain pointers.
 */
#include "app/CKovexMainDialog.h"

#include "app/CInfoFrame.h"
#include "app/CKovexPortSimulator.h"
#include "app/CLights.h"
#include "app/CRaceManagementDialog.h"
#include "app/CRaceNameDialog.h"
#include "app/CRaceStoreDialog.h"
#include "app/CSoundHandler.h"
#include "app/CTrackDisplay.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "database/CRacewayList.h"
#include "model/CRace.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "platform/session/CDisplayKeepAwake.h"
#include "qr/CQrCodeReaderDialog.h"
#include "settings/CKovexRaceAnalyzer.h"
#include "settings/CKovexRaceSettings.h"
#include "settings/CKovexSettings.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// Given to the window in setupUi() and passed on by Qt to the widgets inside it. A style sheet
// file read by loadStyleSheet() replaces the whole of it and is not added to it.
const char* const windowStyleSheet =
    "QWidget {color: #646464; background-color: black;  selection-background-color: "
    "transparent; alternate-background-color: transparent; } QMenuBar { background-color: "
    "transparent; } QMenuBar::item {background: transparent; } QMenu { border-style: outset; "
    "border-width: 1px; border-radius: 0px; border-color: darkgray;} QMenu::item:selected { "
    "background: rgba(100, 100, 100, 150); color: white;} QComboBox QAbstractItemView { border: "
    "2px solid darkgray; selection-background-color: rgba(100, 100, 100, 150); } QPushButton { "
    "background-color: transparent; border-style: outset; border-width: 1px; border-radius: "
    "0px; border-color: darkgray; padding: 5px; min-width: 5em;} QPushButton:pressed { "
    "background-color: transparent; border-style: inset;}";

} // namespace

CLanesArea::CLanesArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Lets the inner widget grow to the size of the area; only then can the stretches beside the
    // lanes centre them.
    setWidgetResizable(true);
    // A click on the lanes must not take the keyboard away from the window, which handles the race
    // keys.
    setFocusPolicy(Qt::NoFocus);
    // The window's own background shows through.
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: "
                                 "transparent; }"));
}

// A scroll area would use the arrow and page keys for scrolling. An ignored key event goes on to
// the parent, and so to the window.
void CLanesArea::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

CKovexMainDialog::CKovexMainDialog(CSettingsData* settings, CRaceSettings* raceSettings,
                                   CRace* race, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_settings(settings), m_raceSettings(raceSettings),
      m_race(race)
{
    m_racewayList = new CRacewayList(this);
    m_carList = new CCarList(this);
    m_driverList = new CDriverList(this);
    m_simulator = new CKovexPortSimulator(this);
    // The race keys also act while the simulator window has the keyboard (keyPressEvent).
    m_simulator->installEventFilter(this);
    // Repeats of the window's shortcuts that the windowing system did not mark (eventFilter).
    qApp->installEventFilter(this);

    // The race settings, settings, race name, store and QR reader dialogs are created without a
    // parent, so the destructor has to delete them by name.
    m_raceSettingsDialog = new CKovexRaceSettings(m_raceSettings);
    m_raceSettingsDialog->setModal(true);
    m_settingsDialog = new CKovexSettings(m_settings);
    m_settingsDialog->setModal(true);

    m_raceNameDialog = new CRaceStartDlg;
    m_raceStoreDialog = new CRaceStoreDlg;
    m_raceAnalyzer = new CKovexRaceAnalyzer(this);
    m_raceAnalyzer->setModal(true);
    m_qrReaderDialog = new CQrCodeReaderDialog(m_settings);
    // The default way to read a code is the dialog. It is held as a function so that
    // setQrCodeReader() can put another source in its place.
    m_qrCodeReader = [this]() { return m_qrReaderDialog->readQrCode(); };
    m_keepAwake = std::make_unique<CDisplayKeepAwake>();

    createRaceManagementDialogs();
    setupUi();
    // Needs the column for the lanes that setupUi() has just created, and must come before the
    // race is filled from the lane displays.
    newRacewaySelected();
    fillRaceFromTrackDisplays();

    m_soundHandler = std::make_unique<CSoundHandler>();
    setEffectFiles();
    setFocusPolicy(Qt::StrongFocus);
}

// Objects that have this window as parent may be deleted by hand as well: each leaves its parent's
// list as it goes, so Qt does not delete it a second time. Doing so fixes the order: the lanes and
// dialogs go while the driver, car and raceway lists still exist.
CKovexMainDialog::~CKovexMainDialog()
{
    // takeFirst() removes the pointer before the lane is deleted, so the list never holds a lane
    // that is already gone.
    while (!m_trackDisplays.isEmpty())
        delete m_trackDisplays.takeFirst();
    m_soundHandler.reset();
    delete m_raceAnalyzer;
    delete m_raceNameDialog;
    delete m_raceStoreDialog;
    delete m_settingsDialog;
    delete m_raceSettingsDialog;
    delete m_qrReaderDialog;
    delete m_simulator;
    delete m_driverList;
    delete m_carList;
    delete m_racewayList;
    // Lets the display power down again if the window goes while a race runs.
    m_keepAwake.reset();
}

// Comes after construction, because the dialog is created with this window as its parent. It is
// deleted as a child, which is why the destructor does not mention it.
void CKovexMainDialog::setRaceSummaryDialog(CRaceSummaryDialog* dialog)
{
    m_summaryDialog = dialog;
}

void CKovexMainDialog::setQrCodeReader(QrCodeReader reader)
{
    m_qrCodeReader = std::move(reader);
}

void CKovexMainDialog::setupUi()
{
    setStyleSheet(QString::fromLatin1(windowStyleSheet));
    setWindowTitle(tr("Vel's Kurvomat"));
    // Ahead of the layout, which takes the finished menu bar further down.
    createMenus();

    m_mainLayout = new QVBoxLayout(this);

    m_lightsRow = new QHBoxLayout;
    // Equal stretches on both sides keep the lights centred; the rows for the lanes and the
    // information panel do the same.
    m_lightsRow->addStretch();
    m_lights = new CLights(5, this);
    m_lightsRow->addWidget(m_lights);
    m_lightsRow->addStretch();

    // Lanes that do not fit the screen even at the smallest size scroll rather than being cut
    // off; the area lets every key through to this window.
    m_lanesArea = new CLanesArea(this);
    // Has no parent yet: setWidget() below hands it to the scroll area, which owns it from then
    // on.
    auto* lanes = new QWidget;
    m_lanesRow = new QHBoxLayout(lanes);
    m_lanesRow->setContentsMargins(0, 0, 0, 0);
    m_lanesRow->addStretch();
    m_lanesColumn = new QVBoxLayout;
    m_lanesRow->addLayout(m_lanesColumn);
    m_lanesRow->addStretch();

    // The lanes are built once, by the constructor's newRacewaySelected() right after: a lane
    // display with its voice is costly, and a first set would be replaced at once.
    const CRaceway raceway = m_raceSettings->raceway();

    auto* infoRow = new QHBoxLayout;
    infoRow->addStretch();
    auto* infoInner = new QHBoxLayout;
    m_infoFrame = new CInfoFrame(this);
    m_infoFrame->setChildPalette(palette());
    infoInner->addWidget(m_infoFrame);
    infoRow->addLayout(infoInner);
    infoRow->addStretch();
    m_infoFrame->setRacewayName(raceway.name());
    m_infoFrame->updateRaceInfo(m_raceSettings);
    m_infoFrame->setRaceTime(QStringLiteral("00:00:00"));

    m_mainLayout->setMenuBar(m_menuBar);
    m_mainLayout->addLayout(m_lightsRow);
    m_lanesArea->setWidget(lanes);
    // The only row with a stretch factor, so spare height goes to the lanes while the lights and
    // the panel keep their own.
    m_mainLayout->addWidget(m_lanesArea, 1);
    m_mainLayout->addLayout(infoRow);

    createQrShortcuts();

    // A new raceway chosen in the settings rebuilds the lanes by the same method as the first
    // build in the constructor.
    connect(m_settingsDialog, &CKovexSettings::raceTrackChanged, this,
            &CKovexMainDialog::newRacewaySelected);
    // The same slot as the menu's summary command, so a click on the red line and the shortcut
    // behave alike.
    connect(m_infoFrame, &CInfoFrame::infoClicked, this,
            &CKovexMainDialog::raceSummaryDialogTrigger);
}

// Creates an action owned by the window and files it under its key in m_actions, where the menus
// and enableClientMode() look it up. A second call with the same key would replace the entry. The
// callers pass shortcuts through tr(), so a translation can choose other letters; an empty text
// leaves the action without a shortcut.
QAction* CKovexMainDialog::makeAction(Action which, const QString& text, const QString& shortcut,
                                      const QString& statusTip)
{
    auto* action = new QAction(text, this);
    action->setShortcut(QKeySequence(shortcut));
    action->setStatusTip(statusTip);
    keepToOnePressAnywhere(action);
    m_actions[which] = action;
    return action;
}

// Sets the two rules for every command key in one place; the lane actions, which do not come from
// makeAction(), call it too.
void CKovexMainDialog::keepToOnePressAnywhere(QAction* action)
{
    // A held key would start and stop a race, or switch a lane's power, over and over.
    action->setAutoRepeat(false);
    // The simulator's window takes the keys after every click on it; the race's shortcuts must
    // still reach the race. Modal dialogs block them as before.
    action->setShortcutContext(Qt::ApplicationShortcut);
}

void CKovexMainDialog::createActions()
{
    // Created without a text, as this one action serves both for starting and for stopping.
    connect(makeAction(StartStopAction, QString(), tr("Ctrl+S"),
                       tr("Ein Rennen starten oder anhalten")),
            &QAction::triggered, this, &CKovexMainDialog::quickRaceTrigger);
    connect(makeAction(PauseAction, tr("Rennen &pausieren"), tr("Ctrl+P"),
                       tr("Ein laufendes Rennen pausieren")),
            &QAction::triggered, this, &CKovexMainDialog::racePauseTrigger);

    QAction* create = makeAction(CreateTournamentAction, tr("&Wettkampf erstellen"), tr("Ctrl+W"),
                                 tr("Ein Wettkampf Rennen anlegen und konfigurieren"));
    connect(create, &QAction::triggered, this, &CKovexMainDialog::showTournamentConfiguration);
    // The tournament actions are created hidden, and the submenu that holds them is hidden in
    // createMenus() too. Showing the commands therefore takes both.
    create->setVisible(false);
    QAction* tournament = makeAction(TournamentStartStopAction, QString(), tr("Ctrl+ALT+S"),
                                     tr("Den Wettkampf starten oder anhalten"));
    connect(tournament, &QAction::triggered, this, &CKovexMainDialog::startTournamentTrigger);
    tournament->setVisible(false);
    QAction* recorded = makeAction(RecordedRaceAction, tr("Wettkampf speichern"), tr("Ctrl+ALT+E"),
                                   tr("Den aktuellen Wettkampf abspeichern"));
    connect(recorded, &QAction::triggered, this, &CKovexMainDialog::raceTrigger);
    recorded->setVisible(false);

    connect(makeAction(StoreAction, tr("Rennen sp&eichern"), tr("Ctrl+E"),
                       tr("Das abgeschlossene Rennen abspeichern")),
            &QAction::triggered, this, &CKovexMainDialog::raceStoreTrigger);
    connect(makeAction(SummaryAction, tr("&Zusammenfassung anzeigen"), tr("Ctrl+Z"),
                       tr("Daten des abgeschlossenen Rennens anzeigen")),
            &QAction::triggered, this, &CKovexMainDialog::raceSummaryDialogTrigger);
    connect(makeAction(RaceSettingsAction, tr("&Einstellungen"), tr("Ctrl+R"),
                       tr("Einstellungen für ein Rennen vornehmen")),
            &QAction::triggered, this, &CKovexMainDialog::showRaceSettings);
    connect(makeAction(SettingsAction, tr("&Grundeinstellungen"), tr("Ctrl+G"),
                       tr("Grundeinstellungen vornehmen")),
            &QAction::triggered, this, &CKovexMainDialog::showSettings);
    connect(makeAction(FastestLapsAction, tr("&Anzeige schnellste Runden"), tr("Ctrl+A"),
                       tr("Anschauen von schnellsten Runden")),
            &QAction::triggered, this, &CKovexMainDialog::showRaceAnalyzer);
    QAction* simulator = makeAction(SimulatorAction, tr("Simulator Modus"), tr("Ctrl+D"),
                                    tr("Schaltet den Simulator Modus an/aus"));
    simulator->setCheckable(true);
    simulator->setChecked(false);
    QAction* shutdown = makeAction(ClientShutdownAction, tr("Client &herunterfahren"), tr("Ctrl+H"),
                                   tr("Über Netzwerk verbundenen Anzeige Client herunterfahren"));
    connect(shutdown, &QAction::triggered, this, &CKovexMainDialog::remoteShutdownTriggered);
    // The window starts in the state that it also takes when a display disconnects, since none is
    // connected yet. Called only after the shutdown action exists.
    vSetUiRemoteClientDisconnected();
    connect(makeAction(QuitAction, tr("&Beenden"), tr("Ctrl+X"), tr("Kurvomat beenden")),
            &QAction::triggered, this, &CKovexMainDialog::reject);
    connect(makeAction(AboutAction, tr("&Über"), tr("Ctrl+U"), tr("Infos über diesen Kurvomat")),
            &QAction::triggered, this, &CKovexMainDialog::showAboutDialog);
}

// Creates one switch per lane and the two for all lanes. The triggered signal does not say which
// lane is meant, so each lane has its own slot, picked from a table by lane index.
void CKovexMainDialog::createTrackPowerActions()
{
    // Entry 0 belongs to lane 1. A larger maxLanes needs more entries here, as the missing ones
    // would be null.
    void (CKovexMainDialog::*toggles[maxLanes])() = {
        &CKovexMainDialog::trackPowerToggleTrack1, &CKovexMainDialog::trackPowerToggleTrack2,
        &CKovexMainDialog::trackPowerToggleTrack3, &CKovexMainDialog::trackPowerToggleTrack4,
        &CKovexMainDialog::trackPowerToggleTrack5, &CKovexMainDialog::trackPowerToggleTrack6,
        &CKovexMainDialog::trackPowerToggleTrack7, &CKovexMainDialog::trackPowerToggleTrack8};
    for (int lane = 0; lane < maxLanes; ++lane) {
        auto* action = new QAction(tr("Spur &%1").arg(lane + 1), this);
        // The codes of the function keys follow one another, so index 0 gives F1 and index 7 gives
        // F8. A ninth lane would take F9, which the command for all lanes on uses below.
        action->setShortcut(QKeySequence(Qt::Key_F1 + lane));
        action->setStatusTip(tr("Spannungsversorgung Spur %1 schalten").arg(lane + 1));
        keepToOnePressAnywhere(action);
        connect(action, &QAction::triggered, this, toggles[lane]);
        // Appended in lane order, which is also the order in the menu; the index is the lane
        // number less one.
        m_lanePowerActions.append(action);
    }
    // The shortcut is left empty and set by key code on the next step, so no translation can
    // change F9 or, for the other command, F10.
    QAction* allOn = makeAction(AllOnAction, tr("Alle Spuren an"), QString(),
                                tr("Spannungsversorgung alle Spuren an"));
    allOn->setShortcut(QKeySequence(Qt::Key_F9));
    connect(allOn, &QAction::triggered, this, &CKovexMainDialog::trackPowerTriggerAllOn);
    QAction* allOff = makeAction(AllOffAction, tr("Alle Spuren aus"), QString(),
                                 tr("Spannungsversorgung alle Spuren aus"));
    allOff->setShortcut(QKeySequence(Qt::Key_F10));
    connect(allOff, &QAction::triggered, this, &CKovexMainDialog::trackPowerTriggerAllOff);
}

void CKovexMainDialog::createMenus()
{
    m_menuBar = new QMenuBar(this);
    // A desktop's global menu would take the menu out of the full-screen window.
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->setPalette(palette());
    // Both calls must come before the menus are filled, because addAction() below takes the
    // finished actions out of the table and the lane list.
    createActions();
    createTrackPowerActions();

    m_raceMenu = m_menuBar->addMenu(tr("&Rennen"));
    m_raceMenu->setPalette(palette());
    m_raceMenu->addAction(m_actions[StartStopAction]);
    m_raceMenu->addAction(m_actions[PauseAction]);
    m_raceMenu->addAction(m_actions[StoreAction]);
    m_tournamentMenu = m_raceMenu->addMenu(tr("&Wettkampf"));
    m_tournamentMenu->addAction(m_actions[CreateTournamentAction]);
    m_tournamentMenu->addAction(m_actions[TournamentStartStopAction]);
    m_tournamentMenu->addAction(m_actions[RecordedRaceAction]);
    // A submenu appears in its parent menu through its menuAction(), so that is what has to be
    // hidden; hiding the menu itself would leave the entry.
    m_tournamentMenu->menuAction()->setVisible(false);
    m_raceMenu->addAction(m_actions[SummaryAction]);
    m_lanePowerMenu = m_raceMenu->addMenu(tr("Spurstr&om"));
    // Reading through a const reference keeps the loop from detaching, and so copying, Qt's shared
    // list.
    for (QAction* action : qAsConst(m_lanePowerActions))
        m_lanePowerMenu->addAction(action);
    m_lanePowerMenu->addSeparator();
    m_lanePowerMenu->addAction(m_actions[AllOnAction]);
    m_lanePowerMenu->addAction(m_actions[AllOffAction]);
    m_raceMenu->addAction(m_actions[RaceSettingsAction]);

    m_programMenu = m_menuBar->addMenu(tr("&Programm"));
    m_programMenu->setPalette(palette());
    m_programMenu->addAction(m_actions[SettingsAction]);
    m_programMenu->addAction(m_actions[SimulatorAction]);
    m_programMenu->addAction(m_actions[ClientShutdownAction]);
    m_programMenu->addAction(m_actions[FastestLapsAction]);
    m_programMenu->addAction(m_actions[QuitAction]);

    m_helpMenu = m_menuBar->addMenu(tr("&?"));
    m_helpMenu->setPalette(palette());
    m_helpMenu->addAction(m_actions[AboutAction]);

    // Last, when the actions and menus exist: the window starts in the same state as after a race
    // has stopped.
    vSetUiRaceStopped();
}

// Changes a fully built window into a mere display, and nothing shown here turns it back. It has
// to run after the constructor, since it works on the menus and actions made there.
void CKovexMainDialog::enableClientMode()
{
    m_clientMode = true;
    m_lanePowerMenu->setEnabled(false);
    m_lanePowerMenu->menuAction()->setVisible(false);
    m_raceMenu->setEnabled(false);
    m_raceMenu->menuAction()->setVisible(false);
    // Hidden menus still hold their actions' shortcuts: disable every race command itself.
    for (Action which : {StartStopAction, PauseAction, StoreAction, SummaryAction,
                         RaceSettingsAction, CreateTournamentAction, TournamentStartStopAction,
                         RecordedRaceAction, AllOnAction, AllOffAction})
        m_actions[which]->setEnabled(false);
    for (QAction* action : qAsConst(m_lanePowerActions))
        action->setEnabled(false);
    // The program menu itself stays, so its entries that a display must not use are also hidden
    // one by one. Of that menu only the command to quit is left.
    for (Action which :
         {FastestLapsAction, SimulatorAction, SettingsAction, ClientShutdownAction}) {
        m_actions[which]->setEnabled(false);
        m_actions[which]->setVisible(false);
    }
    onSettingsChanged();
    onRaceSettingsChanged();
}

// The name is relative, so the file is looked for in the working directory. If it cannot be
// opened, the present style stays.
void CKovexMainDialog::loadStyleSheet()
{
    QFile file(QStringLiteral("styleSheet.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Read as UTF-8, because the stream has no codec of its own and CKovexMain sets the one for
    // the locale.
    setStyleSheet(QTextStream(&file).readAll());
}
