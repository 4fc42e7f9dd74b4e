#pragma once

#include <QElapsedTimer>

// Millisecond stop watch that time-stamps sensor events. Monotonic: changes of the wall clock
// do not move it. One thread uses one watch; sharedClockMs() may be called from any thread.
class CStopWatch
{
public:
    CStopWatch() = default;

    void start() { m_timer.start(); }
    bool isStarted() const { return m_timer.isValid(); }
    // Milliseconds since the last start(); 0 before the first.
    int elapsed() const;

    // Milliseconds on one clock shared by the whole process, so that stamps of different
    // threads and devices can be compared.
    static int sharedClockMs();

private:
    QElapsedTimer m_timer;
};
