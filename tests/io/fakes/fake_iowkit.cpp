// Test stand-in for libiowkit.so: one IO-Warrior of a chosen product (or none). The pins read are
// the scripted input word AND the last written output word, as on the real open-drain pins.
// Every report written is logged. Reads can be held at a gate so a test knows where the polling
// thread is. Control functions (FakeIowKit_*) are resolved by the tests with QLibrary.

#include "FakeLibrary.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace {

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
    ReadScript<unsigned int> script;
    std::vector<Report> writes;
    long pinReads = 0;
    bool gateClosed = false;
    int waitingAtGate = 0;
    std::string lastRequest;
};

int handleToken;

} // namespace

FAKE_API void* IowKitOpenDevice()
{
    Locked<State> s;
    if (s->productId == 0)
        return nullptr;
    ++s->openHandles;
    return &handleToken;
}

FAKE_API void IowKitCloseDevice(void* handle)
{
    Locked<State> s;
    if (handle == &handleToken) {
        --s->openHandles;
        ++s->closes;
    }
}

FAKE_API unsigned int IowKitRead(void* handle, unsigned int pipe, char* buffer, unsigned int length)
{
    Locked<State> s;
    if (handle != &handleToken || pipe != 1 || length < 5)
        return 0;
    ++s->waitingAtGate;
    s->gateChanged.notify_all();
    s->gateChanged.wait(s.lock(), [&s] { return !s->gateClosed; });
    --s->waitingAtGate;
    ++s->pinReads;
    s->script.next(s->inputWord);
    const unsigned int pins = s->inputWord & s->outputWord;
    buffer[0] = static_cast<char>(0xFF);
    for (int i = 0; i < 4; ++i)
        buffer[1 + i] = static_cast<char>((pins >> (8 * i)) & 0xFF);
    return length;
}

FAKE_API unsigned int IowKitWrite(void* handle, unsigned int pipe, const char* buffer,
                                  unsigned int length)
{
    Locked<State> s;
    if (handle != &handleToken)
        return 0;
    if (pipe == 1) {
        s->lastRequest.assign(buffer, length);
        return length;
    }
    s->writes.push_back({pipe, std::string(buffer, length)});
    if (pipe == 0 && length >= 3) {
        unsigned int word = 0;
        const unsigned int bytes = length >= 5 ? 4 : 2;
        for (unsigned int i = 0; i < bytes; ++i)
            word |= static_cast<unsigned int>(static_cast<unsigned char>(buffer[1 + i])) << (8 * i);
        if (bytes == 2)
            word |= 0xFFFF0000u;
        s->outputWord = word;
    }
    return length;
}

FAKE_API unsigned int IowKitGetProductId(void* handle)
{
    Locked<State> s;
    return handle == &handleToken ? s->productId : 0;
}

FAKE_API int IowKitSetTimeout(void* handle, unsigned int)
{
    Locked<State> s;
    ++s->timeouts;
    return handle == &handleToken ? 1 : 0;
}

// Product id of the device that the next open finds; 0 for no device. Resets everything else.
FAKE_API void FakeIowKit_reset(unsigned int productId)
{
    Locked<State> s;
    s->productId = productId;
    s->closes = 0;
    s->timeouts = 0;
    s->inputWord = 0xFFFFFFFFu;
    s->outputWord = 0xFFFFFFFFu;
    s->script.clear();
    s->writes.clear();
    s->pinReads = 0;
    s->gateClosed = false;
    s->lastRequest.clear();
    s->gateChanged.notify_all();
}

FAKE_API void FakeIowKit_setInputWord(unsigned int word)
{
    Locked<State> s;
    s->script.clear();
    s->inputWord = word;
}

FAKE_API void FakeIowKit_scriptInputWord(unsigned int word, int reads)
{
    Locked<State> s;
    s->script.append(word, reads);
}

FAKE_API int FakeIowKit_scriptStepsLeft()
{
    Locked<State> s;
    return s->script.stepsLeft();
}

FAKE_API long FakeIowKit_pinReadCount()
{
    Locked<State> s;
    return s->pinReads;
}

FAKE_API int FakeIowKit_writeCount()
{
    Locked<State> s;
    return static_cast<int>(s->writes.size());
}

// Copies the n-th logged report (pipe 0 writes only) into buffer; answers its length, -1 past
// the end.
FAKE_API int FakeIowKit_write(int n, char* buffer, int size)
{
    Locked<State> s;
    if (n < 0 || static_cast<std::size_t>(n) >= s->writes.size())
        return -1;
    return copyBytes(s->writes[static_cast<std::size_t>(n)].bytes, buffer, size);
}

// Copies the last pin request written to pipe 1; answers its length.
FAKE_API int FakeIowKit_lastRequest(char* buffer, int size)
{
    Locked<State> s;
    return copyBytes(s->lastRequest, buffer, size);
}

FAKE_API int FakeIowKit_openHandles()
{
    Locked<State> s;
    return s->openHandles;
}

FAKE_API int FakeIowKit_timeoutCalls()
{
    Locked<State> s;
    return s->timeouts;
}

// While closed, pin reads wait at the gate.
FAKE_API void FakeIowKit_setGateClosed(int closed)
{
    Locked<State> s;
    s->gateClosed = closed != 0;
    s->gateChanged.notify_all();
}

FAKE_API int FakeIowKit_waitingAtGate()
{
    Locked<State> s;
    return s->waitingAtGate;
}
