#pragma once

#include "engine/animation/animation_controller.h"
#include "game/data/weapons.h"

namespace content {

// What the first-person arms do with that weapon. The clips move these joints:
//   grip        the right hand and the weapon together, about the middle of the fist
//   left-hand   below the grip, at rest on the weapon
//   magazine    below the grip; may be missing
// `toMagazine` leads from the left hand's place to the magazine's.
engine::SharedAnimationController HandMotions(Tamrick::WeaponType type, engine::Vec3 toMagazine);

}  // namespace content
