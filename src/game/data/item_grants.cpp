/*
 * Makes an item the player's by changing the hub's player data and the item's own flags. GrantItem
 * picks a path by category, and the helpers record ownership once and swap the new item in for the
 * one in use. A character calls back into GrantItem for its mask and jacket.
 */
#include "game/data/item_grants.h"

#include "game/data/data_manager.h"

namespace Tamrick::inline Dunmere {
namespace {

void AddOnce(std::vector<std::string>& owned, const std::string& id) {
  if (std::ranges::count(owned, id) == 0) owned.push_back(id);
}

void PutAway(StoreScriptableData* item) {
  if (item) item->IsInUse = false;
}

// The pointer list and the id list share an index and must change together. The slot is the
// category's number, and at() throws when it is out of range.
void Equip(PlayerData& player, BaseWeaponScriptableData& weapon) {
  const auto slot = static_cast<size_t>(weapon.ItemCategory);
  // An empty slot yields null, which PutAway ignores.
  PutAway(std::exchange(player.CurrentWeaponList().at(slot), &weapon));
  player.CurrentWeaponIDList.at(slot) = weapon.ItemID;
}

void GrantGun(PlayerData& player, GunScriptableData& gun) {
  Equip(player, gun);
  // A gun already owned is equipped again but keeps its record and the fittings stored there.
  if (player.GetGunServerData(gun.ItemID)) return;
  player.purchasedGunList.push_back({.gunID = gun.ItemID,
                                     .currentSilencerID = gun.CurrentSilencerID(),
                                     .currentScopeID = gun.CurrentScopeID(),
                                     .currentBulletID = gun.CurrentBulletID(),
                                     .currentTextureID = gun.CurrentTextureID(),
                                     .currentTacticalDeviceID = gun.CurrentTacticalDeviceID()});
  gun.SetData();  // what the catalogue fits to it is in use from now on
}

void GrantGrenade(PlayerData& player, GrenadeScriptableData& grenade) {
  AddOnce(player.purchasedGrenadeList, grenade.ItemID);
  // Checked apart from the ownership list, so a grant fills in whichever of the two lacks the id.
  if (!player.GetGrenadeData(grenade.ItemID)) player.grenadeData.push_back({.id = grenade.ItemID});
  Equip(player, grenade);
}

void GrantCharacter(PlayerData& player, const CharacterScriptableData& character) {
  AddOnce(player.purchasedCharacterIDList, character.ItemID);
  // Comes before the id changes, while the old character is still the current one.
  PutAway(player.CurrentCharacter());
  player.SetCurrentCharacterID(character.ItemID);
  if (auto* mask = character.CharacterMask()) GrantItem(*mask);
  if (auto* jacket = character.CharacterJacket()) GrantItem(*jacket);
}

void GrantAccessory(PlayerData& player, const Accessories& accessory) {
  if (auto* owned = player.PurchasedAccessories(accessory.GunAccessoriesCategory))
    AddOnce(*owned, accessory.ItemID);
}

}  // namespace

void GrantItem(StoreScriptableData& item) {
  PlayerData& player = DataManager::instance()->playerData;
  switch (item.ItemCategory) {
    case StoreItemCategory::Gun:
    case StoreItemCategory::Pistol:
      // The cast throws std::bad_cast if category and class disagree. Guns and pistols share this
      // path but land in different slots.
      GrantGun(player, dynamic_cast<GunScriptableData&>(item));
      break;
    case StoreItemCategory::knife:
      break;
    case StoreItemCategory::Grenade:
      GrantGrenade(player, dynamic_cast<GrenadeScriptableData&>(item));
      break;
    case StoreItemCategory::Jacket:
      AddOnce(player.purchasedJacketIDList, item.ItemID);
      PutAway(player.CurrentJacket());
      player.SetCurrentJacketID(item.ItemID);
      break;
    case StoreItemCategory::Mask:
      AddOnce(player.purchasedMaskIDList, item.ItemID);
      PutAway(player.CurrentMask());
      player.SetCurrentMaskID(item.ItemID);
      break;
    case StoreItemCategory::Character:
      GrantCharacter(player, dynamic_cast<CharacterScriptableData&>(item));
      break;
    case StoreItemCategory::GunAccessories:
      GrantAccessory(player, dynamic_cast<Accessories&>(item));
      break;
  }
  // Must follow the switch: granting an item already in use first puts it away, which clears its
  // IsInUse.
  item.IsUnlock = item.IsPurchased = true;
  if (item.ItemCategory != StoreItemCategory::GunAccessories) item.IsInUse = true;
}

}  // namespace Tamrick::inline Dunmere
