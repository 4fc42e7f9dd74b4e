/*
 * Words the race's time limit in seconds, taking the number from the base class.
 */
#include "race/CEndConditionTimeLimit.h"

CEndConditionTimeLimit::CEndConditionTimeLimit(const QTime& limit, QObject* parent)
    : CTimeLimitEndCondition(limit, parent)
{}

QString CEndConditionTimeLimit::getDescription() const
{
    return tr("Ende nach %1 Sekunden").arg(remainingSeconds());
}
