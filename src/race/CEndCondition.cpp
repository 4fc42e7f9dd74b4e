/*
 * Chooses the end condition of a race, training or qualifying by the type number in the settings
 * and gives it the list of lanes to watch. The caller owns the new object, connects to
 * endConditionReached and then calls start(). From there on the condition reports the end of its
 * phase through that signal.
 */
#include "race/CEndCondition.h"

#include "model/CRaceSettings.h"
#include "race/CEndConditionLapLimit.h"
#include "race/CEndConditionNone.h"
#include "race/CEndConditionTimeLimit.h"
#include "race/CQualifyingEndConditionLapLimit.h"
#include "race/CQualifyingEndConditionNone.h"
#include "race/CQualifyingEndConditionTimeLimit.h"
#include "race/CTrainingEndConditionLapLimit.h"
#include "race/CTrainingEndConditionNone.h"
#include "race/CTrainingEndConditionTimeLimit.h"

namespace {
// Compared with all three type settings, so the numbers must stay as the settings use them. Any
// other value, 0 included, means no limit.
enum EndType
{
    TimeLimit = 1,
    LapLimit = 2
};

// Only the pointer is kept, so the list must outlive the condition.
CEndCondition* withMembers(CEndCondition* condition, const CRaceMemberLogicList* members)
{
    condition->setRaceMemberLogics(members);
    return condition;
}
} // namespace

CEndCondition::CEndCondition(QObject* parent) : QObject(parent) {}

CEndCondition::~CEndCondition() = default;

CEndCondition* CEndCondition::createForRace(const CRaceSettings& settings,
                                            const CRaceMemberLogicList* members)
{
    switch (settings.endType()) {
    case TimeLimit:
        return withMembers(new CEndConditionTimeLimit(settings.endTime()), members);
    case LapLimit:
        // Only the race lets the settings choose between the first lane and all lanes; training
        // and qualifying pass true.
        return withMembers(
            new CEndConditionLapLimit(settings.numberOfLaps(), settings.allMaxRounds()), members);
    default:
        return withMembers(new CEndConditionNone, members);
    }
}

CEndCondition* CEndCondition::createForTraining(const CRaceSettings& settings,
                                                const CRaceMemberLogicList* members)
{
    switch (settings.trainingType()) {
    case TimeLimit:
        return withMembers(new CTrainingEndConditionTimeLimit(settings.trainingTime()), members);
    case LapLimit:
        return withMembers(new CTrainingEndConditionLapLimit(settings.trainingNumberOfLaps(), true),
                           members);
    default:
        return withMembers(new CTrainingEndConditionNone, members);
    }
}

CEndCondition* CEndCondition::createForQualifying(const CRaceSettings& settings,
                                                  const CRaceMemberLogicList* members)
{
    switch (settings.qualifyingType()) {
    case TimeLimit:
        return withMembers(new CQualifyingEndConditionTimeLimit(settings.qualifyingTime()),
                           members);
    case LapLimit:
        return withMembers(
            new CQualifyingEndConditionLapLimit(settings.qualifyingNumberOfLaps(), true), members);
    default:
        return withMembers(new CQualifyingEndConditionNone, members);
    }
}

// A slot, so that an outside signal can end the phase just as a reached limit does.
void CEndCondition::reportEndConditionReached()
{
    emit endConditionReached();
}
