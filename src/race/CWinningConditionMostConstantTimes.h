#pragma once

#include "race/CWinningCondition.h"

// The most constant lap times: the smallest spread between the fastest and the slowest kept
// lap, the slowest laps ignored.
class CWinningConditionMostConstantTimes : public CWinningCondition
{
    Q_OBJECT

public:
    // The kind's limit of members (its arrays of the original design had eight places).
    static constexpr int maxMembers = 8;

    explicit CWinningConditionMostConstantTimes(int lapsToIgnore, QObject* parent = nullptr);

    int lapsToIgnore() const { return m_lapsToIgnore; }
    int smallestSpread() const { return m_smallestSpread; }
    int fastestKeptLap() const { return m_fastestKept; }
    int slowestKeptLap() const { return m_slowestKept; }

    QString getResultText() const override;
    QString getDescription() const override;

public slots:
    void updateRanking() override;
    void determineWinner() override;

public:
    struct Spread
    {
        int spread = 3599999; // the ranking key: spread or deviation
        int fastestKept = 0;
        int slowestKept = 0;
    };

    // The kept laps of a sorted, non-empty list of lap times and their spread.
    virtual Spread evaluate(const QVector<int>& sortedLapTimes) const;

protected:
    virtual int standingKind() const { return 6; }
    // Fills the spreads from all laps of every member, for the winner.
    virtual void computeSpreads();

private:
    int m_lapsToIgnore;
    QVector<Spread> m_spreads;        // one per list index
    QVector<QVector<int>> m_lapTimes; // one sorted list per list index
    int m_smallestSpread = -2;
    int m_fastestKept = 0;
    int m_slowestKept = 0;
};
