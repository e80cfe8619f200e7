// How the data hub takes over a player's records, and what it derives from them.
#include "game/data/data_manager.h"

namespace Tamrick::inline Dunmere {

namespace {

constexpr char kFirstGrenade[] = "DigiGrenade";

// An id that names no item, perhaps one from a newer catalogue, is passed over but stays in its list.
void Own(StoreScriptableData* item) {
  if (item) item->IsPurchased = item->IsUnlock = true;
}

// Only an owned item can be in use, so this has to run after Own has marked the purchases; a
// current item that was never bought stays unmarked.
void Use(StoreScriptableData* item) {
  if (item && item->IsPurchased) item->IsInUse = true;
}

void Fit(GunScriptableData& gun, const GunServerData& record) {
  gun.SetCurrentSilencerID(record.currentSilencerID);
  gun.SetCurrentScopeID(record.currentScopeID);
  gun.SetCurrentBulletID(record.currentBulletID);
  gun.SetCurrentTextureID(record.currentTextureID);
  gun.SetCurrentTacticalDeviceID(record.currentTacticalDeviceID);
  gun.SetData();
}

}  // namespace

void DataManager::SetPlayerData(const PlayerData& fromItem) {
  auto earlierGrenades = playerData.grenadeData;
  playerData.CopyFrom(fromItem);
  // Incoming data with no grenades leaves the earlier list in place, while any grenades at all
  // replace it without merging. So {A, B} followed by an empty list stays {A, B}, and then gains
  // kFirstGrenade if neither is that one.
  if (playerData.grenadeData.empty()) playerData.grenadeData = std::move(earlierGrenades);
  if (!playerData.GetGrenadeData(kFirstGrenade)) playerData.grenadeData.push_back({.id = kFirstGrenade});
  playerData.SetCurrentData();
}

void DataManager::SetPlayerProfile(const PlayerProfile& fromItem) {
  PlayerProfile copy = fromItem;
  // The local copy of the profile is stored under this tag, so a fetched profile must not change
  // it.
  copy.saveTag = playerProfile.saveTag;
  copy.itemName = playerProfile.itemName;
  playerProfile = std::move(copy);
}

void DataManager::SetDataFromPlayerData() {
  // Clearing first lets an item that the new records leave out lose both marks; IsUnlock is not
  // cleared.
  for (StoreScriptableData* item : SaleableItems()) item->IsPurchased = item->IsInUse = false;

  for (const auto& id : playerData.purchasedCharacterIDList) Own(GetCharacter(id));
  for (const auto& id : playerData.purchasedMaskIDList) Own(GetMask(id));
  for (const auto& id : playerData.purchasedJacketIDList) Own(GetJacket(id));
  for (const auto& id : playerData.purchasedGrenadeList) Own(GetGrenade(id));
  using Kind = GunAccessoriesCategory;
  for (const Kind kind : {Kind::Silencer, Kind::Scope, Kind::Bullet, Kind::Texture, Kind::TacDevice}) {
    for (const auto& id : *playerData.PurchasedAccessories(kind)) Own(GetAccessory(kind, id));
  }
  for (const GunServerData& record : playerData.purchasedGunList) {
    GunScriptableData* gun = GetGun(record.gunID);
    Own(gun);
    // Own passes over null, but Fit takes a reference, so a gun that was not found must stop here.
    if (gun) Fit(*gun, record);
  }

  Use(playerData.CurrentCharacter());
  Use(playerData.CurrentMask());
  Use(playerData.CurrentJacket());
  for (BaseWeaponScriptableData* weapon : playerData.CurrentWeaponList()) Use(weapon);

  for (Achivement& achievement : achivementList.achivementList) {
    achievement.SetCurrentValue();
    // Assigned either way, so a claim that the records lack is taken back, and an ID listed twice
    // still reads as claimed.
    achievement.IsClaimed = std::ranges::count(playerData.completedAchivement, achievement.ID) > 0;
  }
}

}  // namespace Tamrick::inline Dunmere
