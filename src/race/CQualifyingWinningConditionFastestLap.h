#pragma once

#include "race/CWinningConditionFastestLap.h"

// The qualifying's ranking by the fastest lap, with texts of its own.
class CQualifyingWinningConditionFastestLap : public CWinningConditionFastestLap
{
    Q_OBJECT

public:
    explicit CQualifyingWinningConditionFastestLap(QObject* parent = nullptr);

    QString getResultText() const override;
    QString getDescription() const override;
};
