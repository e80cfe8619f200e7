/*
 * Closes a round for this client in two steps. EndRound marks the game as over when the round's
 * clock runs out; GameOver follows once the round rules settle the result, and works out scores,
 * order and win before it saves and shows them. resultCounts_ tells the second step whether a win
 * may still be counted.
 */
#include "game/data/data_manager.h"
#include "game/data/server_data_manager.h"
#include "game/gameplay_ui/game_over_panel.h"
#include "game/match/game_manager.h"
#include "game/player/player_controller.h"

namespace Tamrick::inline Dunmere {
namespace {

struct ModeCounters {
  int& played;
  int& won;
  float& seconds;
};

// The returned references point into the profile itself. Any falls through to the death match
// counters, so SetGamePlayTime checks for it first.
ModeCounters CountersOf(MPGameType mode) {
  PlayerProfile& profile = DataManager::instance()->playerProfile;
  if (mode == MPGameType::TeamFlag) {
    return {profile.TotaIntelMatchPlayed, profile.TotalFlagMatchWon, profile.TotalTimeIntelMatchPlayed};
  }
  if (mode == MPGameType::TeamEliminationMatch) {
    return {profile.TotalTeamMatchPlayed, profile.TotalTeamMatchWon, profile.TotalTimeTeamMatchPlayed};
  }
  return {profile.TotalDeathMatchPlayed, profile.TotalDeathMatchWon, profile.TotalTimeDeathMatchPlayed};
}

// Sorts the shared list itself, not a copy; an empty list gives nullopt.
std::optional<PlayerInfo> BestOf(Team team) {
  auto& players = GameManager::playerInfoPerTeam[team];
  std::stable_sort(players.begin(), players.end());
  return players.empty() ? std::nullopt : std::optional(players.front());
}

const char* ResultText(int own, int other) { return own > other ? "Won" : own < other ? "Lose" : "Tie"; }

}  // namespace

void GameManager::OnGameStart() const { ++CountersOf(GameType).played; }

void GameManager::SetGamePlayTime() {
  if (!gameStartTime) return;
  const double now = Clock::Now();
  // Adds just the time since the previous call, so repeated saves count nothing twice: after a
  // start at 90, calls at 100 and 130 make the second add 30, while gameDuration becomes 40.
  const auto added = static_cast<float>(now - std::exchange(playTimeAddedUntil_, now));
  if (GameType != MPGameType::Any) CountersOf(GameType).seconds += added;
  currentGame.gameDuration = static_cast<float>(now - *gameStartTime);
}

void GameManager::SaveProgress() {
  SetGamePlayTime();
  DataManager::instance()->serverDataManager->PostPlayerProfile();
}

void GameManager::EndRound() {
  if (GameType == MPGameType::TeamFlag) multiPlayerServer->OnGameOverFlagMatch();
  if (!playerController) {
    // Shown afresh, the spawn panel asks the player to wait for the next round.
    if (panelManager->spawnPanel->Owner().IsActive()) Show({PanelType::SPAWN}, {PanelType::SPAWN});
    return;
  }
  resultCounts_ = !std::exchange(isGameOver, true);
  playerController->OnGameOver();
  playerManager.UpdateLiveStatus(false);
  playerManager.SyncLocalPlayerInfo();
  InvokeEvent(UIActionType::GAME_OVER);
}

void GameManager::GameOver() {
  SetCurrentGameOverData();
  if (!playerController) return;
  // With the kills announced since the last report.
  UpdatePlayerInfoList();
  // The results list the players best first.
  for (auto& [team, players] : playerInfoPerTeam) std::stable_sort(players.begin(), players.end());
  // Clearing the flag as it is read keeps a second GameOver from counting the same win again.
  if (std::exchange(resultCounts_, false)) {
    if (GameType == MPGameType::DeathMatch) OnDeathMatchOver();
    if (HasSides(GameType)) OnTeamEliminationAndFlagMatchOver();
  }
  // Saving comes after the win is counted, so that the posted profile has it, and before
  // SetOverAllData, because it also sets gameDuration.
  SaveProgress();
  currentGame.SetOverAllData(GameType);
  if (const auto panel = panelManager->gameOverPanel.As<GameOverPanel>()) panel->ShowResults();
}

// A top score that two players share is nobody's win, though the results still show one of them first.
void GameManager::OnDeathMatchOver() {
  const auto best = GetBestPlayerInMatch();
  const auto& players = playerInfoPerTeam[Team::none];
  // Relies on the list being sorted by now. Scores of 30 and 20 leave the first player alone at
  // the top, 30 and 30 do not; a single player counts as alone.
  const bool alone = players.size() < 2 || players[1].score < players[0].score;
  if (best && alone && best->playerId == playerManager.GetPlayerID()) CountWin();
}

void GameManager::OnTeamEliminationAndFlagMatchOver() {
  const int good = multiPlayerServer->GoodTeamScore(), bad = multiPlayerServer->BadTeamScore();
  if (good != bad && playerController->Team == (good > bad ? Team::good : Team::bad)) CountWin();
}

void GameManager::CountWin() {
  ++CountersOf(GameType).won;
  dataManager.OnGameWin();
}

void GameManager::SetCurrentGameOverData() {
  const int good = currentGame.goodTeamScore = multiPlayerServer->GoodTeamScore();
  const int bad = currentGame.badTeamScore = multiPlayerServer->BadTeamScore();
  currentGame.goodTeamResult = ResultText(good, bad);
  currentGame.badTeamResult = ResultText(bad, good);
}

std::optional<PlayerInfo> GameManager::GetBestPlayerInMatch() const {
  if (GameType == MPGameType::DeathMatch) return BestOf(Team::none);
  const auto good = BestOf(Team::good), bad = BestOf(Team::bad);
  // At equal scores the bad side's player is returned; with both sides empty the result is
  // nullopt.
  return good && (!bad || good->score > bad->score) ? good : bad;
}

}  // namespace Tamrick::inline Dunmere
