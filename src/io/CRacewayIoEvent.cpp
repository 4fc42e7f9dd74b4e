/*
 * Copies text into and out of the event's fixed buffer.
 */
#include "io/CRacewayIoEvent.h"

#include <cstring>

CRacewayIoEvent::CRacewayIoEvent() : QEvent(eventType) {}

CRacewayIoEvent::~CRacewayIoEvent() = default;

void CRacewayIoEvent::setText(const QByteArray& message)
{
    const int length = qMin(message.size(), textSize - 1);
    // Clearing the whole buffer first wipes a longer earlier text and supplies the terminator: of
    // 40 bytes 31 are copied, and text[31] stays 0.
    std::memset(text, 0, sizeof(text));
    std::memcpy(text, message.constData(), static_cast<size_t>(length));
}

QByteArray CRacewayIoEvent::textBytes() const
{
    return QByteArray(text, static_cast<int>(qstrnlen(text, textSize)));
}
