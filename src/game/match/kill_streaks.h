#pragma once

#include <optional>
#include <string>

#include "game/match/match_progress.h"

namespace Tamrick::inline Dunmere {

struct CurrentGame;
class GunScriptableData;
struct GunServerData;
class PlayerData;

enum class KillType { DoubleKill, TripleKill, QuadKill };

// One streak in the making: `killCount` kills, each within `contTime` seconds of the one before.
struct Kill {
  float contTime = 0;
  int killCount = 0;
  KillType killType{};
  int currentKillCount = 0;  // after the first
  bool isCompleted = false;
  std::optional<double> previousShootTime;
};

// Counts the local player's kills with guns and pistols: head shots, long shots and streaks.
class GameDataManager {
 public:
  // The badge of each kill.
  static inline Event<GameDataType> ShowUI;

  GameDataManager(PlayerData& playerData, CurrentGame& currentGame, MissonManager& missionManager)
      : playerData(playerData), currentGame(currentGame), missionManager(missionManager) {}

  void UpdateMissionRelatedToGun(const std::string& weaponId, float distance, bool isHeadShot);
  void OnGameWin() { Report(MissionType::WinMatch, ""); }
  // A mission step in the current mode and map.
  void Report(MissionType type, const std::string& weaponId, int score = 0);

  static bool IsLongShot(const GunScriptableData& gun, float distance);

 private:
  static void ResetKills(Kill& kill) { kill = {kill.contTime, kill.killCount, kill.killType}; }
  static void SetDataInKill(Kill& kill);
  std::optional<KillType> CheckForKills(GunServerData& gun);
  std::optional<KillType> CheckForKillCompletion(GunServerData& gun);

  PlayerData& playerData;
  CurrentGame& currentGame;
  MissonManager& missionManager;
  Kill doubleKill{3, 2, KillType::DoubleKill};
  Kill tripleKill{2, 3, KillType::TripleKill};
  Kill quadKill{1.5f, 4, KillType::QuadKill};
};

}  // namespace Tamrick::inline Dunmere
