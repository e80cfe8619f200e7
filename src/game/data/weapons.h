#pragma once

#include <vector>

#include "game/data/accessories.h"

namespace Tamrick::inline Dunmere {

// Also the order of the loadout's slots.
enum class WeaponCategory { Gun, Pistol, Knife, Grenade, None };

// clang-format off
enum class WeaponType {
  None,
  M4A1, M4A2, M4A3, AWP, AK47, AKM, AKMS, MP9, MP10, MP11, FiveSevenA, FiveSevenB, FiveSevenC,
  Knife,
  DigiGrenade, ElectroGrenade, FuseGrenade, SmokeGrenade,
};
// clang-format on

enum class GunCategory { Primary, Secondary };
enum class GunType { Pistol = 0, Rifel = 1, Sniper = 3, SMG = 4 };
enum class GunFireType { Semi, Automatic };
enum class GrenadeType { HandGrenade, SmokeGrenade };

// Throughout, a Max value only scales a bar in the store: nothing is clamped to it.
class BaseWeaponScriptableData : public StoreScriptableData {
 public:
  static constexpr char MAIN_SCREEN_IMG_PATH_PRE[] = "Sprites/MainScreen/Guns/";
  static constexpr char GAME_SCREEN_IMG_PATH_PRE[] = "Sprites/GameScreen/";

  int Damage = 0;  // written to JSON, never read from it
  int BaseDamage = 0, MaxDamage = 0;
  Dunmere::WeaponCategory WeaponCategory{};
  Dunmere::WeaponType WeaponType{};
  std::vector<std::string> AvilableTextures;
  int TotalKillByWeapon = 0;

  std::string MainScreenImgPath() const { return MAIN_SCREEN_IMG_PATH_PRE + ItemName; }
  std::string GameScreenImgPath() const { return GAME_SCREEN_IMG_PATH_PRE + ItemName; }

  // Here and on a gun, a fitted accessory is null when its id names none. Setting an id marks the accessory
  // purchased and in use, also when reading JSON, and changes no stat until SetData.
  WeaponeTexture* CurrentTexture() const;
  const std::string& CurrentTextureID() const { return texture_.id; }
  void SetCurrentTextureID(std::string id);

  void Members(JsonMembers& json) override;

 protected:
  ItemSlot<WeaponeTexture> texture_;
};

class GunScriptableData : public BaseWeaponScriptableData {
 public:
  static constexpr char HAND_GUN_PATH[] = "GunPrefabs/";
  static constexpr char FULLBODY_GUN_PATH[] = "Gun_FullBody/";

  Dunmere::GunCategory GunCategory{};
  Dunmere::GunType GunType{};
  Dunmere::GunFireType GunFireType{};

  // The first of each line, like Damage, is its base value plus the fitted accessories.
  int Accuracy = 0, BaseAccuracy = 0, MaxAccuracy = 0;
  float Recoil = 0, BaseRecoil = 0, MaxRecoil = 0;
  float RateOfFire = 0, BaseRateOfFire = 0, MaxRateOfFire = 0;
  int MagazineCapacity = 0, BaseMagazineCapacity = 0, MaxMagazineCapacity = 0;
  float Mobility = 0, BaseMobility = 0, MaxMobility = 0;
  int Range = 0, BaseRange = 0, MaxRange = 0;

  int AmmoCapacity = 0;  // the loaded magazine included
  int MinDamage = 0;
  int MinRange = 0;  // a nearer hit does full damage
  float AccuracyDropPerShot = 0, AccuracyRecoverRate = 0;
  float ZoomSpeed = 0, ZoomFOV = 0;
  float CameraShake = 0, RecoilSmoothTime = 0;

  // The ids of the accessories that fit this gun.
  std::vector<std::string> BulletsList, TypeOfSilencerAvilable, TypeOfScopeAvilable,
      TypeOfTacticalDeviceAvilable;

