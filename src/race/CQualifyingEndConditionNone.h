#pragma once

#include "race/CEndCondition.h"

// No end condition: the phase ends only by the operator.
class CQualifyingEndConditionNone : public CEndCondition
{
    Q_OBJECT

public:
    explicit CQualifyingEndConditionNone(QObject* parent = nullptr);

    QString getDescription() const override;
};
