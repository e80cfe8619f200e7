#pragma once

#include "game/data/achievements.h"
#include "game/data/hud_position.h"
#include "game/data/market_items.h"
#include "game/data/missions.h"
#include "game/data/object_manager.h"
#include "game/data/player_data.h"
#include "game/data/service_status.h"

namespace Tamrick::inline Dunmere {

class RecordOutbox;
class ServerDataManager;

// The data hub: it is created before the first scene and holds the game's shared data for the whole run.
// Whatever arrives later is copied onto these same records and items, so pointers to them stay valid.
class DataManager : public Component, public SingleInstance<DataManager> {
 public:
  // Filled when the hub is created, and never resized.
  std::vector<GunScriptableData> gunList;
  std::vector<GrenadeScriptableData> grenadeList;
  std::vector<KnifeScriptableData> knifeList;
  std::vector<CharacterScriptableData> characterList;
  std::vector<JacketScriptableData> jacketList;
  std::vector<MaskScriptableData> maskList;
  std::vector<SilencerData> silencerList;
  std::vector<ScopeData> scopeList;
  std::vector<TacticalDevice> tacDeviceList;
  std::vector<BulletData> bulletList;
  std::vector<WeaponeTexture> weaponTextureList;

  // A starter player's until the account has been fetched.
  PlayerProfile playerProfile;
  PlayerData playerData{&playerProfile};

  // A download replaces the entries of these whole.
  AchivementsListScriptable achivementList;
  PlayerMissionData playerMissionData;
  MarketItemsDataList goldMarketItemDataList, cashMarketItemDataList;
  EnergyItemList energyMarketItemDataList;

  VersionScriptableData versionData;
  ServerAdsSettings serverAdSettings;
  OtherSetting otherSetting;
  HUDPosition currentHUDPosition, defaultHUDPosition;
  ObjectManager objectManager;
  Ref<ServerDataManager> serverDataManager;
  Ref<RecordOutbox> outbox;

  // Each is null when no item of its kind has that id.
  GunScriptableData* GetGun(std::string_view itemID);
  GrenadeScriptableData* GetGrenade(std::string_view itemID);
  KnifeScriptableData* GetKnife(std::string_view itemID);
  CharacterScriptableData* GetCharacter(std::string_view itemID);
  JacketScriptableData* GetJacket(std::string_view itemID);
  MaskScriptableData* GetMask(std::string_view itemID);
  SilencerData* GetSilencerData(std::string_view itemID);
  ScopeData* GetScopeData(std::string_view itemID);
  BulletData* GetBulletData(std::string_view itemID);
  WeaponeTexture* GetWeaponTextureData(std::string_view itemID);
  TacticalDevice* GetTacticleData(std::string_view itemID);
  BaseWeaponScriptableData* GetWeapon(std::string_view itemID);
  Accessories* GetAccessory(GunAccessoriesCategory category, std::string_view itemID);
  StoreScriptableData* GetStoreItem(BlackMarketItemCategory category, std::string_view itemID);
  StoreScriptableData* GetBundleItem(BundleItemCategory category, std::string_view itemID);
  bool IsKnife(std::string_view itemID) { return GetKnife(itemID); }

  // The items that the levels since the profile's PreviousRank have unlocked.
  std::vector<StoreScriptableData*> ListOfUnlockItemInBetween();

  void SetPlayerData(const PlayerData& fromItem);
  void SetPlayerProfile(const PlayerProfile& fromItem);
  // Derives the items' flags, the guns' fittings and the achievements' progress from the player's records.
  void SetDataFromPlayerData();
  void SetAchivement(AchivementsListScriptable list);
  // Both leave rank_version alone.
  void SetVersionData(const VersionScriptableData& serverVersionData);
  void ResetVersionData();

  // A load without a copy changes nothing. The catalogue's copies are in catalogue_sets.h.
  void SavePlayerProfileScriptableDataToLocal() const;
  void SavePlayerDataScriptableDataToLocal() const;
  void SaveMissionScriptableDataToLocal() const;
  void LoadMissionScriptableDataFromLocal();
  void SaveVersionScriptableDataToLocal() const;
  void LoadVersionDataFromLocal();

  void SaveCurrentHUDPosition() const;
  void LoadCurrentHUDPosition();
  void ResetCurrentHUDPosition();

  void Created() override;
  void Started() override;

 private:
  // All but the knives, in the order in which unlocks are announced.
  std::vector<StoreScriptableData*> SaleableItems();
};

}  // namespace Tamrick::inline Dunmere
