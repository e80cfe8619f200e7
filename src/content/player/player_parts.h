#pragma once

#include "game/player/player_effects.h"
#include "game/player/player_fullbody.h"

namespace Tamrick::inline Dunmere {
class DataManager;
class PlayerFlag;
enum class CharacterAccessories;
}  // namespace Tamrick::inline Dunmere

// What the files of this folder share.
namespace content {
using namespace Tamrick;

// Adds "MainRoot", inactive, with the cameras and the place of the hands, and links the player's parts to it.
void AddFirstPersonRig(Object& player);
// Adds the third-person body with its hit colliders and the flags it may carry. After AddFirstPersonRig.
void AddBody(Object& player, CharacterAccessories character);

void RegisterWeaponTemplates(const DataManager& hub);

// The marks of every surface that the match has no pools for.
EffectList SurfaceEffects();
ObjectPool TracerPool();

}  // namespace content
