#pragma once

#include "game/data/pool_type.h"
#include "game/prelude.h"

// What shots and grenades look like. content/player adds the rules, the rigid bodies, the sounds and the
// return to the pool. All of these are pooled, so an effect starts afresh each time its object is enabled.
namespace content {
using namespace Tamrick;

// Shells and projectiles are centred on the origin, their length along z. An explosion stands on the origin.
// Impacts and holes face +z, out of the surface; a hole is life size and brings its own puff of dust, sparks
// or splinters, because on most surfaces it is all that a shot spawns. Not for the reward pickups.
void BuildEffectLook(Object& effect, PoolType type);

// How long an explosion or an impact has something to show.
float EffectSeconds(PoolType type);

// A streak along z.
void BuildTracerLook(Object& tracer);

// Adds an inactive child that flashes along +z when it is switched on, and switches itself off again.
// `size` is the flash's width in metres.
Object& AddMuzzleFlash(Object& muzzle, float size = 0.2f);

}  // namespace content
