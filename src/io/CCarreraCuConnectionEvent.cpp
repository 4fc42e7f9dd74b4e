/*
 * Builds the event from a port state; the bool form maps to Restored or Lost, and connected is
 * derived from it.
 */
#include "io/CCarreraCuConnectionEvent.h"

CCarreraCuConnectionEvent::CCarreraCuConnectionEvent(bool isConnected)
    : CCarreraCuConnectionEvent(isConnected ? State::Restored : State::Lost)
{}

CCarreraCuConnectionEvent::CCarreraCuConnectionEvent(State portState)
    : QEvent(eventType), state(portState), connected(portState == State::Restored)
{}

CCarreraCuConnectionEvent::~CCarreraCuConnectionEvent() = default;
