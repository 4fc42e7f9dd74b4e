/*
 * Starts the training without a countdown: vStart() emits the full signal sequence at once, and
 * vStop() just clears the started flag.
 */
#include "race/CTrainingStartNoCondition.h"

CTrainingStartNoCondition::CTrainingStartNoCondition(QObject* parent) : CRaceStart(parent) {}

QString CTrainingStartNoCondition::getDescription() const
{
    return tr("fliegender Start");
}

void CTrainingStartNoCondition::vStart()
{
    giveStartSignal();
}

void CTrainingStartNoCondition::vStop()
{
    setStarted(false);
}
