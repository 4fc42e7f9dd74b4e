/*
 * Supplies fixed texts for a training, which has no winner; nothing here looks at the members or
 * ranks them.
 */
#include "race/CTrainingWinningConditionNone.h"


CTrainingWinningConditionNone::CTrainingWinningConditionNone(QObject* parent)
    : CWinningCondition(parent)
{}

QString CTrainingWinningConditionNone::getResultText() const
{
    return tr("Training beendet");
}

QString CTrainingWinningConditionNone::getDescription() const
{
    return tr("Keine Siegbedingung");
}
