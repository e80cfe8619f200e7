#pragma once

#include "game/data/data_manager.h"

namespace Tamrick::inline Dunmere {

// Asks the hub for the id until it names an item, and from then on answers with that item.
template <class Item>
Item* ResolveItem(const std::string& id, Item*& cache, Item* (DataManager::*find)(std::string_view)) {
  if (cache || id.empty()) return cache;
  if (const auto hub = DataManager::instance()) cache = (*hub.*find)(id);
  return cache;
}

}  // namespace Tamrick::inline Dunmere
