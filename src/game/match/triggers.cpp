/*
 * Reacts to living players who enter a pickup or a kill volume. Both triggers find the player
 * through LivingPlayerOf and compare it with the match's own playerController before they reward
 * or kill.
 */
#include "game/match/triggers.h"

#include "engine/physics/collider.h"
#include "game/data/tag.h"
#include "game/match/game_manager.h"
#include "game/player/player_controller.h"

namespace Tamrick::inline Dunmere {

Ref<PlayerController> LivingPlayerOf(const Collider& collider) {
  const auto player = collider.Tag() == Tag::PLAYER ? collider.Owner().Get<PlayerController>() : nullptr;
  return player && player->IsAlive ? player : nullptr;
}

void CollectReward::TriggerEntered(Collider& other) {
  const auto player = LivingPlayerOf(other);
  if (!player) return;
  if (const auto match = GameManager::instance(); player == match->playerController) {
    match->CollectReward(poolType);
    onCollected();
  }
  // Outside the check above: whichever living player touches the pickup uses it up, rewarded or
  // not.
  ObjectPool::TakeBack(Owner());
}

void DieCollider::TriggerEntered(Collider& other) {
  constexpr float kFatalImpact = 1000;
  const auto player = LivingPlayerOf(other);
  if (player && player == GameManager::instance()->playerController) player->Suicide(kFatalImpact);
}

}  // namespace Tamrick::inline Dunmere
