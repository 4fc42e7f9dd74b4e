#pragma once

#include "CTournament.h"

#include <QObject>
#include <QVector>

#include <functional>
#include <memory>

class CRace;
class CRacewayList;
class CTournamentConfiguration;
class CTournamentHeat;
class CTournamentList;

// Keeps the program's one tournament, lets the operator configure it, stores it, and runs its
// heats one after another as races of the race logic, asking the operator between heats.
class CTournamentManager : public QObject
{
    Q_OBJECT

public:
    using DialogFactory = std::function<std::unique_ptr<CTournamentConfiguration>(CTournament*)>;

    // The dialog factory makes the configuration dialog on the manager's record (tests give
    // their own); without one the tournament dialog is used.
    explicit CTournamentManager(QObject* parent = nullptr, DialogFactory makeDialog = nullptr);
    ~CTournamentManager() override;

    const CTournament& tournament() const { return *m_tournament; }
    bool isRunning() const { return m_running; }
    int heatCount() const { return m_heats.size(); }
    const CTournamentHeat* heat(int index) const { return m_heats.value(index); }
    // The heat last started, -1 before the first.
    int currentHeat() const { return m_currentHeat; }

signals:
    void newDriversOrCarsCreated();
    void startTournamentRace(CRace* race);
    void stopTournamentRace();

public slots:
    void showConfigureTournament();
    void tournamentTrigger();
    void tournamentRaceFinished();
    void tournamentRaceCancelled();

private:
    void storeTournament();
    bool startTournament();
    bool startNextHeat();
    void startCurrentHeat();
    CRace* prepareHeatRace();
    void endTournament();
    void finishTournament();
    bool createHeats();
    void onHeatFinished();
    void onHeatCancelled();

    std::unique_ptr<CTournament> m_tournament;
    CTournamentList* m_storage;
    CRacewayList* m_raceways;
    bool m_running = false;
    std::unique_ptr<CTournamentConfiguration> m_dialog;
    QVector<CTournamentHeat*> m_heats;
    // Heats replaced by a rebuild; the race logic may still hold the race of one of them until
    // it has the next race.
    QVector<CTournamentHeat*> m_retiredHeats;
    int m_currentHeat = -1;
    // The first heat that has not been run to its end: a heat interrupted by ending the
    // tournament is run again when it continues.
    int m_nextHeat = 0;
    // Counts the queued heat starts; only the latest one runs.
    int m_startRequest = 0;
};
