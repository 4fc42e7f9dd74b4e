#include "io/CIoWarriorThread.h"

#include "io/CIoWarriorDevice.h"
#include "io/CRacewayIoEvent.h"
#include "model/CStopWatch.h"

#include <QCoreApplication>
#include <QMutexLocker>

CIoWarriorThread::CIoWarriorThread() : QThread(nullptr), m_device(CIoWarriorDevice::instance())
{
    m_lastValue = m_device->readPins();
}

CIoWarriorThread::~CIoWarriorThread()
{
    stop();
    wait();
    CIoWarriorDevice::release();
}

void CIoWarriorThread::setReceiver(QObject* receiver)
{
    m_receiver = receiver;
}

void CIoWarriorThread::queueOutput(uint word, uint mask)
{
    QMutexLocker locker(&m_pendingLock);
    if (!m_hasPending.load()) {
        m_pendingWord = word;
        m_pendingMask = mask;
    } else {
        m_pendingWord = (m_pendingWord & ~mask) | (word & mask);
        m_pendingMask |= mask;
    }
    m_hasPending.store(true);
}

void CIoWarriorThread::startPolling()
{
    {
        QMutexLocker locker(&m_pendingLock);
        m_hasPending.store(false);
        m_pendingWord = 0;
        m_pendingMask = 0;
    }
    m_stopRequested.store(false);
    start();
}

void CIoWarriorThread::stop()
{
    m_stopRequested.store(true);
}

bool CIoWarriorThread::writePendingOutput()
{
    if (!m_pendingLock.tryLock())
        return false;
    m_device->writePins(m_pendingWord);
    // The next read covers the output pins too; they changed by our write, not by a sensor.
    m_lastValue = (m_lastValue & ~m_pendingMask) | (m_pendingWord & m_pendingMask);
    m_hasPending.store(false);
    m_pendingLock.unlock();
    return true;
}

void CIoWarriorThread::run()
{
    while (!m_stopRequested.load()) {
        const uint value = m_device->readPins();
        if (value != m_lastValue && m_receiver) {
            auto* event = new CRacewayIoEvent;
            event->inputWord = value;
            event->timeStamp = CStopWatch::sharedClockMs();
            QCoreApplication::postEvent(m_receiver, event);
        }
        m_lastValue = value;
        if (m_hasPending.load())
            writePendingOutput();
        QThread::usleep(pollIntervalUs);
    }
    // An output queued during the last pass (the race-end signal, say) is still written.
    if (m_hasPending.load()) {
        QMutexLocker locker(&m_pendingLock);
        m_device->writePins(m_pendingWord);
        m_hasPending.store(false);
    }
}
