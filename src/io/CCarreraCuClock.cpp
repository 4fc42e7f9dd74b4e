/*
 * Judges lap records by comparing the unit's stamps with the host's time. A fitting record passes
 * and moves the reference; a low stamp that suits a restart begins a new one. Others wait in
 * m_held until a later, different record agrees with one, and then both are returned.
 */
#include "io/CCarreraCuClock.h"

#include <algorithm>

QList<QByteArray> CCarreraCuClock::take(const QByteArray& record, quint32 stamp, qint64 hostMs)
{
    const Seen seen{record, stamp, hostMs};
    if (!m_known) {
        startAt(seen);
        return {record};
    }
    if (fits(seen)) {
        advanceTo(seen);
        m_held.clear();
        return {record};
    }
    // A restarted unit counts from zero again: its stamp is below the time since its last record.
    const qint64 sinceLatest = hostMs - m_latestHostMs;
    if (seen.stamp < m_latestStamp && seen.stamp <= sinceLatest + aheadMargin(sinceLatest)) {
        startAt(seen);
        return {record};
    }
    for (int i = m_held.size() - 1; i >= 0; --i) {
        const Seen held = m_held.at(i);
        if (held.record != record && follows(held, seen)) {
            startAt(held);
            advanceTo(seen);
            return {held.record, record};
        }
    }
    m_held.append(seen);
    if (m_held.size() > maxHeld)
        m_held.removeFirst();
    return {};
}

void CCarreraCuClock::reset()
{
    m_known = false;
    m_held.clear();
}

// With an anchor of stamp 1000 at host time 500, a record at 2500 should show about 3000. Too far
// ahead fails; lagging is limited only against the latest stamp, since a record may be read late.
bool CCarreraCuClock::fits(const Seen& seen) const
{
    const qint64 passed = seen.hostMs - m_anchor.hostMs;
    const qint64 ahead = seen.stamp - (m_anchor.stamp + passed);
    return ahead <= aheadMargin(passed) && seen.stamp >= m_latestStamp - behindMarginMs;
}

bool CCarreraCuClock::follows(const Seen& earlier, const Seen& later)
{
    const qint64 passed = later.hostMs - earlier.hostMs;
    const qint64 gain = later.stamp - earlier.stamp;
    return gain >= 0 && gain <= passed + aheadMargin(passed);
}

void CCarreraCuClock::startAt(const Seen& seen)
{
    m_known = true;
    m_anchor = seen;
    m_latestStamp = seen.stamp;
    m_latestHostMs = seen.hostMs;
    m_held.clear();
}

// In that example stamp 3100 gained 2100 in 2000 ms and becomes the anchor, while 2900 does not.
void CCarreraCuClock::advanceTo(const Seen& seen)
{
    // The record that shows the unit's clock furthest ahead bounds it tightest.
    if (seen.stamp - m_anchor.stamp > seen.hostMs - m_anchor.hostMs)
        m_anchor = seen;
    m_latestStamp = std::max(m_latestStamp, seen.stamp);
    m_latestHostMs = seen.hostMs;
}
