/*
 * Defines the race accessors where the race type is complete for QPointer.
 */
#include "race/CRaceManagementProgress.h"

#include "model/CRace.h"

CRace* CRaceManagementProgress::race() const
{
    return m_race.data();
}

void CRaceManagementProgress::setRace(CRace* race)
{
    m_race = race;
}
