#include "io/CPortThread.h"

#include "io/CInpOutPort.h"
#include "io/CRacewayIoEvent.h"
#include "model/CStopWatch.h"

#include <QCoreApplication>

CPortThread::CPortThread() : QThread(nullptr), m_driver(CInpOutPort::instance())
{
    m_lastValue = m_driver->readPort();
}

CPortThread::~CPortThread()
{
    stop();
    wait();
    CInpOutPort::release();
}

void CPortThread::setReceiver(QObject* receiver)
{
    m_receiver = receiver;
}

void CPortThread::setBaseAddress(int address)
{
    m_driver->setBaseAddress(address);
}

void CPortThread::setReadOffset(int offset)
{
    m_driver->setReadOffset(offset);
}

void CPortThread::setWriteOffset(int offset)
{
    m_driver->setWriteOffset(offset);
}

void CPortThread::startPolling()
{
    m_stopRequested.store(false);
    start();
}

void CPortThread::stop()
{
    m_stopRequested.store(true);
}

void CPortThread::run()
{
    while (!m_stopRequested.load()) {
        const int value = m_driver->readPort();
        if (value != m_lastValue && m_receiver) {
            auto* event = new CRacewayIoEvent;
            event->inputWord = static_cast<uint>(value);
            event->timeStamp = CStopWatch::sharedClockMs();
            QCoreApplication::postEvent(m_receiver, event);
        }
        m_lastValue = value;
        QThread::usleep(pollIntervalUs);
    }
}
