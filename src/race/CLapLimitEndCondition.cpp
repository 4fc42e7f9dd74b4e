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
    bool allReached = true;
    bool anyReached = false;
    for (const auto& logic : *members) {
        const CRaceMember* member = logic ? logic->raceMember() : nullptr;
        const int laps = member ? member->numberOfLaps() : 0;
        if (laps < m_lapLimit)
            allReached = false;
        else
            anyReached = true;
    }
    if (m_allLanes ? allReached : anyReached)
        emit endConditionReached();
}

QString CLapLimitEndCondition::withAllLanesSuffix(const QString& text, const QString& suffix) const
{
    return m_allLanes ? text + suffix : text;
}
