#pragma once

#include <array>

#include "game/data/player_profile.h"
#include "game/data/player_settings.h"
#include "game/data/weapons.h"
#include "game/data/wearables.h"

namespace Tamrick::inline Dunmere {

// What the player has fitted to an owned gun, and done with it.
struct GunServerData {
  std::string gunID;
  std::string currentSilencerID, currentScopeID, currentBulletID, currentTextureID, currentTacticalDeviceID;
  int headShot = 0, longShot = 0, totalKill = 0, doubleKill = 0, tripleKill = 0, quadKill = 0, rageKill = 0;

  void Members(JsonMembers& json);
};

struct GrenadeServerData {
  std::string id;
  int totalKill = 0;

  void Members(JsonMembers& json);
};

// What the local player owns and has equipped. The service keeps the master copy: whoever changes something
// calls ServerDataManager::PostPlayerData.
class PlayerData {
 public:
  static constexpr size_t kLoadoutSlots = 4;
  using Loadout = std::array<BaseWeaponScriptableData*, kLoadoutSlots>;

  explicit PlayerData(Dunmere::PlayerProfile* profile = nullptr) : playerProfile_(profile) {}

  std::string id = "PlayerData";  // the key of the local copy
  bool IsRegistered = false, IsGuestUser = true;
  int Version = 0;
  PlayerSettings playerSettings;

  std::vector<std::string> CurrentWeaponIDList{kLoadoutSlots};  // in WeaponCategory order
  std::vector<GunServerData> purchasedGunList;
  std::vector<std::string> purchasedGrenadeList;
  std::vector<std::string> purchasedSilencerIDList, purchasedScopeIDList, purchasedBulletIDList;
  std::vector<std::string> purchasedTextureIDList, purchasedTacDeviceIDList;
  std::vector<std::string> purchasedCharacterIDList, purchasedMaskIDList, purchasedJacketIDList;
  std::vector<std::string> purchasedBundleIDList;
  std::vector<std::string> completedAchivement;  // those whose reward has been claimed
  std::vector<GrenadeServerData> grenadeData;

  Dunmere::PlayerProfile& PlayerProfile() const { return *playerProfile_; }

  // The items that SetCurrentData last found for CurrentWeaponIDList. Whoever equips a weapon writes both.
  Loadout& CurrentWeaponList() { return currentWeaponList_; }
  const Loadout& CurrentWeaponList() const { return currentWeaponList_; }
  void SetCurrentData();

  // Null when the id names no item. The ids of a fetched account always name one, as its loadout's do.
  CharacterScriptableData* CurrentCharacter() const;
  MaskScriptableData* CurrentMask() const;
  JacketScriptableData* CurrentJacket() const;
  const std::string& CurrentCharacterID() const { return character_.id; }
  const std::string& CurrentMaskID() const { return mask_.id; }
  const std::string& CurrentJacketID() const { return jacket_.id; }
  void SetCurrentCharacterID(std::string itemId) { character_ = {std::move(itemId)}; }
  void SetCurrentMaskID(std::string itemId) { mask_ = {std::move(itemId)}; }
  void SetCurrentJacketID(std::string itemId) { jacket_ = {std::move(itemId)}; }

  int BaseHealth() const;
  int ArmourHealth() const;

  // Null when there is no such record. The pointer lasts until its list changes.
  GunServerData* GetGunServerData(std::string_view gunId);
  GrenadeServerData* GetGrenadeData(std::string_view grenadeId);
  // Replaces the record of an owned gun, and adds none.
  void SetGunServerData(const GunServerData& gun);
  bool IsBundleItemPurchased(std::string_view itemId) const;
  // The ownership list of a kind of accessory; null for a number that is no kind.
  std::vector<std::string>* PurchasedAccessories(GunAccessoriesCategory category);

  // Everything but the key of the local copy and the link to the profile.
  void CopyFrom(const PlayerData& other);
  void Members(JsonMembers& json);

 private:
  Dunmere::PlayerProfile* playerProfile_;
  Loadout currentWeaponList_{};
  ItemSlot<CharacterScriptableData> character_;
  ItemSlot<MaskScriptableData> mask_;
  ItemSlot<JacketScriptableData> jacket_;
};

}  // namespace Tamrick::inline Dunmere
