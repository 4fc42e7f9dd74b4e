// Test stand-in for libinpout32.so: registers are plain values the test sets or scripts, every
// Out32 is logged. Both the polling thread and the GUI thread call it, so all state is locked.
// Control functions (FakeInpOut_*) are resolved by the tests with QLibrary.

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#define FAKE_API extern "C" __attribute__((visibility("default")))

namespace {

struct ScriptStep
{
    unsigned short value;
    int reads; // how many reads answer this value
};

struct State
{
    std::mutex mutex;
    std::map<unsigned short, unsigned short> registers;
    std::map<unsigned short, std::vector<ScriptStep>> scripts;
    std::vector<std::pair<unsigned short, unsigned short>> writes;
    long reads = 0;
    int status = 0;
    std::chrono::steady_clock::time_point lastRead;
    long maxReadGapUs = 0;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

FAKE_API short Inp32(short portAddress)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto address = static_cast<unsigned short>(portAddress);
    ++s.reads;
    const auto now = std::chrono::steady_clock::now();
    if (s.lastRead.time_since_epoch().count() != 0) {
        const long gap = static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(now - s.lastRead).count());
        if (gap > s.maxReadGapUs)
            s.maxReadGapUs = gap;
    }
    s.lastRead = now;
    auto script = s.scripts.find(address);
    if (script != s.scripts.end() && !script->second.empty()) {
        ScriptStep& step = script->second.front();
        s.registers[address] = step.value;
        if (--step.reads <= 0)
            script->second.erase(script->second.begin());
    }
    return static_cast<short>(s.registers[address]);
}

FAKE_API void Out32(short portAddress, short data)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.writes.emplace_back(static_cast<unsigned short>(portAddress),
                          static_cast<unsigned short>(data));
}

FAKE_API int InpOutPortStatus(short)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.status;
}

// Forgets registers, scripts, writes and the read count.
FAKE_API void FakeInpOut_reset()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.registers.clear();
    s.scripts.clear();
    s.writes.clear();
    s.reads = 0;
    s.status = 0;
}

FAKE_API void FakeInpOut_setRegister(unsigned short address, unsigned short value)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripts.erase(address);
    s.registers[address] = value;
}

// Appends a step to the address's script: the next reads answer value, reads times; once the
// script has run out the last value stays.
FAKE_API void FakeInpOut_scriptRegister(unsigned short address, unsigned short value, int reads)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripts[address].push_back({value, reads});
}

FAKE_API int FakeInpOut_scriptStepsLeft(unsigned short address)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto script = s.scripts.find(address);
    return script == s.scripts.end() ? 0 : static_cast<int>(script->second.size());
}

FAKE_API long FakeInpOut_readCount()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.reads;
}

FAKE_API int FakeInpOut_writeCount()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int>(s.writes.size());
}

// The n-th logged write as (address << 16) | value; -1 past the end.
FAKE_API long FakeInpOut_write(int n)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (n < 0 || static_cast<std::size_t>(n) >= s.writes.size())
        return -1;
    const auto& write = s.writes[static_cast<std::size_t>(n)];
    return static_cast<long>(write.first) << 16 | write.second;
}

// What InpOutPortStatus answers: 0 usable, 1 no port, 2 no access.
FAKE_API void FakeInpOut_setStatus(int status)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.status = status;
}

// The longest time between two reads since the last call, in microseconds.
FAKE_API long FakeInpOut_takeMaxReadGapUs()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const long gap = s.maxReadGapUs;
    s.maxReadGapUs = 0;
    s.lastRead = {};
    return gap;
}
