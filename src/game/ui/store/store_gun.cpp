/*
 * Shows a gun or grenade with its accessories by switching ready-made models on and off and
 * replacing the texture. A whole gun is shown by setting its slots one after the other and then
 * its finish; a single accessory changes just its own slot, on top of what is there.
 */
#include "game/ui/store/store_gun.h"

#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "game/ui/store/modal_rotation.h"

namespace Tamrick::inline Dunmere::inline Store {
namespace {

void ShowOnly(const std::vector<AccessorieStruct>& parts, GunAccessories type) {
  for (const auto& [obj, accessoriesType] : parts) obj->SetActive(accessoriesType == type);
}

// An empty slot becomes Non, which hides the slot's models unless one is listed under Non.
GunAccessories ModelOf(const Accessories* fitted) {
  return fitted ? fitted->GunAccessories : GunAccessories::Non;
}

// Without a skin, or when its texture does not load, the model keeps the texture it has.
void UpdateTexture(Model& renderer, const Accessories* skin) {
  if (!skin) return;
  if (auto texture = Resources::Load<Texture>(skin->FullBodyPath()))
    renderer.SetOwnTexture(std::move(texture));
}

}  // namespace

void StoreGun::UpdateModal(const GunScriptableData& gunData) {
  UpdateModal(GunAccessoriesCategory::Silencer, ModelOf(gunData.CurrentSilencer()));
  UpdateModal(GunAccessoriesCategory::Scope, ModelOf(gunData.CurrentScope()));
  UpdateModal(GunAccessoriesCategory::TacDevice, ModelOf(gunData.CurrentTacticalDevice()));
  // UpdateTexture does nothing for a gun without a skin, so a skin that was only tried on would
  // stay if the bare finish were not put back first.
  gunRenderer->SetOwnTexture(bareFinish);
  UpdateTexture(*gunRenderer, gunData.CurrentTexture());
}

void StoreGun::UpdateModal(GunAccessoriesCategory category, GunAccessories type) {
  if (category == GunAccessoriesCategory::Silencer) ShowOnly(scilencer, type);
  if (category == GunAccessoriesCategory::TacDevice) ShowOnly(tacDevice, type);
  if (category != GunAccessoriesCategory::Scope) return;
  ShowOnly(scope, type);
  for (const auto& sight : ironSights) {
    // DeadRingerSnakeEyes is the one scope that leaves the iron sights up.
    sight->SetActive(type == GunAccessories::Non || type == GunAccessories::DeadRingerSnakeEyes);
  }
}

void StoreGun::UpdateModal(const Accessories& accessories) {
  // A skin is a texture and not a model to switch on, so it cannot go through the overload below.
  // Ammunition does, and changes nothing there.
  if (accessories.GunAccessoriesCategory == GunAccessoriesCategory::Texture) {
    return UpdateTexture(*gunRenderer, &accessories);
  }
  UpdateModal(accessories.GunAccessoriesCategory, accessories.GunAccessories);
}

void StoreGun::ResetModalRotation() { modalRotation->Owner().SetRotation(kNoTurn); }

void StoreGun::SetModalRotation(bool automatic) {
  modalRotation->automaticRotation = automatic;
  modalRotation->canRotate = !automatic;
}

void StoreGrenade::UpdateModal(const GrenadeScriptableData& data) {
  UpdateTexture(*gunRenderer, data.CurrentTexture());
}

}  // namespace Tamrick::inline Dunmere::inline Store
