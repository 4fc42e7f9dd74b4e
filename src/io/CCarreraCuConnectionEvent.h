#pragma once

#include <QEvent>

// The Control Unit's port was lost (unplugged) or opened again while the poll thread runs;
// posted by the poll thread to the Control Unit interface object.
class CCarreraCuConnectionEvent : public QEvent
{
public:
    static constexpr QEvent::Type eventType = static_cast<QEvent::Type>(QEvent::User + 29);

    explicit CCarreraCuConnectionEvent(bool connected);
    ~CCarreraCuConnectionEvent() override;

    bool connected = false;
};
