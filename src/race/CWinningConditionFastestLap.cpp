/*
 * Compares members by their best lap and, for equal times, by how early that lap was driven.
 * determineWinner first finds the best time with its lowest lap index, then goes through the
 * members again to award everyone who matches both. Ranking and winner are worked out separately,
 * so neither needs the other to have run.
 */
#include "race/CWinningConditionFastestLap.h"

#include "model/CLap.h"
#include "model/CRaceMember.h"


#include <utility>

namespace {
constexpr int standingKind = 2;
} // namespace

CWinningConditionFastestLap::CWinningConditionFastestLap(QObject* parent)
    : CWinningCondition(parent)
{}

void CWinningConditionFastestLap::updateRanking()
{
    auto records = collectRecords([](const CRaceMember& m, RankRecord& record) {
        record.key1 = m.lap(m.bestLapIndex()).lapTime();
        record.key2 = m.bestLapIndex();
        // A best lap time of 0 counts as no data and leaves the member's standing as it was.
        record.hasData = record.key1 != 0;
        record.value = static_cast<int>(record.key1);
    });
    applyRanking(std::move(records), ascendingKeys, standingKind);
}

void CWinningConditionFastestLap::determineWinner()
{
    QTime best(23, 59, 59, 999);
    int bestIndex = 0;
    bool any = false;
    for (int i = 0; i < memberCount(); ++i) {
        const CRaceMember* m = member(i);
        if (!m || m->numberOfLaps() == 0)
            continue;
        const QTime t = m->bestLapTime();
        if (!any || t < best) {
            best = t;
            bestIndex = m->bestLapIndex();
        } else if (t == best && m->bestLapIndex() < bestIndex) {
            // A time of 9.500 s at lap index 3 and again at index 1 leaves 1 here, so only the
            // second member wins.
            bestIndex = m->bestLapIndex();
        }
        any = true;
    }
    if (!any)
        return;
    // Several members with the same lap in the same lap number all win.
    for (int i = 0; i < memberCount(); ++i) {
        const CRaceMember* m = member(i);
        if (!m || m->numberOfLaps() == 0)
            continue;
        // setWinner runs for each match, so the winner index, and with it the result text, ends on
        // the last of them in list order.
        if (m->bestLapTime() == best && m->bestLapIndex() == bestIndex)
            setWinner(i);
    }
}

QString CWinningConditionFastestLap::fillResultText(const QString& text) const
{
    const CRaceMember* m = winner();
    if (!m)
        return QString();
    return text.arg(m->bestLapIndex() + 1).arg(m->driver().name(), formatTime(m->bestLapTime()));
}

QString CWinningConditionFastestLap::getResultText() const
{
    const QString text =
        fillResultText(tr("Die schnellste Runde war die %1. Runde von %2 mit einer Zeit von %3."));
    return text.isEmpty() ? tr("Kein Sieger") : text;
}

QString CWinningConditionFastestLap::getDescription() const
{
    return tr("schnellste Runde");
}
