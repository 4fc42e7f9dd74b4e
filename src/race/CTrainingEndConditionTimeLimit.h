/*
 * Declares the training form of the time limit, which adds only its description to
 * CTimeLimitEndCondition.
 */
#pragma once

#include "race/CTimeLimitEndCondition.h"

class CTrainingEndConditionTimeLimit : public CTimeLimitEndCondition
{
    Q_OBJECT

public:
    explicit CTrainingEndConditionTimeLimit(const QTime& limit, QObject* parent = nullptr);

    QString getDescription() const override;
};
