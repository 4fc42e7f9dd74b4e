#pragma once

class QObject;

// The one thread the speech engines of all lane voices live in. An engine may hang in a call (a
// speech-dispatcher that takes the connection and never answers): then only this thread waits,
// the others' engines queue behind it, and making the lanes again starts no thread of its own.
// Nobody waits for the thread while the program runs; it ends once it holds no worker and is
// idle, and a new one starts only after it has ended. When the application is destroyed, the
// thread is told to end and waited for at most endWaitMs.
namespace CSpeechThread {
constexpr int endWaitMs = 2000;

// Moves the parentless worker into the thread, starting the thread where none runs.
void adopt(QObject* worker);
// Drops the work still queued for the worker, so it starts no engine any more, and deletes it
// in the thread once the thread gets to it; returns at once.
void release(QObject* worker);
// Drops the work queued for every worker, deletes the released ones in the thread and waits for
// it to end, at most endWaitMs. A thread still inside an engine call then is left there. Called
// by the application's destructor; workers of voices that outlive it are never deleted.
void end();

struct Run;

// Brackets a call into a speech engine, which may wait for the speech server however long it
// takes. A thread that end() left inside such a call stays in it for good: it makes no further
// Qt call, not even when the server answers after all.
class EngineCall
{
public:
    EngineCall();
    ~EngineCall();
    EngineCall(const EngineCall&) = delete;
    EngineCall& operator=(const EngineCall&) = delete;

private:
    Run* m_run;
};
} // namespace CSpeechThread
