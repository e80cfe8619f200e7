#include "game/match/kill_streaks.h"

#include "game/data/data_manager.h"
#include "game/match/current_game.h"

namespace Tamrick::inline Dunmere {
namespace {

struct Streak {
  int PlayerProfile::*ofProfile;
  int GunServerData::*ofGun;
  int CurrentGame::*ofRound;
  GameDataType badge;
  MissionType mission;
};

// By KillType.
constexpr Streak kStreaks[] = {{&PlayerProfile::DoubleKills, &GunServerData::doubleKill,
                                &CurrentGame::doubleKill, GameDataType::DoubleKill, MissionType::DoubleKill},
                               {&PlayerProfile::TripleKills, &GunServerData::tripleKill,
                                &CurrentGame::trippleKill, GameDataType::TripleKill, MissionType::TripleKill},
                               {&PlayerProfile::QuadKill, &GunServerData::quadKill, &CurrentGame::quadKill,
                                GameDataType::QuadKill, MissionType::QuadKill}};

// A record also says that the gun is owned, and a peer names the weapon of a kill. So a missing one is made
// only for a gun of the loadout, and with what is fitted, which the next launch would otherwise take off.
GunServerData* RecordOf(PlayerData& player, const GunScriptableData& gun) {
  if (GunServerData* record = player.GetGunServerData(gun.ItemID)) return record;
  if (std::ranges::count(player.CurrentWeaponIDList, gun.ItemID) == 0) return nullptr;
  return &player.purchasedGunList.emplace_back(
      GunServerData{gun.ItemID, gun.CurrentSilencerID(), gun.CurrentScopeID(), gun.CurrentBulletID(),
                    gun.CurrentTextureID(), gun.CurrentTacticalDeviceID()});
}

}  // namespace

void GameDataManager::UpdateMissionRelatedToGun(const std::string& weaponId, float distance,
                                                bool isHeadShot) {
  const GunScriptableData* gun = DataManager::instance()->GetGun(weaponId);
  GunServerData* record = gun ? RecordOf(playerData, *gun) : nullptr;
  if (!record) return ShowUI(GameDataType::Kill);

  const auto streak = CheckForKills(*record);
  const bool isLongShot = IsLongShot(*gun, distance);
  ++record->totalKill;
  if (isHeadShot) {
    ++playerData.PlayerProfile().TotalHeadShots;
    ++record->headShot;
    ++currentGame.totalHeadshot;
    Report(MissionType::HeadShot, weaponId);
  }
  if (isLongShot) {
    ++record->longShot;
    ++currentGame.totalLongShot;
    Report(MissionType::LongShot, weaponId);
  }
  if (streak) {
    ShowUI(kStreaks[static_cast<int>(*streak)].badge);
    Report(kStreaks[static_cast<int>(*streak)].mission, weaponId);
  } else {
    ShowUI(isLongShot ? GameDataType::LongShot : isHeadShot ? GameDataType::HeadShot : GameDataType::Kill);
  }
}

void GameDataManager::Report(MissionType type, const std::string& weaponId, int score) {
  missionManager.UpdateMissionStatus(
      {type, currentGame.GetGameMode(), currentGame.GetMapName(), weaponId, score});
}

bool GameDataManager::IsLongShot(const GunScriptableData& gun, float distance) {
  return distance >= gun.MinRange + (gun.Range - gun.MinRange) * 0.75f;
}

// The kill that breaks a chain is the first of a new one.
void GameDataManager::SetDataInKill(Kill& kill) {
  if (kill.previousShootTime && Clock::Now() - *kill.previousShootTime <= kill.contTime) {
    kill.isCompleted = ++kill.currentKillCount >= kill.killCount - 1;
  } else {
    ResetKills(kill);
  }
  kill.previousShootTime = Clock::Now();
}

std::optional<KillType> GameDataManager::CheckForKills(GunServerData& gun) {
  for (Kill* kill : {&doubleKill, &tripleKill, &quadKill}) SetDataInKill(*kill);
  return CheckForKillCompletion(gun);
}

// Only the longest completed streak counts. It starts afresh, and so do the shorter ones.
std::optional<KillType> GameDataManager::CheckForKillCompletion(GunServerData& gun) {
  std::optional<KillType> longest;
  for (Kill* kill : {&quadKill, &tripleKill, &doubleKill}) {
    if (!longest && kill->isCompleted) longest = kill->killType;
    if (longest) ResetKills(*kill);
  }
  if (longest) {
    const Streak& streak = kStreaks[static_cast<int>(*longest)];
    ++(playerData.PlayerProfile().*streak.ofProfile);
    ++(gun.*streak.ofGun);
    ++(currentGame.*streak.ofRound);
  }
  return longest;
}

}  // namespace Tamrick::inline Dunmere
