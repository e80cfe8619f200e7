#pragma once

#include <set>

#include "game/data/missions.h"
#include "game/ui/profile/goal_row.h"
#include "game/ui/shell/screen_base.h"

namespace Tamrick::inline Dunmere::inline UI {

class MissionUI : public GoalRow {
 public:
  Ref<Image> missionIcon, skipValueIcon;
  Ref<Text> skipByValueText;
  Ref<Object> skipButton;

  void SetData(const PlayerMission& mission);
};

// The day's missions. Its requests run to their end when the tab, or the whole menu, is left.
class PlayerMissionScreen : public ScreenBase {
 public:
  std::vector<Ref<MissionUI>> missionUI;
  Ref<Text> timerText;
  Ref<Object> noMissions;

  void OnClaim(int missionNo);
  void OnSkipButtonClick(int missionNo);
  void SetMissionUI();
  void SetTime();
  // "1:2:5", within a day.
  static std::string TimerCountDown(int countDown);

  void Enabled() override { SetMissionUI(); }
  void Frame() override { SetTime(); }

 private:
  // Null when there is no such mission, or it has been claimed or is being skipped.
  PlayerMission* OpenMission(int missionNo) const;
  void Refresh();

  bool isDataLoading = false;
  double retryAt_ = 0;  // real seconds
  // Ids of missions that show as done while their skip is under way. The records stay as they are, so that a
  // claim in between does not post them as done.
  std::set<int> skipping_;
};

}  // namespace Tamrick::inline Dunmere::inline UI