  // Only carried: the player's own figures are in GunServerData.
  int HeadShots = 0, LongShots = 0, NoOfTimeSelectedByPlayer = 0, ShotFired = 0, AccuracyPercentage = 0;
  int DoubleKill = 0, TripleKill = 0, QuadKill = 0;

  SilencerData* CurrentSilencer() const;
  ScopeData* CurrentScope() const;
  BulletData* CurrentBullet() const;
  TacticalDevice* CurrentTacticalDevice() const;
  const std::string& CurrentSilencerID() const { return silencer_.id; }
  const std::string& CurrentScopeID() const { return scope_.id; }
  const std::string& CurrentBulletID() const { return bullet_.id; }
  const std::string& CurrentTacticalDeviceID() const { return tacticalDevice_.id; }
  void SetCurrentSilencerID(std::string id);
  void SetCurrentScopeID(std::string id);
  void SetCurrentBulletID(std::string id);
  void SetCurrentTacticalDeviceID(std::string id);

  void SetBaseValue();
  // Recomputes the stats from the base values and the fitted accessories.
  void SetData();

  // All four ignore null. The first two change the stats and the accessory's IsInUse, but no slot; one that
  // comes off stays in use while another owned gun holds it.
  void AddAccessoriesToGun(Accessories* accessorie);
  void RemoveAccessories(Accessories* accessorie);
  // Fits it in place of what its slot holds. The caller marks it purchased and in use.
  void AddAccessories(Accessories* accessorie);
  void RemoveCurrentAccessories(Accessories* accessorie);
  bool Holds(const Accessories& accessory) const;

  std::string StoreObjPath() const override;
  std::string HandPrefabPath() const override;
  std::string FullBodyPath() const override;
  void Members(JsonMembers& json) override;

 private:
  void ChangeData(const Accessories& deltas, int sign);
  template <class Visit>
  void VisitSlot(GunAccessoriesCategory category, Visit visit);

  ItemSlot<SilencerData> silencer_;
  ItemSlot<ScopeData> scope_;
  ItemSlot<BulletData> bullet_;
  ItemSlot<TacticalDevice> tacticalDevice_;
};

class GrenadeScriptableData : public BaseWeaponScriptableData {
 public:
  static constexpr char HAND_GRENADE_PATH[] = "GrenadePrefabs/GrenadeHand/";
  static constexpr char FULLBODY_GRENADE_PATH[] = "Grenade_FullBody/";

  Dunmere::GrenadeType GrenadeType{};
  // Seconds: the throw, the flight to the aim point, and the vertical arc.
  float FireTime = 0, TravelTime = 0, FlyTime = 0;
  int Range = 0, BaseRange = 0, MaxRange = 0;  // the explosion's radius
  float ExplosionTime = 0, BaseExplosionTime = 0, MaxExplosionTime = 0;
  float ExplosionForce = 0;
  bool ShakeCamera = false;
  float CameraShakeViolence = 0, ShakeDecreaseFactor = 0;
  Dunmere::PoolType PoolType{};  // the projectile

  std::string StoreObjPath() const override;
  std::string HandPrefabPath() const override;
  std::string FullBodyPath() const override;
  void Members(JsonMembers& json) override;
};

class KnifeScriptableData : public BaseWeaponScriptableData {
 public:
  static constexpr char HAND_KNIFE_PATH[] = "KnifePrefabs/";
  static constexpr char FULLBODY_KNIFE_PATH[] = "Knife_FullBody/";

  int DoubleKillWithKnife = 0;
  float FireTime = 0;  // seconds between stabs

  void SetBaseData() { Damage = BaseDamage; }

  std::string HandPrefabPath() const override;
  std::string FullBodyPath() const override;
  void Members(JsonMembers& json) override;
};

// An accessory is in use while a gun that the player owns holds it. Guns share the free parts they come with.
bool IsOnAnOwnedGun(const Accessories& accessory);

}  // namespace Tamrick::inline Dunmere
