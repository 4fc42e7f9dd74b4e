/*
 * Gives the time limit its training text; the countdown itself runs in CTimeLimitEndCondition.
 */
#include "race/CTrainingEndConditionTimeLimit.h"

CTrainingEndConditionTimeLimit::CTrainingEndConditionTimeLimit(const QTime& limit, QObject* parent)
    : CTimeLimitEndCondition(limit, parent)
{}

QString CTrainingEndConditionTimeLimit::getDescription() const
{
    // Uses the seconds still left: a limit of 00:02:00 reads as 120 at first, and less once a
    // pause has deducted whole seconds.
    return tr("Training endet nach %1 Sekunden").arg(remainingSeconds());
}
