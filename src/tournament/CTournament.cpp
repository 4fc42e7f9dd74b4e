/*
 * Empties a tournament's field, passes its raceway on to the race settings and narrows integers to
 * known modes.
 */
#include "CTournament.h"

CTournament::CTournament() = default;

void CTournament::reset()
{
    m_tournamentMode = LaneRotation;
    m_trainingMode = 0;
    m_trainingNumberOfLaps = 5;
    m_trainingDuration = QTime(0, 1, 0);
    m_drivers.clear();
    m_cars.clear();
    m_inProgress = false;
}

void CTournament::setRaceway(const CRaceway& raceway)
{
    m_raceway = raceway;
    m_raceSettings.setRaceway(raceway);
}

// 3 stays Groups; 1, 2 or -1 becomes LaneRotation.
int CTournament::tournamentModeFromInt(int mode)
{
    return mode == Groups ? Groups : LaneRotation;
}

int CTournament::trainingModeFromInt(int mode)
{
    return mode == 1 || mode == 2 ? mode : 0;
}
