/*
 * Draws one goal's texts, reward, progress and claim state for the rows that derive from GoalRow.
 */
#include "game/ui/profile/goal_row.h"

#include "game/data/data_manager.h"

namespace Tamrick::inline Dunmere::inline UI {

Sprite CurrencySprite(RewardType type) {
  const ObjectManager& sprites = DataManager::instance()->objectManager;
  return type == RewardType::Gold ? sprites.goldImg : sprites.cashImg;
}

void GoalRow::Show(const Goal& goal) {
  name->text = goal.name;
  detail->text = goal.detail;
  rewardText->text = std::to_string(goal.reward);
  rewardIcon->sprite = CurrencySprite(goal.rewardType);
  // With target 10, progress 14 shows as "10/10". The inner max keeps the upper bound from falling
  // below 0, the lower one, which std::clamp does not allow.
  const int progress = std::clamp(goal.progress, 0, std::max(goal.target, 0));
  progressText->text = fmt::format("{}/{}", progress, goal.target);
  progressBar->max = static_cast<float>(goal.target);
  progressBar->SetValue(static_cast<float>(progress));
  completed->SetActive(goal.isClaimed);
  claim->SetActive(goal.isCompleted && !goal.isClaimed);
}

}  // namespace Tamrick::inline Dunmere::inline UI
