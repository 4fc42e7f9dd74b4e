/*
 * Swaps the base class's spread for the largest deviation from a target time by overriding
 * evaluate; ranking, choice of winner and result text are inherited and work with the new value.
 */
#include "race/CWinningConditionMostConstantTimesWithTarget.h"


#include <algorithm>

CWinningConditionMostConstantTimesWithTarget::CWinningConditionMostConstantTimesWithTarget(
    int lapsToIgnore, const QTime& targetTime, QObject* parent)
    : CWinningConditionMostConstantTimes(lapsToIgnore, parent),
      m_targetMs(msWithoutHours(targetTime))
{}

CWinningConditionMostConstantTimes::Spread
CWinningConditionMostConstantTimesWithTarget::evaluate(const QVector<int>& sorted) const
{
    const int n = lapsToIgnore();
    int lo = 0;
    // With no more laps than are to be ignored, only the fastest is kept.
    int hi = sorted.size() - 1 < n ? 0 : sorted.size() - 1;
    // Each step drops the kept lap farthest from the target, the slower one on a tie.
    for (int step = 0; step < n && hi > lo; ++step) {
        // The list is sorted, so the farthest lap is at one end. Target 10000, two ignored, laps
        // 9500, 9900, 10050, 10300 and 10600: 10600 goes, then 9500, leaving a deviation of 300.
        const int dHi = absDiff(sorted.at(hi), m_targetMs);
        const int dLo = absDiff(sorted.at(lo), m_targetMs);
        if (dHi >= dLo)
            --hi;
        else
            ++lo;
    }
    Spread result;
    result.fastestKept = sorted.at(lo);
    result.slowestKept = sorted.at(hi);
    result.spread =
        std::max(absDiff(sorted.at(lo), m_targetMs), absDiff(sorted.at(hi), m_targetMs));
    return result;
}

QString CWinningConditionMostConstantTimesWithTarget::getDescription() const
{
    return tr("Rundenzeit möglichst nahe an der Zielzeit %1").arg(formatMs(m_targetMs));
}
