#include "io/CPollingThread.h"

#include "io/CRacewayIoEvent.h"
#include "model/CStopWatch.h"

#include <QCoreApplication>

CPollingThread::CPollingThread() : QThread(nullptr) {}

void CPollingThread::setReceiver(QObject* receiver)
{
    m_receiver = receiver;
}

void CPollingThread::startPolling()
{
    // A thread that is still ending keeps its stop request.
    if (isRunning())
        return;
    prepareStart();
    m_stopRequested.store(false);
    start();
}

void CPollingThread::stop()
{
    m_stopRequested.store(true);
}

void CPollingThread::stopAndWait()
{
    stop();
    wait();
}

void CPollingThread::run()
{
    while (!m_stopRequested.load()) {
        const uint value = readWord();
        if (value != m_lastValue && m_receiver) {
            auto* event = new CRacewayIoEvent;
            event->inputWord = value;
            event->timeStamp = CStopWatch::sharedClockMs();
            QCoreApplication::postEvent(m_receiver, event);
        }
        m_lastValue = value;
        afterRead();
        QThread::usleep(pollIntervalUs);
    }
    afterLoop();
}
