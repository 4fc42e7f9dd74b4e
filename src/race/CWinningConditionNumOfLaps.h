#pragma once

#include "race/CWinningCondition.h"

// Most laps; with a lap limit, the first member to reach it.
class CWinningConditionNumOfLaps : public CWinningCondition
{
    Q_OBJECT

public:
    // lapLimit -1: the race has no lap limit.
    explicit CWinningConditionNumOfLaps(int lapLimit, QObject* parent = nullptr);

    int lapLimit() const { return m_lapLimit; }
    int firstToReachIndex() const { return m_firstToReach; }

    QString getResultText() const override;
    QString getDescription() const override;

public slots:
    void updateRanking() override;
    void determineWinner() override;
    void reset() override;

private:
    QVector<RankRecord> records();

    int m_lapLimit;
    int m_firstToReach = -1;
    // The race-clock stamp of the lap with which the first member reached the limit.
    int m_firstToReachStamp = 0;
};
