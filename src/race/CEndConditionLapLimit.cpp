/*
 * Supplies the race's wording for a lap limit; counting the laps is left to the base class.
 */
#include "race/CEndConditionLapLimit.h"

CEndConditionLapLimit::CEndConditionLapLimit(int lapLimit, bool allLanes, QObject* parent)
    : CLapLimitEndCondition(lapLimit, allLanes, parent)
{}

QString CEndConditionLapLimit::getDescription() const
{
    return withAllLanesSuffix(tr("Ende nach %1 Runden").arg(lapLimit()), tr(" auf allen Spuren"));
}
