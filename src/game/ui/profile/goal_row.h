#pragma once

#include "engine/widgets/controls.h"
#include "game/data/currency.h"

namespace Tamrick::inline Dunmere::inline UI {

// Anything but gold shows as cash.
Sprite CurrencySprite(RewardType type);

// What the rows of achievements and of missions have in common.
class GoalRow : public Component {
 public:
  Ref<Text> name, detail, rewardText, progressText;
  Ref<Slider> progressBar;
  Ref<Image> rewardIcon;
  Ref<Object> claim, completed;

 protected:
  struct Goal {
    std::string name, detail;
    RewardType rewardType;
    int reward, progress, target;
    bool isCompleted, isClaimed;
  };

  void Show(const Goal& goal);
};

}  // namespace Tamrick::inline Dunmere::inline UI
