/*
 * Supplies two fixed texts for a race without a winner; the result text does not depend on the
 * members.
 */
#include "race/CWinningConditionNone.h"


CWinningConditionNone::CWinningConditionNone(QObject* parent) : CWinningCondition(parent) {}

QString CWinningConditionNone::getResultText() const
{
    return tr("Rennen beendet");
}

QString CWinningConditionNone::getDescription() const
{
    return tr("Keine Siegbedingung");
}
