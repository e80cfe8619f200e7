#pragma once

#include "engine/render/texture.h"
#include "game/prelude.h"

// The pictures beside a player's name. The numbers come from peers; a picture that is lacking is empty.
namespace Tamrick::inline Dunmere::inline GamePlayUI {

Sprite KillSignSprite(int killSignId);
Sprite RankSprite(int rankId);

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
