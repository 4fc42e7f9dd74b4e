/*
 * Supplies the qualifying's wording for a lap limit; the base class counts the laps.
 */
#include "race/CQualifyingEndConditionLapLimit.h"

CQualifyingEndConditionLapLimit::CQualifyingEndConditionLapLimit(int lapLimit, bool allLanes,
                                                                 QObject* parent)
    : CLapLimitEndCondition(lapLimit, allLanes, parent)
{}

QString CQualifyingEndConditionLapLimit::getDescription() const
{
    // The suffix brings its own leading space.
    return withAllLanesSuffix(tr("Qualifying endet nach %1 Runden").arg(lapLimit()),
                              tr(" auf allen Spuren"));
}
