#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/object_pool.h"
#include "game/player/player_base.h"

namespace engine {
struct CastHit;
}

namespace Tamrick::inline Dunmere::inline Player {

// A shot leaves a mark only on a surface that has both.
struct SurfaceEffect {
  ObjectPool impact, bulletHole;
};
// By the surface's tag.
using EffectList = std::map<std::string, SurfaceEffect, std::less<>>;

// Where every hit of the local player's guns and knife ends: as a mark on the level, or as a call to the
// player who was hit. Marks are not shown on other clients.
class PlayerEffects : public PlayerBaseNetwork {
 public:
  EffectList effect;
  int maxBulletHoleVisible = 0;

  void OnHitByWeapon(const CastHit& hit, const std::string& weaponId, float damage);
  void ShowEffect(std::string_view hitTag, const CastHit& hit, bool showEffect);

  void OnAwake() override;

 private:
  void HitPlayer(const CastHit& hit, const std::string& weaponId, float damage);
  void UpdateBulletHoleList(Object& bulletHole);

  std::deque<Ref<Object>> bulletHoleList;  // oldest first
};

}  // namespace Tamrick::inline Dunmere::inline Player
