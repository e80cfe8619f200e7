#pragma once

#include <vector>

#include "game/data/wearables.h"

namespace Tamrick::inline Dunmere::inline Store {

struct CharacterAccessorieStruct {
  Ref<Object> obj;
  CharacterAccessories accessoriesType{};
};

// A character whose body, mask and jacket can be switched: the store's preview, and a player's body.
class StoreCharacter : public Component {
 public:
  std::vector<CharacterAccessorieStruct> body, mask, jacket;

  // A type that no part has leaves the slot empty.
  void CustomiseModal(ArmourType category, CharacterAccessories type);
};

}  // namespace Tamrick::inline Dunmere::inline Store
