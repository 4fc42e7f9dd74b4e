#pragma once

#include "race/CEndCondition.h"

// No end condition: the phase ends only by the operator.
class CTrainingEndConditionNone : public CEndCondition
{
    Q_OBJECT

public:
    explicit CTrainingEndConditionNone(QObject* parent = nullptr);

    QString getDescription() const override;
};
