#pragma once

#include "engine/render/texture.h"
#include "game/match/match_types.h"

namespace content {

// Of side good or bad.
engine::Sprite SideCrest(Tamrick::Team side);

// Each is grander than the one before.
enum class Medal { Round, Shield, Winged, Starred };
// Square, with a dark field in its middle third for a picture.
engine::Sprite MedalSprite(Medal shape, engine::Color metal);

}  // namespace content
