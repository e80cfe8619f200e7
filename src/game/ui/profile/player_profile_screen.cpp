/*
 * Fills three parts of the profile UI from the single PlayerProfile held by DataManager. The
 * screen handles the tab toggles and the back button, the summary shows the headline figures and
 * progress towards the next level, and the statistics page writes a numbered table. Data flows one
 * way, from the profile into the widgets, and nothing here changes it. The summary and the
 * statistics read the profile when they are enabled, so a later change shows only after they are
 * enabled again or Referesh is called.
 */
#include "game/ui/profile/player_profile_screen.h"

#include "game/data/data_manager.h"
#include "game/data/progression.h"
#include "game/data/utilities.h"
#include "game/gameplay_ui/player_emblems.h"
#include "game/ui/shell/screen_manager.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {

using std::to_string;

void PlayerProfileScreen::Enabled() {
  // The event belongs to TopMenu and not to this screen, so Disabled must remove exactly what is
  // added here; otherwise a hidden screen would still answer the back button.
  TopMenu::OnBackPress.Add(this, &PlayerProfileScreen::OnBackPress);
  summaryButton->SetOn(true);
}

void PlayerProfileScreen::Disabled() {
  ScreenBase::Disabled();
  TopMenu::OnBackPress.Remove(this, &PlayerProfileScreen::OnBackPress);
  // With every tab off, the next Enabled starts from the summary alone, whichever tab was open
  // when the screen closed.
  for (const auto& tab :
       {summaryButton, rankinButton, achivementButton, missionButton, statisticsButton, killSignButton}) {
    tab->SetOn(false);
  }
}

void PlayerProfileScreen::OnBackPress() { ScreenManager::instance()->GoOnHomeScreen(); }

void PlayerSummary::Enabled() {
  const PlayerProfile& profile = DataManager::instance()->playerProfile;
  killSign->sprite = KillSignSprite(profile.KillSignID);
  playerName->text = profile.PlayerName;
  totalKills->text = to_string(profile.TotalKills);
  totalDeath->text = to_string(profile.TotalDeath);
  killDeathRatio->text = profile.KillDeathRatio();
  // The clamp keeps the level on an existing row, because ShowLevel dereferences that row without
  // a test. With 50 ranks, a stored rank of 60 is shown as 49. It needs a table with at least one
  // rank.
  const int lastLevel = static_cast<int>(RankListData::Table().ranks.size()) - 1;
  ShowLevel(std::clamp(profile.CurrentRank, 0, lastLevel), profile.TotalExperiance());
}

// The bar spans one level, from the experience required by the rank before to that required by
// this rank. If those are 100 and 250, an experience of 180 fills 80 of the 150 units.
void PlayerSummary::ShowLevel(int level, int experience) {
  const RankListData& levels = RankListData::Table();
  const RankData& rank = *levels.CurrentRank(level);
  // Either neighbour may be null: without a rank before, the bar starts at 0, and without a next
  // one the image is cleared and a fixed text takes the place of the name.
  const RankData *before = levels.CurrentRank(level - 1), *next = levels.CurrentRank(level + 1);
  const int base = before ? before->expRequired : 0;
  expBar->min = static_cast<float>(base);
  expBar->max = static_cast<float>(rank.expRequired);
  expBar->SetValue(static_cast<float>(experience));
  baseExp->text = to_string(base);
  requiredExp->text = to_string(rank.expRequired);
  currentExp->text = to_string(experience);
  currentRankImage->sprite = rank.image;
  currentRankName->text = rank.rankName;
  nextRankImage->sprite = next ? next->image : Sprite();
  nextRankName->text = next ? next->rankName : "Cooming Soon";
}

void StatisticsBar::SetDeta(std::string number, std::string name, std::string value) {
  statisticsNo->text = std::move(number);
  statisticsName->text = std::move(name);
  statisticsValue->text = std::move(value);
}

// The order in which the bars are found decides which row each one shows. They are collected once,
// so a bar added later stays unused.
void PlayerStatistics::Created() { statisticsBarList = Owner().GetAllInChildren<StatisticsBar>(); }

void PlayerStatistics::Referesh() {
  const PlayerProfile& profile = DataManager::instance()->playerProfile;
  const auto duration = TimeUtility::TimerCountDown;
  // The array has exactly kRows entries. Adding a row without raising kRows fails to compile,
  // while removing one leaves a null label that must not reach SetDeta, which builds a std::string
  // from it.
  const std::pair<const char*, std::string> rows[kRows] = {
      {"Level", to_string(profile.CurrentRank)},
      {"Favorite Team", profile.FavoriteTeam()},
      {"Total Experiance", to_string(profile.TotalExperiance())},
      {"Total Head Shots", to_string(profile.TotalHeadShots)},
      {"Total Kills", to_string(profile.TotalKills)},
      {"Double Kills", to_string(profile.DoubleKills)},
      {"Triple Kills", to_string(profile.TripleKills)},
      {"Quad Kill", to_string(profile.QuadKill)},
      {"Rage Kills", to_string(profile.RageKills)},
      {"Sucide", to_string(profile.SucideKills)},
      {"Total Death", to_string(profile.TotalDeath)},
      {"Kill Death Ratio", profile.KillDeathRatio()},
      {"Grenade Kill", to_string(profile.GrenadeKill)},
      {"Total GamePlay Time", duration(profile.TotalGamePlayTime())},
      {"Total Match Won", to_string(profile.TotalMatchWon())},
      {"Total Match Played", to_string(profile.TotalMatchPlayed())},
      {"Total Death Match Won", to_string(profile.TotalDeathMatchWon)},
      {"Total Death Match Played", to_string(profile.TotalDeathMatchPlayed)},
      {"Total Time Death Match Played", duration(profile.TotalTimeDeathMatchPlayed)},
      {"Total Team Match Won", to_string(profile.TotalTeamMatchWon)},
      {"Total Team Match Played", to_string(profile.TotalTeamMatchPlayed)},
      {"Total Time Team Match Played", duration(profile.TotalTimeTeamMatchPlayed)},
      {"Total Flag Match Won", to_string(profile.TotalFlagMatchWon)},
      {"Tota Flag Match Played", to_string(profile.TotaIntelMatchPlayed)},
      {"Total Time Flag Match Played", duration(profile.TotalTimeIntelMatchPlayed)},
  };
  // The smaller count wins: with 20 bars the last five rows are not shown, and bars beyond the
  // 25th keep their text.
  for (size_t row = 0; row < std::min(kRows, statisticsBarList.size()); ++row) {
    statisticsBarList[row]->SetDeta(to_string(row + 1), rows[row].first, rows[row].second);
  }
}

}  // namespace Tamrick::inline Dunmere::inline UI
