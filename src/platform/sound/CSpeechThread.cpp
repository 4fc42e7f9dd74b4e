#include "CSpeechThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

using Lock = std::unique_lock<std::mutex>;

// One run of the thread, from its start to its end.
struct CSpeechThread::Run
{
    QThread thread;
    QObject* host = nullptr;       // lives in the thread: releases and the end run in its context
    std::vector<QObject*> workers; // adopted and not released
    int releases = 0;              // queued, not yet done
    int calls = 0;                 // engine calls under way
    bool leftBehind = false;       // end() stopped waiting for it
    bool parked = false;
};

namespace {
// Only standard locks: a thread left behind must make no Qt call.
struct State
{
    std::mutex mutex;
    std::condition_variable never; // a thread left behind waits on it for good
    CSpeechThread::Run* current = nullptr;
    // Told to end: only Qt's own clean-up is left for them, so waiting for them is short.
    std::vector<CSpeechThread::Run*> ending;
    bool endRegistered = false;
};

// Never destroyed: a thread left behind still uses it while the program exits.
State& state()
{
    static State* s = new State;
    return *s;
}

// The run of the speech thread this code runs in.
thread_local CSpeechThread::Run* ownRun = nullptr;

[[noreturn]] void park(Lock& lock, CSpeechThread::Run* run)
{
    run->parked = true;
    for (;;)
        state().never.wait(lock);
}

// Under the mutex.
CSpeechThread::Run* startRun()
{
    auto* run = new CSpeechThread::Run;
    run->thread.setObjectName(QStringLiteral("speech"));
    run->host = new QObject;
    run->host->moveToThread(&run->thread);
    QObject::connect(&run->thread, &QThread::finished, run->host, &QObject::deleteLater);
    QMetaObject::invokeMethod(run->host, [run] { ownRun = run; });
    run->thread.start();
    return run;
}

// In the thread, after a release: a thread that holds no worker any more ends.
void endIfIdle(CSpeechThread::Run* run)
{
    State& s = state();
    const Lock lock(s.mutex);
    if (--run->releases > 0 || !run->workers.empty() || s.current != run)
        return;
    s.current = nullptr;
    s.ending.push_back(run);
    run->thread.quit();
}

// After end() has waited in vain: once the thread is inside an engine call or parked, it makes
// no Qt call any more and is left; in between it runs code of its own, which is short.
void leaveBehind(CSpeechThread::Run* run)
{
    Lock lock(state().mutex);
    run->leftBehind = true;
    while (run->calls == 0 && !run->parked) {
        lock.unlock();
        if (run->thread.wait(10)) {
            delete run;
            return;
        }
        lock.lock();
    }
}
} // namespace

void CSpeechThread::adopt(QObject* worker)
{
    State& s = state();
    const Lock lock(s.mutex);
    if (!s.current) {
        // They ended with nothing left to do and are only leaving Qt's thread code.
        for (Run* run : s.ending) {
            run->thread.wait();
            delete run;
        }
        s.ending.clear();
        s.current = startRun();
        if (!s.endRegistered) {
            qAddPostRoutine(CSpeechThread::end);
            s.endRegistered = true;
        }
    }
    s.current->workers.push_back(worker);
    worker->moveToThread(&s.current->thread);
}

void CSpeechThread::release(QObject* worker)
{
    State& s = state();
    const Lock lock(s.mutex);
    Run* run = s.current;
    if (!run)
        return; // ended with the application: the worker is left to it
    const auto found = std::find(run->workers.begin(), run->workers.end(), worker);
    if (found == run->workers.end())
        return;
    run->workers.erase(found);
    QCoreApplication::removePostedEvents(worker);
    ++run->releases;
    QMetaObject::invokeMethod(run->host, [run, worker] {
        {
            const EngineCall call; // its engine says goodbye to the server
            delete worker;
        }
        endIfIdle(run);
    });
}

void CSpeechThread::end()
{
    State& s = state();
    Lock lock(s.mutex);
    s.endRegistered = false; // a later application registers again
    if (Run* run = s.current) {
        s.current = nullptr;
        for (QObject* worker : run->workers)
            QCoreApplication::removePostedEvents(worker);
        // After the releases queued before.
        QMetaObject::invokeMethod(run->host, [run] { run->thread.quit(); });
        s.ending.push_back(run);
    }
    std::vector<Run*> runs;
    runs.swap(s.ending);
    lock.unlock();

    const QDeadlineTimer deadline(endWaitMs);
    for (Run* run : runs) {
        if (run->thread.wait(deadline))
            delete run;
        else
            leaveBehind(run);
    }
}

CSpeechThread::EngineCall::EngineCall() : m_run(ownRun)
{
    if (!m_run)
        return;
    Lock lock(state().mutex);
    if (m_run->leftBehind)
        park(lock, m_run);
    ++m_run->calls;
}

CSpeechThread::EngineCall::~EngineCall()
{
    if (!m_run)
        return;
    Lock lock(state().mutex);
    --m_run->calls;
    if (m_run->leftBehind)
        park(lock, m_run);
}
