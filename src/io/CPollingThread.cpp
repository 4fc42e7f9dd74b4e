#include "io/CPollingThread.h"

#include "io/CRacewayIoEvent.h"
#include "io/ThreadPriority.h"
#include "model/CStopWatch.h"

#include <QCoreApplication>
#include <QDebug>

CPollingThread::CPollingThread() : QThread(nullptr) {}

void CPollingThread::setReceiver(QObject* receiver)
{
    m_receiver = receiver;
}

void CPollingThread::startPolling()
{
    if (isRunning()) {
        if (!m_stopRequested.load())
            return;
        // A start right after a stop: let the ending pass finish (it tests the flag every poll),
        // then start afresh, so the new start is never swallowed by the old stop.
        if (!wait(stopWaitMs)) {
            qWarning() << "Polling thread did not end within" << stopWaitMs << "ms; not restarted";
            return;
        }
    }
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
    // A sensor pulse lasts a few milliseconds: the loop must get the processor on a busy machine
    // too. It sleeps at every pass, so a real-time priority never starves the machine.
    qDebug().noquote() << "Polling thread runs with" << ThreadPriority::raiseCurrentThread();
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
