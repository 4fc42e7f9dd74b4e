// Test stand-in for the RaceControl box library (libtramx.so), with a framing of its own that
// the tests' box emulator speaks. Every frame starts with 0xA5:
//   A5 'E' w0 w1 t0 t1 t2 t3   an event: 16-bit word and 32-bit tick count, little-endian
//   A5 'H'                     a heartbeat: raises the port's send request if one is due
//   A5 'S'                     raises a send request whether one is due or not
// Any other byte outside a frame is error 7, an unknown frame kind error 8. A send request
// follows every _OpenBox for that box; serving it hands out A5 'P' and the 16 bytes of the
// box's parameter record as the bytes to send. Control functions (FakeTramx_*) are resolved by
// the tests with QLibrary. Only the GUI thread calls it.

#include "FakeLibrary.h"

#include <cstring>
#include <deque>

namespace {

constexpr unsigned char sync = 0xA5;
constexpr int boxes = 4;

struct Event
{
    unsigned int word;
    unsigned int stamp;
};

struct Port
{
    unsigned char frame[8] = {};
    int length = 0;
    bool sendDue = false;
    std::deque<unsigned char> toSend;
};

struct State
{
    Port ports[boxes];
    unsigned char parameters[boxes][16] = {};
    int openBoxCalls[boxes] = {};
    bool eventReady = false;
    Event event{0, 0};
    unsigned short version = 0x0100;
    unsigned short openBoxResult = 0;
    int initCalls = 0;
};

State& state()
{
    static State s;
    return s;
}

unsigned short ready(unsigned int word, unsigned int stamp)
{
    State& s = state();
    s.event = Event{word, stamp};
    s.eventReady = true;
    return 2;
}

unsigned short sendRequest(unsigned int port)
{
    State& s = state();
    Port& p = s.ports[port];
    p.toSend.clear();
    p.toSend.push_back(sync);
    p.toSend.push_back('P');
    for (unsigned char byte : s.parameters[port])
        p.toSend.push_back(byte);
    p.sendDue = false;
    return ready((0x06u << 8) | (port << 2), 0);
}

unsigned int littleEndian(const unsigned char* bytes, int count)
{
    unsigned int value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace

FAKE_API unsigned short _InitBoxes()
{
    State& s = state();
    for (Port& port : s.ports)
        port = Port();
    s.eventReady = false;
    ++s.initCalls;
    return s.version;
}

FAKE_API unsigned short _OpenBox(unsigned int box, void* parameters)
{
    State& s = state();
    if (box >= boxes)
        return 1;
    std::memcpy(s.parameters[box], parameters, 16);
    ++s.openBoxCalls[box];
    s.ports[box].sendDue = true;
    return s.openBoxResult;
}

FAKE_API unsigned short _RX_data(unsigned int port, unsigned int byte)
{
    if (port >= boxes)
        return 5;
    Port& p = state().ports[port];
    const auto value = static_cast<unsigned char>(byte);
    if (p.length == 0 && value != sync)
        return 7;
    p.frame[p.length++] = value;
    if (p.length < 2)
        return 0;
    const unsigned char kind = p.frame[1];
    if (kind == 'H' || kind == 'S') {
        p.length = 0;
        return kind == 'S' || p.sendDue ? sendRequest(port) : 0;
    }
    if (kind != 'E') {
        p.length = 0;
        return 8;
    }
    if (p.length < 8)
        return 0;
    p.length = 0;
    return ready(littleEndian(p.frame + 2, 2), littleEndian(p.frame + 4, 4));
}

FAKE_API unsigned short _Get_Event(void* event)
{
    State& s = state();
    if (!s.eventReady)
        return 9;
    s.eventReady = false;
    unsigned char bytes[8];
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(s.event.word >> (8 * i));
        bytes[4 + i] = static_cast<unsigned char>(s.event.stamp >> (8 * i));
    }
    std::memcpy(event, bytes, sizeof(bytes));
    return 0;
}

FAKE_API unsigned int _Get_TStamp(unsigned int)
{
    return 0;
}

FAKE_API unsigned short _Get_TXDat(unsigned int port)
{
    if (port >= boxes)
        return 0xFFFF;
    std::deque<unsigned char>& toSend = state().ports[port].toSend;
    if (toSend.empty())
        return 0xFFFF;
    const unsigned char byte = toSend.front();
    toSend.pop_front();
    return byte;
}

FAKE_API void _Timeout_Check() {}

FAKE_API void FakeTramx_setVersion(unsigned short version)
{
    state().version = version;
}

FAKE_API void FakeTramx_setOpenBoxResult(unsigned short result)
{
    state().openBoxResult = result;
}

FAKE_API int FakeTramx_initCalls()
{
    return state().initCalls;
}

FAKE_API int FakeTramx_openBoxCalls(int box)
{
    return box >= 0 && box < boxes ? state().openBoxCalls[box] : 0;
}

// The parameter word at index (0-7) last handed to _OpenBox for box.
FAKE_API int FakeTramx_parameter(int box, int index)
{
    if (box < 0 || box >= boxes || index < 0 || index >= 8)
        return -1;
    const unsigned char* record = state().parameters[box];
    return record[2 * index] | (record[2 * index + 1] << 8);
}
