#pragma once

#include "io/CPollingThread.h"

#include <QMutex>

#include <atomic>

class CIoWarriorDevice;

// Polls the IO-Warrior's pins, posts a CRacewayIoEvent to its receiver on every change, and
// writes the output word that the GUI thread queued, between two reads.
class CIoWarriorThread : public CPollingThread
{
    Q_OBJECT

public:
    CIoWarriorThread();
    ~CIoWarriorThread() override;

    // Queues the output word for the loop; mask holds the pins that this call changed. Once the
    // loop has ended (or before it starts) the word is written here at once.
    void queueOutput(uint word, uint mask);

protected:
    uint readWord() override;
    // Clears what is still queued before the loop is armed, so an output queued after the start
    // (before the first pass) is not lost.
    void prepareStart() override;
    void afterRead() override;
    // An output queued during the last pass (the race-end signal, say) is still written.
    void afterLoop() override;

private:
    // Writes the queued word; false when the lock was busy (the write waits for the next pass).
    bool writePendingOutput();

    CIoWarriorDevice* m_device = nullptr;
    std::atomic<bool> m_hasPending{false};
    uint m_pendingWord = 0;
    uint m_pendingMask = 0;
    // The loop writes queued words: from its arming in prepareStart() until afterLoop() has
    // written the last one. Guarded by m_pendingLock.
    bool m_loopWrites = false;
    QMutex m_pendingLock;
};
