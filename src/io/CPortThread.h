#pragma once

#include <QThread>

#include <atomic>

class CInpOutPort;

// Polls the parallel port's input register and posts a CRacewayIoEvent to its receiver on every
// change, the return to the open state included. It has no event loop.
class CPortThread : public QThread
{
public:
    // Pause between two polls. Short enough to see a 2 ms sensor pulse several times.
    static constexpr unsigned long pollIntervalUs = 250;

    CPortThread();
    ~CPortThread() override;

    void setReceiver(QObject* receiver);
    void setBaseAddress(int address);
    void setReadOffset(int offset);
    void setWriteOffset(int offset);

    // Arms the loop and starts the thread; the stop flag is cleared here, not in run(), so a
    // stop() that comes before the thread's first pass still ends it.
    void startPolling();
    // Asks the loop to end after its current pass; returns at once.
    void stop();

protected:
    void run() override;

private:
    QObject* m_receiver = nullptr;
    std::atomic<bool> m_stopRequested{true};
    CInpOutPort* m_driver = nullptr;
    int m_lastValue = 0;
};
