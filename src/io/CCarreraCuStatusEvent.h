#pragma once

#include <QEvent>

// The Control Unit's status: fuel of cars 1 to 6 and the start light, each a nibble 0 to 15
// (15 is a full tank). Posted by the Control Unit interface to its receiver.
class CCarreraCuStatusEvent : public QEvent
{
public:
    static constexpr QEvent::Type eventType = static_cast<QEvent::Type>(QEvent::User + 28);
    static constexpr int carCount = 6;

    CCarreraCuStatusEvent();
    ~CCarreraCuStatusEvent() override;

    quint8 fuel[carCount] = {};
    quint8 startLight = 0;
};
