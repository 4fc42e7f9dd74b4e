#pragma once

#include "race/CWinningCondition.h"

// The single lap closest to a target time; the earlier lap wins a tie.
class CWinningConditionClosestToTargetTime : public CWinningCondition
{
    Q_OBJECT

public:
    explicit CWinningConditionClosestToTargetTime(const QTime& targetTime,
                                                  QObject* parent = nullptr);

    int targetMs() const { return m_targetMs; }
    int winningLapNumber() const { return m_winningLapNumber; }

    QString getResultText() const override;
    QString getDescription() const override;

public slots:
    void updateRanking() override;
    void determineWinner() override;

private:
    struct ClosestLap
    {
        int distance = noDistance;
        int lapNumber = 0; // 1-based; 0 while the member has no lap
    };
    static constexpr int noDistance = 3599999; // 59:59.999

    int m_targetMs;
    int m_winningLapNumber = 0;
    QVector<ClosestLap> m_closest; // one per list index, grown with the list
};
