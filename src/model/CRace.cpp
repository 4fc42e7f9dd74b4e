/*
 * Manages the list of race members: lookups check the index first, and a reset wipes laps and race
 * time while the list itself stays.
 */
#include "model/CRace.h"

CRace::CRace(const CRaceSettings& settings) : QObject(nullptr), m_raceSettings(settings) {}

CRace::~CRace()
{
    clearRaceMembers();
}

CRaceMember CRace::raceMember(int i) const
{
    if (i < 0 || i >= numberOfRaceMembers())
        return CRaceMember();
    return *m_raceMembers[static_cast<size_t>(i)];
}

// The pointer survives later additions, since each member has its own allocation, but
// clearRaceMembers() ends its validity.
CRaceMember* CRace::raceMemberRef(int i)
{
    if (i < 0 || i >= numberOfRaceMembers())
        return nullptr;
    return m_raceMembers[static_cast<size_t>(i)].get();
}

void CRace::addRaceMember(const CDriver& driver, const CCar& car)
{
    m_raceMembers.push_back(std::make_unique<CRaceMember>(car, driver));
}

void CRace::clearRaceMembers()
{
    // First to last, as the members were added.
    while (!m_raceMembers.empty())
        m_raceMembers.erase(m_raceMembers.begin());
}

void CRace::vReset()
{
    for (const auto& member : m_raceMembers)
        member->resetLaps();
    m_raceTime = QTime(0, 0, 0, 0);
}
