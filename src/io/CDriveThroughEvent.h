#pragma once

#include <QBitArray>
#include <QEvent>

// The sensor event: the state of the 50 logical inputs at one moment. Posted by an interface
// object (or the simulator) to its receiver; the event queue owns and deletes it.
class CDriveThroughEvent : public QEvent
{
public:
    static constexpr QEvent::Type eventType = static_cast<QEvent::Type>(QEvent::User + 25);
    // Who posted the event. Each source reports the states of its own inputs only; the receiver
    // keeps the last inputs of every source apart.
    static constexpr int interfaceSource = 0;
    static constexpr int simulatorSource = 1;

    CDriveThroughEvent();
    ~CDriveThroughEvent() override;

    // Bit i is logical input i; interfaces always send 50 bits, true = active.
    QBitArray inputs;
    // Milliseconds; interfaces on the PC's own clock use CStopWatch::sharedClockMs().
    int timeStamp = 0;
    int source = interfaceSource;
};
