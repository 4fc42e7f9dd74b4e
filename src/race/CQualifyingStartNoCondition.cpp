/*
 * Calls giveStartSignal() straight from vStart(), with no countdown between; vStop() only takes
 * the started mark back.
 */
#include "race/CQualifyingStartNoCondition.h"

CQualifyingStartNoCondition::CQualifyingStartNoCondition(QObject* parent) : CRaceStart(parent) {}

QString CQualifyingStartNoCondition::getDescription() const
{
    return tr("fliegender Start");
}

void CQualifyingStartNoCondition::vStart()
{
    giveStartSignal();
}

void CQualifyingStartNoCondition::vStop()
{
    setStarted(false);
}
