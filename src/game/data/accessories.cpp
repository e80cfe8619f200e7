/*
 * Names the data fields of weapon accessories to a JsonMembers and builds the asset paths of their
 * models and textures. Each Members calls its base first, so a silencer, scope or bullet lists the
 * common fields before its own. The paths are put together from ItemName on each call and not
 * stored.
 */
#include "game/data/accessories.h"

namespace Tamrick::inline Dunmere {

// The quoted strings are the names handed to the JSON side, apart from the C++ names beside them;
// changing one changes the data format.
void Accessories::Members(JsonMembers& json) {
  StoreScriptableData::Members(json);
  json("GunAccessoriesCategory", GunAccessoriesCategory);
  json("GunAccessories", GunAccessories);
  json("Accuracy", Accuracy);
  json("Recoil", Recoil);
  json("Damage", Damage);
  json("RateOfFire", RateOfFire);
  json("Range", Range);
  json("ReloadSpeed", ReloadSpeed);
  json("MagazineCapacity", MagazineCapacity);
  json("Mobility", Mobility);
  json("HeadShotKill", HeadShotKill);
  json("TotalKill", TotalKill);
}

// Joined in the order hand folder, silencer folder, item name, with no separator added, so the
// constants must bring their own.
std::string SilencerData::HandPrefabPath() const { return HAND_PATH + (SILENCER_HAND_PATH + ItemName); }
std::string SilencerData::FullBodyPath() const { return FULLBODY_PATH + (SILENCER_FULLBODY_PATH + ItemName); }

void SilencerData::Members(JsonMembers& json) {
  Accessories::Members(json);
  json("SilencerType", SilencerType);
}

std::string ScopeData::HandPrefabPath() const { return HAND_PATH + (SCOPE_HAND_PATH + ItemName); }
std::string ScopeData::FullBodyPath() const { return FULLBODY_PATH + (SCOPE_FULLBODY_PATH + ItemName); }

void ScopeData::Members(JsonMembers& json) {
  Accessories::Members(json);
  json("ScopeType", ScopeType);
}

void BulletData::Members(JsonMembers& json) {
  Accessories::Members(json);
  json("BulletType", BulletType);
  json("BulletWholeType", BulletWholeType);
  json("PoolType", PoolType);
}

std::string TacticalDevice::HandPrefabPath() const { return HAND_PATH + (TACTICAL_HAND_PATH + ItemName); }
std::string TacticalDevice::FullBodyPath() const {
  return FULLBODY_PATH + (TACTICAL_FULLBODY_PATH + ItemName);
}

std::string WeaponeTexture::FullBodyPath() const {
  // A texturePath of "A" and an ItemName of "B" end the path in "A/B".
  return "Textures/WeaponsTexture/GunsTexture/" + texturePath + "/" + ItemName;
}

}  // namespace Tamrick::inline Dunmere
