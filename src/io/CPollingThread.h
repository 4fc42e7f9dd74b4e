#pragma once

#include <QThread>

#include <atomic>

// The polling loop shared by the parallel-port and IO-Warrior threads: it reads the device's raw
// word, posts a CRacewayIoEvent to its receiver on every change (the return to the open state
// included) and sleeps a short while. It runs at the highest priority the system grants and
// neither allocates nor locks in a pass without a change. It has no event loop.
class CPollingThread : public QThread
{
public:
    // Pause between two polls. Short enough to see a 2 ms sensor pulse several times.
    static constexpr unsigned long pollIntervalUs = 250;
    // How long a start waits for a thread that is still ending after a stop.
    static constexpr unsigned long stopWaitMs = 1000;

    void setReceiver(QObject* receiver);

    // Arms the loop and starts the thread unless it runs; a thread still ending after a stop is
    // waited for and started again. The stop flag is cleared here, not in run(), so a stop() that
    // comes before the thread's first pass still ends it.
    void startPolling();
    // Asks the loop to end after its current pass; returns at once.
    void stop();
    // Running and not asked to stop.
    bool isPolling() const { return isRunning() && !m_stopRequested.load(); }

protected:
    CPollingThread();
    // Every subclass destructor calls this first: the loop calls the subclass's readWord().
    void stopAndWait();

    // Called at every pass from the polling thread.
    virtual uint readWord() = 0;
    // In the starting thread, before the loop is armed.
    virtual void prepareStart() {}
    // In the polling thread after each pass's read, and once after the loop ended.
    virtual void afterRead() {}
    virtual void afterLoop() {}

    void run() override;

    // The word of the previous poll; the subclass constructor takes the first reading.
    uint m_lastValue = 0;

private:
    QObject* m_receiver = nullptr;
    std::atomic<bool> m_stopRequested{true};
};
