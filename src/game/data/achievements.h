#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/data/currency.h"

namespace Tamrick::inline Dunmere {

struct PlayerProfile;

enum class AchivementTypeCategory { Player = 0, Weapon = 1, GameMode = 3, Grenade = 4 };

// clang-format off
enum class AchivementType {
  HeadShots, TotalKills, DoubleKills, TripleKills, RangeKills, SucideKills, Death, Experiance, Score,
  FlagCptured, AssistPoint, QuadKill, NearDeathKill, GrenadeKill, LongShots, MatchWon, TotalMatchPlayed,
  TotalTimePlayed, TimeGamePlayed, KnifeKill, TotalTeamWin,
};
// clang-format on

// Not numbered like a room's MPGameType.
enum class GameMode { DeathMatch, TeamElimation, FlagMatch, NoneAny };

struct Achivement {
  std::string ID, AchivementName, Info;
  std::string BaseAchiIcon, FillAchiIcon;
  Dunmere::AchivementTypeCategory AchivementTypeCategory{};
  Dunmere::AchivementType AchivementType{};
  std::string GunID;  // a grenade's, in the category Grenade
  Dunmere::GameMode GameMode{};
  int TargetValue = 0, CurrentValue = 0;
  bool IsCompleted = false, IsClaimed = false;
  Dunmere::RewardType RewardType{};
  int RewardPoint = 0;
  const PlayerProfile* playerProfile = nullptr;

  // Reads the progress again from the player's records. 0, with nothing changed, for a weapon without one.
  int SetCurrentValue();

  void Members(JsonMembers& json);
};

struct AchivementsListScriptable {
  std::vector<Achivement> achivementList;

  // Also clears every IsClaimed: the player data is the record of that.
  void SetPlayerProfileInAchivement(const PlayerProfile& playerProfile);

  void Members(JsonMembers& json) { json("achivementList", achivementList); }
};

}  // namespace Tamrick::inline Dunmere
