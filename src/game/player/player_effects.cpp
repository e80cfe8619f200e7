/*
 * Sorts the local player's hits by the tag of the collider. A body part leads to a call on the
 * victim's view, which carries the damage and the shooter's id; anything else may get a pooled
 * bullet hole. OnAwake has to fill the surface table first, as a tag that is not in it leaves no
 * mark.
 */
#include "game/player/player_effects.h"

#include "engine/physics/physics.h"
#include "game/data/constants.h"
#include "game/data/data_manager.h"
#include "game/data/tag.h"
#include "game/match/game_manager.h"
#include "game/player/player_controller.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline Player {
namespace {

constexpr float kHoleLift = 0.01f;

bool IsBodyPart(std::string_view tag) {
  return tag == Tag::HEAD || tag == Tag::TORSO || tag == Tag::HAND || tag == Tag::LEG;
}

}  // namespace

// Without a match there are no pools to ask for, and the table stays as it is.
void PlayerEffects::OnAwake() {
  const auto match = GameManager::instance();
  if (!match) return;
  const auto pooled = [&](PoolType impact, PoolType hole) {
    return SurfaceEffect{match->GetPooledObject(impact), match->GetPooledObject(hole)};
  };
  effect[Tag::CEMENT] = pooled(PoolType::CementEffect, PoolType::BulletHoleCement);
  effect[Tag::METAL] = pooled(PoolType::MetalEffect, PoolType::BulletHoleMetal);
  effect[Tag::WOOD] = pooled(PoolType::WoodEffect, PoolType::BulletHoleWood);
}

void PlayerEffects::OnHitByWeapon(const CastHit& hit, const std::string& weaponId, float damage) {
  const std::string& tag = hit.collider->Tag();
  if (IsBodyPart(tag)) {
    HitPlayer(hit, weaponId, damage);
  } else {
    // A knife passes false and so leaves no mark.
    ShowEffect(tag, hit, !DataManager::instance()->IsKnife(weaponId));
  }
}

void PlayerEffects::HitPlayer(const CastHit& hit, const std::string& weaponId, float damage) {
  const auto victim = hit.object->GetInParents<Player::PlayerController>();
  if (!victim || !victim->IsAlive) return;
  const auto match = GameManager::instance();
  // Friends are spared only when a match is running and it is not a DeathMatch.
  if (match && match->GameType != MPGameType::DeathMatch && PlayerController()->IsFriend(victim)) return;
  victim->RelayView()->Call(Constants::ON_HIT, online::Target::AllThroughServer, hit.collider->Tag(),
                            hit.point, weaponId, damage, online::Rooms().LocalPlayer().id);
}

void PlayerEffects::ShowEffect(std::string_view hitTag, const CastHit& hit, bool showEffect) {
  const auto found = effect.find(hitTag);
  if (!showEffect || found == effect.end()) return;
  const auto& [impact, bulletHole] = found->second;
  if (!impact || !bulletHole) return;
  // Lifted along the normal so that the hole does not share a plane with the surface and flicker:
  // on a floor at height 0 it lies at 0.01.
  const Vec3 position = hit.point + hit.normal * kHoleLift;
  if (hitTag == Tag::CONTAINER) impact.Spawn(position, Facing(hit.normal));
  UpdateBulletHoleList(bulletHole.Spawn(position, Facing(hit.normal)));
}

void PlayerEffects::UpdateBulletHoleList(Object& bulletHole) {
  bulletHoleList.emplace_back(bulletHole);
  // With a limit of 20, the 21st hole sends the oldest back to its pool.
  if (std::ssize(bulletHoleList) <= maxBulletHoleVisible) return;
  ObjectPool::TakeBack(bulletHoleList.front());
  bulletHoleList.pop_front();
}

}  // namespace Tamrick::inline Dunmere::inline Player
