#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/render/texture.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

// clang-format off
enum class TypeOfList {
  StoreUnlockItems, StoreScrollableItems, KillSign, InGameGun, Mission, Achivement, MarketItem, MainScreen,
  BundleItem,
};
// clang-format on

// The game's sprites by list and name. A kill sign's name is its id in decimal.
class ObjectManager {
 public:
  Sprite goldImg, cashImg;

  // `make` runs when the sprite is first asked for. Of two with one name, the first stays.
  void Add(TypeOfList type, std::string key, std::function<Sprite()> make);
  // Empty when that list has no such name.
  Sprite GetSprite(TypeOfList type, const std::string& key) const;

 private:
  struct Entry {
    std::function<Sprite()> make;
    mutable Sprite sprite;
  };

  std::map<std::pair<TypeOfList, std::string>, Entry> sprites_;
};

}  // namespace Tamrick::inline Dunmere
