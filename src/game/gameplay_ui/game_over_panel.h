#pragma once

#include "game/gameplay_ui/panel_base.h"
#include "game/gameplay_ui/scoreboards.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// Two pages to slide between, and the time until the next round. It opens at the end of the round and shows
// the pages, which fill themselves as they are shown, once the match controller has the round's result.
class GameOverPanel : public PanelBase {
 public:
  Ref<Object> gameResult, yourResult;
  Ref<Object> results;  // the pages and what moves them
  Ref<Object> waiting;  // until the result
  std::vector<Ref<Text>> timerText;
  Vec2 leftPosition{0}, centerPosition{0}, rightPosition{0};  // of a page

  void LeftButtonClick() { StartSlide(&GameOverPanel::LeftMove); }
  void RightButtonClick() { StartSlide(&GameOverPanel::RightMove); }

  void ShowResults();

  void Enabled() override;
  void Frame() override;

 private:
  void StartSlide(Sequence (GameOverPanel::*move)());
  Sequence LeftMove() { return Slide(rightPosition, leftPosition); }
  Sequence RightMove() { return Slide(leftPosition, rightPosition); }
  Sequence Slide(Vec2 entry, Vec2 exit);

  Ref<Widget> current, next;
  SequenceHandle slide_;
};

// What the results of every mode show.
class GameResult : public Component {
 public:
  Ref<Text> gameDuration, overAllKills, overAllDeaths;

 protected:
  void ShowTotals() const;
};

class GameResultDeathMatch : public GameResult {
 public:
  PlayerRows playerItemList;

  void SetData() const;

  void Enabled() override { SetData(); }
};

class GameResultTeamMatch : public GameResult {
 public:
  Ref<Text> goodTeamScore, badTeamScore, goodTeamResult, badTeamResult;
  PlayerRows protectorPlayerItemList, predatorsPlayerItemList, spectratorsPlayerItemList;
  Ref<Object> spectrators;  // their section

  void SetData() const;

  void Enabled() override;
};

// The local player's own results, beside the best player's.
class PlayerGameResultUI : public Component {
 public:
  Ref<Text> earnedExp, kills, death;
  Ref<Text> missionAResult, missionBResult, missionCResult, achivement;
  Ref<Text> headShot, longShot, doubleKills, rageKills;
  Ref<Text> bestPlayerName, bestPlayerEarnedExp, bestPlayerKills, bestPlayerDeaths;
  Ref<Image> bestPlayerKillsign, bestPlayerRank;
  Ref<Object> bestPlayer;  // holds the above, and is hidden when there is none

  void SetData() const;

  void Enabled() override { SetData(); }
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
