#pragma once

// The images compiled into the application library (the start lamps).
namespace AppResources {

// Registers them; safe to call more than once. Every widget that shows one calls it, since a
// static library's resources are not registered on their own.
void init();

} // namespace AppResources
