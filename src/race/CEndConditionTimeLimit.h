/*
 * Declares the race's time limit, which adds only a description to its base.
 */
#pragma once

#include "race/CTimeLimitEndCondition.h"

class CEndConditionTimeLimit : public CTimeLimitEndCondition
{
    Q_OBJECT

public:
    explicit CEndConditionTimeLimit(const QTime& limit, QObject* parent = nullptr);

    QString getDescription() const override;
};
