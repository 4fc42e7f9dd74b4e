/*
 * Gives the event its fixed type number; its fields keep their defaults.
 */
#include "io/CDriveThroughEvent.h"

CDriveThroughEvent::CDriveThroughEvent() : QEvent(eventType) {}

CDriveThroughEvent::~CDriveThroughEvent() = default;
