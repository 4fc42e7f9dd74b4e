#pragma once

#include "race/CEndCondition.h"

// No end condition: the phase ends only by the operator.
class CEndConditionNone : public CEndCondition
{
    Q_OBJECT

public:
    explicit CEndConditionNone(QObject* parent = nullptr);

    QString getDescription() const override;
};
