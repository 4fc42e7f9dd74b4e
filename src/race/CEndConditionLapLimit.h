/*
 * Declares the race's lap limit, which adds only a description to its base.
 */
#pragma once

#include "race/CLapLimitEndCondition.h"

class CEndConditionLapLimit : public CLapLimitEndCondition
{
    Q_OBJECT

public:
    CEndConditionLapLimit(int lapLimit, bool allLanes, QObject* parent = nullptr);

    QString getDescription() const override;
};
