#pragma once

#include <string>
#include <vector>

#include "game/match/player_info.h"

namespace Tamrick::inline Dunmere {

// How the missions and the match record name a mode.
std::string ModeId(MPGameType mode);

// The figures of the round being played, for the results.
struct CurrentGame {
  // The one record, which the map-loading scene, the match and its results share.
  static CurrentGame& Shared();

  std::string mapName;
  std::string gameMode;  // a ModeId

  // The local player's
  float gameDuration = 0;
  int totalKills = 0, totalDeaths = 0, totalScore = 0;
  int totalHeadshot = 0, totalLongShot = 0;
  int doubleKill = 0, trippleKill = 0, quadKill = 0, rageKill = 0;
  int noAchivementComplete = 0;

  // Everybody's, at the game over. Wide, because they add up what peers have published.
  int64_t overAllKill = 0, overAllDeaths = 0, overAllScore = 0;
  int goodTeamScore = 0, badTeamScore = 0;
  std::string goodTeamResult, badTeamResult;

  void SetMapName(std::string name) { mapName = std::move(name); }
  const std::string& GetMapName() const { return mapName; }
  void SetGameMode(std::string modeId) { gameMode = std::move(modeId); }
  const std::string& GetGameMode() const { return gameMode; }
  // Keeps the map and the mode.
  void ResetCurrentGame() { *this = {.mapName = mapName, .gameMode = gameMode}; }
  void SetOverAllData(MPGameType gameType);
  void SetData(const std::vector<PlayerInfo>& list);

  // "Completed" or as "40 %"; empty when there is no such mission.
  static std::string FindMissionCompletedPercentage(size_t missionIndex);
  static std::string MissionOneCompletedPercentage() { return FindMissionCompletedPercentage(0); }
  static std::string MissionTwoCompletedPercentage() { return FindMissionCompletedPercentage(1); }
  static std::string MissionThreeCompletedPercentage() { return FindMissionCompletedPercentage(2); }
};

}  // namespace Tamrick::inline Dunmere
