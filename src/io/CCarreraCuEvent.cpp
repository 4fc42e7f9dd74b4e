/*
 * Marks the event with the type that handleIoEvent() tests before casting.
 */
#include "io/CCarreraCuEvent.h"

CCarreraCuEvent::CCarreraCuEvent() : QEvent(eventType) {}

CCarreraCuEvent::~CCarreraCuEvent() = default;
