/*
 * Words the qualifying's time limit in whole sentences of its own; the number of seconds comes
 * from the base class.
 */
#include "race/CQualifyingEndConditionTimeLimit.h"

CQualifyingEndConditionTimeLimit::CQualifyingEndConditionTimeLimit(const QTime& limit,
                                                                   QObject* parent)
    : CTimeLimitEndCondition(limit, parent)
{}

QString CQualifyingEndConditionTimeLimit::getDescription() const
{
    return tr("Qualifying endet nach %1 Sekunden").arg(remainingSeconds());
}
