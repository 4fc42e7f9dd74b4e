#include "race/CLapLimitEndCondition.h"

#include "model/CRaceMember.h"
#include "race/CRaceMemberLogic.h"

CLapLimitEndCondition::CLapLimitEndCondition(int lapLimit, bool allLanes, QObject* parent)
    : CEndCondition(parent), m_lapLimit(lapLimit), m_allLanes(allLanes)
{}

void CLapLimitEndCondition::lapCompleted()
{
    const CRaceMemberLogicList* members = raceMemberLogics();
    if (!members)
        return;
    if (members->empty()) {
        if (m_allLanes)
            emit endConditionReached();
        return;
    }
    // Every lane has a member, driven or not. A car that has crossed the line in this phase is
    // on its way (also on its first lap) and holds the phase open until it has the limit; only
    // a lane whose car never crossed is not waited for once the others have reached it.
    bool allRunningReached = true;
    bool anyReached = false;
    for (const auto& logic : *members) {
        const CRaceMember* member = logic ? logic->raceMember() : nullptr;
        const int laps = member ? member->numberOfLaps() : 0;
        if (laps >= m_lapLimit)
            anyReached = true;
        else if (laps > 0 || (logic && logic->isLapRunning()))
            allRunningReached = false;
    }
    if (m_allLanes ? anyReached && allRunningReached : anyReached)
        emit endConditionReached();
}

QString CLapLimitEndCondition::withAllLanesSuffix(const QString& text, const QString& suffix) const
{
    return m_allLanes ? text + suffix : text;
}
