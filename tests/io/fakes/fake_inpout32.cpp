// Test stand-in for libinpout32.so: registers are plain values the test sets or scripts, every
// Out32 is logged. Both the polling thread and the GUI thread call it, so all state is locked.
// Control functions (FakeInpOut_*) are resolved by the tests with QLibrary.

#include "FakeLibrary.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct State
{
    std::mutex mutex;
    std::map<unsigned short, unsigned short> registers;
    std::map<unsigned short, ReadScript<unsigned short>> scripts;
    std::vector<std::pair<unsigned short, unsigned short>> writes;
    long reads = 0;
    int status = 0;
    std::chrono::steady_clock::time_point lastRead;
    long maxReadGapUs = 0;
    // From a register change by the test to the next read, per change.
    bool changePending = false;
    std::chrono::steady_clock::time_point changedAt;
    std::vector<long> readDelaysUs;
    // The system's id of the thread that read last, so a test can look at that thread.
    long readerThread = 0;
};

} // namespace

FAKE_API short Inp32(short portAddress)
{
    Locked<State> s;
    const auto address = static_cast<unsigned short>(portAddress);
    ++s->reads;
    s->readerThread = static_cast<long>(syscall(SYS_gettid));
    const auto now = std::chrono::steady_clock::now();
    if (s->lastRead.time_since_epoch().count() != 0) {
        const long gap = static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(now - s->lastRead).count());
        if (gap > s->maxReadGapUs)
            s->maxReadGapUs = gap;
    }
    s->lastRead = now;
    if (s->changePending) {
        s->changePending = false;
        s->readDelaysUs.push_back(static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(now - s->changedAt).count()));
    }
    auto script = s->scripts.find(address);
    if (script != s->scripts.end())
        script->second.next(s->registers[address]);
    return static_cast<short>(s->registers[address]);
}

FAKE_API void Out32(short portAddress, short data)
{
    Locked<State> s;
    s->writes.emplace_back(static_cast<unsigned short>(portAddress),
                           static_cast<unsigned short>(data));
}

FAKE_API int InpOutPortStatus(short)
{
    Locked<State> s;
    return s->status;
}

// Forgets registers, scripts, writes and the read count.
FAKE_API void FakeInpOut_reset()
{
    Locked<State> s;
    s->registers.clear();
    s->scripts.clear();
    s->writes.clear();
    s->reads = 0;
    s->status = 0;
    s->changePending = false;
    s->readDelaysUs.clear();
}

FAKE_API void FakeInpOut_setRegister(unsigned short address, unsigned short value)
{
    Locked<State> s;
    s->scripts.erase(address);
    if (s->registers[address] != value) {
        s->changePending = true;
        s->changedAt = std::chrono::steady_clock::now();
    }
    s->registers[address] = value;
}

FAKE_API int FakeInpOut_readDelayCount()
{
    Locked<State> s;
    return static_cast<int>(s->readDelaysUs.size());
}

// The delays from each register change to the next read, in microseconds, oldest first; the
// call copies at most size of them and forgets all. Answers how many it copied.
FAKE_API int FakeInpOut_takeReadDelaysUs(long* delays, int size)
{
    Locked<State> s;
    int n = 0;
    for (; n < size && static_cast<std::size_t>(n) < s->readDelaysUs.size(); ++n)
        delays[n] = s->readDelaysUs[static_cast<std::size_t>(n)];
    s->readDelaysUs.clear();
    return n;
}

// Appends a step to the address's script: the next reads answer value, reads times; once the
// script has run out the last value stays.
FAKE_API void FakeInpOut_scriptRegister(unsigned short address, unsigned short value, int reads)
{
    Locked<State> s;
    s->scripts[address].append(value, reads);
}

FAKE_API int FakeInpOut_scriptStepsLeft(unsigned short address)
{
    Locked<State> s;
    auto script = s->scripts.find(address);
    return script == s->scripts.end() ? 0 : script->second.stepsLeft();
}

FAKE_API long FakeInpOut_readerThread()
{
    Locked<State> s;
    return s->readerThread;
}

FAKE_API long FakeInpOut_readCount()
{
    Locked<State> s;
    return s->reads;
}

FAKE_API int FakeInpOut_writeCount()
{
    Locked<State> s;
    return static_cast<int>(s->writes.size());
}

// The n-th logged write as (address << 16) | value; -1 past the end.
FAKE_API long FakeInpOut_write(int n)
{
    Locked<State> s;
    if (n < 0 || static_cast<std::size_t>(n) >= s->writes.size())
        return -1;
    const auto& write = s->writes[static_cast<std::size_t>(n)];
    return static_cast<long>(write.first) << 16 | write.second;
}

// What InpOutPortStatus answers: 0 usable, 1 no port, 2 no access.
FAKE_API void FakeInpOut_setStatus(int status)
{
    Locked<State> s;
    s->status = status;
}

// The longest time between two reads since the last call, in microseconds.
FAKE_API long FakeInpOut_takeMaxReadGapUs()
{
    Locked<State> s;
    const long gap = s->maxReadGapUs;
    s->maxReadGapUs = 0;
    s->lastRead = {};
    return gap;
}
