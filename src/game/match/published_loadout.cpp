/*
 * Flattens the local player's equipment into plain values and asset paths, and publishes them as
 * JSON for the room. DescribeWeapons and DescribeSoldier each fill their own part of one
 * RPCPlayerData; Of runs both on a new object, while PlayerDataManager runs them on the loadout
 * that it keeps. There, weapons must be described before SetPlayerInfoOnNetwork, which is the step
 * that sends the loadout. The match info goes out separately, through SetLocalInfo.
 */
#include "game/match/published_loadout.h"

#include "game/data/player_profile.h"
#include "game/match/game_properties.h"
#include "game/match/player_info.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere {
namespace {

// An empty fitting becomes nullopt, from which Describe derives the tactical and silencer flags.
std::optional<std::string> PathOf(const Accessories* fitted) {
  return fitted ? std::optional(fitted->FullBodyPath()) : std::nullopt;
}

RPCWeapon Describe(const BaseWeaponScriptableData& item) {
  RPCWeapon weapon{item.FullBodyPath(), item.WeaponCategory, item.WeaponType};
  // Anything that is not a gun keeps the three values set above, with no attachment paths and all
  // three flags false.
  if (const auto* gun = dynamic_cast<const GunScriptableData*>(&item)) {
    const ScopeData* scope = gun->CurrentScope();
    weapon.WeaponTexturePath = PathOf(gun->CurrentTexture());
    weapon.ScopePath = PathOf(scope);
    weapon.TacticalPath = PathOf(gun->CurrentTacticalDevice());
    weapon.SilencerPath = PathOf(gun->CurrentSilencer());
    // The path alone cannot decide this, since DeadRingerSnakeEyes has one too: it is published
    // with its ScopePath set and this flag false.
    weapon.IsScopeAvailable = scope && scope->GunAccessories != GunAccessories::DeadRingerSnakeEyes;
    weapon.IsTacticalAvailable = weapon.TacticalPath.has_value();
    weapon.IsSilencerAvailable = weapon.SilencerPath.has_value();
  }
  return weapon;
}

void DescribeWeapons(const PlayerData& player, RPCPlayerData& loadout) {
  // PlayerDataManager may describe its kept loadout again, and without this the second call would
  // append the weapons a second time.
  loadout.RPCWeapon.clear();
  // An empty slot still gets a default entry, so that positions match the slots: a list of rifle,
  // null, knife gives three entries, with the knife at index 2.
  for (const auto* item : player.CurrentWeaponList())
    loadout.RPCWeapon.push_back(item ? Describe(*item) : RPCWeapon());
}

void DescribeSoldier(const PlayerData& player, RPCPlayerData& loadout) {
  const CharacterScriptableData* character = player.CurrentCharacter();
  // One missing piece leaves the whole soldier part as it was: zeros in a new loadout, or the
  // earlier values in one that is described again.
  if (!character || !player.CurrentMask() || !player.CurrentJacket()) return;
  loadout.Health = player.BaseHealth();
  loadout.ArmorHealth = player.ArmourHealth();
  loadout.GrenadeCount = character->GrenadeCapacity;
  loadout.LegDamageResistancePercentage = character->LegDamageResistancePercentage;
  loadout.HandDamageResistancePercentage = character->HandDamageResistancePercentage;
  loadout.TorsoDamageResistancePercentage = character->TorsoDamageResistancePercentage;
  loadout.HeadDamageResistancePercentage = character->HeadDamageResistancePercentage;
  loadout.GrenadeDamageResistancePercentage = character->GrenadeDamageResistancePercentage;
  loadout.KnifeDamageResistancePercentage = character->KnifeDamageResistancePercentage;
  loadout.CharacterType = character->CharacterAccessories;
  loadout.MaskType = player.CurrentMask()->CharacterAccessories;
  loadout.JacketType = player.CurrentJacket()->CharacterAccessories;
}

}  // namespace

void RPCWeapon::Members(JsonMembers& json) {
  json("WeaponPath", WeaponPath);
  json("WeaponCategory", WeaponCategory);
  json("WeaponType", WeaponType);
  json("WeaponTexturePath", WeaponTexturePath);
  json("ScopePath", ScopePath);
  json("TacticalPath", TacticalPath);
  json("SilencerPath", SilencerPath);
  json("IsScopeAvailable", IsScopeAvailable);
  json("IsTacticalAvailable", IsTacticalAvailable);
  json("IsSilencerAvailable", IsSilencerAvailable);
}

RPCPlayerData RPCPlayerData::Of(const PlayerData& playerData) {
  RPCPlayerData loadout;
  DescribeWeapons(playerData, loadout);
  DescribeSoldier(playerData, loadout);
  return loadout;
}

void RPCPlayerData::Members(JsonMembers& json) {
  json("RPCWeapon", RPCWeapon);
  json("Health", Health);
  json("ArmorHealth", ArmorHealth);
  json("GrenadeCount", GrenadeCount);
  json("LegDamageResistancePercentage", LegDamageResistancePercentage);
  json("HandDamageResistancePercentage", HandDamageResistancePercentage);
  json("TorsoDamageResistancePercentage", TorsoDamageResistancePercentage);
  json("HeadDamageResistancePercentage", HeadDamageResistancePercentage);
  json("GrenadeDamageResistancePercentage", GrenadeDamageResistancePercentage);
  json("KnifeDamageResistancePercentage", KnifeDamageResistancePercentage);
  json("CharacterType", CharacterType);
  json("MaskType", MaskType);
  json("JacketType", JacketType);
}

void PlayerDataManager::SetPlayerDataOnNetwork() {
  // Starting from an empty loadout keeps earlier soldier values from being sent when
  // DescribeSoldier returns early.
  rpcPlayerData = {};
  SetPlayerWeaponeInfoOnNetwork();
  SetPlayerInfoOnNetwork();
  SetPlayerLocalInfoOnNetwork();
}

// Fills the kept loadout only. Nothing reaches the room until SetPlayerInfoOnNetwork sends it.
void PlayerDataManager::SetPlayerWeaponeInfoOnNetwork() { DescribeWeapons(playerData, rpcPlayerData); }

void PlayerDataManager::SetPlayerInfoOnNetwork() {
  DescribeSoldier(playerData, rpcPlayerData);
  online::Rooms().SetPlayerName(playerData.PlayerProfile().PlayerName);
  SetData(ToJson(rpcPlayerData));
}

void PlayerDataManager::SetPlayerLocalInfoOnNetwork() const {
  const PlayerProfile& profile = playerData.PlayerProfile();
  // The fields not named here take their defaults, which is what makes the info fresh: no score,
  // kills or deaths, and the team spectator.
  SetLocalInfo(ToJson(PlayerInfo{.name = profile.PlayerName,
                                 .level = profile.CurrentRank,
                                 .isAlive = true,
                                 .killSignId = profile.KillSignID,
                                 .playerId = online::Rooms().LocalPlayer().id,
                                 .rankId = profile.CurrentRank}));
}

}  // namespace Tamrick::inline Dunmere
