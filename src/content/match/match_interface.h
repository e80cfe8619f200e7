#pragma once

#include "content/maps/maps.h"
#include "game/match/game_manager.h"

namespace content {

// Adds every panel of a match, the mini-map and the spectator camera to a scene that is being built, and
// fills in the controller's references to them. The controller's GameType is set by then.
void AddMatchInterface(Object& scene, Tamrick::GameManager& match, const MapLayout& layout);

}  // namespace content
