/*
 * Counts whole seconds down with a repeating timer, adds a red light per step near the end and
 * stretches or shortens the last step by a random interval. vStart() sets up the count, each
 * timeout takes one off, and zero hands over to giveStartSignal().
 */
#include "race/CRaceStartTimer.h"

#include "race/LightsAction.h"

#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {
constexpr int minimumCountdownSeconds = 5;
constexpr int redLightSeconds = 6; // below this many seconds left a red light comes on per step
constexpr int randomMaximum = 32767;
} // namespace

CRaceStartTimer::CRaceStartTimer(const QTime& startDelay, uint minimumDelayMs, uint maximumDelayMs,
                                 QObject* parent)
    : CRaceStart(parent), m_timer(new QTimer(this)), m_startDelay(startDelay),
      m_minimumDelay(minimumDelayMs), m_maximumDelay(maximumDelayMs)
{
    connect(m_timer, &QTimer::timeout, this, &CRaceStartTimer::vStartTimerEventOccured);
}

CRaceStartTimer::~CRaceStartTimer() = default;

QString CRaceStartTimer::getDescription() const
{
    return tr("Start nach %1 Minuten").arg(m_startDelay.toString(QStringLiteral("mm:ss")));
}

uint CRaceStartTimer::lastInterval(uint minimumDelayMs, uint maximumDelayMs, int r)
{
    // Sorting the delays keeps the subtraction from wrapping, and 64 bits hold the product. Delays
    // of 1000 and 3000 with r = 16384 give 1000 + 16384 * 2000 / 32767 = 2000.
    const quint64 low = std::min(minimumDelayMs, maximumDelayMs);
    const quint64 high = std::max(minimumDelayMs, maximumDelayMs);
    const quint64 draw = static_cast<quint64>(std::clamp(r, 0, randomMaximum));
    return static_cast<uint>(low + draw * (high - low) / randomMaximum);
}

int CRaceStartTimer::randomDraw()
{
    // bounded() excludes its upper limit, hence the + 1 to make 32767 possible.
    return static_cast<int>(QRandomGenerator::global()->bounded(randomMaximum + 1));
}

void CRaceStartTimer::vStart()
{
    // Hours are ignored: the countdown counts minutes and seconds only.
    m_secondsLeft =
        std::max(m_startDelay.minute() * 60 + m_startDelay.second(), minimumCountdownSeconds);
    emit UpdateLights(LightsAction::AllOff);
    m_timer->start(1000);
    // At the minimum of 5 seconds the first red is due now, since the first timeout already leaves
    // 4; the reds then come at 5, 4, 3, 2 and 1.
    if (m_secondsLeft < redLightSeconds)
        emit UpdateLights(LightsAction::NextRedOn);
}

void CRaceStartTimer::vStop()
{
    m_timer->stop();
    setStarted(false);
}

void CRaceStartTimer::vStartTimerEventOccured()
{
    --m_secondsLeft;
    if (m_secondsLeft == 0) {
        // The timer repeats, so without the stop the count would run below zero and keep asking
        // for red lights.
        m_timer->stop();
        giveStartSignal();
        return;
    }
    if (m_secondsLeft < redLightSeconds) {
        emit UpdateLights(LightsAction::NextRedOn);
        if (m_secondsLeft == 1) {
            const uint interval = lastInterval(m_minimumDelay, m_maximumDelay, randomDraw());
            // Restarting replaces the one-second interval, so the step from 1 to 0 takes the
            // random time. The cap is needed because QTimer takes an int.
            m_timer->start(static_cast<int>(std::min<uint>(interval, INT_MAX)));
        }
    }
}
