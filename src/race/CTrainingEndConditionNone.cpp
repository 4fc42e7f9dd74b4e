/*
 * Adds nothing but a description to CEndCondition, so it never emits the end itself.
 */
#include "race/CTrainingEndConditionNone.h"

CTrainingEndConditionNone::CTrainingEndConditionNone(QObject* parent) : CEndCondition(parent) {}

QString CTrainingEndConditionNone::getDescription() const
{
    return tr("Kein Training");
}
