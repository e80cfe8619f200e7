#pragma once

#include "engine/scene/object.h"
#include "game/match/match_types.h"

namespace content {

// Gives a player object its icon on the mini-map and its name tag.
void AddPlayerMarkers(engine::Object& player);
// Points at that side's flag on the main view, through walls, while `flag` is active.
void AddFlagMarker(engine::Object& flag, Tamrick::Team side);

}  // namespace content
