#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "game/data/weapons.h"
#include "game/data/wearables.h"

namespace Tamrick::inline Dunmere {

// The paths are of third-person models, except the skin's, which is of a texture.
struct RPCWeapon {
  std::string WeaponPath;
  Dunmere::WeaponCategory WeaponCategory{};
  Dunmere::WeaponType WeaponType{};
  std::optional<std::string> WeaponTexturePath, ScopePath, TacticalPath, SilencerPath;
  // Iron sights have a ScopePath but are not available as a scope.
  bool IsScopeAvailable = false, IsTacticalAvailable = false, IsSilencerAvailable = false;

  void Members(JsonMembers& json);
};

// What the other clients dress and arm a player from. One that a peer has sent may hold anything.
struct RPCPlayerData {
  std::vector<Dunmere::RPCWeapon> RPCWeapon;  // in the order of the loadout's slots
  int Health = 0, ArmorHealth = 0, GrenadeCount = 0;
  float LegDamageResistancePercentage = 0;
  float HandDamageResistancePercentage = 0;
  float TorsoDamageResistancePercentage = 0;
  float HeadDamageResistancePercentage = 0;
  float GrenadeDamageResistancePercentage = 0;
  float KnifeDamageResistancePercentage = 0;
  CharacterAccessories CharacterType{}, MaskType{}, JacketType{};

  static RPCPlayerData Of(const PlayerData& playerData);

  void Members(JsonMembers& json);
};

// Publishes the local player's name, loadout and a fresh match info.
class PlayerDataManager {
 public:
  explicit PlayerDataManager(const PlayerData& playerData) : playerData(playerData) {}

  void SetPlayerDataOnNetwork();
  void SetPlayerWeaponeInfoOnNetwork();
  void SetPlayerInfoOnNetwork();
  void SetPlayerLocalInfoOnNetwork() const;

 private:
  const PlayerData& playerData;
  RPCPlayerData rpcPlayerData;
};

}  // namespace Tamrick::inline Dunmere
