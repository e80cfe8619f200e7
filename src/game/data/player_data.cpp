#include "game/data/player_data.h"

#include "game/data/item_lookup.h"

#include <unordered_set>

namespace Tamrick::inline Dunmere {

namespace {

int HealthOf(const ArmourScriptableData* wearable) { return wearable ? wearable->Health : 0; }

// Older builds added an item's id again each time it was equipped.
void KeepFirstOfEach(std::vector<std::string>& ids) {
  std::unordered_set<std::string> seen;
  std::erase_if(ids, [&](const std::string& id) { return !seen.insert(id).second; });
}

}  // namespace

void GunServerData::Members(JsonMembers& json) {
  json("gunID", gunID);
  json("currentSilencerID", currentSilencerID);
  json("currentScopeID", currentScopeID);
  json("currentBulletID", currentBulletID);
  json("currentTextureID", currentTextureID);
  json("currentTacticalDeviceID", currentTacticalDeviceID);
  json("headShot", headShot);
  json("longShot", longShot);
  json("totalKill", totalKill);
  json("doubleKill", doubleKill);
  json("tripleKill", tripleKill);
  json("quadKill", quadKill);
  json("rageKill", rageKill);
}

void GrenadeServerData::Members(JsonMembers& json) {
  json("id", id);
  json("totalKill", totalKill);
}

void PlayerData::SetCurrentData() {
  DataManager& hub = *DataManager::instance();
  CurrentWeaponIDList.resize(kLoadoutSlots);
  const auto& ids = CurrentWeaponIDList;
  currentWeaponList_ = {hub.GetGun(ids[0]), hub.GetGun(ids[1]), hub.GetKnife(ids[2]), hub.GetGrenade(ids[3])};
}

CharacterScriptableData* PlayerData::CurrentCharacter() const {
  return ResolveItem(character_.id, character_.item, &DataManager::GetCharacter);
}

MaskScriptableData* PlayerData::CurrentMask() const {
  return ResolveItem(mask_.id, mask_.item, &DataManager::GetMask);
}

JacketScriptableData* PlayerData::CurrentJacket() const {
  return ResolveItem(jacket_.id, jacket_.item, &DataManager::GetJacket);
}

int PlayerData::BaseHealth() const { return HealthOf(CurrentCharacter()); }
int PlayerData::ArmourHealth() const {
  return BaseHealth() + HealthOf(CurrentJacket()) + HealthOf(CurrentMask());
}

GunServerData* PlayerData::GetGunServerData(std::string_view gunId) {
  const auto found = std::ranges::find(purchasedGunList, gunId, &GunServerData::gunID);
  return found == purchasedGunList.end() ? nullptr : &*found;
}

GrenadeServerData* PlayerData::GetGrenadeData(std::string_view grenadeId) {
  const auto found = std::ranges::find(grenadeData, grenadeId, &GrenadeServerData::id);
  return found == grenadeData.end() ? nullptr : &*found;
}

void PlayerData::SetGunServerData(const GunServerData& gun) {
  for (GunServerData& owned : purchasedGunList) {
    if (owned.gunID == gun.gunID) owned = gun;
  }
}

bool PlayerData::IsBundleItemPurchased(std::string_view itemId) const {
  return std::ranges::find(purchasedBundleIDList, itemId) != purchasedBundleIDList.end();
}

std::vector<std::string>* PlayerData::PurchasedAccessories(GunAccessoriesCategory category) {
  switch (category) {
    case GunAccessoriesCategory::Silencer:
      return &purchasedSilencerIDList;
    case GunAccessoriesCategory::Scope:
      return &purchasedScopeIDList;
    case GunAccessoriesCategory::Bullet:
      return &purchasedBulletIDList;
    case GunAccessoriesCategory::Texture:
      return &purchasedTextureIDList;
    case GunAccessoriesCategory::TacDevice:
      return &purchasedTacDeviceIDList;
  }
  return nullptr;
}

void PlayerData::CopyFrom(const PlayerData& other) {
  PlayerData copy = other;
  copy.id = id;
  copy.playerProfile_ = playerProfile_;
  *this = std::move(copy);
}

void PlayerData::Members(JsonMembers& json) {
  json("id", id);
  json("playerSettings", playerSettings);
  json("purchasedGunList", purchasedGunList);
  for (auto& [name, ids] : std::initializer_list<std::pair<const char*, std::vector<std::string>&>>{
           {"purchasedGrenadeList", purchasedGrenadeList},
           {"purchasedSilencerIDList", purchasedSilencerIDList},
           {"purchasedScopeIDList", purchasedScopeIDList},
           {"purchasedBulletIDList", purchasedBulletIDList},
           {"purchasedTextureIDList", purchasedTextureIDList},
           {"purchasedTacDeviceIDList", purchasedTacDeviceIDList},
           {"purchasedCharacterIDList", purchasedCharacterIDList},
           {"purchasedMaskIDList", purchasedMaskIDList},
           {"purchasedJacketIDList", purchasedJacketIDList},
           {"purchasedBundleIDList", purchasedBundleIDList}}) {
    json(name, ids);
    if (json.IsReading(name)) KeepFirstOfEach(ids);
  }
  json("completedAchivement", completedAchivement);
  json("grenadeData", grenadeData);
  json("CurrentWeaponIDList", CurrentWeaponIDList);
  json.Property("CurrentMaskID", this, &PlayerData::CurrentMaskID, &PlayerData::SetCurrentMaskID);
  json.Property("CurrentJacketID", this, &PlayerData::CurrentJacketID, &PlayerData::SetCurrentJacketID);
  json.Property("CurrentCharacterID", this, &PlayerData::CurrentCharacterID,
                &PlayerData::SetCurrentCharacterID);
  json("IsRegistered", IsRegistered);
  json("IsGuestUser", IsGuestUser);
  json("Version", Version);
}

}  // namespace Tamrick::inline Dunmere
