#pragma once

#include "game/data/pool_type.h"
#include "game/data/utilities.h"

namespace Tamrick::Dunmere::Player {
class PlayerController;
}

namespace Tamrick::inline Dunmere {

// The living player whose collider that is, if any.
Ref<PlayerController> LivingPlayerOf(const Collider& collider);

// The pickup that a kill leaves. It exists on the killer's client only.
class CollectReward : public TamrickBehaviour {
 public:
  PoolType poolType{};
  Event<> onCollected;

  void TriggerEntered(Collider& other) override;
};

// A kill volume.
class DieCollider : public Component {
 public:
  void TriggerEntered(Collider& other) override;
};

}  // namespace Tamrick::inline Dunmere
