/*
 * Turns kills, collected rewards and deaths into points and counters, kept side by side in the
 * player's info, the saved profile and the current game's figures. A local kill goes through
 * CalculateScore, which counts it by weapon and then hands its points to AwardPoints; collected
 * rewards join at that last step. Kills announced by other players go to killCredits instead.
 */
#include "game/data/data_manager.h"
#include "game/data/progression.h"
#include "game/data/server_data_manager.h"
#include "game/data/tag.h"
#include "game/gameplay_ui/game_info_panel.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "game/player/player_controller.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere {
namespace {

using online::Rooms;

constexpr double kPointsPerDamage = 0.3;
// Far above any weapon's, and low enough that no sum of scores overflows: the figure comes from a peer.
constexpr float kMostDamage = 10'000;

int PointsOf(PoolType reward) {
  switch (reward) {
    case PoolType::CollectReward_BodyShot:
      return 5;
    case PoolType::CollectReward_HeadShot:
      return 10;
    case PoolType::CollectReward_Grenade:
      return 15;
    case PoolType::CollectReward_Knife:
      return 20;
    default:
      return 0;
  }
}

bool IsFirearm(WeaponCategory category) {
  return category == WeaponCategory::Gun || category == WeaponCategory::Pistol;
}

// Knife and grenade kills earn their reward wherever they hit; the hit tag matters for firearms
// alone, and a tag that is not listed gives no reward.
std::optional<PoolType> RewardFor(const std::string& hitTag, WeaponCategory category) {
  if (category == WeaponCategory::Knife) return PoolType::CollectReward_Knife;
  if (category == WeaponCategory::Grenade) return PoolType::CollectReward_Grenade;
  if (!IsFirearm(category)) return std::nullopt;
  if (hitTag == Tag::HEAD) return PoolType::CollectReward_HeadShot;
  if (hitTag == Tag::TORSO || hitTag == Tag::LEG || hitTag == Tag::HAND)
    return PoolType::CollectReward_BodyShot;
  return std::nullopt;
}

// Loops because one award can lift the player several ranks. The current rank's expRequired is the
// score to exceed before leaving it: at 100, a score of 100 stays and 101 moves up. The last rank
// in the table has no successor, which ends the climb.
void RaiseRank(PlayerProfile& profile) {
  const RankListData& levels = RankListData::Table();
  while (levels.CurrentRank(profile.CurrentRank) && levels.CurrentRank(profile.CurrentRank + 1) &&
         levels.CurrentRank(profile.CurrentRank)->expRequired < profile.TotalScore) {
    ++profile.CurrentRank;
  }
}

}  // namespace

void GameManager::CalculateScore(float damage, const std::string& hitTag, Vec3 hitPoint,
                                 WeaponCategory weaponCategory, const std::string& weaponId) {
  if (!playerController) return;
  // The kill is counted before AwardPoints, which syncs the player's info and posts the profile;
  // counts raised after it would miss that post.
  CountKillByWeapon(hitTag, hitPoint, weaponCategory, weaponId);
  playerManager.IncreaseTotalKills();
  ++DataManager::instance()->playerProfile.TotalKills;
  ++currentGame.totalKills;
  AwardPoints(KillPoints(damage), weaponId);
}

int GameManager::KillPoints(float damage) {
  // The cast drops fractions, so 55 damage gives 16.5 and scores 16. As 0.3 has no exact binary
  // form, a product may land just under a whole number, and the tiny addition keeps that from
  // costing a point. The clamp bounds the result to between 0 and 3000.
  return static_cast<int>(Clamp(damage, 0, kMostDamage) * kPointsPerDamage + 1e-9);
}

void GameManager::OnKillAnnounced(int killerId, int victimId, float damage) {
  // The local player's own kills are in its info at once; one's own grenade scores for nobody.
  if (killerId == victimId || killerId == Rooms().LocalPlayer().id || !IsOfTheRound(killerId)) return;
  // The killer's own client uses the same formula in CalculateScore, so equal damage gives equal
  // points on both.
  killCredits.Announced(killerId, KillPoints(damage));
}

