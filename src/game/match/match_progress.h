#pragma once

#include <string>
#include <vector>

#include "game/data/achievements.h"
#include "game/data/missions.h"
#include "game/match/match_events.h"
#include "game/prelude.h"

// What a match advances: the daily missions and the achievements.
namespace Tamrick::inline Dunmere {

// Something that the local player has done.
struct MissionReport {
  MissionType missionType{};
  std::string gameModeId, mapId;
  std::string weaponeId;  // empty for a pickup and a win
  int score = 0;          // of a report of type Score
};

class MissonManager {
 public:
  static inline Event<GameDataType> SendMsgOnMissionCompletion;

  explicit MissonManager(PlayerMissionData& missionData) : missionData(missionData) {}

  // Advances every mission that the report counts for, and posts them all.
  void UpdateMissionStatus(const MissionReport& report);
  void PostMissionData() const;

 private:
  static void UpdateMission(PlayerMission& mission, const MissionReport& report);
  static bool CheckMissionDependant(const MissionDependant& missionDependent, const MissionReport& report);
  static void OnMissionCompleted(PlayerMission& mission);

  PlayerMissionData& missionData;
};

class AchivementInGameManager {
 public:
  static inline Event<GameDataType> SendMsgOnAchivementCompletionCompletion;

  explicit AchivementInGameManager(std::vector<Achivement>& achivementList)
      : achivementList(achivementList) {}

  void UpdateAchivement();

 private:
  std::vector<Achivement>& achivementList;
};

}  // namespace Tamrick::inline Dunmere
