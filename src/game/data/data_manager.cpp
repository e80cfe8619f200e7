/*
 * Holds the shared catalogue and player records and hands out pointers to the items inside them.
 * Created makes one instance current and loads the tables; Started then asks for the server's data
 * and restores the control layout. The lookups by id rest on one linear search, and those by
 * category choose among them. Other methods replace whole records or pass them to and from the
 * stored settings.
 */
#include "game/data/data_manager.h"

#include "game/data/local_copies.h"
#include "game/data/server_data_manager.h"
#include "game/data/tables.h"

namespace Tamrick::inline Dunmere {

namespace {

// Returns the first item with this id, or null. The pointer leads into the vector itself, so a
// reallocation would leave it dangling.
template <class Item>
Item* FindItem(std::vector<Item>& items, std::string_view itemID) {
  const auto found = std::ranges::find(items, itemID, &Item::ItemID);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

void DataManager::Created() {
  Owner().KeepAcrossScenes();
  // A later hub ends here: it neither replaces current nor loads tables, so the first hub's items
  // remain the ones in use.
  if (current && current.Get() != this) {
    SetEnabled(false);
    Owner().Destroy();
    return;
  }
  current = this;
  LoadTables(*this);
}

void DataManager::Started() {
  serverDataManager->GetDataFromServer();
  LoadCurrentHUDPosition();
}

GunScriptableData* DataManager::GetGun(std::string_view itemID) { return FindItem(gunList, itemID); }
GrenadeScriptableData* DataManager::GetGrenade(std::string_view itemID) {
  return FindItem(grenadeList, itemID);
}
KnifeScriptableData* DataManager::GetKnife(std::string_view itemID) { return FindItem(knifeList, itemID); }
CharacterScriptableData* DataManager::GetCharacter(std::string_view itemID) {
  return FindItem(characterList, itemID);
}
JacketScriptableData* DataManager::GetJacket(std::string_view itemID) { return FindItem(jacketList, itemID); }
MaskScriptableData* DataManager::GetMask(std::string_view itemID) { return FindItem(maskList, itemID); }
SilencerData* DataManager::GetSilencerData(std::string_view itemID) { return FindItem(silencerList, itemID); }
ScopeData* DataManager::GetScopeData(std::string_view itemID) { return FindItem(scopeList, itemID); }
BulletData* DataManager::GetBulletData(std::string_view itemID) { return FindItem(bulletList, itemID); }
WeaponeTexture* DataManager::GetWeaponTextureData(std::string_view itemID) {
  return FindItem(weaponTextureList, itemID);
}
TacticalDevice* DataManager::GetTacticleData(std::string_view itemID) {
  return FindItem(tacDeviceList, itemID);
}

// An id present in several lists gives the gun first, then the grenade. Null means that all three
// searches failed.
BaseWeaponScriptableData* DataManager::GetWeapon(std::string_view itemID) {
  if (auto* gun = GetGun(itemID)) return gun;
  if (auto* grenade = GetGrenade(itemID)) return grenade;
  return GetKnife(itemID);
}

Accessories* DataManager::GetAccessory(GunAccessoriesCategory category, std::string_view itemID) {
  switch (category) {
    case GunAccessoriesCategory::Silencer:
      return GetSilencerData(itemID);
    case GunAccessoriesCategory::Scope:
      return GetScopeData(itemID);
    case GunAccessoriesCategory::Bullet:
      return GetBulletData(itemID);
    case GunAccessoriesCategory::Texture:
      return GetWeaponTextureData(itemID);
    case GunAccessoriesCategory::TacDevice:
      return GetTacticleData(itemID);
  }
  return nullptr;
}

StoreScriptableData* DataManager::GetStoreItem(BlackMarketItemCategory category, std::string_view itemID) {
  // The bundles' categories begin with the black market's.
  if (category > BlackMarketItemCategory::Mask) return nullptr;
  // The cast keeps the number: Jacket is 3 in both enums, and Mask, the last one let through, is 4
  // in both. A category inserted in just one of them would break the match.
  return GetBundleItem(static_cast<BundleItemCategory>(category), itemID);
}

StoreScriptableData* DataManager::GetBundleItem(BundleItemCategory category, std::string_view itemID) {
  switch (category) {
    case BundleItemCategory::Gun:
      return GetGun(itemID);
    case BundleItemCategory::Grenade:
      return GetGrenade(itemID);
    case BundleItemCategory::Character:
      return GetCharacter(itemID);
    case BundleItemCategory::Jacket:
      return GetJacket(itemID);
    case BundleItemCategory::Mask:
      return GetMask(itemID);
    case BundleItemCategory::Silencer:
      return GetSilencerData(itemID);
    case BundleItemCategory::Scope:
      return GetScopeData(itemID);
    case BundleItemCategory::Bullet:
      return GetBulletData(itemID);
    case BundleItemCategory::Texture:
      return GetWeaponTextureData(itemID);
    case BundleItemCategory::TacDevice:
      return GetTacticleData(itemID);
    // Energy ends here, since it has no catalogue list to search.
    default:
      return nullptr;
  }
}

std::vector<StoreScriptableData*> DataManager::SaleableItems() {
  std::vector<StoreScriptableData*> items;
  // The fold visits the lists from left to right, so the order of the arguments below is the order
  // of the result. The pointers lead to the hub's own items, not to copies.
  const auto append = [&](auto&... lists) {
    (std::ranges::for_each(lists, [&](StoreScriptableData& item) { items.push_back(&item); }), ...);
  };
  append(characterList, gunList, grenadeList, jacketList, maskList, silencerList, scopeList,
         weaponTextureList, bulletList, tacDeviceList);
  return items;
}

std::vector<StoreScriptableData*> DataManager::ListOfUnlockItemInBetween() {
  auto items = SaleableItems();
  // With PreviousRank 3 and CurrentRank 5, levels 4 and 5 stay while 3 and 6 go. Equal ranks leave
  // nothing.
  std::erase_if(items, [this](const StoreScriptableData* item) {
    return item->ItemLevelToUnlock <= playerProfile.PreviousRank ||
           item->ItemLevelToUnlock > playerProfile.CurrentRank;
  });
  return items;
}

void DataManager::SetAchivement(AchivementsListScriptable list) {
  achivementList = std::move(list);
  // Comes after the move so that the new list, not the replaced one, gets the profile.
  achivementList.SetPlayerProfileInAchivement(playerProfile);
}

void DataManager::SetVersionData(const VersionScriptableData& serverVersionData) {
  // Set aside because the next line overwrites the whole record, this field included.
  const int rankVersion = versionData.rank_version;
  versionData = serverVersionData;
  versionData.rank_version = rankVersion;
}

void DataManager::ResetVersionData() { SetVersionData({}); }

void DataManager::SavePlayerProfileScriptableDataToLocal() const {
  PlayerPrefSerialization::Save(playerProfile.saveTag, playerProfile);
}

void DataManager::SavePlayerDataScriptableDataToLocal() const {
  PlayerPrefSerialization::Save(playerData.id, playerData);
}

void DataManager::SaveMissionScriptableDataToLocal() const {
  PlayerPrefSerialization::Save(ItemsIDs::playerMissionId, playerMissionData);
}

// Takes just playerMissions from the copy; anything else in the record keeps its present value.
void DataManager::LoadMissionScriptableDataFromLocal() {
  if (auto copy = PlayerPrefSerialization::Load<PlayerMissionData>(ItemsIDs::playerMissionId))
    playerMissionData.playerMissions = std::move(copy->playerMissions);
}

void DataManager::SaveVersionScriptableDataToLocal() const {
  PlayerPrefSerialization::Save(ItemsIDs::versionId, versionData);
}

// The copy passes through SetVersionData, so its stored rank_version is ignored and the one in
// memory stays.
void DataManager::LoadVersionDataFromLocal() {
  if (const auto copy = PlayerPrefSerialization::Load<VersionScriptableData>(ItemsIDs::versionId))
    SetVersionData(*copy);
}

void DataManager::SaveCurrentHUDPosition() const {
  PlayerPrefSerialization::Save(ItemsIDs::hudPositionId, currentHUDPosition);
}

void DataManager::LoadCurrentHUDPosition() {
  if (const auto copy = PlayerPrefSerialization::Load<HUDPosition>(ItemsIDs::hudPositionId)) {
    currentHUDPosition = *copy;
  } else {
    // Without a readable copy the default layout is taken and stored at once, so that the next
    // load finds one.
    ResetCurrentHUDPosition();
  }
}

void DataManager::ResetCurrentHUDPosition() {
  currentHUDPosition = defaultHUDPosition;
  SaveCurrentHUDPosition();
}

}  // namespace Tamrick::inline Dunmere
