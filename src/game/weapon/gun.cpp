/*
 * Runs a firearm from trigger to hit. While the trigger is held OnUpdate calls Fire, which lets a
 * round go only when the interval has passed, canFire is set and no reload is under way.
 * ApplyDamage casts the ray and hands a hit to the player's effects. Each shot also kicks the eye
 * and lowers currentAccuracy, and OnUpdate eases both back. Reload only begins a reload:
 * RefillAmmo moves the rounds, and ReloadCompleted lets the gun fire again.
 */
#include "game/weapon/gun.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/data/constants.h"
#include "game/match/game_manager.h"
#include "game/player/math_utility.h"
#include "game/player/player_effects.h"
#include "online/rooms/room_view.h"

namespace Tamrick::inline Dunmere::inline Weapon {
namespace {

constexpr float kMostShotsPerSecond = 20;

}  // namespace

void Gun::Init() {
  // Has to precede SetWeaponProperties, which looks for the camera below this eye.
  SetRayTransform();
  SetWeaponProperties();
  SetAmmoCount();
}

void Gun::SetWeaponProperties() {
  const GunScriptableData& gun = *gunScriptableData;
  // A fifth of RateOfFire is the shots per second: 50 gives 10 shots, or 0.1 s between two, and
  // from 100 on it stays at 20 shots, or 0.05 s. Zero or less takes kNoLimit and avoids the
  // division.
  actualROF = gun.RateOfFire > 0 ? 1 / std::min(gun.RateOfFire / 5, kMostShotsPerSecond) : kNoLimit;
  // A semi-automatic starts with its interval already gathered, so its first press can fire at
  // once.
  fireTime = gun.GunFireType == GunFireType::Semi && gun.RateOfFire > 0 ? actualROF : 0;
  FitAccessories();
  const auto match = GameManager::instance();
  if (match && gun.CurrentBullet()) bulletShell = match->GetPooledObject(gun.CurrentBullet()->PoolType);
}

void Gun::SetAmmoCount() {
  currentAmmo = gunScriptableData->MagazineCapacity;
  // The first magazine comes out of the total: a capacity of 120 with magazines of 30 leaves 90.
  ammoLeft = gunScriptableData->AmmoCapacity - currentAmmo;
}

void Gun::OnUpdate() {
  fireTime += Clock::Delta();
  if (gunFired && !isWeaponSwitching) Fire();
  Recoil();
  currentAccuracy =
      Lerp(currentAccuracy, GetInitialiAccuracy(), gunScriptableData->AccuracyRecoverRate * Clock::Delta());
}

void Gun::Fire() {
  const GunScriptableData& gun = *gunScriptableData;
  const bool semi = gun.GunFireType == GunFireType::Semi;
  if (semi) isFiring = false;
  if (fireTime < actualROF || !canFire || isReloading) return;
  fireTime = 0;
  if (gun.CurrentBullet() && gun.CurrentBullet()->BulletType == BulletType::Projectile) return;
  if (currentAmmo <= 0) return Reload();

  isFiring = true;
  // Keeps a held trigger from firing again. StartFire lifts it, as do the end of a reload and of a
  // zoom change.
  if (semi) canFire = false;
  --currentAmmo;
  // Cast before CalculateRecoil turns the eye, so the kick does not shift this shot.
  RaycastWeapon();
  ShowMuzzleEffect();
  CalculateRecoil();
  Action(ActionType::Fire);
  if (gun.WeaponType != WeaponType::AWP) SpawnBulletShell();
}

void Gun::RaycastWeapon() {
  // An accuracy of 80 gives a stray of at most 0.02 either way; zooming removes it.
  const float accuracyVary = isZooming ? 0 : std::abs(100 - GetInitialiAccuracy()) / 1000;
  const Vec3 stray = Random::InSphere();
  const Vec3 direction = rayTransform->Forward() + stray * Random::Range(-accuracyVary, accuracyVary);
  currentAccuracy = std::max(0.f, currentAccuracy - gunScriptableData->AccuracyDropPerShot);
  ApplyDamage(direction);
}

void Gun::ApplyDamage(Vec3 direction) {
  const auto range = static_cast<float>(gunScriptableData->Range);
  const CastHit hit = Physics::CastRay(rayTransform->Position(), direction, range, {raycastLayer});
  if (hit) PlayerEffects()->OnHitByWeapon(hit, GetWeaponId(), GetDamage(hit.distance));
}

// From MinRange on, the damage starts at MinDamage and grows with the distance.
float Gun::GetDamage(float hitDistance) const {
  const GunScriptableData& gun = *gunScriptableData;
  if (hitDistance > static_cast<float>(gun.Range)) return 0;
  const int growth = gun.Damage - gun.MinDamage;
  // Cut to whole metres. With Damage 40, MinDamage 20, Range 100 and MinRange 20 it is 80 / 20 =
  // 4, so a hit at 60 does 40 / 4 + 20 = 30. If it comes to 0, every hit within Range does the
  // full Damage.
  const int metresPerPoint = growth == 0 ? 0 : (gun.Range - gun.MinRange) / growth;
  const float beyond = hitDistance - static_cast<float>(gun.MinRange);
  if (beyond < 0 || metresPerPoint == 0) return static_cast<float>(gun.Damage);
  return beyond / static_cast<float>(metresPerPoint) + static_cast<float>(gun.MinDamage);
}

void Gun::CalculateRecoil() {
  if (!canRecoilCamera) return;
  const float kick = gunScriptableData->CameraShake;
  const float pitch = Random::Range(-kick, kick);
  // Replaces the eye's local rotation, so kicks do not add up. A CameraShake of 3 gives a pitch
  // within 3 either way and a yaw of 1 to 1.5.
  rayTransform->SetLocalEuler({pitch, Random::Range(kick / 3, kick / 2), 0});
}

void Gun::Recoil() {
  if (!canRecoilCamera) return;
  // RecoilSmoothTime acts as a rate: a larger value brings the eye back sooner.
  const float share = Clock::Delta() * gunScriptableData->RecoilSmoothTime;
  rayTransform->SetLocalRotation(MathUtility::LerpRotation(rayTransform->LocalRotation(), kNoTurn, share));
}

void Gun::ShowMuzzleEffect() {
  if (muzzleFlash && !gunScriptableData->CurrentSilencer() && !IsOutOfView()) muzzleFlash->SetActive(true);
  // Sent whether or not the flash was shown here.
  RelayView()->Call(Constants::SHOW_MUZZLE_EFFECT, online::Target::All);
}

void Gun::SpawnBulletShell() {
  if (bulletShell && !IsOutOfView())
    bulletShell.Spawn(bulletShellTransform->Position(), bulletShellTransform->Rotation());
}

void Gun::Reload() {
  if (!isActive || isReloading || currentAmmo >= gunScriptableData->MagazineCapacity) return;
  isFiring = false;
  if (ammoLeft > 0) {
    if (isZooming) OnZoom();
    fireTime = 0;
    isReloading = true;
  }
  // Set for a dry fire too, so that a held trigger clicks once and not at every interval.
  canFire = false;
  Action(isReloading ? ActionType::Reload : ActionType::DryFire);
}

void Gun::RefillAmmo() {
  if (infinteAmmo) return SetAmmoCount();
  // With 12 of 30 rounds loaded and 10 in reserve, min(18, 10) moves 10, which leaves 22 and 0.
  const int moved = std::min(gunScriptableData->MagazineCapacity - currentAmmo, ammoLeft);
  ammoLeft -= moved;
  currentAmmo += moved;
}

void Gun::ReloadCompleted() {
  canFire = true;
  isReloading = false;
}

void Gun::SwitchWeapon() {
  // Must run before the base call clears isActive, since Zoom does nothing on an inactive weapon.
  if (isZooming) Zoom();
  WeaponBase::SwitchWeapon();
}

void Gun::Action(ActionType actionType) {
  switch (actionType) {
    case ActionType::DryFire:
      Play(dryFireClip);
      return RelayView()->Call(Constants::PLAY_DRYFIRE_CLIP, online::Target::All);
    case ActionType::Reload:
      Play(reloadClip);
      return RelayView()->Call(Constants::RELOAD, online::Target::All);
    case ActionType::ZoomIn:
      return Play(zoomInClip);
    case ActionType::ZoomOut:
      return Play(zoomOutClip);
    default:
      return WeaponBase::Action(actionType);
  }
}

void Gun::OnPlayerDie() {
  // The base call clears isZooming, so it is remembered here; ShowZoom then reads the cleared flag
  // and takes the zoom's picture away.
  const bool wasZooming = isZooming;
  WeaponBase::OnPlayerDie();
  if (wasZooming) ShowZoom();
}

// No other weapon would finish easing the view back.
void Gun::Disabled() {
  WeaponBase::Disabled();
  gunFired = isWeaponSwitching = false;
  if (!rayTransform) return;
  // The base call has already cleared isZooming, so a share of 1 puts the hand and the field of
  // view straight back to their unzoomed values.
  UpdateZoom(1);
  if (canRecoilCamera) rayTransform->SetLocalRotation(kNoTurn);
}

}  // namespace Tamrick::inline Dunmere::inline Weapon
