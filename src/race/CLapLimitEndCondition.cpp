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
    // Every lane has a member, driven or not: a lane without a single lap in the phase does
    // not hold it open once the others have reached the limit.
    bool allDrivenReached = true;
    bool anyReached = false;
    for (const auto& logic : *members) {
        const CRaceMember* member = logic ? logic->raceMember() : nullptr;
        const int laps = member ? member->numberOfLaps() : 0;
        if (laps >= m_lapLimit)
            anyReached = true;
        else if (laps > 0)
            allDrivenReached = false;
    }
    if (m_allLanes ? anyReached && allDrivenReached : anyReached)
        emit endConditionReached();
}

QString CLapLimitEndCondition::withAllLanesSuffix(const QString& text, const QString& suffix) const
{
    return m_allLanes ? text + suffix : text;
}
