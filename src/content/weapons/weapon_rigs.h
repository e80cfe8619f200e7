#pragma once

#include <memory>

#include "game/data/weapons.h"
#include "game/prelude.h"

namespace engine {
struct Material;
}

// The shapes and motions of the weapons. content/player adds the rules and the sounds to them, sets their
// layers and registers them under the catalogue's paths. In every socket +z is the way the barrel points.
namespace content {
using namespace Tamrick;

// The vertical field of view with which the hands are drawn, zoomed or not.
inline constexpr float kHandsFieldOfView = 52;

// The first-person arms holding one weapon.
//
// Their animator has the bools "Fire", "Reload" and "Zoom" and the trigger "ChangeWeapon". Its clips raise
// "OnAnimationCompleted" with a PlayerAnimationTypes value, and "ReloadGun":
//   take      the default state, 0.3 s: TAKE_WEAPON at its very end, then idle
//   put away  on "ChangeWeapon" from any other state, 0.2 s: DROP_WEAPON at its end, and stays there
//   fire      a gun's kick while "Fire" is set, which is a single frame for a semi-automatic gun
//   reload    on "Reload": "ReloadGun" as the magazine goes in, RELOAD_COMPLETED shortly before its end
//   stab      on "Fire", which lasts only 0.05 s; 0.55 s long: KNIFE_FIRE 0.12 s in
//   throw     a grenade's only state, 0.8 s: TAKE_WEAPON, GRENADE_FIRE at the release, DROP_WEAPON at its end
// Aiming is not a clip: the gun slides the whole rig from `restPosition` to `aimPosition`.
struct HandRig {
  Ref<Object> arms;    // carries the animator
  Ref<Object> weapon;  // below `arms`, with the weapon's shapes alone: a thrown grenade switches it off
  std::shared_ptr<Material> armsMaterial;  // takes the character's hand texture
  Vec3 restPosition{0}, restEuler{0};

  // Guns only.
  Vec3 aimPosition{0};                    // puts the sights, or the fitted scope, on the view's axis
  std::shared_ptr<Material> gunMaterial;  // takes the skin
  Ref<Object> muzzleFlash;                // inactive; switches itself off again
  Ref<Object> shellPort;                  // shells leave along its +x and +y
  Ref<Object> scopeSocket;                // its children are the iron sights, which a scope replaces
  Ref<Object> tacticalSocket, silencerSocket;
};

// The length of a gun's reload clip, to which its sound is fitted: see sounds::Reload for the moments.
float ReloadSeconds(WeaponType type);

// Fills `model`, whose parent is the eye. `scope` is the fitted one, or Non.
HandRig BuildHandRig(Object& model, WeaponType type, GunAccessories scope);

// On a body in a match, models are coarse.
enum class Seen { InHand, OnBody, OnDisplay };

// A weapon without the arms; the members are for guns only.
struct BodyWeaponRig {
  Ref<Object> muzzleFlash;  // inactive; switches itself off again
  Ref<Object> muzzle;
  Ref<Object> scopeSocket, tacticalSocket, silencerSocket;
};

// `model` has its origin in the right palm. A gun's skinned surface is the mesh renderer on `model` itself.
BodyWeaponRig BuildBodyWeapon(Object& model, WeaponType type, Seen seen = Seen::OnDisplay);

// A scope, silencer or laser with its origin at the socket. In the hand, a scope that magnifies has an
// inactive direct child "RenderTextureZoom" with its camera and lens.
void BuildAccessory(Object& model, GunAccessories accessory, Seen seen);

}  // namespace content
