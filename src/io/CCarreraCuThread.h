#pragma once

#include "io/CCarreraCuConnectionEvent.h"
#include "io/CReceiverList.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class CCarreraCu;

// Polls the Control Unit in a thread of its own, sends queued commands in between and posts every
// new answer as a CCarreraCuEvent to its receiver. The next poll goes out as soon as an answer is
// complete; an unanswered poll waits out the read time-out. A port that is lost while the loop
// runs is reported with a CCarreraCuConnectionEvent and opened again about once a second until it
// is back (or the loop is stopped). A reference-counted singleton shared by all Control Unit
// interface objects; it holds the only reference to the link.
class CCarreraCuThread : public QThread
{
    Q_OBJECT

public:
    static constexpr unsigned long reopenIntervalMs = 1000;
    // A unit answers every poll; an opened port without any answer this long has none behind it.
    static constexpr int answerTimeoutMs = 3000;

    static CCarreraCuThread* instance();
    // The last release stops the loop and waits for it before the object is deleted.
    static void release();

    // What a borrowing user changes: the port and whether the loop polls.
    struct Settings
    {
        QString portName;
        bool polling = false;
    };
    Settings settings() const;
    void restoreSettings(const Settings& settings);

    // The receiver set last gets the answers. A receiver that removes itself (or is deleted)
    // hands them back to the one set before it that still exists.
    void setReceiver(QObject* receiver);
    void removeReceiver(QObject* receiver);
    QObject* receiver() const;

    // Takes effect at the next start; safe while the loop runs.
    void setPortName(const QString& portName);
    QString portName() const;

    // Starts the loop unless it runs; use this instead of QThread::start.
    void startPolling();
    // Running and not asked to stop.
    bool isPolling() const { return isRunning() && !m_stopRequested.load(); }
    // Asks the loop to end after its current pass and returns at once.
    void stop();

    void queuePauseCommand();
    void queueResumeCommand();
    void queueColonCommand(bool on);
    void queueCommandEquals101();
    void queueCommandZero();

    static QString pollCommand();

protected:
    void run() override;

private:
    CCarreraCuThread();
    ~CCarreraCuThread() override;

    void queueCommand(const QString& text);
    void postResponse(const QString& text);
    void postConnection(CCarreraCuConnectionEvent::State state);
    void pollPass();
    // Closes the lost port and opens it again about once a second; false when stopped first.
    bool reopenLostPort(const QString& portName);
    // Sleeps up to ms in short steps; true when a stop was asked meanwhile.
    bool sleepUnlessStopped(unsigned long ms) const;

    mutable QMutex m_receiverMutex; // guards m_receivers; the loop posts while holding it
    CReceiverList m_receivers;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
    CCarreraCu* m_link = nullptr;
    QString m_portName;
    // The answer posted last and the port it came from, kept from run to run: the unit repeats its
    // last answer, and that repeat at the next start is no new crossing. Used by the loop only.
    QString m_lastPosted;
    QString m_lastPostedPort;
    // Since the port was opened without any answer yet; invalid once the unit answered or its
    // silence was told. Used by the loop only.
    QElapsedTimer m_waitingForAnswer;
    // The silence was told; the first answer after it tells that the unit is there after all.
    bool m_toldNoAnswer = false;
    QStringList m_commandQueue;
    mutable QMutex m_queueMutex; // guards m_commandQueue and m_portName

    static CCarreraCuThread* s_instance;
    static int s_useCount;
};
