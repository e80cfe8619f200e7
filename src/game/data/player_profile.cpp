#include "game/data/player_profile.h"

#include <fmt/format.h>

namespace Tamrick::inline Dunmere {

namespace {

// The counters come from the service, which may send any int: a total stops at the ends of the range.
int Sum(int64_t a, int64_t b, int64_t c) {
  return static_cast<int>(std::clamp<int64_t>(a + b + c, INT_MIN, INT_MAX));
}

}  // namespace

void Country::Members(JsonMembers& json) {
  json("id", id);
  json("countryName", countryName);
  json("spritePath", spritePath);
}

void Title::Members(JsonMembers& json) {
  json("id", id);
  json("titleName", titleName);
  json("spritePath", spritePath);
}

std::string PlayerProfile::FavoriteTeam() const {
  return protectorSelectionCount >= predatorSelectionCount ? "Protector" : "Predator";
}

std::string PlayerProfile::KillDeathRatio() const {
  if (TotalKills == 0 && TotalDeath == 0) return "0";
  // Rounded here, because formatting would take a tie such as 0.125 down to the even digit.
  const double hundredths = std::round(100.0 * TotalKills / std::max(TotalDeath, 1));
  return fmt::format("{:.2f}", hundredths / 100);
}

float PlayerProfile::TotalGamePlayTime() const {
  return TotalTimeDeathMatchPlayed + TotalTimeTeamMatchPlayed + TotalTimeIntelMatchPlayed;
}

int PlayerProfile::TotalMatchWon() const {
  return Sum(TotalDeathMatchWon, TotalTeamMatchWon, TotalFlagMatchWon);
}

int PlayerProfile::TotalMatchPlayed() const {
  return Sum(TotalDeathMatchPlayed, TotaIntelMatchPlayed, TotalTeamMatchPlayed);
}

void PlayerProfile::Members(JsonMembers& json) {
  json("itemName", itemName);
  json("saveTag", saveTag);
  json("cash", cash);
  json("gold", gold);
  json("PlayerName", PlayerName);
  json("PlayerFBFirstName", PlayerFBFirstName);
  json("PlayerFBLastName", PlayerFBLastName);
  json("PlayerId", PlayerId);
  json("PlayerFBID", PlayerFBID);
  json("Country", Country);
  json.Computed("FavoriteTeam", this, &PlayerProfile::FavoriteTeam);
  json("Title", Title);
  json("KillSignID", KillSignID);
  json("CurrentRank", CurrentRank);
  json("PreviousRank", PreviousRank);
  json("TotalExperiance", TotalScore);
  json("TotalScore", TotalScore);
  json("AssistPoint", AssistPoint);
  json("TotalHeadShots", TotalHeadShots);
  json("TotalKills", TotalKills);
  json("DoubleKills", DoubleKills);
  json("TripleKills", TripleKills);
  json("RageKills", RageKills);
  json("SucideKills", SucideKills);
  json("TotalDeath", TotalDeath);
  json.Computed("KillDeathRatio", this, &PlayerProfile::KillDeathRatio);
  json("KillAccuracy", KillAccuracy);
  json("QuadKill", QuadKill);
  json("NearDeathKill", NearDeathKill);
  json("GrenadeKill", GrenadeKill);
  json("KnifeKill", KnifeKill);
  json("SonarSpot", SonarSpot);
  json.Computed("TotalGamePlayTime", this, &PlayerProfile::TotalGamePlayTime);
  if (json.IsReading() || !grantedPurchases.empty()) json("grantedPurchases", grantedPurchases);
  json("TotalAmmoUsed", TotalAmmoUsed);
  json("TotalCreditSpend", TotalCreditSpend);
  json.Computed("TotalMatchWon", this, &PlayerProfile::TotalMatchWon);
  json.Computed("TotalMatchPlayed", this, &PlayerProfile::TotalMatchPlayed);
  json("TotalDeathMatchWon", TotalDeathMatchWon);
  json("TotalDeathMatchPlayed", TotalDeathMatchPlayed);
  json("TotalTimeDeathMatchPlayed", TotalTimeDeathMatchPlayed);
  json("TotalTeamMatchWon", TotalTeamMatchWon);
  json("TotalTeamMatchPlayed", TotalTeamMatchPlayed);
  json("TotalTimeTeamMatchPlayed", TotalTimeTeamMatchPlayed);
  json("TotalFlagMatchWon", TotalFlagMatchWon);
  json("TotaIntelMatchPlayed", TotaIntelMatchPlayed);
  json("TotalIntelCpatured", TotalIntelCpatured);
  json("TotalTimeIntelMatchPlayed", TotalTimeIntelMatchPlayed);
  json("ExperianceLevelImgPath", ExperianceLevelImgPath);
  json("LastServerTime", LastServerTime);
  json("protectorSelectionCount", protectorSelectionCount);
  json("predatorSelectionCount", predatorSelectionCount);
}

}  // namespace Tamrick::inline Dunmere
