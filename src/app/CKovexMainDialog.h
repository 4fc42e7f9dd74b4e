#pragma once

#include "model/CRaceEvent.h"
#include "race/CRaceManagementCommand.h"
#include "race/CRaceManagementProgress.h"

#include <QDialog>
#include <QString>
#include <QTime>

class CRace;
class CRaceSettings;
class CRaceSummaryDialog;
class CKovexPortSimulator;
class CSettingsData;
class CTrackDisplay;
class QKeyEvent;

// The program's full-screen main window: start lamps, one display per lane and the race
// information line, with the menus and keys that drive the race logic through its signals.
class CKovexMainDialog : public QDialog
{
    Q_OBJECT

public:
    // The settings, race settings and race stay owned by the caller and must outlive the window.
    CKovexMainDialog(CSettingsData* settings, CRaceSettings* raceSettings, CRace* race,
                     QWidget* parent = nullptr);
    ~CKovexMainDialog() override;

    // Not owned; opened by the summary action and the information line.
    void setRaceSummaryDialog(CRaceSummaryDialog* dialog);
    // The sensor simulator; the top-level object makes the race logic its receiver.
    CKovexPortSimulator* simulator() const;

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
    void trackPowerNotification(int tracknum, bool powerState);
    void quickRaceTrigger();
    void enableClientMode();
    void onSettingsChanged();
    void onRaceSettingsChanged();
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

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    CSettingsData* m_settings = nullptr;
    CRaceSettings* m_raceSettings = nullptr;
    CRace* m_race = nullptr;
    CRaceSummaryDialog* m_summaryDialog = nullptr;
    bool m_raceRunning = false;
    bool m_racePaused = false;
    bool m_clientMode = false;
};
