#pragma once

#include "race/CWinningCondition.h"

// The average lap time closest to a target time; more laps win a tie.
class CWinningConditionAverageClosestToTargetTime : public CWinningCondition
{
    Q_OBJECT

public:
    explicit CWinningConditionAverageClosestToTargetTime(const QTime& targetTime,
                                                         QObject* parent = nullptr);

    QString getResultText() const override;
    QString getDescription() const override;

public slots:
    void updateRanking() override;
    void determineWinner() override;

private:
    int distanceOf(const CRaceMember& member) const;

    QTime m_targetTime;
};
