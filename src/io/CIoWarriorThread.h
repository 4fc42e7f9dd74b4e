#pragma once

#include <QMutex>
#include <QThread>

#include <atomic>

class CIoWarriorDevice;

// Polls the IO-Warrior's pins, posts a CRacewayIoEvent to its receiver on every change, and
// writes the output word that the GUI thread queued, between two reads. It has no event loop.
class CIoWarriorThread : public QThread
{
    Q_OBJECT

public:
    // Pause between two polls. Short enough to see a 2 ms sensor pulse several times.
    static constexpr unsigned long pollIntervalUs = 250;

    CIoWarriorThread();
    ~CIoWarriorThread() override;

    void setReceiver(QObject* receiver);
    // Queues the output word; mask holds the pins that this call changed.
    void queueOutput(uint word, uint mask);

    // Clears what is still queued, arms the loop and starts the thread. Done here and not in
    // run(), so an output queued or a stop() given before the first pass is not lost.
    void startPolling();
    // Asks the loop to end after its current pass; returns at once.
    void stop();

protected:
    void run() override;

private:
    // Writes the queued word; false when the lock was busy (the write waits for the next pass).
    bool writePendingOutput();

    QObject* m_receiver = nullptr;
    std::atomic<bool> m_stopRequested{true};
    CIoWarriorDevice* m_device = nullptr;
    uint m_lastValue = 0;
    std::atomic<bool> m_hasPending{false};
    uint m_pendingWord = 0;
    uint m_pendingMask = 0;
    QMutex m_pendingLock;
};
