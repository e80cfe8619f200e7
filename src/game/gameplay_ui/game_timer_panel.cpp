/*
 * Keeps the round clock and score line current. Room reports lead to RefreshScores, while the
 * clock is polled each frame from the match rules.
 */
#include "game/gameplay_ui/game_timer_panel.h"

#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

void ShowSideScores(Text& good, Text& bad) {
  const online::Properties& room = online::Rooms().Room().properties;
  if (const auto score = room.Get<int>(GameProperties::GoodTeamScore)) good.text = std::to_string(*score);
  if (const auto score = room.Get<int>(GameProperties::BadTeamScore)) bad.text = std::to_string(*score);
}

void GameTimerPanel::SetUpTotalPlayersItem() {
  // GetPlayerTeam is the projection: players whose team is none are counted.
  TotalNonePlayers =
      static_cast<int>(std::ranges::count(online::Rooms().Players(), Team::none, GetPlayerTeam));
}

void GameTimerPanel::RefreshScores() {
  const GameManager& match = *GameManager::instance();
  // Team modes read both scores from the room's properties; a death match fills the same two texts
  // with a score and a head count.
  if (match.GameType != MPGameType::DeathMatch) return ShowSideScores(*teamGoodSocre, *teamBadScore);
  SetUpTotalPlayersItem();
  teamGoodSocre->text = std::to_string(match.playerManager.GetTotalScore());
  teamBadScore->text = std::to_string(TotalNonePlayers);
}

void GameTimerPanel::Frame() {
  const MultiplayerServer& rules = *GameManager::instance()->multiPlayerServer;
  waitingHint->SetActive(rules.State() == GameState::Waiting);
  // In states other than Running and GameOver the clock keeps its last text.
  if (rules.State() == GameState::Running) gameTimer->text = rules.TimeLeftString;
  if (rules.State() == GameState::GameOver) gameTimer->text = "00:00";
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
