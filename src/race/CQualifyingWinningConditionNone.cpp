/*
 * Names no winner: the result text only says that the qualifying is over, whatever laps were
 * driven.
 */
#include "race/CQualifyingWinningConditionNone.h"


CQualifyingWinningConditionNone::CQualifyingWinningConditionNone(QObject* parent)
    : CWinningCondition(parent)
{}

QString CQualifyingWinningConditionNone::getResultText() const
{
    return tr("Qualifying beendet");
}

QString CQualifyingWinningConditionNone::getDescription() const
{
    return tr("Keine Siegbedingung");
}
