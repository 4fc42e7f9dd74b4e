/*
 * Never reports an end by itself and only supplies its description.
 */
#include "race/CEndConditionNone.h"

CEndConditionNone::CEndConditionNone(QObject* parent) : CEndCondition(parent) {}

QString CEndConditionNone::getDescription() const
{
    return tr("Keine Endebedingung");
}
