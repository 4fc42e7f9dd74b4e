/*
 * Declares the qualifying's time limit, which adds only a description to its base.
 */
#pragma once

#include "race/CTimeLimitEndCondition.h"

class CQualifyingEndConditionTimeLimit : public CTimeLimitEndCondition
{
    Q_OBJECT

public:
    explicit CQualifyingEndConditionTimeLimit(const QTime& limit, QObject* parent = nullptr);

    QString getDescription() const override;
};
