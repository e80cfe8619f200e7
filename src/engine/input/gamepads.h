#pragma once

#include <vector>

#include "engine/input/controller.h"

// The machine's gamepads. For the input mapping's own use.
namespace engine {

// Opens what was plugged in and closes what was pulled out. An id is never given to another gamepad.
std::vector<int> PollGamepads();
void ReadGamepad(int id, Controller& controller);

}  // namespace engine
