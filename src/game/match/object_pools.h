#pragma once

#include <map>

#include "engine/scene/object_pool.h"
#include "game/data/pool_type.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

// The pooled effects of a match.
struct ObjectPoolScriptable {
  std::map<PoolType, ObjectPool> pools;
  // Stands in for a type without a pool: an empty object that goes at once.
  ObjectPool dummyObject{[](Object&) {}, {.lifetime = 0.1f}};

  void Add(PoolType poolType, ObjectPool templateObject) { pools[poolType] = std::move(templateObject); }
};

}  // namespace Tamrick::inline Dunmere
