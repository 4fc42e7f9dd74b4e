#pragma once

#include <QEvent>

// What the poll thread tells the Control Unit interface object of its port: lost (unplugged) or
// opened again while the thread runs, not opened at the start of a run, or opened without any
// answer from the unit.
class CCarreraCuConnectionEvent : public QEvent
{
public:
    static constexpr QEvent::Type eventType = static_cast<QEvent::Type>(QEvent::User + 29);

    enum class State
    {
        Lost,
        Restored,
        NotOpened,
        NoAnswer
    };

    explicit CCarreraCuConnectionEvent(bool connected);
    explicit CCarreraCuConnectionEvent(State portState);
    ~CCarreraCuConnectionEvent() override;

    State state = State::Lost;
    bool connected = false; // state is Restored
};
