#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {

struct PoolOptions {
  // Seconds after which a spawned object goes back by itself. 0 leaves that to TakeBack.
  float lifetime = 0;
  // With this many out, the oldest is used again. 0 sets no limit.
  int limit = 0;
};

// A template whose objects are switched off and used again instead of being destroyed. Copies share one
// stock. The objects lie at the top of the scene and go with it; the pool itself may outlive scenes.
class ObjectPool {
 public:
  // An unset template.
  ObjectPool() = default;
  explicit ObjectPool(Template build, PoolOptions options = {});

  explicit operator bool() const { return stock_ != nullptr; }
  bool operator==(const ObjectPool&) const = default;

  // The object is in place before its components are enabled. Throws when the pool is unset.
  Object& Spawn(Vec3 position, Quat rotation = kNoTurn) const;
  // Does nothing to an object that is back already or gone, and destroys one that came from no pool.
  // An object that switches itself off has gone back too.
  static void TakeBack(const Ref<Object>& object);

 private:
  struct Stock;
  class Member;

  std::shared_ptr<Stock> stock_;
};

}  // namespace engine
