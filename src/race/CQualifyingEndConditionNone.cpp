/*
 * Describes a qualifying without a limit and never reports an end by itself.
 */
#include "race/CQualifyingEndConditionNone.h"

CQualifyingEndConditionNone::CQualifyingEndConditionNone(QObject* parent) : CEndCondition(parent) {}

QString CQualifyingEndConditionNone::getDescription() const
{
    return tr("Kein Qualifying");
}
