/*
 * Moves missions on by reports of what the player did, and checks the achievements for newly
 * completed ones. A report passes through every mission, which filters it by type and then by
 * weapon, map or mode, and the list is posted afterwards. Both managers write into lists they hold
 * by reference, so these must outlive them.
 */
#include "game/match/match_progress.h"

#include "game/data/constants.h"
#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/web.h"

namespace Tamrick::inline Dunmere {

void MissonManager::UpdateMissionStatus(const MissionReport& report) {
  for (PlayerMission& mission : missionData.playerMissions) UpdateMission(mission, report);
  // Posting after the loop sends the whole list once, even when the report moved no mission.
  PostMissionData();
}

void MissonManager::PostMissionData() const {
  if (missionData.playerMissions.empty()) return;
  const DataManager& hub = *DataManager::instance();
  hub.outbox->Send(Constants::MISSION_POST_URL,
                   {{Constants::EMAIL_PARAM, hub.playerProfile.PlayerId},
                    {Constants::DATA_PARAM, ToJson(missionData.playerMissions)}});
}

void MissonManager::UpdateMission(PlayerMission& mission, const MissionReport& report) {
  // A completed mission is passed over, so its count stops and its event is sent only once.
  if (mission.Completed || mission.MissionType != report.missionType) return;
  if (!CheckMissionDependant(mission.MissionDependant, report)) return;
  // A Score report of 50 takes 80 of 100 to 130, which completes the mission; the surplus stays in
  // the count.
  mission.CurrentCompleted += report.missionType == MissionType::Score ? report.score : 1;
  if (mission.CurrentCompleted >= mission.TotalToComplete) OnMissionCompleted(mission);
}

bool MissonManager::CheckMissionDependant(const MissionDependant& missionDependent,
                                          const MissionReport& report) {
  switch (missionDependent.mDType) {
    case MissionDependantType::Weapon:
      return missionDependent.mDTypeId == report.weaponeId;
    case MissionDependantType::Map:
      return missionDependent.mDTypeId == report.mapId;
    case MissionDependantType::GameMode:
      return missionDependent.mDTypeId == report.gameModeId;
  }
  // A kind that matches no case counts for no report, so such a mission never advances.
  return false;
}

void MissonManager::OnMissionCompleted(PlayerMission& mission) {
  mission.Completed = true;
  SendMsgOnMissionCompletion(GameDataType::Mission);
}

void AchivementInGameManager::UpdateAchivement() {
  for (Achivement& achievement : achivementList) {
    if (achievement.IsCompleted) continue;
    achievement.SetCurrentValue();
    // The flag was false before SetCurrentValue, so reaching the event means the achievement was
    // completed just now.
    if (!achievement.IsCompleted) continue;
    LogInfo("{}", achievement.AchivementName);
    SendMsgOnAchivementCompletionCompletion(GameDataType::Achivement);
  }
}

}  // namespace Tamrick::inline Dunmere
