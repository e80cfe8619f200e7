#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

struct Country {
  int id = 0;
  std::string countryName, spritePath;

  void Members(JsonMembers& json);
};

struct Title {
  int id = 0;
  std::string titleName, spritePath;

  void Members(JsonMembers& json);
};

// The local player's identity, currencies, level and statistics. The service keeps the master copy: whoever
// changes something calls ServerDataManager::PostPlayerProfile.
struct PlayerProfile {
  std::string saveTag = "PlayerProfile";  // the key of the local copy
  int cash = 0, gold = 0;

  std::string PlayerName;
  // The account id. It is the account's only credential: never log it or show it to another player.
  std::string PlayerId;
  std::string PlayerFBFirstName, PlayerFBLastName, PlayerFBID;

  int KillSignID = 0;
  int CurrentRank = 0;
  int PreviousRank = 0;  // the level up to which unlocked items have been announced
  int TotalScore = 0;

  int TotalKills = 0, TotalHeadShots = 0, GrenadeKill = 0, KnifeKill = 0;
  int DoubleKills = 0, TripleKills = 0, QuadKill = 0;
  int TotalDeath = 0, SucideKills = 0;

  int TotalDeathMatchWon = 0, TotalDeathMatchPlayed = 0;
  int TotalTeamMatchWon = 0, TotalTeamMatchPlayed = 0;
  int TotalFlagMatchWon = 0, TotaIntelMatchPlayed = 0;
  float TotalTimeDeathMatchPlayed = 0, TotalTimeTeamMatchPlayed = 0,
        TotalTimeIntelMatchPlayed = 0;  // seconds
  int protectorSelectionCount = 0, predatorSelectionCount = 0;

  // The paid transactions that are in the balances and still open, so that none is granted twice.
  std::vector<std::string> grantedPurchases;

  // Stored and sent with the rest; nothing in the game changes them.
  std::string itemName, ExperianceLevelImgPath;
  std::optional<Dunmere::Country> Country;
  std::optional<Dunmere::Title> Title;
  int AssistPoint = 0, RageKills = 0, KillAccuracy = 0, NearDeathKill = 0, SonarSpot = 0;
  int TotalAmmoUsed = 0, TotalCreditSpend = 0, TotalIntelCpatured = 0;
  double LastServerTime = 0;

  // Experience is the score under another name.
  int TotalExperiance() const { return TotalScore; }
  void SetTotalExperiance(int value) { TotalScore = value; }

  std::string FavoriteTeam() const;
  // With two decimals; the kills themselves when there are no deaths, and "0" when there is neither.
  std::string KillDeathRatio() const;
  float TotalGamePlayTime() const;
  int TotalMatchWon() const;
  int TotalMatchPlayed() const;

  void Members(JsonMembers& json);
};

}  // namespace Tamrick::inline Dunmere
