/*
 * Ranks members by the gap between their fastest and slowest lap once the slowest m_lapsToIgnore
 * laps are left out. updateRanking extends a sorted list of lap times per member as laps arrive,
 * while determineWinner has computeSpreads rebuild the spreads from all laps, so it does not rely
 * on earlier ranking calls. Both measure through the virtual evaluate, where a derived class can
 * put its own rule. With more than maxMembers members nothing is ranked or won, and the result
 * text says so.
 */
#include "race/CWinningConditionMostConstantTimes.h"

#include "model/CLap.h"
#include "model/CRaceMember.h"


#include <algorithm>
#include <utility>

CWinningConditionMostConstantTimes::CWinningConditionMostConstantTimes(int lapsToIgnore,
                                                                       QObject* parent)
    : CWinningCondition(parent), m_lapsToIgnore(std::max(lapsToIgnore, 0))
{}

CWinningConditionMostConstantTimes::Spread
CWinningConditionMostConstantTimes::evaluate(const QVector<int>& sorted) const
{
    const int m = sorted.size();
    // With 5 laps and 2 ignored, h is 2 and the third fastest lap is the slowest kept. When there
    // are no more laps than are ignored, h is 0: the fastest lap stands alone with a spread of 0.
    const int h = m_lapsToIgnore < m ? m - m_lapsToIgnore - 1 : 0;
    Spread result;
    result.fastestKept = sorted.first();
    result.slowestKept = sorted.at(h);
    result.spread = result.slowestKept - result.fastestKept;
    return result;
}

void CWinningConditionMostConstantTimes::updateRanking()
{
    const int count = memberCount();
    if (count > maxMembers)
        return;
    if (m_lapTimes.size() < count)
        m_lapTimes.resize(count);
    auto records = collectRecords([this](const CRaceMember& m, RankRecord& record) {
        const int n = m.numberOfLaps();
        // Keep the list sorted by inserting only the laps it has not seen.
        QVector<int>& times = m_lapTimes[record.index];
        // The list's size doubles as the number of laps already taken in, so it is also the index
        // of the next lap to read, and several new laps are caught up in one call.
        while (times.size() < n) {
            const int t = m.lap(times.size()).lapTime();
            times.insert(std::upper_bound(times.begin(), times.end(), t), t);
        }
        record.hasData = n > 0;
        // evaluate needs at least one lap time.
        if (!record.hasData)
            return;
        const Spread s = evaluate(times);
        record.key1 = s.spread;
        record.key2 = s.slowestKept;
        record.value = s.spread;
    });
    applyRanking(std::move(records), ascendingKeys, standingKind());
}

void CWinningConditionMostConstantTimes::computeSpreads()
{
    const int count = memberCount();
    if (count < 1 || count > maxMembers)
        return;
    if (m_spreads.size() < count)
        m_spreads.resize(count);
    for (int i = 0; i < count; ++i) {
        const CRaceMember* m = member(i);
        // A skipped member keeps its previous or default spread, so readers of m_spreads must
        // check for laps themselves, as determineWinner does.
        if (!m || m->numberOfLaps() == 0)
            continue;
        QVector<int> times;
        times.reserve(m->numberOfLaps());
        for (int j = 0; j < m->numberOfLaps(); ++j)
            times.append(m->lap(j).lapTime());
        std::sort(times.begin(), times.end());
        m_spreads[i] = evaluate(times);
    }
}

void CWinningConditionMostConstantTimes::determineWinner()
{
    const int count = memberCount();
    if (count > maxMembers)
        return;
    computeSpreads();
    int leader = -1;
    for (int i = 0; i < count && i < m_spreads.size(); ++i) {
        const CRaceMember* m = member(i);
        if (!m || m->numberOfLaps() == 0)
            continue;
        const Spread& s = m_spreads[i];
        // Same order as the ranking keys: smaller spread, then the faster slowest lap, then the
        // lower list index.
        if (leader < 0 || s.spread < m_spreads[leader].spread ||
            (s.spread == m_spreads[leader].spread && s.slowestKept < m_spreads[leader].slowestKept))
            leader = i;
    }
    // Nobody wins while no member has a lap.
    if (leader < 0)
        return;
    m_smallestSpread = m_spreads[leader].spread;
    m_fastestKept = m_spreads[leader].fastestKept;
    m_slowestKept = m_spreads[leader].slowestKept;
    setWinner(leader);
}

QString CWinningConditionMostConstantTimes::getResultText() const
{
    // Tested before hasWinner, as determineWinner returns early above the limit and the text could
    // otherwise only report no winner.
    if (memberCount() > maxMembers)
        return tr("Fehler: Diese Siegbedingung kann nicht auf mehr als %1 Rennteilnehmer "
                  "angewendet werden.")
            .arg(maxMembers);
    if (!hasWinner())
        return tr("Kein Sieger");
    return tr("Fahrer %1 hat mit einer max. Abweichung von %2 gewonnen. Die schnellste "
              "Rundenzeit war %3, die langsamste %4.")
        .arg(winnerIndex() + 1)
        .arg(formatMs(m_smallestSpread), formatMs(m_fastestKept), formatMs(m_slowestKept));
}

QString CWinningConditionMostConstantTimes::getDescription() const
{
    QString text = tr("Konstanteste Rundenzeit");
    if (m_lapsToIgnore != 0)
        text += tr(", die schlechtesten %1 Runden ignorieren").arg(m_lapsToIgnore);
    return text;
}
