/*
 * A flying start has no countdown: vStart() runs the whole signal sequence before it returns, and
 * vStop() only clears the started flag.
 */
#include "race/CRaceStartNoCondition.h"

CRaceStartNoCondition::CRaceStartNoCondition(QObject* parent) : CRaceStart(parent) {}

QString CRaceStartNoCondition::getDescription() const
{
    return tr("fliegender Start");
}

void CRaceStartNoCondition::vStart()
{
    giveStartSignal();
}

void CRaceStartNoCondition::vStop()
{
    setStarted(false);
}
