#pragma once

#include "model/CRaceEvent.h"
#include "model/CRaceway.h"
#include "race/CRaceManagementCommand.h"
#include "race/CRaceManagementProgress.h"

#include <QDialog>
#include <QList>
#include <QScrollArea>
#include <QString>
#include <QTime>
#include <QVector>

#include <functional>
#include <memory>

class CCarList;
class CDisplayKeepAwake;
class CDriverList;
class CInfoFrame;
class CKovexPortSimulator;
class CKovexRaceAnalyzer;
class CKovexRaceSettings;
class CKovexSettings;
class CLights;
class CQrCodeReaderDialog;
class CRace;
class CRaceManagementDialog;
class CRaceSettings;
class CRaceStartDlg;
class CRaceStoreDlg;
class CRaceSummaryDialog;
class CRacewayList;
class CSettingsData;
class CSoundHandler;
class CTrackDisplay;
class QAction;
class QBoxLayout;
class QHBoxLayout;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QShortcut;
class QVBoxLayout;

// The program's full-screen main window: start lamps, one display per lane and the race
// information line, with the menus and keys that drive the race logic through its signals. It
// never changes the race itself; its menus follow the states that the race logic reports.
// The main window's lanes, scrolling where they do not fit the screen.
class CLanesArea : public QScrollArea
{
public:
    explicit CLanesArea(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class CKovexMainDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int maxLanes = 8;
    static constexpr char version[] = "2.7.4";

    // The settings, race settings and race stay owned by the caller and must outlive the window.
    CKovexMainDialog(CSettingsData* settings, CRaceSettings* raceSettings, CRace* race,
                     QWidget* parent = nullptr);
    ~CKovexMainDialog() override;

    // Not owned; opened by the summary action and the information line.
    void setRaceSummaryDialog(CRaceSummaryDialog* dialog);
    // The sensor simulator; the top-level object makes the race logic its receiver.
    CKovexPortSimulator* simulator() const { return m_simulator; }

    // Where the display of a track (0-based) stands in the display list: 1 means table rows
    // (header row first), anything else side by side; -1 for no such lane.
    static int laneDisplayPosition(int displayType, int track, int listSize);
    // A driver's name as a part of a file name: only what a file name cannot hold ("/", NUL and
    // control characters) becomes "_"; every other character stays as it is.
    static QString safeFileNamePart(const QString& name);
    // The proposed CSV name: date and time, then the race members' drivers, ".csv".
    QString makeCsvFileName() const;
    // The date and time, the names and ".csv", joined by "_". A file system takes names of at
    // most 255 bytes (UTF-8): the names share what the rest leaves, each cut to the same number
    // of bytes at a whole character.
    static QString csvFileName(const QString& dateTime, const QStringList& names);
    // The path that the store with the default folder writes; folder empty gives no path.
    static QString defaultFolderPath(const QString& folder, const QString& fileName);

    // The lane displays and captions, in list order.
    const QList<CTrackDisplay*>& trackDisplays() const { return m_trackDisplays; }
    // The lane display of that track, nullptr when there is none.
    CTrackDisplay* laneDisplay(int track) const;
    CLights* lights() const { return m_lights; }
    CInfoFrame* infoFrame() const { return m_infoFrame; }
    CSoundHandler* soundHandler() const { return m_soundHandler.get(); }
    QMenuBar* menuBar() const { return m_menuBar; }
    bool isRaceRunning() const { return m_raceRunning; }
    bool isRacePaused() const { return m_racePaused; }
    bool isClientMode() const { return m_clientMode; }
    CRaceManagementDialog* trainingQuestion() const { return m_trainingQuestion; }
    CRaceManagementDialog* qualifyingQuestion() const { return m_qualifyingQuestion; }
    CRaceManagementDialog* raceQuestion() const { return m_raceQuestion; }

    // The actions of the menus, for tests and the program's own key help.
    enum Action
    {
        StartStopAction,
        CreateTournamentAction,
        TournamentStartStopAction,
        RecordedRaceAction,
        PauseAction,
        StoreAction,
        SummaryAction,
        RaceSettingsAction,
        SettingsAction,
        FastestLapsAction,
        SimulatorAction,
        ClientShutdownAction,
        QuitAction,
        AboutAction,
        AllOnAction,
        AllOffAction,
        ActionCount
    };
    QAction* action(Action which) const { return m_actions[which]; }
    QAction* lanePowerAction(int lane) const { return m_lanePowerActions.value(lane); }
    QMenu* raceMenu() const { return m_raceMenu; }
    QMenu* lanePowerMenu() const { return m_lanePowerMenu; }
    QMenu* programMenu() const { return m_programMenu; }

    // Reads a QR code; by default the camera dialog. Tests put a scripted reader in.
    using QrCodeReader = std::function<QString()>;
    void setQrCodeReader(QrCodeReader reader);
    // What follows the settings dialog: accepted, everything is applied and sent on; in every
    // case the lanes' choices are refilled, since the lists may have changed before a cancel.
    void applySettingsDialogResult(int result);
    // The race's members and the race settings' drivers and cars from the lanes' choices.
    void fillRaceFromTrackDisplays();
    void adaptToRaceway(const CRaceway& raceway);
    // The text of the about box.
    QString aboutText() const;

signals:
    void raceStartRecordedRace(CRace* race, QString name);
    void raceStartQuickRace(CRace* race);
    void raceStop();
    void racePause();
    void raceResume();
    void raceStoreToDatabase(QString name);
    void raceStoreToCsv(QString pathAndFileName);
    void raceTrackPowerSwitch(int track, bool on);
    void raceTrackPowerSwitch(bool on);
    void raceTrackPowerToggle(int track);
    void racewayChanged();
    void settingsChanged();
    void raceSettingsChanged();
    void remoteClientShutdownTrigger();
    void configureTournament();
    void tournamentTriggered();
    void emitRaceManagementCommand(CRaceManagementCommand command);
    // One of the global effects (CSoundHandler::Effect) was played.
    void effectPlayed(int effect);

public slots:
    void updateLightsDisplay(int iAction);
    void HandleEventRace(CRaceEvent event);
    void HandleRaceManagementEvent(CRaceManagementProgress event);
    void vSetUiRaceStarted();
    void vSetUiRecordedRaceStarted();
    void vSetUiRaceStopped();
    void vSetUiRacePaused();
    void vSetUiRaceResumed();
    void vSetUiRemoteClientConnected();
    void vSetUiRemoteClientDisconnected();
    void setRaceTime(QTime time);
    void setAdditionalInfo(QString text);
    void raceStoreTrigger();
    // The result of storing the race (the race logic's storeFinished): shown in the
    // information line, so a failed write is never silent.
    void raceStoreFinished(bool success, QString message);
    void trackPowerNotification(int tracknum, bool powerState);
    void quickRaceTrigger();
    void enableClientMode();
    void onSettingsChanged();
    void onRaceSettingsChanged();
    // Accepted settings, here or on the main instance: applied whole, the lanes built afresh.
    void applySettings();
    // Accepted race settings, here or on the main instance: the lanes are built afresh for
    // another raceway only; on the same one they keep what they show, a finished race too, and
    // the information frame names the new conditions.
    void applyRaceSettings();
    void vPublishDriversAndCarsToTrackDisplays();
    void publishDriverAndCarModelToTrackDisplays();
    void setUiTournamentRaceStarted();
    void raceTrigger();
    void racePauseTrigger();
    void showRaceSettings();
    void showSettings();
    void showRaceAnalyzer();
    void raceSummaryDialogTrigger();
    void showAboutDialog();
    void showUserManual();
    void showTournamentConfiguration();
    void startTournamentTrigger();
    void trackPowerTriggerAllOn();
    void trackPowerTriggerAllOff();
    void trackPowerToggleTrack1();
    void trackPowerToggleTrack2();
    void trackPowerToggleTrack3();
    void trackPowerToggleTrack4();
    void trackPowerToggleTrack5();
    void trackPowerToggleTrack6();
    void trackPowerToggleTrack7();
    void trackPowerToggleTrack8();
    void newRacewaySelected();
    void remoteShutdownTriggered();
    void showQrCodeDetectorDialog(CTrackDisplay* display);
    void qrCodeShortcutTrack(int i);
    void qrCodeShortcutTrack1();
    void qrCodeShortcutTrack2();
    void qrCodeShortcutTrack3();
    void qrCodeShortcutTrack4();
    void qrCodeShortcutTrack5();
    void qrCodeShortcutTrack6();
    void qrCodeShortcutTrack7();
    void qrCodeShortcutTrack8();
    // Asks first while a race runs, so neither Ctrl+X nor the close button loses it.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    // Hands the race keys pressed and released in the simulator's window to the key handlers.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createTrackPowerActions();
    void createMenus();
    void setupUi();
    void createRaceManagementDialogs();
    void createQrShortcuts();
    void setEffectFiles();
    void loadStyleSheet();
    QAction* makeAction(Action which, const QString& text, const QString& shortcut,
                        const QString& statusTip);
    // One trigger per key press, from whichever of the program's windows is active.
    static void keepToOnePressAnywhere(QAction* action);
    void setRaceStartedState(bool startStopEnabled, bool tournamentMenuEnabled,
                             bool summaryTouched);
    void updateLanePowerMenu(const CRaceway& raceway);
    void rebuildTrackDisplays(int numberOfTracks, int numberOfSectors);
    // Shows the lanes at the chosen size, or at the largest that fits the screen beside the
    // information frame, whose note says where the size differs.
    void fitLanesToScreen();
    // Puts the simulator beside the lanes where the screen has room for it.
    void placeSimulator();
    void createClassicTrackDisplays(int numberOfTracks, int numberOfSectors);
    void createTableRowTrackDisplays(int numberOfTracks, int numberOfSectors);
    void connectQrReaderTriggers();
    int laneDisplayPosition(int track) const;
    bool isMutedClient() const;
    void playEffect(int effect);
    // True when the operator agreed to end the program (always without a running race).
    bool confirmQuit();
    // The keyboard's repeat of a held key rather than a new press.
    bool isKeyRepeat(const QKeyEvent* e) const;
    // Whether the key is the shortcut of one of the window's enabled actions.
    bool isOwnShortcut(const QKeyEvent* e) const;

    CKovexPortSimulator* m_simulator = nullptr;
    CRaceManagementDialog* m_trainingQuestion = nullptr;
    CRaceManagementDialog* m_qualifyingQuestion = nullptr;
    CRaceManagementDialog* m_raceQuestion = nullptr;
    CLights* m_lights = nullptr;
    CKovexSettings* m_settingsDialog = nullptr;
    CRacewayList* m_racewayList = nullptr;
    CCarList* m_carList = nullptr;
    CDriverList* m_driverList = nullptr;
    CKovexRaceSettings* m_raceSettingsDialog = nullptr;
    CSettingsData* m_settings = nullptr;
    CRaceSettings* m_raceSettings = nullptr;
    CRace* m_race = nullptr;
    QList<CTrackDisplay*> m_trackDisplays;
    QVBoxLayout* m_mainLayout = nullptr;
    QBoxLayout* m_firstLaneRow = nullptr;
    QBoxLayout* m_secondLaneRow = nullptr;
    QHBoxLayout* m_lightsRow = nullptr;
    CLanesArea* m_lanesArea = nullptr;
    QHBoxLayout* m_lanesRow = nullptr;
    QVBoxLayout* m_lanesColumn = nullptr;
    CInfoFrame* m_infoFrame = nullptr;
    // The information frame's height that the lanes were fitted beside.
    int m_infoHeight = 0;
    CRaceStartDlg* m_raceNameDialog = nullptr;
    CRaceStoreDlg* m_raceStoreDialog = nullptr;
    CKovexRaceAnalyzer* m_raceAnalyzer = nullptr;
    CRaceSummaryDialog* m_summaryDialog = nullptr;
    CQrCodeReaderDialog* m_qrReaderDialog = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_raceMenu = nullptr;
    QMenu* m_tournamentMenu = nullptr;
    QMenu* m_lanePowerMenu = nullptr;
    QMenu* m_programMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_actions[ActionCount] = {};
    QVector<QAction*> m_lanePowerActions;
    QShortcut* m_qrKeys[maxLanes] = {};
    std::unique_ptr<CSoundHandler> m_soundHandler;
    std::unique_ptr<CDisplayKeepAwake> m_keepAwake;
    QrCodeReader m_qrCodeReader;
    // The raceway the lanes were built for.
    CRaceway m_lanesRaceway;
    bool m_raceRunning = false;
    bool m_racePaused = false;
    bool m_clientMode = false;
    // Display clients the server serves now.
    int m_remoteClients = 0;
    bool m_redLightSounded = false;
    // Set once the operator agreed to quit, so the close that follows does not ask again.
    bool m_quitConfirmed = false;
    // The race key released last and its time stamp, to tell its repeats from new presses.
    int m_releasedKey = 0;
    ulong m_releasedAt = 0;
};
