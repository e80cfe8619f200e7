#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/object_pool.h"
#include "game/data/utilities.h"
#include "game/data/weapons.h"

namespace Tamrick::inline Dunmere::inline Weapon {

// The kinds that third-person templates are registered with, so that a path in another client's loadout
// selects nothing but a model for that very slot or socket.
namespace TemplateKind {
std::string OfBodyWeapon(WeaponCategory category);
std::string OfBodyAccessory(GunAccessoriesCategory category);
}  // namespace TemplateKind

// Switches off the iron sights, which are the socket's children, and builds the scope in their place.
Object& ReplaceSights(Object& socket, const Template& scope);

// A weapon in the hands of a third-person body.
class FullBodyWeapon : public TamrickBehaviour {
 public:
  Sound fireClip;
};

class FullBodyGun : public FullBodyWeapon {
 public:
  Sound dryFireClip, reloadClip;
  Ref<Object> muzzleFlash;
  ObjectPool bulletRay;
  Ref<Object> bulletSpawn;
  Ref<Object> scopeParent, tacticalDeviceParent, silencerParent;

  // Both leave the gun as it is for a path that names nothing of the kind.
  void SetTexturePath(std::string_view path);
  void SpawnAccessories(GunAccessoriesCategory accessoryType, std::string_view accessoryPath);
};

class FullBodyKnife : public FullBodyWeapon {};
class FullBodyGrenade : public FullBodyWeapon {};

}  // namespace Tamrick::inline Dunmere::inline Weapon
