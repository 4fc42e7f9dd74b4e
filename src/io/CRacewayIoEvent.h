#pragma once

#include <QByteArray>
#include <QEvent>

// One raw device input, posted by a polling thread or serial handler to its own interface
// object, which turns it into a CDriveThroughEvent for the receiver.
class CRacewayIoEvent : public QEvent
{
public:
    static constexpr QEvent::Type eventType = static_cast<QEvent::Type>(QEvent::User + 26);
    static constexpr int textSize = 32;

    CRacewayIoEvent();
    ~CRacewayIoEvent() override;

    // Copies at most 31 bytes of text and keeps the NUL terminator.
    void setText(const QByteArray& message);
    // The text up to its NUL terminator.
    QByteArray textBytes() const;

    // Raw input word (port register, IO-Warrior pins) or a sensor event word widened to 32 bits.
    uint inputWord = 0;
    // Milliseconds, or the tick count of a device that counts time itself.
    int timeStamp = 0;
    // NUL-terminated message of a serial link.
    char text[textSize] = {};
};
