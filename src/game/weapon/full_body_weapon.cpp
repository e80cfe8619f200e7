/*
 * Dresses a third-person gun from resource paths: a skin is loaded as a texture, and an accessory
 * is found as a template under a kind string and built at its socket.
 */
#include "game/weapon/full_body_weapon.h"

#include "engine/render/model.h"
#include "engine/scene/resources.h"

namespace Tamrick::inline Dunmere::inline Weapon {

// The category goes in as its number, so number 2 gives "body weapon 2".
std::string TemplateKind::OfBodyWeapon(WeaponCategory category) {
  return fmt::format("body weapon {}", static_cast<int>(category));
}

std::string TemplateKind::OfBodyAccessory(GunAccessoriesCategory category) {
  return fmt::format("body accessory {}", static_cast<int>(category));
}

Object& ReplaceSights(Object& socket, const Template& scope) {
  // Must come before the scope is built in the same socket, or the loop would switch the scope off
  // too.
  for (Object* sight : socket.Children()) sight->SetActive(false);
  return Instantiate(scope, socket);
}

void FullBodyGun::SetTexturePath(std::string_view path) {
  if (auto skin = Resources::Load<Texture>(path)) Owner().Get<Model>()->SetOwnTexture(std::move(skin));
}

void FullBodyGun::SpawnAccessories(GunAccessoriesCategory accessoryType, std::string_view accessoryPath) {
  const Template model = Templates::Find(accessoryPath, TemplateKind::OfBodyAccessory(accessoryType));
  if (!model) return;
  // Only a scope clears its socket first. The other two are added to what their parent holds, and
  // a category outside these three builds nothing.
  if (accessoryType == GunAccessoriesCategory::Scope) ReplaceSights(*scopeParent, model);
  if (accessoryType == GunAccessoriesCategory::TacDevice) Instantiate(model, tacticalDeviceParent);
  if (accessoryType == GunAccessoriesCategory::Silencer) Instantiate(model, silencerParent);
}

}  // namespace Tamrick::inline Dunmere::inline Weapon
