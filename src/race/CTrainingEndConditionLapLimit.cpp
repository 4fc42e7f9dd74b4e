/*
 * Supplies the training wording for a lap limit; the limit and the all-lanes choice go to the base
 * class, which also decides about the suffix.
 */
#include "race/CTrainingEndConditionLapLimit.h"

CTrainingEndConditionLapLimit::CTrainingEndConditionLapLimit(int lapLimit, bool allLanes,
                                                             QObject* parent)
    : CLapLimitEndCondition(lapLimit, allLanes, parent)
{}

QString CTrainingEndConditionLapLimit::getDescription() const
{
    return withAllLanesSuffix(tr("Training endet nach %1 Runden").arg(lapLimit()),
                              tr(" auf allen Spuren"));
}
