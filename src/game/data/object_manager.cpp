/*
 * Caches sprites lazily: registering one stores only its maker, and the first lookup runs that.
 */
#include "game/data/object_manager.h"

namespace Tamrick::inline Dunmere {

void ObjectManager::Add(TypeOfList type, std::string key, std::function<Sprite()> make) {
  sprites_.try_emplace({type, std::move(key)}, Entry{std::move(make)});
}

Sprite ObjectManager::GetSprite(TypeOfList type, const std::string& key) const {
  const auto found = sprites_.find({type, key});
  if (found == sprites_.end()) return {};
  const Entry& entry = found->second;
  // A sprite that still tests false once made is made again at the next lookup.
  if (!entry.sprite) {
    entry.sprite = entry.make();
    entry.sprite.name = key;
  }
  return entry.sprite;
}

}  // namespace Tamrick::inline Dunmere
