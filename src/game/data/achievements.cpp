/*
 * Refreshes an achievement's progress from the player's records and works out again whether it is
 * complete. SetCurrentValue() picks the record by category (the profile, or a gun's or grenade's
 * data in the hub), and for all but grenades a helper maps the achievement's type to a counter
 * there. An empty Progress means that the record has no such counter, and the stored CurrentValue
 * then stands. SetPlayerProfileInAchivement() gives a whole list the profile to read.
 */
#include "game/data/achievements.h"

#include "game/data/data_manager.h"

namespace Tamrick::inline Dunmere {

namespace {

// Empty when the record has no such counter.
using Progress = std::optional<int>;

// Clamped before the cast, since a float outside int's range has no defined conversion; 2e9 lies
// just under the largest int, 2147483647. The fraction is dropped, so 90.7 gives 90, and a
// negative time gives 0.
int WholeSeconds(float seconds) { return static_cast<int>(std::clamp(seconds, 0.f, 2e9f)); }

Progress OfPlayer(const PlayerProfile& profile, AchivementType type) {
  using enum AchivementType;
  switch (type) {
    case HeadShots:
      return profile.TotalHeadShots;
    case TotalKills:
      return profile.TotalKills;
    case DoubleKills:
      return profile.DoubleKills;
    case TripleKills:
      return profile.TripleKills;
    case RangeKills:
      return profile.RageKills;
    case SucideKills:
      return profile.SucideKills;
    case Death:
      return profile.TotalDeath;
    case Experiance:
    case Score:
      return profile.TotalScore;
    case FlagCptured:
      return profile.TotalIntelCpatured;
    case AssistPoint:
      return profile.AssistPoint;
    case QuadKill:
      return profile.QuadKill;
    case NearDeathKill:
      return profile.NearDeathKill;
    case GrenadeKill:
      return profile.GrenadeKill;
    case MatchWon:
      return profile.TotalMatchWon();
    case TimeGamePlayed:
      return WholeSeconds(profile.TotalGamePlayTime());
    case KnifeKill:
      return profile.KnifeKill;
    case TotalTeamWin:
      return profile.TotalFlagMatchWon;
    // LongShots, TotalMatchPlayed and TotalTimePlayed end here: the first is counted for a gun,
    // the other two for a mode.
    default:
      return {};
  }
}

Progress OfGun(const GunServerData& gun, AchivementType type) {
  using enum AchivementType;
  switch (type) {
    case HeadShots:
      return gun.headShot;
    case TotalKills:
      return gun.totalKill;
    case DoubleKills:
      return gun.doubleKill;
    case TripleKills:
      return gun.tripleKill;
    case LongShots:
      return gun.longShot;
    default:
      return {};
  }
}

Progress OfMode(const PlayerProfile& profile, GameMode mode, AchivementType type) {
  // The switch below picks the mode's three counters, and this chooses among them by type:
  // TeamElimation with MatchWon gives TotalTeamMatchWon.
  const auto pick = [type](int won, int played, float seconds) -> Progress {
    if (type == AchivementType::MatchWon) return won;
    if (type == AchivementType::TotalMatchPlayed) return played;
    if (type == AchivementType::TotalTimePlayed) return WholeSeconds(seconds);
    return {};
  };
  switch (mode) {
    case GameMode::DeathMatch:
      return pick(profile.TotalDeathMatchWon, profile.TotalDeathMatchPlayed,
                  profile.TotalTimeDeathMatchPlayed);
    case GameMode::TeamElimation:
      return pick(profile.TotalTeamMatchWon, profile.TotalTeamMatchPlayed, profile.TotalTimeTeamMatchPlayed);
    case GameMode::FlagMatch:
      return pick(profile.TotalFlagMatchWon, profile.TotaIntelMatchPlayed, profile.TotalTimeIntelMatchPlayed);
    default:
      return {};
  }
}

}  // namespace

int Achivement::SetCurrentValue() {
  using Category = Dunmere::AchivementTypeCategory;
  DataManager& hub = *DataManager::instance();
  // The pointer is not in the JSON, so an achievement just read from text has none. The hub's
  // profile fills in and stays set for later calls.
  if (!playerProfile) playerProfile = &hub.playerProfile;

  Progress progress;
  if (AchivementTypeCategory == Category::Player) {
    progress = OfPlayer(*playerProfile, AchivementType);
  } else if (AchivementTypeCategory == Category::GameMode) {
    progress = OfMode(*playerProfile, GameMode, AchivementType);
  } else if (AchivementTypeCategory == Category::Weapon) {
    const GunServerData* gun = hub.playerData.GetGunServerData(GunID);
    if (!gun) return 0;
    progress = OfGun(*gun, AchivementType);
  } else if (AchivementTypeCategory == Category::Grenade) {
    const GrenadeServerData* grenade = hub.playerData.GetGrenadeData(GunID);
    if (!grenade) return 0;
    // Another type leaves progress empty, and so the old value in place.
    if (AchivementType == Dunmere::AchivementType::TotalKills) progress = grenade->totalKill;
  } else if (IsCompleted) {
    return CurrentValue;  // Nothing can be read for an unknown category, so it never reopens.
  }
  CurrentValue = progress.value_or(CurrentValue);
  // Worked out afresh, so it can also go back to false: with 50 reached, a TargetValue raised from
  // 50 to 60 reopens the achievement.
  IsCompleted = CurrentValue >= TargetValue;
  return CurrentValue;
}

void Achivement::Members(JsonMembers& json) {
  json("ID", ID);
  json("GunID", GunID);
  json("GameMode", GameMode);
  json("AchivementName", AchivementName);
  json("Info", Info);
  json("BaseAchiIcon", BaseAchiIcon);
  json("FillAchiIcon", FillAchiIcon);
  json("TargetValue", TargetValue);
  json("CurrentValue", CurrentValue);
  json("IsCompleted", IsCompleted);
  json("IsClaimed", IsClaimed);
  json("RewardPoint", RewardPoint);
  json("RewardType", RewardType);
  json("AchivementTypeCategory", AchivementTypeCategory);
  json("AchivementType", AchivementType);
}

void AchivementsListScriptable::SetPlayerProfileInAchivement(const PlayerProfile& playerProfile) {
  for (Achivement& achievement : achivementList) {
    // Keeps the address and no copy, so the profile must outlive the list's use of it.
    achievement.playerProfile = &playerProfile;
    achievement.IsClaimed = false;
  }
}

}  // namespace Tamrick::inline Dunmere
