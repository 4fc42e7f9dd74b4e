/*
 * Declares the training form of the lap limit, which adds only its description to
 * CLapLimitEndCondition.
 */
#pragma once

#include "race/CLapLimitEndCondition.h"

class CTrainingEndConditionLapLimit : public CLapLimitEndCondition
{
    Q_OBJECT

public:
    CTrainingEndConditionLapLimit(int lapLimit, bool allLanes, QObject* parent = nullptr);

    QString getDescription() const override;
};
