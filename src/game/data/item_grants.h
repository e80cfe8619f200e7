#pragma once

#include "game/data/store_item.h"

namespace Tamrick::inline Dunmere {

// Makes the item the player's and, unless it is an accessory, equips it. A character brings its mask and its
// jacket. The records of what is already owned stay as they are. The caller posts the player data.
void GrantItem(StoreScriptableData& item);

}  // namespace Tamrick::inline Dunmere
