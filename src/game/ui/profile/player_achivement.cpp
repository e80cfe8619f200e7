/*
 * Shows the achievements and pays out their rewards. Created collects the rows, Enabled pairs them
 * with the hub's achievements by index, and OnClaim pays the reward and records the claim. A row
 * keeps a pointer into the hub's list, so that list must not be reallocated while the rows are in
 * use.
 */
#include "game/ui/profile/player_achivement.h"

#include "game/data/data_manager.h"
#include "game/data/server_data_manager.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {

void AchievementInfo::SetData(Achivement& shown) {
  achivement = &shown;
  // Called before the flags below are read, so that any change it makes to them is shown.
  const int progress = shown.SetCurrentValue();
  Show({.name = shown.AchivementName,
        .detail = shown.Info,
        .rewardType = shown.RewardType,
        .reward = shown.RewardPoint,
        .progress = progress,
        .target = shown.TargetValue,
        .isCompleted = shown.IsCompleted,
        .isClaimed = shown.IsClaimed});
  const ObjectManager& sprites = DataManager::instance()->objectManager;
  achievementIconBase->sprite = sprites.GetSprite(TypeOfList::Achivement, shown.BaseAchiIcon);
  acheievemntIcon->sprite = sprites.GetSprite(TypeOfList::Achivement, shown.FillAchiIcon);
  acheievemntIcon->Owner().SetActive(shown.IsCompleted || shown.IsClaimed);
}

void PlayerAchivement::Created() { achiInfo = achievemtContaner->GetAllInChildren<AchievementInfo>(); }

void PlayerAchivement::Enabled() {
  auto& achievements = DataManager::instance()->achivementList.achivementList;
  // Stops at the shorter list: extra rows stay as they are, and extra achievements have no row.
  for (size_t row = 0; row < std::min(achiInfo.size(), achievements.size()); ++row) {
    achiInfo[row]->SetData(achievements[row]);
  }
}

void PlayerAchivement::OnClaim(AchievementInfo& achievementInfo) {
  Achivement& achievement = *achievementInfo.achivement;
  // Marks the claim and tests the old value in one step, so a second click pays nothing.
  if (std::exchange(achievement.IsClaimed, true)) return;
  achievementInfo.SetData(achievement);
  if (achievement.RewardType == RewardType::Gold) {
    topMenu->AddGold(achievement.RewardPoint);
  } else {
    topMenu->AddCash(achievement.RewardPoint);
  }
  DataManager& hub = *DataManager::instance();
  hub.playerData.completedAchivement.push_back(achievement.ID);
  hub.serverDataManager->PostPlayerData();
}

}  // namespace Tamrick::inline Dunmere::inline UI
