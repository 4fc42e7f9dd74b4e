/*
 * Runs the shared poll loop over the one link to the unit. run() opens the port, sends a first
 * poll and repeats pollPass(), which reads, posts what is new and then sends a queued command or
 * another poll; a lost port goes through reopenLostPort(). Other threads steer the loop through
 * two atomic flags and the data behind two mutexes, while the link is opened, read and written in
 * the loop alone. instance() and release() change the use count without a lock, so they belong in
 * one thread.
 */
#include "io/CCarreraCuThread.h"

#include "io/CCarreraCu.h"
#include "io/CCarreraCuConnectionEvent.h"
#include "io/CCarreraCuEvent.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

CCarreraCuThread* CCarreraCuThread::s_instance = nullptr;
int CCarreraCuThread::s_useCount = 0;

namespace {
// Leads every command to the unit; the queued texts are stored without it.
const QChar commandStart(0x22);
}

CCarreraCuThread* CCarreraCuThread::instance()
{
    if (!s_instance)
        s_instance = new CCarreraCuThread;
    // Every call counts as one use and needs one release().
    ++s_useCount;
    return s_instance;
}

void CCarreraCuThread::release()
{
    if (s_useCount <= 0)
        return;
    if (--s_useCount == 0) {
        s_instance->stop();
        // The loop must have ended before the delete: destroying a running QThread is fatal, and
        // the destructor gives back the link that the loop works on.
        s_instance->wait();
        delete s_instance;
        s_instance = nullptr;
    }
}

CCarreraCuThread::CCarreraCuThread() : QThread(nullptr), m_link(CCarreraCu::instance()) {}

CCarreraCuThread::~CCarreraCuThread()
{
    CCarreraCu::release();
}

void CCarreraCuThread::setReceiver(QObject* receiver)
{
    QMutexLocker locker(&m_receiverMutex);
    m_receivers.set(receiver);
}

void CCarreraCuThread::removeReceiver(QObject* receiver)
{
    QMutexLocker locker(&m_receiverMutex);
    m_receivers.remove(receiver);
}

QObject* CCarreraCuThread::receiver() const
{
    QMutexLocker locker(&m_receiverMutex);
    return m_receivers.current();
}

CCarreraCuThread::Settings CCarreraCuThread::settings() const
{
    return Settings{portName(), isPolling()};
}

void CCarreraCuThread::restoreSettings(const Settings& settings)
{
    // A running loop keeps the port it opened; the name counts from its next start.
    setPortName(settings.portName);
    if (settings.polling && !isPolling())
        startPolling();
    else if (!settings.polling && isPolling())
        stop();
}

void CCarreraCuThread::setPortName(const QString& portName)
{
    QMutexLocker locker(&m_queueMutex);
    m_portName = portName;
}

QString CCarreraCuThread::portName() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_portName;
}

void CCarreraCuThread::startPolling()
{
    if (isRunning()) {
        if (!m_stopRequested)
            return;
        // A start right after a stop: the ending pass leaves within one read time-out; start
        // afresh then, so the new start is never swallowed by the old stop.
        if (!wait(2000)) {
            qWarning() << "Carrera CU thread did not end within 2 s; not restarted";
            return;
        }
    }
    // Cleared only after the old loop has ended, because sleepUnlessStopped() looks at this flag
    // alone and a stopped loop would otherwise go on trying to reopen a lost port. It is cleared
    // here and not in run(), so a stop() that comes before the new thread gets going still counts.
    m_stopRequested = false;
    start(QThread::InheritPriority);
}

void CCarreraCuThread::stop()
{
    // This flag decides. A run() that is just opening its port may still set m_running to true
    // after this call, but the loop tests both.
    m_stopRequested = true;
    m_running = false;
}

QString CCarreraCuThread::pollCommand()
{
    return QString(commandStart) + QLatin1Char('?');
}

void CCarreraCuThread::queueCommand(const QString& text)
{
    QMutexLocker locker(&m_queueMutex);
    // Nothing empties the queue when the loop ends, so a command left over goes out in the next
    // run.
    m_commandQueue.append(text);
}

void CCarreraCuThread::queuePauseCommand()
{
    queueCommand(QStringLiteral("T22$"));
}

void CCarreraCuThread::queueResumeCommand()
{
    queueCommand(QStringLiteral("T11$"));
}

void CCarreraCuThread::queueColonCommand(bool on)
{
    queueCommand(on ? QStringLiteral(":3F9$") : QStringLiteral(":000$"));
}

void CCarreraCuThread::queueCommandEquals101()
{
    queueCommand(QStringLiteral("=101$"));
}

void CCarreraCuThread::queueCommandZero()
{
    queueCommand(QStringLiteral("0"));
}

void CCarreraCuThread::postResponse(const QString& text)
{
    // Posting under the lock: a receiver that removes itself in its destructor gets nothing after
    // removeReceiver() has returned.
    QMutexLocker locker(&m_receiverMutex);
    if (QObject* target = m_receivers.current()) {
        auto* event = new CCarreraCuEvent;
        event->text = text;
        QCoreApplication::postEvent(target, event);
    }
}

