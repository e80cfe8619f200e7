#include "game/ui/store/store_character.h"

namespace Tamrick::inline Dunmere::inline Store {
namespace {

void ShowOnly(const std::vector<CharacterAccessorieStruct>& parts, CharacterAccessories type) {
  for (const auto& [obj, accessoriesType] : parts) {
    if (obj) obj->SetActive(accessoriesType == type);
  }
}

}  // namespace

void StoreCharacter::CustomiseModal(ArmourType category, CharacterAccessories type) {
  if (category == ArmourType::Jacket) ShowOnly(jacket, type);
  if (category == ArmourType::Mask) ShowOnly(mask, type);
  if (category == ArmourType::Character) ShowOnly(body, type);
}

}  // namespace Tamrick::inline Dunmere::inline Store
