/*
 * Declares the qualifying's lap limit, which adds only a description to its base.
 */
#pragma once

#include "race/CLapLimitEndCondition.h"

class CQualifyingEndConditionLapLimit : public CLapLimitEndCondition
{
    Q_OBJECT

public:
    CQualifyingEndConditionLapLimit(int lapLimit, bool allLanes, QObject* parent = nullptr);

    QString getDescription() const override;
};
