/*
 * Orders members by average lap time, lowest first, and settles equal averages by the higher lap
 * count. determineWinner takes two passes, one to find the best average and its lap count and one
 * to award every member that has both, so several can win together.
 */
#include "race/CWinningConditionLowestAvgTime.h"

#include "model/CRaceMember.h"


#include <utility>

namespace {
constexpr int standingKind = 3;
} // namespace

CWinningConditionLowestAvgTime::CWinningConditionLowestAvgTime(QObject* parent)
    : CWinningCondition(parent)
{}

void CWinningConditionLowestAvgTime::updateRanking()
{
    auto records = collectRecords([](const CRaceMember& m, RankRecord& record) {
        const QTime average = m.averageLapTime();
        record.key1 = average.msecsSinceStartOfDay();
        record.key2 = m.numberOfLaps();
        record.hasData = record.key2 != 0;
        // The key keeps the hours, the value does not: an average of 1:00:05.000 sorts as 3605000
        // but is handed on as 5000.
        record.value = msWithoutHours(average);
    });
    applyRanking(std::move(records), ascendingKey1DescendingKey2, standingKind);
}

void CWinningConditionLowestAvgTime::determineWinner()
{
    QTime best(23, 59, 59, 999);
    int bestLaps = 0;
    bool any = false;
    for (int i = 0; i < memberCount(); ++i) {
        const CRaceMember* m = member(i);
        if (!m || m->numberOfLaps() == 0)
            continue;
        const QTime a = m->averageLapTime();
        if (!any || a < best) {
            best = a;
            // Replaced with each lower average, since a higher lap count left from a slower member
            // could leave the second pass without a match.
            bestLaps = m->numberOfLaps();
        } else if (a == best && m->numberOfLaps() > bestLaps) {
            bestLaps = m->numberOfLaps();
        }
        any = true;
    }
    if (!any)
        return;
    for (int i = 0; i < memberCount(); ++i) {
        const CRaceMember* m = member(i);
        // bestLaps is at least 1 here, which rules out members without laps.
        if (m && m->numberOfLaps() == bestLaps && m->averageLapTime() == best)
            setWinner(i);
    }
}

QString CWinningConditionLowestAvgTime::getResultText() const
{
    const CRaceMember* m = winner();
    if (!m)
        return tr("Kein Sieger");
    return tr("Die beste Durchschnittszeit hatte %1 mit einer Zeit von %2.")
        .arg(m->driver().name(), formatTime(m->averageLapTime()));
}

QString CWinningConditionLowestAvgTime::getDescription() const
{
    return tr("geringste Durchschnittszeit");
}
