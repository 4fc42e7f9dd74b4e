/*
 * Marks the event with its type; the values start at zero.
 */
#include "io/CCarreraCuStatusEvent.h"

CCarreraCuStatusEvent::CCarreraCuStatusEvent() : QEvent(eventType) {}

CCarreraCuStatusEvent::~CCarreraCuStatusEvent() = default;
