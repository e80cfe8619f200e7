#pragma once

#include "game/data/pool_type.h"
#include "game/data/store_item.h"

namespace Tamrick::inline Dunmere {

// Both the slot on a gun and the ownership list in the player data.
enum class GunAccessoriesCategory { Silencer, Scope, Bullet, Texture, TacDevice };

// The part that the gun's models show.
// clang-format off
enum class GunAccessories {
  Silencer, Silencer1, Silencer2,
  LongRangeScope, LongRangeScope1, LongRangeScope2, RedDotSight, RedDotSight1, RedDotSight2, DeadRingerSnakeEyes,
  LaserDot, LaserDot1, LaserDot2,
  Non,
};
// clang-format on

enum class ScopeType { Normal, Scope, RenderTexture, Default };
enum class SilencerType { None };
enum class BulletType { Bullet = 0, Raycast = 1, Projectile = 3 };
enum class BulletWholeType { MetalWhole };

class Accessories : public StoreScriptableData {
 public:
  Dunmere::GunAccessoriesCategory GunAccessoriesCategory{};
  Dunmere::GunAccessories GunAccessories{};
  // What a gun gains while this is fitted; any may be negative.
  int Accuracy = 0, Recoil = 0, Damage = 0, RateOfFire = 0, Range = 0, MagazineCapacity = 0, Mobility = 0;
  int ReloadSpeed = 0, HeadShotKill = 0, TotalKill = 0;  // only carried

  void Members(JsonMembers& json) override;
};

class SilencerData : public Accessories {
 public:
  static constexpr char SILENCER_HAND_PATH[] = "TacticalPrefabs/Silencer_Hands/";
  static constexpr char SILENCER_FULLBODY_PATH[] = "Tactical_FullBody/Silencer_FullBody/";

  Dunmere::SilencerType SilencerType{};

  std::string HandPrefabPath() const override;
  std::string FullBodyPath() const override;
  void Members(JsonMembers& json) override;
};

class ScopeData : public Accessories {
 public:
  static constexpr char SCOPE_HAND_PATH[] = "TacticalPrefabs/Scope_Hands/";
  static constexpr char SCOPE_FULLBODY_PATH[] = "Tactical_FullBody/Scope_FullBody/";
  static constexpr char SCOPE_SPRITE_PATH[] = "Sprites/Weapon/Accessories/Scope/";

  Dunmere::ScopeType ScopeType{};

  // The overlay of a scope of type Scope.
  std::string SpritePath() const { return SCOPE_SPRITE_PATH + ItemName; }
  std::string HandPrefabPath() const override;
  std::string FullBodyPath() const override;
  void Members(JsonMembers& json) override;
};

class BulletData : public Accessories {
 public:
  Dunmere::BulletType BulletType{};
  Dunmere::BulletWholeType BulletWholeType{};
  Dunmere::PoolType PoolType{};  // the ejected shell

  void Members(JsonMembers& json) override;
};

class TacticalDevice : public Accessories {
 public:
  static constexpr char TACTICAL_HAND_PATH[] = "TacticalPrefabs/LaserDot_Hands/";
  static constexpr char TACTICAL_FULLBODY_PATH[] = "Tactical_FullBody/LaserDot_FullBody/";

  std::string HandPrefabPath() const override;
  std::string FullBodyPath() const override;
};

// A skin. Its FullBodyPath is a texture, which all three models of a gun wear.
class WeaponeTexture : public Accessories {
 public:
  std::string texturePath;  // the texture's folder; never part of the JSON

  std::string FullBodyPath() const override;
};

}  // namespace Tamrick::inline Dunmere
