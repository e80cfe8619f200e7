#pragma once

namespace content {

inline constexpr char kTouchControllerTag[] = "Touch";

// Gives the input mapping the game's actions, and the maps of every kind of controller.
void RegisterActionMaps();

}  // namespace content
