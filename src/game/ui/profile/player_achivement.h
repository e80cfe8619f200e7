#pragma once

#include "game/data/achievements.h"
#include "game/ui/profile/goal_row.h"

namespace Tamrick::inline Dunmere::inline UI {

class TopMenu;

class AchievementInfo : public GoalRow {
 public:
  Ref<Image> achievementIconBase;
  Ref<Image> acheievemntIcon;  // lies over the base once the achievement is reached
  Achivement* achivement = nullptr;

  void SetData(Achivement& shown);
};

class PlayerAchivement : public Component {
 public:
  Ref<Object> achievemtContaner;  // holds a row for each achievement
  Ref<TopMenu> topMenu;

  void OnClaim(AchievementInfo& achievementInfo);

  void Created() override;
  void Enabled() override;

 private:
  std::vector<Ref<AchievementInfo>> achiInfo;
};

}  // namespace Tamrick::inline Dunmere::inline UI
