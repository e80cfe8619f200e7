#pragma once

#include <memory>

#include "engine/scene/object_pool.h"
#include "game/weapon/weapon_base.h"

namespace engine {
struct Material;
}

namespace Tamrick::inline Dunmere::inline Weapon {

// The firearm of the two gun slots.
class Gun : public WeaponBase {
 public:
  // For the zoom overlay: the resource path of a fitted scope's picture, and every change of zoom.
  static inline Event<const std::string&> SetScopeSprite;
  static inline Event<ScopeType, bool> UpdateZoomUI;
  // For the hand in use: it is to toggle the zoom, and to show or hide itself.
  static inline Event<> OnZoom;
  static inline Event<bool> EnableRenderer;

  const GunScriptableData* gunScriptableData = nullptr;
  bool canRecoilCamera = true;
  bool infinteAmmo = false;
  Ref<Object> handTransform;  // slides between the next two, which are its siblings
  Ref<Object> zoomInTransform, zoomOutTransform;
  Ref<Object> muzzleFlash;
  Ref<Object> bulletShellTransform;
  Ref<Object> scopeSpawn, tacticalDeviceSpawn, silencerSpawn;
  Sound dryFireClip, reloadClip, zoomInClip, zoomOutClip, silencerClip;
  std::shared_ptr<Material> gunMaterial;

  void Init() override;
  void StartFire() override { gunFired = canFire = true; }
  void StopFire() override { gunFired = canFire = isFiring = false; }
  void Fire() override;
  void RaycastWeapon() override;
  void ApplyDamage(Vec3 direction) override;
  void Reload() override;
  void RefillAmmo() override;
  void ReloadCompleted() override;
  void Zoom() override;
  void SwitchWeapon() override;
  void Action(ActionType actionType) override;

  float GetDamage(float hitDistance) const override;
  int GetAmmoLeft() const override { return ammoLeft; }
  int GetCurrentAmmo() const override { return currentAmmo; }
  float GetInitialiAccuracy() const override { return static_cast<float>(gunScriptableData->Accuracy); }
  float GetCurrentAccuracy() const override { return GetInitialiAccuracy() - currentAccuracy; }

  void Disabled() override;
  void OnUpdate() override;
  void OnLateUpdate() override { UpdateZoom(gunScriptableData->ZoomSpeed * Clock::Delta()); }
  void OnRespawn() override { SetAmmoCount(); }
  void OnPlayerDie() override;

 private:
  const BaseWeaponScriptableData& Entry() const override { return *gunScriptableData; }

  void SetWeaponProperties();
  void SetAmmoCount();
  void CalculateRecoil();
  void Recoil();
  void ShowMuzzleEffect();
  void SpawnBulletShell();

  // gun_zoom.cpp
  void FitAccessories();
  void FitScope(const ScopeData& scope);
  ScopeType FittedScopeType() const;
  // Whether the zoom leaves nothing of the gun's flash and shells to be seen.
  bool IsOutOfView() const;
  void ShowZoom();
  Sequence WaitAndEnableFire();
  void UpdateZoom(float share);

  bool gunFired = false;  // the trigger is held
  bool canFire = false;
  float currentAccuracy = 0;
  int ammoLeft = 0, currentAmmo = 0;
  ObjectPool bulletShell;

  Ref<Camera> playerHandCamera;
  float cameraOriginalFOV = 0;
  Ref<Object> zoomRenderTextureGameObj;
  SequenceHandle settling_;
};

}  // namespace Tamrick::inline Dunmere::inline Weapon
