/*
 * Creates the winning condition for a phase and gives the conditions their shared tools for
 * reaching members and ranking them. A ranking runs in two steps: collectRecords() has a filler
 * turn each member into sort keys, then applyRanking() sorts the records and writes positions back
 * to the members. Members are reached through the lane logic list, which is borrowed and may be
 * null.
 */
#include "race/CWinningCondition.h"

#include "model/CRaceMember.h"
#include "model/CRacePosition.h"
#include "model/CRaceSettings.h"
#include "model/TimeText.h"
#include "race/CQualifyingWinningConditionFastestLap.h"
#include "race/CRaceMemberLogic.h"
#include "race/CTrainingWinningConditionNone.h"
#include "race/CWinningConditionAverageClosestToTargetTime.h"
#include "race/CWinningConditionClosestToTargetTime.h"
#include "race/CWinningConditionFastestLap.h"
#include "race/CWinningConditionLowestAvgTime.h"
#include "race/CWinningConditionMostConstantTimes.h"
#include "race/CWinningConditionMostConstantTimesWithTarget.h"
#include "race/CWinningConditionNone.h"
#include "race/CWinningConditionNumOfLaps.h"

#include <algorithm>
#include <climits>

namespace {
// Lets the factories attach the list and return the new condition in one expression.
CWinningCondition* withMembers(CWinningCondition* condition, const CRaceMemberLogicList* members)
{
    condition->setRaceMemberLogics(members);
    return condition;
}

constexpr int endTypeLapLimit = 2;
} // namespace

CWinningCondition::CWinningCondition(QObject* parent) : QObject(parent) {}

CWinningCondition::~CWinningCondition() = default;

// Maps the setting's number to a condition; an unknown number gets the one without a winner. The
// result has no parent, so the caller owns it.
CWinningCondition* CWinningCondition::createForRace(const CRaceSettings& settings,
                                                    const CRaceMemberLogicList* members)
{
    switch (settings.winningCondition()) {
    case 1:
        // The lap count is passed on only when the race ends by laps; otherwise -1 stands for no
        // lap target.
        return withMembers(new CWinningConditionNumOfLaps(settings.endType() == endTypeLapLimit
                                                              ? settings.numberOfLaps()
                                                              : -1),
                           members);
    case 2:
        return withMembers(new CWinningConditionFastestLap, members);
    case 3:
        return withMembers(new CWinningConditionLowestAvgTime, members);
    case 4:
        return withMembers(new CWinningConditionClosestToTargetTime(settings.winningTargetTime()),
                           members);
    case 5:
        return withMembers(
            new CWinningConditionAverageClosestToTargetTime(settings.winningTargetTime()), members);
    case 6:
        // The target time matters here only when the setting asks for it; cases 4 and 5 use it
        // regardless.
        if (settings.useTargetTime())
            return withMembers(new CWinningConditionMostConstantTimesWithTarget(
                                   settings.numOfWorstLapsToIgnore(), settings.winningTargetTime()),
                               members);
        return withMembers(
            new CWinningConditionMostConstantTimes(settings.numOfWorstLapsToIgnore()), members);
    default:
        return withMembers(new CWinningConditionNone, members);
    }
}

CWinningCondition* CWinningCondition::createForTraining(const CRaceSettings&,
                                                        const CRaceMemberLogicList* members)
{
    return withMembers(new CTrainingWinningConditionNone, members);
}

CWinningCondition* CWinningCondition::createForQualifying(const CRaceSettings&,
                                                          const CRaceMemberLogicList* members)
{
    return withMembers(new CQualifyingWinningConditionFastestLap, members);
}

QString CWinningCondition::formatTime(const QTime& time)
{
    return TimeText::fromTime(time);
}

QString CWinningCondition::formatMs(int ms)
{
    return TimeText::fromMs(ms);
}

