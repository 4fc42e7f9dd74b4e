#pragma once

#include <QString>

namespace ThreadPriority {

// Raises the calling thread to the highest class of priority the system grants it: real-time
// (first in, first out) where permitted (CAP_SYS_NICE, or a real-time limit such as rtkit or
// limits.conf sets), else the lowest nice value allowed. The real-time level is kept moderate:
// any real-time level already runs before every normal thread. Returns what the thread got,
// for the debug channel. A thread raised this way must never spin without sleeping.
QString raiseCurrentThread();

} // namespace ThreadPriority
