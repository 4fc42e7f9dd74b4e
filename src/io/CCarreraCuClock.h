#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Tells a lap record from line noise by its stamp. The unit's timer runs in milliseconds, as the
// PC's clock does, so a genuine record's stamp is never further ahead of the unit's clock (as its
// records show it) than the time that passed on the PC since, and the unit's clock goes back only
// when the unit was restarted, to a stamp below the time passed since its last record. A slow lap
// or a long pause is ahead of the unit's latest stamp only as far as the PC's time has gone on, so
// it always fits; noise stamps spread over the timer's 49 days. Both bounds are generous: half a
// minute, and a further 1 % of the time passed for a unit's clock that runs a little fast.
//
// The first record starts the clock. A record that does not fit it is held back, not lost: when a
// later record fits the held one's clock instead (the first was an old record that the unit
// repeated, or the unit's clock changed in a way of its own), the clock starts anew from the held
// record and both are taken, so a genuine record is at worst late.
class CCarreraCuClock
{
public:
    static constexpr qint64 aheadMarginMs = 30000;
    static constexpr qint64 behindMarginMs = 60000;
    // Records held back at most: noise between them does not push a genuine one out.
    static constexpr int maxHeld = 4;

    // The records to take for this one, oldest first: itself; nothing when its stamp is noise; a
    // held one before it when it confirms that one's clock. hostMs is the PC's monotonic clock.
    QList<QByteArray> take(const QByteArray& record, quint32 stamp, qint64 hostMs);
    // Forgets the unit's clock, as for another unit.
    void reset();

private:
    struct Seen
    {
        QByteArray record;
        qint64 stamp = 0;
        qint64 hostMs = 0;
    };

    static qint64 aheadMargin(qint64 passedMs) { return aheadMarginMs + passedMs / 100; }
    bool fits(const Seen& seen) const;
    // A stamp that fits the clock of the earlier record.
    static bool follows(const Seen& earlier, const Seen& later);
    void startAt(const Seen& seen);
    void advanceTo(const Seen& seen);

    bool m_known = false;
    // The stamp and PC time that bound the unit's clock tightest: its clock at PC time t is at
    // most m_anchor.stamp + (t - m_anchor.hostMs).
    Seen m_anchor;
    qint64 m_latestStamp = 0;
    qint64 m_latestHostMs = 0;
    QList<Seen> m_held;
};
