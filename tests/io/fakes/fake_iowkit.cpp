// Test stand-in for libiowkit.so: one IO-Warrior of a chosen product (or none). The pins read are
// the scripted input word AND the last written output word, as on the real open-drain pins.
// Every report written is logged. Reads can be held at a gate so a test knows where the polling
// thread is. Control functions (FakeIowKit_*) are resolved by the tests with QLibrary.

#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#define FAKE_API extern "C" __attribute__((visibility("default")))

namespace {

struct ScriptStep
{
    unsigned int word;
    int reads;
};

struct Report
{
    unsigned int pipe;
    std::string bytes;
};

struct State
{
    std::mutex mutex;
    std::condition_variable gateChanged;
    unsigned int productId = 0x1500;
    int openHandles = 0;
    int closes = 0;
    int timeouts = 0;
    unsigned int inputWord = 0xFFFFFFFFu;
    unsigned int outputWord = 0xFFFFFFFFu;
    std::vector<ScriptStep> script;
    std::vector<Report> writes;
    long pinReads = 0;
    bool gateClosed = false;
    int waitingAtGate = 0;
    std::string lastRequest;
};

State& state()
{
    static State s;
    return s;
}

int handleToken;

} // namespace

FAKE_API void* IowKitOpenDevice()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.productId == 0)
        return nullptr;
    ++s.openHandles;
    return &handleToken;
}

FAKE_API void IowKitCloseDevice(void* handle)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (handle == &handleToken) {
        --s.openHandles;
        ++s.closes;
    }
}

FAKE_API unsigned int IowKitRead(void* handle, unsigned int pipe, char* buffer, unsigned int length)
{
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (handle != &handleToken || pipe != 1 || length < 5)
        return 0;
    ++s.waitingAtGate;
    s.gateChanged.notify_all();
    s.gateChanged.wait(lock, [&s] { return !s.gateClosed; });
    --s.waitingAtGate;
    ++s.pinReads;
    if (!s.script.empty()) {
        s.inputWord = s.script.front().word;
        if (--s.script.front().reads <= 0)
            s.script.erase(s.script.begin());
    }
    const unsigned int pins = s.inputWord & s.outputWord;
    buffer[0] = static_cast<char>(0xFF);
    for (int i = 0; i < 4; ++i)
        buffer[1 + i] = static_cast<char>((pins >> (8 * i)) & 0xFF);
    return length;
}

FAKE_API unsigned int IowKitWrite(void* handle, unsigned int pipe, const char* buffer,
                                  unsigned int length)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (handle != &handleToken)
        return 0;
    if (pipe == 1) {
        s.lastRequest.assign(buffer, length);
        return length;
    }
    s.writes.push_back({pipe, std::string(buffer, length)});
    if (pipe == 0 && length >= 3) {
        unsigned int word = 0;
        const unsigned int bytes = length >= 5 ? 4 : 2;
        for (unsigned int i = 0; i < bytes; ++i)
            word |= static_cast<unsigned int>(static_cast<unsigned char>(buffer[1 + i])) << (8 * i);
        if (bytes == 2)
            word |= 0xFFFF0000u;
        s.outputWord = word;
    }
    return length;
}

FAKE_API unsigned int IowKitGetProductId(void* handle)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return handle == &handleToken ? s.productId : 0;
}

FAKE_API int IowKitSetTimeout(void* handle, unsigned int)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.timeouts;
    return handle == &handleToken ? 1 : 0;
}

// Product id of the device that the next open finds; 0 for no device. Resets everything else.
FAKE_API void FakeIowKit_reset(unsigned int productId)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.productId = productId;
    s.closes = 0;
    s.timeouts = 0;
    s.inputWord = 0xFFFFFFFFu;
    s.outputWord = 0xFFFFFFFFu;
    s.script.clear();
    s.writes.clear();
    s.pinReads = 0;
    s.gateClosed = false;
    s.lastRequest.clear();
    s.gateChanged.notify_all();
}

FAKE_API void FakeIowKit_setInputWord(unsigned int word)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.script.clear();
    s.inputWord = word;
}

FAKE_API void FakeIowKit_scriptInputWord(unsigned int word, int reads)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.script.push_back({word, reads});
}

FAKE_API int FakeIowKit_scriptStepsLeft()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int>(s.script.size());
}

FAKE_API long FakeIowKit_pinReadCount()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.pinReads;
}

FAKE_API int FakeIowKit_writeCount()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int>(s.writes.size());
}

// Copies the n-th logged report (pipe 0 writes only) into buffer; answers its length, -1 past
// the end.
FAKE_API int FakeIowKit_write(int n, char* buffer, int size)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (n < 0 || static_cast<std::size_t>(n) >= s.writes.size())
        return -1;
    const std::string& bytes = s.writes[static_cast<std::size_t>(n)].bytes;
    const int length = static_cast<int>(bytes.size());
    std::memcpy(buffer, bytes.data(), static_cast<std::size_t>(length < size ? length : size));
    return length;
}

// Copies the last pin request written to pipe 1; answers its length.
FAKE_API int FakeIowKit_lastRequest(char* buffer, int size)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const int length = static_cast<int>(s.lastRequest.size());
    std::memcpy(buffer, s.lastRequest.data(),
                static_cast<std::size_t>(length < size ? length : size));
    return length;
}

FAKE_API int FakeIowKit_openHandles()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.openHandles;
}

FAKE_API int FakeIowKit_timeoutCalls()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.timeouts;
}

// While closed, pin reads wait at the gate.
FAKE_API void FakeIowKit_setGateClosed(int closed)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.gateClosed = closed != 0;
    s.gateChanged.notify_all();
}

FAKE_API int FakeIowKit_waitingAtGate()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.waitingAtGate;
}
