#pragma once

#include "app/CCommandLineOptions.h"

#include <QObject>
#include <QString>

#include <memory>

class CClientShutdown;
class CKovexMainDialog;
class CKovexNetworkClient;
class CKovexNetworkServer;
class CRace;
class CRaceLogic;
class CRaceSettings;
class CRaceSummaryDialog;
class CSettingsData;
class CTournamentManager;
class QAbstractButton;

// The program's one top-level object: creates the settings, the race, the main window, the race
// logic, the tournament manager and either the display server or, for a display client, the
// network client, connects them and shows the window. Deletes them in reverse order of use.
class CKovexMain : public QObject
{
    Q_OBJECT

public:
    CKovexMain(QObject* parent, const CCommandLineOptions& options);
    ~CKovexMain() override;

    CKovexMainDialog* mainWindow() const { return m_mainWindow.get(); }
    CRaceLogic* raceLogic() const { return m_raceLogic.get(); }
    CRace* race() const { return m_race.get(); }
    CSettingsData* settings() const { return m_settings.get(); }
    CRaceSettings* raceSettings() const { return m_raceSettings.get(); }
    CTournamentManager* tournamentManager() const { return m_tournamentManager.get(); }
    // Null in display-client mode.
    CKovexNetworkServer* networkServer() const { return m_networkServer.get(); }
    // Null unless in display-client mode.
    CKovexNetworkClient* networkClient() const { return m_networkClient.get(); }
    CClientShutdown* clientShutdown() const { return m_clientShutdown.get(); }
    CRaceSummaryDialog* summaryDialog() const { return m_summaryDialog; }
    // True once the deferred start (raceway adaptation, database check, quick race) has run.
    bool isStarted() const { return m_started; }

signals:
    void quitApplication();
    // The deferred start has run.
    void started();

public slots:
    void debugMessage(const QString& text);
    void shutDownTriggerReceived(int seconds);
    void shutDownTimerTick();
    void cancelShutdown(QAbstractButton* button);

private:
    void connectServerMode();
    void connectClientMode();
    void showHeatOnLanes();
    void showWindow(bool windowed);
    void startDeferred(bool quickRace);
    void reportUnusableDatabase();

    std::unique_ptr<CSettingsData> m_settings;
    std::unique_ptr<CRaceSettings> m_raceSettings;
    std::unique_ptr<CRace> m_race;
    std::unique_ptr<CTournamentManager> m_tournamentManager;
    std::unique_ptr<CKovexMainDialog> m_mainWindow;
    std::unique_ptr<CRaceLogic> m_raceLogic;
    CRaceSummaryDialog* m_summaryDialog = nullptr;
    std::unique_ptr<CClientShutdown> m_clientShutdown;
    std::unique_ptr<CKovexNetworkServer> m_networkServer;
    std::unique_ptr<CKovexNetworkClient> m_networkClient;
    bool m_started = false;
};
