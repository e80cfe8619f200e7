/*
 * Builds the chosen scope, device and silencer onto the gun at set-up, and later moves it in and
 * out of the zoom. Zoom flips isZooming and starts a sequence that shows the change and holds fire
 * for a while. The movement itself is made by UpdateZoom, which runs in every late update and
 * eases towards the pose that the flag selects. FitAccessories has to run while the view is
 * unzoomed, because it records the field of view that zooming out returns to.
 */
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "game/data/constants.h"
#include "game/weapon/full_body_weapon.h"
#include "game/weapon/gun.h"

// The part of Gun that fits its accessories and zooms.
namespace Tamrick::inline Dunmere::inline Weapon {

void Gun::FitAccessories() {
  const GunScriptableData& gun = *gunScriptableData;
  if (gun.CurrentTexture())
    gunMaterial->texture = Resources::Load<Texture>(gun.CurrentTexture()->FullBodyPath());
  playerHandCamera = FindPlayerCamera();
  if (playerHandCamera) cameraOriginalFOV = playerHandCamera->fieldOfView;

  if (gun.CurrentScope()) FitScope(*gun.CurrentScope());
  if (const auto* device = gun.CurrentTacticalDevice())
    Instantiate(Templates::Find(device->HandPrefabPath()), tacticalDeviceSpawn);
  if (const auto* silencer = gun.CurrentSilencer()) {
    Instantiate(Templates::Find(silencer->HandPrefabPath()), silencerSpawn);
    // Takes the place of the normal shot, so WeaponBase::Action plays the right sound without
    // knowing of silencers.
    fireClip = silencerClip;
  }
}

void Gun::FitScope(const ScopeData& scope) {
  if (scope.GunAccessories == GunAccessories::DeadRingerSnakeEyes) return;  // the gun's own iron sights
  const Object& model = ReplaceSights(*scopeSpawn, Templates::Find(scope.HandPrefabPath()));
  if (scope.ScopeType == ScopeType::RenderTexture)
    zoomRenderTextureGameObj = model.FindChild(Constants::RENDER_TEXTURE_SCOPE);
  if (scope.ScopeType == ScopeType::Scope) SetScopeSprite(scope.SpritePath());
}

ScopeType Gun::FittedScopeType() const {
  const ScopeData* scope = gunScriptableData->CurrentScope();
  return scope ? scope->ScopeType : ScopeType::Normal;
}

bool Gun::IsOutOfView() const {
  // Zooming without a scope counts as well; other scope types leave flash and shells on.
  return isZooming && (!gunScriptableData->CurrentScope() || FittedScopeType() == ScopeType::Scope);
}

void Gun::Zoom() {
  if (!isActive || !Owner().IsActiveInTree()) return;
  isZooming = !isZooming;
  Action(isZooming ? ActionType::ZoomIn : ActionType::ZoomOut);
  // Ends the wait of an earlier toggle, which would otherwise allow firing before this one has
  // settled.
  settling_.Stop();
  settling_ = Run(WaitAndEnableFire());
}

void Gun::ShowZoom() {
  const ScopeType type = FittedScopeType();
  if (zoomRenderTextureGameObj) zoomRenderTextureGameObj->SetActive(isZooming);
  if (type == ScopeType::Scope) {
    // The overlay may have been switched off at set-up, and the other gun may have a scope of its own.
    if (isZooming) SetScopeSprite(gunScriptableData->CurrentScope()->SpritePath());
    EnableRenderer(!isZooming);
  }
  UpdateZoomUI(type, isZooming);
}

Sequence Gun::WaitAndEnableFire() {
  canFire = false;
  ShowZoom();
  // A ZoomSpeed of 5 holds fire for 0.2 s; it must not be zero.
  co_await Seconds(1 / gunScriptableData->ZoomSpeed);
  canFire = true;
}

void Gun::UpdateZoom(float share) {
  if (!handTransform) return;
  const Object& target = *(isZooming ? zoomInTransform : zoomOutTransform);
  // The share is taken of the way still left, so the movement slows as it arrives: speed 5 in a
  // frame of 0.02 s covers a tenth of the rest.
  handTransform->SetLocalPosition(Lerp(handTransform->LocalPosition(), target.LocalPosition(), share));
  handTransform->SetLocalRotation(Slerp(handTransform->LocalRotation(), target.LocalRotation(), share));
  if (!playerHandCamera) return;  // said at set-up
  float& fieldOfView = playerHandCamera->fieldOfView;
  fieldOfView = Lerp(fieldOfView, isZooming ? gunScriptableData->ZoomFOV : cameraOriginalFOV, share);
}

}  // namespace Tamrick::inline Dunmere::inline Weapon
