#include "model/CStopWatch.h"

namespace {
// Start the shared clock when the program loads, so that no real sensor stamp is 0 ("not set").
[[maybe_unused]] const int sharedClockStartedAtLoad = CStopWatch::sharedClockMs();
} // namespace

int CStopWatch::elapsed() const
{
    if (!m_timer.isValid())
        return 0;
    return static_cast<int>(m_timer.elapsed());
}

int CStopWatch::sharedClockMs()
{
    // Started on first use; initialisation of a function-local static is thread-safe.
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return static_cast<int>(clock.elapsed());
}
