#pragma once

#include "game/weapon/weapon_base.h"

namespace Tamrick::inline Dunmere::inline Weapon {

// One stab for each press. The sound comes at once, and the hit when the arms' clip gets to its strike.
class Knife : public WeaponBase {
 public:
  const KnifeScriptableData* knifeScriptableData = nullptr;

  void Init() override;
  void StartFire() override { isFiring = true; }
  void StopFire() override;
  void Fire() override;
  void RaycastWeapon() override { ApplyDamage(rayTransform->Forward()); }
  void ApplyDamage(Vec3 direction) override;
  float GetInitialiAccuracy() const override;

  void Disabled() override;
  void OnUpdate() override;

 private:
  const BaseWeaponScriptableData& Entry() const override { return *knifeScriptableData; }
  void DisableFire() { knifeFired = false; }

  bool knifeFired = false;
};

}  // namespace Tamrick::inline Dunmere::inline Weapon
