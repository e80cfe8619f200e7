#include "game/weapon/knife.h"

#include "engine/physics/physics.h"
#include "game/data/constants.h"
#include "game/player/player_effects.h"

namespace Tamrick::inline Dunmere::inline Weapon {

void Knife::Init() {
  actualROF = 0.05f;
  SetRayTransform();
}

void Knife::StopFire() {
  fireTime = 0;
  isFiring = false;
}

// The release of a press that was still waiting goes to the next weapon.
void Knife::Disabled() {
  WeaponBase::Disabled();
  StopFire();
}

void Knife::OnUpdate() {
  if (isFiring) Fire();
}

void Knife::Fire() {
  // One long frame must not end the press before the arms have seen it.
  const bool seenByArms = fireTime > 0;
  fireTime += Clock::Delta();
  if (!seenByArms || fireTime < actualROF || knifeFired) return;
  StopFire();
  Action(ActionType::Fire);
  knifeFired = true;
  After(knifeScriptableData->FireTime, &Knife::DisableFire);
}

void Knife::ApplyDamage(Vec3 direction) {
  const CastHit hit =
      Physics::CastRay(rayTransform->Position(), direction, Constants::KNIFE_DISTANCE, {raycastLayer});
  if (hit)
    PlayerEffects()->OnHitByWeapon(hit, GetWeaponId(), static_cast<float>(knifeScriptableData->Damage));
}

float Knife::GetInitialiAccuracy() const { return Constants::KNIFE_ACCURACY; }

}  // namespace Tamrick::inline Dunmere::inline Weapon
