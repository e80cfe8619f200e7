#pragma once

#include "engine/scene/object.h"

// What an object's layer says about who draws it, who bumps into it and who can shoot it.
namespace content::layer {

inline constexpr int kWorld = 0;     // the level: stops players, shots and grenades
inline constexpr int kBarrier = 1;   // invisible walls: stop players, let shots through
inline constexpr int kTrigger = 2;   // kill volumes, pickups and flags
inline constexpr int kPlayer = 8;    // a player's movement capsule
inline constexpr int kBody = 9;      // a third-person body with its weapons and hit colliders
inline constexpr int kHands = 10;    // first-person arms and weapons, drawn over the world
inline constexpr int kEffect = 11;   // flashes, smoke, holes and tracers
inline constexpr int kDebris = 12;   // shells: bounce off the level and nothing else
inline constexpr int kGrenade = 13;  // thrown grenades: stopped by the level and by bodies
inline constexpr int kPreview = 14;  // models shown in the menus

inline constexpr engine::LayerMask kShootable = engine::MaskOf(kWorld, kBody);
inline constexpr engine::LayerMask kSolidToPlayers = engine::MaskOf(kWorld, kBarrier);
inline constexpr engine::LayerMask kSeenInMatch = ~engine::MaskOf(kHands, kPreview);

}  // namespace content::layer
