#include "io/CCarreraCuConnectionEvent.h"

CCarreraCuConnectionEvent::CCarreraCuConnectionEvent(bool isConnected)
    : QEvent(eventType), connected(isConnected)
{}

CCarreraCuConnectionEvent::~CCarreraCuConnectionEvent() = default;
