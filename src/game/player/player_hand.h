#pragma once

#include <memory>
#include <vector>

#include "game/weapon/weapon_base.h"

namespace engine {
class Animator;
class Drawable;
struct Material;
}  // namespace engine

namespace Tamrick::inline Dunmere::inline Player {

class PlayerHandSpringEffect;
class WeaponHUD;

// A first-person part that follows one weapon.
class PlayerHandBase : public PlayerBase {
 public:
  Ref<WeaponBase> weapon;

  Dunmere::WeaponCategory WeaponCategory() const {
    return weapon ? weapon->GetWeaponCategory() : Dunmere::WeaponCategory::None;
  }
  bool HoldsGun() const { return IsGun(WeaponCategory()); }
  bool IsFiring() const { return weapon->isFiring; }
  bool IsReloading() const { return weapon->isReloading; }
  bool IsZooming() const { return weapon->isZooming; }
  bool IsCrouching() const;
  Vec2 InputMove() const;
};

// Beside the arms' animator: sets its parameters from the weapon, and turns its clips' events into calls.
class PlayerHandAnimation : public PlayerHandBase {
 public:
  void Fire(bool isFire);
  void SetZoom(bool enable);
  void Reload(bool isReload);
  void ChangeWeapon();
  void Reset();

  // The clips' events.
  void OnAnimationCompleted(int animationType) override;
  void ActivateWeapon(bool isActivate) { weapon->isActive = isActivate; }
  void ResetReload();
  void ReloadGun() { weapon->RefillAmmo(); }
  void SetSpeed(float speed);

  void Enabled() override { Reset(); }
  void OnAwake() override;
  void OnUpdate() override;

 private:
  Ref<Animator> animator;
};

// The first-person arms with one slot's weapon. Only the hand in use is active.
class PlayerHand : public PlayerHandBase {
 public:
  Ref<PlayerHandAnimation> playerHandAnimation;
  Ref<PlayerHandSpringEffect> playerHandSpringEffect;
  Ref<WeaponHUD> weaponHUD;
  std::shared_ptr<Material> playerHandMaterial;

  void SetParent(Object& parent);
  void OnStartFire() { weapon->StartFire(); }
  void OnStopFire() { weapon->StopFire(); }
  void OnReload() { weapon->Reload(); }
  void OnZoom();
  void OnCrouch(bool isCrouching);
  void EnableMeshRenderer(bool isEnable);

  void Created() override { OnAwake(); }
  void Enabled() override;
  void Started() override { OnStart(); }
  void PhysicsStep() override { OnFixedUpdate(); }
  void Frame() override { OnUpdate(); }
  void AfterFrame() override { OnLateUpdate(); }
  void Disabled() override;

  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override { weapon->OnLateUpdate(); }
  void OnRespawn() override;
  void OnPlayerDie() override;

 private:
  void FollowZoom();

  std::vector<Ref<Drawable>> handRendererArray;
  bool zoom = false;  // as the cross-hair and the springs were last told
};

// On the first-person camera's rig, whose animator moves the view with what the hands do, and in death.
class PlayerCamera : public PlayerHandBase {
 public:
  void SetWeapon(const PlayerHand& currentHand);
  void SetWeaponType(WeaponType weaponType);
  void Fire(bool isFire);
  void Reload(bool isReload);
  void SetWeaponLayerWeight(float weight);
  void ChangeWeapon();
  void Crouch(bool isCrouching);
  void Die();
  void Reset();
  // The clips' event.
  void AnimationCompleted(PlayerAnimationTypes animationType);

  void OnAwake() override;
  void OnUpdate() override;
  void OnRespawn() override;

 private:
  Ref<Animator> animator;
};

}  // namespace Tamrick::inline Dunmere::inline Player
