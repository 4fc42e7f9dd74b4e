/*
 * Raises the calling thread by trying the best scheduling first and falling back step by step: the
 * wanted real-time level, the level the resource limit allows, then the lowest nice value granted.
 * A step is tried only when the one before it was refused, and the returned text names the one
 * that worked. On systems other than Linux it asks Qt for time-critical priority instead.
 */
#include "io/ThreadPriority.h"

#include <QThread>

#ifdef Q_OS_LINUX
#include <algorithm>
#include <cerrno>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace ThreadPriority {

#ifdef Q_OS_LINUX

namespace {

constexpr int wantedRealTimeLevel = 50;

bool setRealTime(int level)
{
    sched_param param{};
    param.sched_priority = level;
    // pid 0 is the calling thread; children of the program start with normal scheduling.
    return sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &param) == 0;
}

} // namespace

QString raiseCurrentThread()
{
    const int level = std::min(wantedRealTimeLevel, sched_get_priority_max(SCHED_FIFO));
    if (setRealTime(level))
        return QStringLiteral("real-time priority %1 (SCHED_FIFO)").arg(level);
    // Without the capability the real-time limit says how high we may go.
    rlimit limit{};
    // Zero or an unlimited value gives no lower level to try. With a limit of 20 the next attempt
    // uses min(50, 20) = 20.
    if (getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur > 0) {
        const int allowed = std::min(level, static_cast<int>(limit.rlim_cur));
        if (setRealTime(allowed))
            return QStringLiteral("real-time priority %1 (SCHED_FIFO)").arg(allowed);
    }
    // Linux keeps a nice value for each thread, so the thread's own id is needed; the process id
    // would name the main thread.
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, tid);
    // Climbs from the most favourable value, so the first success is the best one allowed.
    for (int nice = -20; nice < current; ++nice) {
        if (setpriority(PRIO_PROCESS, tid, nice) == 0)
            return QStringLiteral("normal scheduling at nice %1").arg(nice);
    }
    return QStringLiteral("normal scheduling at nice %1; no higher priority granted").arg(current);
}

#else

QString raiseCurrentThread()
{
    QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);
    return QStringLiteral("time-critical priority");
}

#endif

} // namespace ThreadPriority
