#pragma once

#include <string>

#include "engine/audio/sound_source.h"
#include "game/data/weapons.h"
#include "game/player/player_base.h"

namespace engine {
class Camera;
}

namespace Tamrick::inline Dunmere::inline Weapon {

constexpr bool IsGun(WeaponCategory category) {
  return category == WeaponCategory::Gun || category == WeaponCategory::Pistol;
}
// For a number that has come from another client.
constexpr bool IsWeapon(WeaponType type) {
  return type > WeaponType::None && type <= WeaponType::SmokeGrenade;
}

// A first-person weapon, which only the owner's client has. Its hand drives it.
class WeaponBase : public PlayerBase {
 public:
  LayerMask raycastLayer = 0;
  Sound fireClip, weaponPickClip;

  bool isFiring = false, isReloading = false, isZooming = false;
  bool isActive = false;           // it has been taken out, and may act
  bool isWeaponSwitching = false;  // holds back firing and zooming

  // Once the hand is under the player.
  virtual void Init() = 0;
  virtual void Fire() = 0;
  // Casts along `direction` from the eye, and passes on what it hits.
  virtual void ApplyDamage(Vec3 direction) = 0;
  virtual void RaycastWeapon() = 0;
  // The weapon is being put away.
  virtual void SwitchWeapon() { StandDown(); }
  virtual void Action(ActionType actionType);
  virtual void Reload() {}
  virtual void RefillAmmo() {}
  virtual void ReloadCompleted() {}
  virtual void Zoom() {}
  virtual void StartFire() {}
  virtual void StopFire() {}

  virtual float GetDamage(float /*hitDistance*/) const { return 0; }
  virtual int GetAmmoLeft() const { return 0; }
  virtual int GetCurrentAmmo() const { return 0; }
  // The accuracy at rest, and how much of it is lost at present.
  virtual float GetInitialiAccuracy() const { return 0; }
  virtual float GetCurrentAccuracy() const { return 0; }
  const std::string& GetWeaponId() const { return Entry().ItemID; }
  WeaponCategory GetWeaponCategory() const { return Entry().WeaponCategory; }
  WeaponType GetWeaponType() const { return Entry().WeaponType; }

  void Enabled() override { Action(ActionType::WeaponPick); }
  void Disabled() override { isFiring = isZooming = false; }
  void OnPlayerDie() override { StandDown(); }

 protected:
  virtual const BaseWeaponScriptableData& Entry() const = 0;

  void SetRayTransform();
  // The camera tagged "MainCamera" below `rayTransform`.
  Ref<Camera> FindPlayerCamera() const;
  void Play(const Sound& sound);

  Ref<Object> rayTransform;  // the eye: shots leave along its forward, and recoil turns it
  float fireTime = 0;        // seconds gathered towards the next shot
  float actualROF = 0;       // seconds between two

 private:
  void StandDown() { isFiring = isReloading = isZooming = isActive = false; }

  Ref<SoundSource> audioSource;
};

}  // namespace Tamrick::inline Dunmere::inline Weapon
