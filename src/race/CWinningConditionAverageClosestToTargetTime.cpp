/*
 * Ranks members by how far their average lap time lies from a target, above or below alike, and
 * picks the nearest as winner. updateRanking and determineWinner both measure through distanceOf
 * but scan the members separately, so the winner does not depend on a ranking having run before.
 * The two must keep the same order: smaller distance first, then more laps.
 */
#include "race/CWinningConditionAverageClosestToTargetTime.h"

#include "model/CRaceMember.h"


#include <utility>

namespace {
constexpr int standingKind = 5;
constexpr int noDistance = 3599999;
} // namespace

CWinningConditionAverageClosestToTargetTime::CWinningConditionAverageClosestToTargetTime(
    const QTime& targetTime, QObject* parent)
    : CWinningCondition(parent), m_targetTime(targetTime)
{}

int CWinningConditionAverageClosestToTargetTime::distanceOf(const CRaceMember& member) const
{
    // Full times of day, hours included.
    return absDiff(member.averageLapTime().msecsSinceStartOfDay(),
                   m_targetTime.msecsSinceStartOfDay());
}

void CWinningConditionAverageClosestToTargetTime::updateRanking()
{
    auto records = collectRecords([this](const CRaceMember& m, RankRecord& record) {
        // With a target of 10.000 s, averages of 9.800 over 5 laps and 10.200 over 7 laps both
        // give 200, and the 7 laps rank first.
        record.key1 = distanceOf(m);
        record.key2 = m.numberOfLaps();
        record.hasData = record.key2 != 0;
        record.value = static_cast<int>(record.key1);
    });
    applyRanking(std::move(records), ascendingKey1DescendingKey2, standingKind);
}

void CWinningConditionAverageClosestToTargetTime::determineWinner()
{
    int leader = -1;
    int best = noDistance;
    int bestLaps = 0;
    for (int i = 0; i < memberCount(); ++i) {
        const CRaceMember* m = member(i);
        if (!m || m->numberOfLaps() == 0)
            continue;
        const int d = distanceOf(*m);
        const int n = m->numberOfLaps();
        // Strict comparisons leave a full tie with the lower list index, as the ranking does.
        if (d < best || (d == best && n > bestLaps)) {
            leader = i;
            best = d;
            bestLaps = n;
        }
    }
    // Nobody wins while no member has a lap.
    if (leader >= 0)
        setWinner(leader);
}

QString CWinningConditionAverageClosestToTargetTime::getResultText() const
{
    const CRaceMember* m = winner();
    if (!m)
        return tr("Kein Sieger");
    // Drivers are numbered from 1 in the text, list indexes from 0.
    return tr("Fahrer %1 lag mit einer Durchschnittszeit von %2 am nächsten an der Zielzeit %3.")
        .arg(winnerIndex() + 1)
        .arg(formatTime(m->averageLapTime()), formatTime(m_targetTime));
}

QString CWinningConditionAverageClosestToTargetTime::getDescription() const
{
    return tr("Durchschnittszeit am nächsten an Zielzeit %1").arg(formatTime(m_targetTime));
}
