/*
 * Runs the end-of-round screen, from a waiting notice to two result pages that slide sideways.
 * Enabled shows the notice, and ShowResults sets up the current and next pages that the slides
 * then move and swap. The result components copy the figures in CurrentGame::Shared() into their
 * texts when SetData runs.
 */
#include "game/gameplay_ui/game_over_panel.h"

#include "game/data/utilities.h"
#include "game/gameplay_ui/player_emblems.h"
#include "game/match/game_manager.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

void GameOverPanel::Enabled() {
  results->SetActive(false);
  gameResult->SetActive(false);
  yourResult->SetActive(false);
  waiting->SetActive(true);
}

void GameOverPanel::ShowResults() {
  // Both pages are set before results becomes active. StartSlide refuses to run while results is
  // inactive, so a slide doesn't meet unset pages.
  current = gameResult->Get<Widget>();
  next = yourResult->Get<Widget>();
  current->place.position = centerPosition;
  next->place.position = leftPosition;
  waiting->SetActive(false);
  results->SetActive(true);
  gameResult->SetActive(true);
  yourResult->SetActive(true);
}

void GameOverPanel::Frame() {
  const std::string left = GameManager::instance()->multiPlayerServer->GetRoundRestartTimer();
  for (const auto& text : timerText) text->text = left;
}

void GameOverPanel::StartSlide(Sequence (GameOverPanel::*move)()) {
  // A press during a slide is dropped, since a second slide would move the same two pages and swap
  // them again.
  if (results->IsActive() && !slide_.IsRunning()) slide_ = Run((this->*move)());
}

Sequence GameOverPanel::Slide(Vec2 entry, Vec2 exit) {
  constexpr float kUnitsPerSecond = 1350;
  // At 60 frames a second this is 22.5 units a frame; scaling by the frame time keeps the speed
  // equal at other rates.
  next->place.position = entry;
  while (true) {
    const float step = Clock::Delta() * kUnitsPerSecond;
    current->place.position.x = MoveTowards(current->place.position.x, exit.x, step);
    next->place.position.x = MoveTowards(next->place.position.x, centerPosition.x, step);
    // The exact comparison relies on MoveTowards landing on its target instead of passing it.
    if (next->place.position.x == centerPosition.x) break;
    co_await NextFrame();
  }
  // The page now in the centre becomes current, so the next slide in either direction brings the
  // other one back.
  std::swap(current, next);
}

void GameResult::ShowTotals() const {
  const CurrentGame& game = CurrentGame::Shared();
  gameDuration->text = TimeUtility::GetTimeInMinSecs(game.gameDuration);
  overAllKills->text = std::to_string(game.overAllKill);
  overAllDeaths->text = std::to_string(game.overAllDeaths);
}

void GameResultDeathMatch::SetData() const {
  ShowTotals();
  ShowSide(playerItemList, Team::none);
}

void GameResultTeamMatch::Enabled() {
  // Comes before SetData, which reads the shared game data straight away.
  GameManager::instance()->SetCurrentGameOverData();
  SetData();
}

void GameResultTeamMatch::SetData() const {
  ShowTotals();
  ShowSide(protectorPlayerItemList, Team::good);
  ShowSide(predatorsPlayerItemList, Team::bad);
  // The list is filled and its result decides in the same step whether the spectators' section is
  // shown.
  spectrators->SetActive(ShowSide(spectratorsPlayerItemList, Team::spectrator));
  const CurrentGame& game = CurrentGame::Shared();
  goodTeamScore->text = std::to_string(game.goodTeamScore);
  badTeamScore->text = std::to_string(game.badTeamScore);
  goodTeamResult->text = game.goodTeamResult;
  badTeamResult->text = game.badTeamResult;
}

void PlayerGameResultUI::SetData() const {
  const CurrentGame& game = CurrentGame::Shared();
  earnedExp->text = std::to_string(game.totalScore);
  kills->text = std::to_string(game.totalKills);
  death->text = std::to_string(game.totalDeaths);
  missionAResult->text = CurrentGame::MissionOneCompletedPercentage();
  missionBResult->text = CurrentGame::MissionTwoCompletedPercentage();
  missionCResult->text = CurrentGame::MissionThreeCompletedPercentage();
  achivement->text = std::to_string(game.noAchivementComplete) + " Completed";
  headShot->text = std::to_string(game.totalHeadshot);
  longShot->text = std::to_string(game.totalLongShot);
  doubleKills->text = std::to_string(game.doubleKill);
  rageKills->text = std::to_string(game.rageKill);

  const auto best = GameManager::instance()->GetBestPlayerInMatch();
  bestPlayer->SetActive(best.has_value());
  // With no best player the block is already hidden, so its texts and pictures can keep their old
  // values.
  if (!best) return;
  bestPlayerName->text = best->name;
  bestPlayerKillsign->sprite = KillSignSprite(best->killSignId);
  bestPlayerRank->sprite = RankSprite(best->rankId);
  bestPlayerEarnedExp->text = std::to_string(best->score);
  bestPlayerKills->text = std::to_string(best->kills);
  bestPlayerDeaths->text = std::to_string(best->deaths);
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