void GameManager::CountKillByWeapon(const std::string& hitTag, Vec3 hitPoint, WeaponCategory weaponCategory,
                                    const std::string& weaponId) {
  DataManager& hub = *DataManager::instance();
  if (IsFirearm(weaponCategory)) {
    dataManager.UpdateMissionRelatedToGun(weaponId, Distance(playerController->Position(), hitPoint),
                                          hitTag == Tag::HEAD);
  } else if (weaponCategory == WeaponCategory::Knife) {
    ++hub.playerProfile.KnifeKill;
    if (auto* knife = hub.GetKnife(weaponId)) ++knife->TotalKillByWeapon;
    OnKill(GameDataType::Kill);
  } else if (weaponCategory == WeaponCategory::Grenade) {
    ++hub.playerProfile.GrenadeKill;
    // The first kill with a known grenade creates its record, which the lookup below then finds;
    // an unknown id raises the profile's count alone.
    if (hub.GetGrenade(weaponId) && !hub.playerData.GetGrenadeData(weaponId)) {
      hub.playerData.grenadeData.push_back({weaponId});
    }
    if (auto* record = hub.playerData.GetGrenadeData(weaponId)) ++record->totalKill;
    OnKill(GameDataType::Kill);
  }
}

void GameManager::AwardPoints(int points, const std::string& weaponId) {
  DataManager& hub = *DataManager::instance();
  panelManager->gameInfoPanel->EnableGameObjs(GameDataType::Score);
  panelManager->gameInfoPanel->ShowScore(points);
  playerManager.UpdateTotalScore(points);
  playerManager.SyncLocalPlayerInfo();
  dataManager.Report(MissionType::Score, weaponId, points);
  hub.playerProfile.TotalScore += points;
  // Must follow the raise of TotalScore, which it compares, and precede the posts below, so that
  // they carry the new rank.
  RaiseRank(hub.playerProfile);
  currentGame.totalScore += points;
  achivementManager.UpdateAchivement();
  hub.serverDataManager->PostPlayerData();
  hub.serverDataManager->PostPlayerProfile();
}

void GameManager::SpawnReward(const std::string& hitTag, Vec3 hitPoint, WeaponCategory weaponCategory) {
  if (const auto reward = RewardFor(hitTag, weaponCategory)) SpawnReward(*reward, hitPoint);
}

void GameManager::SpawnReward(PoolType pooltypeReward, Vec3 hitPoint) const {
  GetPooledObject(pooltypeReward).Spawn(hitPoint);
}

void GameManager::CollectReward(PoolType poolType) { AwardPoints(PointsOf(poolType), ""); }

// A suicide counts both as a death and as a suicide. Nothing is posted here: the profile's new
// counts go out with its next post, at the latest from SaveProgress when the result is settled.
void GameManager::CalculateDie(bool isSuicide) {
  PlayerProfile& profile = DataManager::instance()->playerProfile;
  ++profile.TotalDeath;
  if (isSuicide) ++profile.SucideKills;
  ++currentGame.totalDeaths;
  playerManager.IncreaseTotalDeaths();
  playerManager.UpdateLiveStatus(false);
  playerManager.SyncLocalPlayerInfo();
}

void GameManager::IncreaseEnemyScore(Team team) const {
  // In a flag match the side scores come from captures, and a player without a side has no
  // opposing side to credit.
  if (team == Team::none || GameType == MPGameType::TeamFlag) return;
  RaiseTeamScore(team == Team::bad ? Team::good : Team::bad);
}

void GameManager::OnMissionCompleted(GameDataType type) {
  if (type == GameDataType::Achivement) ++currentGame.noAchivementComplete;
  QueueBadge(type, time);
  PostMissionDataOnServer();
}

// Badges queued together come timeGap apart; once any has been shown, the next comes at once again.
void GameManager::QueueBadge(GameDataType type, float& delay) {
  // With a delay of 0 and a timeGap of 2, three badges queued at once wait 0, 2 and 4 seconds. The
  // callback keeps a reference to delay, so the variable passed in must outlive the timer.
  After(std::exchange(delay, delay + timeGap), [this, type, &delay] {
    panelManager->gameInfoPanel->EnableGameObjs(type);
    delay = 0;
  });
}

}  // namespace Tamrick::inline Dunmere
