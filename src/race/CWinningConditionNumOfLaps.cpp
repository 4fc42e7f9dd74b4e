#include "race/CWinningConditionNumOfLaps.h"

#include "model/CRaceMember.h"

namespace {
constexpr int standingKind = 1;

// More laps first; equal laps: the earlier last lap first.
bool rankedBefore(const CWinningCondition::RankRecord& a, const CWinningCondition::RankRecord& b)
{
    if (a.key1 != b.key1)
        return a.key1 > b.key1;
    return a.key2 < b.key2;
}
} // namespace

CWinningConditionNumOfLaps::CWinningConditionNumOfLaps(int lapLimit, QObject* parent)
    : CWinningCondition(parent), m_lapLimit(lapLimit)
{}

QVector<CWinningCondition::RankRecord> CWinningConditionNumOfLaps::records()
{
    return collectRecords([this](const CRaceMember& m, RankRecord& record) {
        record.key1 = m.numberOfLaps();
        record.key2 = m.lastLapTimeStamp();
        record.hasData = record.key1 != 0;
        record.value = m.numberOfLaps();
        // A crossing stamped earlier may be handled later (events queue): the stamp decides,
        // and of equal stamps the lowest index, which is seen first.
        if (m_lapLimit >= 0 && m.numberOfLaps() == m_lapLimit &&
            (m_firstToReach == -1 || m.lastLapTimeStamp() < m_firstToReachStamp)) {
            m_firstToReach = record.index;
            m_firstToReachStamp = m.lastLapTimeStamp();
        }
    });
}

void CWinningConditionNumOfLaps::updateRanking()
{
    applyRanking(records(), rankedBefore, standingKind);
}

void CWinningConditionNumOfLaps::determineWinner()
{
    if (m_lapLimit >= 0) {
        if (m_firstToReach >= 0 && member(m_firstToReach))
            setWinner(m_firstToReach);
        return;
    }
    // Without a lap limit the winner is the ranking's first place, so that the winner and the
    // standings shown agree when lap counts are equal.
    int best = -1;
    RankRecord bestRecord;
    for (const RankRecord& record : records()) {
        if (!record.hasData)
            continue;
        if (best < 0 || rankedBefore(record, bestRecord)) {
            best = record.index;
            bestRecord = record;
        }
    }
    if (best >= 0)
        setWinner(best);
}

void CWinningConditionNumOfLaps::reset()
{
    m_firstToReach = -1;
}

QString CWinningConditionNumOfLaps::getResultText() const
{
    const CRaceMember* m = winner();
    if (!m)
        return tr("Kein Sieger");
    return tr("Die meisten Runden gefahren hat %1.").arg(m->driver().name());
}

QString CWinningConditionNumOfLaps::getDescription() const
{
    return tr("Die meisten gefahrenen Runden bzw. Rundenlimit als erster erreicht");
}
