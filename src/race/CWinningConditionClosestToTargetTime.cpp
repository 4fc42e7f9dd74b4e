/*
 * Remembers for each member the single lap nearest to the target, and ranks and awards by it.
 * updateRanking looks only at a member's latest lap and updates m_closest; determineWinner reads
 * m_closest without going through the laps again. So updateRanking has to run after each lap,
 * before the next one is counted, or that lap is not considered.
 */
#include "race/CWinningConditionClosestToTargetTime.h"

#include "model/CLap.h"
#include "model/CRaceMember.h"

#include <utility>

namespace {
constexpr int standingKind = 4;
} // namespace

CWinningConditionClosestToTargetTime::CWinningConditionClosestToTargetTime(const QTime& targetTime,
                                                                           QObject* parent)
    : CWinningCondition(parent), m_targetMs(msWithoutHours(targetTime))
{}

void CWinningConditionClosestToTargetTime::updateRanking()
{
    if (m_closest.size() < memberCount())
        m_closest.resize(memberCount());
    auto records = collectRecords([this](const CRaceMember& m, RankRecord& record) {
        const int n = m.numberOfLaps();
        ClosestLap& closest = m_closest[record.index];
        if (n > 0) {
            const int d = absDiff(m.lap(n - 1).lapTime(), m_targetMs);
            // The strict comparison keeps the earlier of two equally near laps: with a target of
            // 10000 ms, laps of 10300, 9800 and 10200 leave distance 200 and lap number 2.
            if (d < closest.distance)
                closest = {d, n};
        }
        record.key1 = closest.distance;
        record.key2 = closest.lapNumber;
        record.hasData = n > 0;
        record.value = closest.distance;
    });
    applyRanking(std::move(records), ascendingKeys, standingKind);
}

void CWinningConditionClosestToTargetTime::determineWinner()
{
    // Entries added here start at noDistance, which cannot beat the initial best, so a member that
    // was not ranked before cannot win.
    if (m_closest.size() < memberCount())
        m_closest.resize(memberCount());
    int leader = -1;
    // Cleared on each run, so the result text has no lap to look up unless a leader is found.
    m_winningLapNumber = 0;
    int best = noDistance;
    for (int i = 0; i < memberCount(); ++i) {
        const CRaceMember* m = member(i);
        if (!m || m->numberOfLaps() == 0)
            continue;
        const ClosestLap& closest = m_closest[i];
        if (closest.distance < best ||
            (leader >= 0 && closest.distance == best && closest.lapNumber < m_winningLapNumber)) {
            leader = i;
            m_winningLapNumber = closest.lapNumber;
            best = closest.distance;
        }
    }
    // Nobody wins while no member has a lap.
    if (leader >= 0)
        setWinner(leader);
}

QString CWinningConditionClosestToTargetTime::getResultText() const
{
    const CRaceMember* m = winner();
    if (!m || m_winningLapNumber <= 0)
        return tr("Kein Sieger");
    return tr("Die siegreiche Runde war die %1. Runde mit einer Zeit von %2.")
        .arg(m_winningLapNumber)
        .arg(formatMs(m->lap(m_winningLapNumber - 1).lapTime()));
}

QString CWinningConditionClosestToTargetTime::getDescription() const
{
    // The target as the rule uses it.
    return tr("am nächsten an Zielzeit %1").arg(formatMs(m_targetMs));
}
