/*
 * Declares the profile panel and the components that fill its pages. PlayerStatistics owns the
 * table's content and hands each row to one StatisticsBar, which only displays what it is given.
 */
#pragma once

#include "game/ui/shell/menu_widgets.h"
#include "game/ui/shell/screen_base.h"

namespace Tamrick::inline Dunmere::inline UI {

// The profile panel. Each toggle shows its own page.
class PlayerProfileScreen : public ScreenBase {
 public:
  Ref<CustomToogle> summaryButton, rankinButton, achivementButton, missionButton, statisticsButton,
      killSignButton;

  void OnBackPress();

  void Enabled() override;
  void Disabled() override;
};

class PlayerSummary : public Component {
 public:
  Ref<Text> playerName, totalKills, totalDeath, killDeathRatio;
  Ref<Text> requiredExp, baseExp, currentExp, currentRankName, nextRankName;
  Ref<Slider> expBar;
  Ref<Image> killSign, currentRankImage, nextRankImage;

  void Enabled() override;

 private:
  // Expects a level that exists in the rank table; Enabled clamps it first.
  void ShowLevel(int level, int experience);
};

class StatisticsBar : public Component {
 public:
  Ref<Text> statisticsNo, statisticsName, statisticsValue;

  void SetDeta(std::string number, std::string name, std::string value);
};

class PlayerStatistics : public Component {
 public:
  // Must equal the number of rows listed in Referesh, which sizes its array by it.
  static constexpr size_t kRows = 25;

  void Referesh();

  void Created() override;
  void Enabled() override { Referesh(); }

 private:
  // Filled in Created, so it is ready before Enabled calls Referesh.
  std::vector<Ref<StatisticsBar>> statisticsBarList;
};

}  // namespace Tamrick::inline Dunmere::inline UI
