#pragma once

#include <QEvent>
#include <QString>

// One complete answer of the Control Unit, from its first character to the "$", posted by the
// poll thread to the Control Unit interface object.
class CCarreraCuEvent : public QEvent
{
public:
    static constexpr QEvent::Type eventType = static_cast<QEvent::Type>(QEvent::User + 27);

    CCarreraCuEvent();
    ~CCarreraCuEvent() override;

    QString text;
};
