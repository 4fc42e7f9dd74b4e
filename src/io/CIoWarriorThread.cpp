#include "io/CIoWarriorThread.h"

#include "io/CIoWarriorDevice.h"

#include <QMutexLocker>

CIoWarriorThread::CIoWarriorThread() : m_device(CIoWarriorDevice::instance())
{
    m_lastValue = m_device->readPins();
}

CIoWarriorThread::~CIoWarriorThread()
{
    stopAndWait();
    CIoWarriorDevice::release();
}

void CIoWarriorThread::queueOutput(uint word, uint mask)
{
    QMutexLocker locker(&m_pendingLock);
    if (!m_loopWrites) {
        // Nobody would write a queued word: the loop has ended (or the thread is still ending).
        m_device->writePins(word);
        return;
    }
    if (!m_hasPending.load()) {
        m_pendingWord = word;
        m_pendingMask = mask;
    } else {
        m_pendingWord = (m_pendingWord & ~mask) | (word & mask);
        m_pendingMask |= mask;
    }
    m_hasPending.store(true);
}

uint CIoWarriorThread::readWord()
{
    return m_device->readPins();
}

void CIoWarriorThread::prepareStart()
{
    QMutexLocker locker(&m_pendingLock);
    m_hasPending.store(false);
    m_pendingWord = 0;
    m_pendingMask = 0;
    m_loopWrites = true;
}

void CIoWarriorThread::afterRead()
{
    if (m_hasPending.load())
        writePendingOutput();
}

void CIoWarriorThread::afterLoop()
{
    QMutexLocker locker(&m_pendingLock);
    if (m_hasPending.load()) {
        m_device->writePins(m_pendingWord);
        m_hasPending.store(false);
    }
    m_loopWrites = false;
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
