#include "CSpeechThread.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {
struct State
{
    QMutex mutex;
    QThread* current = nullptr;
    int workers = 0;
    // Told to end; deleted once they have ended, so nobody waits for them.
    std::vector<QThread*> ending;
};

// Never destroyed: a thread may still be ending when the program exits.
State& state()
{
    static State* s = new State;
    return *s;
}

// Under the mutex.
void deleteEnded(State& s)
{
    const auto ended = std::remove_if(s.ending.begin(), s.ending.end(), [](QThread* thread) {
        if (!thread->isFinished())
            return false;
        delete thread;
        return true;
    });
    s.ending.erase(ended, s.ending.end());
}
} // namespace

void CSpeechThread::adopt(QObject* worker)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    deleteEnded(s);
    if (!s.current) {
        s.current = new QThread;
        s.current->setObjectName(QStringLiteral("speech"));
        s.current->start();
    }
    ++s.workers;
    worker->moveToThread(s.current);
}

void CSpeechThread::release(QObject* worker)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    deleteEnded(s);
    if (--s.workers == 0) {
        // Decided in the thread once it is free again: by then new lanes may have come.
        QThread* thread = s.current;
        QMetaObject::invokeMethod(worker, [thread] {
            State& s = state();
            QMutexLocker lock(&s.mutex);
            if (s.current != thread || s.workers > 0)
                return;
            s.current = nullptr;
            s.ending.push_back(thread);
            thread->quit();
        });
    }
    worker->deleteLater();
}
