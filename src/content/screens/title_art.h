#pragma once

#include "engine/render/texture.h"

namespace content {

// The game's name in its own lettering, five times as wide as high.
engine::Sprite Wordmark();
// A wide picture to cover the screen with. Its left third is dark, for text.
engine::Sprite DocksAtSunset();

}  // namespace content
