#pragma once

#include "race/CWinningConditionMostConstantTimes.h"

// Lap times that stay closest to a target time: the laps farthest from the target are ignored,
// the largest deviation of the kept laps ranks.
class CWinningConditionMostConstantTimesWithTarget : public CWinningConditionMostConstantTimes
{
    Q_OBJECT

public:
    CWinningConditionMostConstantTimesWithTarget(int lapsToIgnore, const QTime& targetTime,
                                                 QObject* parent = nullptr);

    int targetMs() const { return m_targetMs; }

    QString getDescription() const override;
    Spread evaluate(const QVector<int>& sortedLapTimes) const override;

protected:
    int standingKind() const override { return 7; }

private:
    int m_targetMs;
};
