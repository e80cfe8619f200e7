#pragma once

#include "engine/scene/object.h"

namespace Tamrick::inline Dunmere {
class DataManager;
struct ObjectPoolScriptable;
}  // namespace Tamrick::inline Dunmere

namespace content {

// Registers a player object for each character, and the first-person and third-person templates of every
// weapon and accessory. The hub must still hold its starter player.
void RegisterPlayerTemplates(Tamrick::DataManager& hub);

// Shells, projectiles, explosions, impacts and holes.
void AddEffectPools(Tamrick::ObjectPoolScriptable& pools);

}  // namespace content