void CCarreraCuThread::postConnection(CCarreraCuConnectionEvent::State state)
{
    QMutexLocker locker(&m_receiverMutex);
    if (QObject* target = m_receivers.current())
        QCoreApplication::postEvent(target, new CCarreraCuConnectionEvent(state));
}

void CCarreraCuThread::run()
{
    const QString portName = this->portName();
    if (portName.isEmpty())
        return;
    if (portName != m_lastPostedPort) {
        // Another port can mean another unit, whose first answer must be posted even when its text
        // equals the last one.
        m_lastPosted.clear();
        m_lastPostedPort = portName;
    }
    const bool opened = m_link->open(portName);
    if (!opened)
        postConnection(CCarreraCuConnectionEvent::State::NotOpened);
    // A failed open leaves this false, so the loop is skipped and the thread ends. Opening is
    // repeated only for a port that was lost during the loop.
    m_running = opened && !m_stopRequested;
    m_waitingForAnswer.start();
    m_toldNoAnswer = false;
    m_link->appendCommand(pollCommand());
    // The first poll goes out at once, not after a read time-out.
    if (m_running)
        m_link->sendPending();

    while (m_running && !m_stopRequested) {
        if (m_link->isPortLost()) {
            if (!reopenLostPort(portName))
                break;
            continue;
        }
        pollPass();
        QThread::usleep(1);
    }
    m_running = false;
    m_link->close();
}

void CCarreraCuThread::pollPass()
{
    const bool answered = m_link->readResponse();
    if (answered) {
        // The timer is started in run() only, so the first answer ends the watch for silence: a
        // unit that falls silent later is not told as NoAnswer.
        m_waitingForAnswer.invalidate();
        if (m_toldNoAnswer) {
            m_toldNoAnswer = false;
            postConnection(CCarreraCuConnectionEvent::State::Restored);
        }
    } else if (m_waitingForAnswer.isValid() && m_waitingForAnswer.elapsed() >= answerTimeoutMs) {
        qDebug() << "Carrera CU: no answer from the Control Unit within" << answerTimeoutMs << "ms";
        postConnection(CCarreraCuConnectionEvent::State::NoAnswer);
        m_toldNoAnswer = true;
        // With the timer invalid the silence is told once, not again on every later pass.
        m_waitingForAnswer.invalidate();
    }
    if (answered) {
        const QStringList responses = m_link->takeResponses();
        for (const QString& text : responses) {
            // Only a change is posted: the answers A, A, B, A are posted as A, B, A.
            if (text != m_lastPosted) {
                postResponse(text);
                m_lastPosted = text;
            }
        }
    }
    if (m_link->isFrameIncomplete() || m_link->isPortLost()) {
        // The rest of an answer is on its way; a poll now would cut into it.
        return;
    }
    // After a complete answer the next command goes out at once; otherwise bytes that the port
    // has not taken yet are written first.
    if (!answered && m_link->sendPending())
        return;
    // Locked only after the read, so a caller that queues a command does not have to wait out the
    // read time-out.
    QMutexLocker locker(&m_queueMutex);
    // Bytes that the port refused are retried before anything new is added.
    if (!m_link->hasPendingOutput()) {
        // A queued command takes the place of a poll, one in each pass and in the order queued.
        // With two waiting, two passes send them and the third polls again.
        if (m_commandQueue.isEmpty())
            m_link->appendCommand(pollCommand());
        else
            m_link->appendCommand(QString(commandStart) + m_commandQueue.takeFirst());
    }
    m_link->sendPending();
}

bool CCarreraCuThread::reopenLostPort(const QString& portName)
{
    m_link->close();
    qDebug() << "Carrera CU: connection to the Control Unit on" << portName
             << "lost; opening the port again every" << reopenIntervalMs << "ms";
    postConnection(CCarreraCuConnectionEvent::State::Lost);
    while (!sleepUnlessStopped(reopenIntervalMs)) {
        if (m_link->open(portName, false)) {
            qDebug() << "Carrera CU: connection on" << portName << "restored";
            // As at the start of run(), a poll goes out at once, so the next pass has an answer to
            // wait for.
            m_link->appendCommand(pollCommand());
            m_link->sendPending();
            // Tells that the port opened; the unit itself has not answered yet.
            postConnection(CCarreraCuConnectionEvent::State::Restored);
            return true;
        }
    }
    return false;
}

bool CCarreraCuThread::sleepUnlessStopped(unsigned long ms) const
{
    constexpr unsigned long stepMs = 10;
    // The flag is tested before each step, so a stop is noticed after about 10 ms and not after
    // the full second, which keeps the wait in release() short.
    for (unsigned long slept = 0; slept < ms; slept += stepMs) {
        if (m_stopRequested)
            return true;
        QThread::msleep(stepMs);
    }
    // Catches a stop that came during the last step.
    return m_stopRequested;
}