// A null list counts as empty, so the range checks in member() and setMemberStatus() also guard
// against it.
int CWinningCondition::memberCount() const
{
    return m_members ? static_cast<int>(m_members->size()) : 0;
}

CRaceMember* CWinningCondition::member(int index) const
{
    if (index < 0 || index >= memberCount())
        return nullptr;
    const auto& logic = (*m_members)[static_cast<size_t>(index)];
    // Both an empty slot and a logic without a race member give null, so callers must test the
    // result.
    return logic ? logic->raceMember() : nullptr;
}

void CWinningCondition::setMemberStatus(int index, int status) const
{
    if (index < 0 || index >= memberCount())
        return;
    if (const auto& logic = (*m_members)[static_cast<size_t>(index)])
        logic->setStatus(status);
}

void CWinningCondition::setWinner(int index)
{
    setMemberStatus(index, CRaceMember::StatusWinner);
    m_winnerIndex = index;
    m_hasWinner = true;
}

// Looks the member up by index at each call, so it follows the current list and can be null even
// after a winner was set.
const CRaceMember* CWinningCondition::winner() const
{
    return m_hasWinner ? member(m_winnerIndex) : nullptr;
}

QVector<CWinningCondition::RankRecord>
CWinningCondition::collectRecords(const RecordFiller& fill) const
{
    QVector<RankRecord> records;
    records.reserve(memberCount());
    for (int i = 0; i < memberCount(); ++i) {
        const CRaceMember* m = member(i);
        if (!m)
            continue;
        RankRecord record;
        // Lanes without a member are skipped, so a record's place in the vector may differ from
        // its lane; the index leads back to it.
        record.index = i;
        fill(*m, record);
        records.append(record);
    }
    return records;
}

void CWinningCondition::applyRanking(QVector<RankRecord> records, const RankLess& less,
                                     int kind) const
{
    // Stable, so members equal in every key keep their list order.
    std::stable_sort(records.begin(), records.end(),
                     [&less](const RankRecord& a, const RankRecord& b) {
                         // Records with data come before those without. Two without data compare
                         // as equal and never reach less(), which keeps the ordering consistent as
                         // the sort requires.
                         if (a.hasData != b.hasData)
                             return a.hasData;
                         return a.hasData && less(a, b);
                     });
    CRacePosition position;
    position.setType(kind);
    int k = 1;
    for (const RankRecord& record : records) {
        // Members without data get no position and keep the result they had.
        if (!record.hasData)
            continue;
        CRaceMember* m = member(record.index);
        if (!m)
            continue;
        // Positions run from 1 without gaps or sharing: values of 500, 500 and 700 ms get 1, 2 and
        // 3 even though the first two tie.
        position.setPosition(k++);
        position.setValue(record.value);
        m->setResult(position);
    }
}

// Smaller is better in both keys; key2 decides only when key1 is equal.
bool CWinningCondition::ascendingKeys(const RankRecord& a, const RankRecord& b)
{
    if (a.key1 != b.key1)
        return a.key1 < b.key1;
    return a.key2 < b.key2;
}

// For a second key where more is better: with equal key1, a key2 of 10 ranks ahead of 7.
bool CWinningCondition::ascendingKey1DescendingKey2(const RankRecord& a, const RankRecord& b)
{
    if (a.key1 != b.key1)
        return a.key1 < b.key1;
    return a.key2 > b.key2;
}

// Drops the hours: 01:02:03.004 becomes 120000 + 3000 + 4 = 123004.
int CWinningCondition::msWithoutHours(const QTime& time)
{
    return time.minute() * 60000 + time.second() * 1000 + time.msec();
}

int CWinningCondition::absDiff(qint64 a, qint64 b)
{
    // Subtracts the smaller from the larger in 64 bits; the cap keeps a large difference from
    // wrapping when narrowed to int.
    const qint64 d = a > b ? a - b : b - a;
    return static_cast<int>(std::min<qint64>(d, INT_MAX));
}
