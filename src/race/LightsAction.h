#pragma once

// The lights actions the engine emits with UpdateLights and hands to the output control.
namespace LightsAction {
enum : int
{
    AllOff = 7,
    NextRedOn = 8,
    GreenOn = 9, // reds off, green on: the start signal
    AllRed = 10, // race stopped
    Pause = 11,  // shown only, no output
};
}
