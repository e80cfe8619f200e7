/*
 * Adds up the players' figures from GameManager's tables into the one shared record, and words the
 * progress of missions for display.
 */
#include "game/match/current_game.h"

#include "game/data/data_manager.h"
#include "game/match/game_manager.h"

namespace Tamrick::inline Dunmere {

// Every mode but the two named here, DeathMatch included, gives "0".
std::string ModeId(MPGameType mode) {
  if (mode == MPGameType::TeamEliminationMatch) return "1";
  return mode == MPGameType::TeamFlag ? "2" : "0";
}

CurrentGame& CurrentGame::Shared() {
  static CurrentGame record;
  return record;
}

// Adds to the totals without clearing them, so a second call with no ResetCurrentGame between
// would count everybody twice.
void CurrentGame::SetOverAllData(MPGameType gameType) {
  if (gameType == MPGameType::DeathMatch) SetData(GameManager::playerInfoPerTeam[Team::none]);
  if (!HasSides(gameType)) return;
  SetData(GameManager::playerInfoPerTeam[Team::good]);
  SetData(GameManager::playerInfoPerTeam[Team::bad]);
}

void CurrentGame::SetData(const std::vector<PlayerInfo>& list) {
  for (const PlayerInfo& player : list) {
    overAllDeaths += player.deaths;
    overAllKill += player.kills;
    overAllScore += player.score;
  }
}

std::string CurrentGame::FindMissionCompletedPercentage(size_t missionIndex) {
  const auto& missions = DataManager::instance()->playerMissionData.playerMissions;
  if (missionIndex >= missions.size()) return "";
  const PlayerMission& mission = missions[missionIndex];
  if (mission.Completed) return "Completed";
  // The 64-bit factor keeps the product from overflowing an int, and the minimum of 1 avoids a
  // division by zero. The division rounds down: 1 of 3 gives "33 %".
  return fmt::format("{} %", int64_t{100} * mission.CurrentCompleted / std::max(mission.TotalToComplete, 1));
}

}  // namespace Tamrick::inline Dunmere
