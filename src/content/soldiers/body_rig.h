#pragma once

#include "game/data/wearables.h"
#include "game/prelude.h"

namespace engine {
class Texture;
}

namespace content {
using namespace Tamrick;

// Heights above the feet. The body's eyes must be about here, or it sees over cover that hides it.
inline constexpr float kSoldierHeight = 1.8f;
inline constexpr float kStandingEyes = 1.64f;
inline constexpr float kCrouchedEyes = 1.1f;

// The joints that content/player hangs things on. Hit colliders are capsules between neighbouring ones.
struct BodyRig {
  struct Limb {
    Ref<Object> upper, middle, end;  // shoulder, elbow and wrist; or hip, knee and ankle
  };

  Ref<Object> hips, chest, head;  // `head` is at the top of the neck
  Limb leftArm, rightArm, leftLeg, rightLeg;
  // In the right palm, +z the way the weapon points.
  Ref<Object> gunSocket, knifeSocket, grenadeSocket;
};

// Fills `body`, standing at rest on its origin and facing +z, with the character, a StoreCharacter that can
// put any jacket and mask on it, and an animator with look-at; those two are on `body` itself.
//
// Layer 0 holds the legs and the deaths; layer 1 the arms, and its weight is 0 in death.
//   floats    "SpeedX", "SpeedZ": metres a second in the body's own frame; 5.4 at a run, 2.4 crouched
//   bools     "Crouch"; "AtEase", which lowers a long gun across the body for good, for the menus
//   ints      "WeaponType" (a WeaponType), "DieType" (1 to 8), "AnimationType" (a dance on layer 2, or 0)
//   triggers  "Reload" (to a state whose name starts so); "Fire" (a stab or a throw, never a shot);
//             "ChangeWeapon"; "Die", from any state
// The clips raise "OnAnimationCompleted" with a PlayerAnimationTypes value: DROP_WEAPON 0.2 s into the weapon
// change, which interrupts whatever the arms do, and DIE at the end of each death, which takes 2 s at most.
BodyRig BuildBodyRig(Object& body, CharacterAccessories character);

// For the first-person arms of that character.
std::shared_ptr<Texture> SleeveTexture(CharacterAccessories character);

}  // namespace content
