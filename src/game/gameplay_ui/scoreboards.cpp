/*
 * Fills the rows of the pause scoreboards from GameManager::playerInfoPerTeam, the table of
 * players by side. Both lists place their own sides through ShowSide and call the base version for
 * the spectators. Only the death match list sorts first; team lists keep the table's order.
 */
#include "game/gameplay_ui/scoreboards.h"

#include "game/gameplay_ui/player_emblems.h"
#include "game/match/game_manager.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

void PlayerItemBar::EnablePlayerItem(const PlayerInfo& playerInfo) const {
  name->text = playerInfo.name;
  Owner().SetActive(true);
  // A row without a score text is a name-only row, so the fields below are not touched.
  if (playerInfo.team == Team::spectrator || !score) return;
  name->color = playerInfo.isAlive ? aliveColor : deadColor;
  killSign->sprite = KillSignSprite(playerInfo.killSignId);
  rank->sprite = RankSprite(playerInfo.rankId);
  score->text = std::to_string(playerInfo.score);
  kills->text = std::to_string(playerInfo.kills);
  deaths->text = std::to_string(playerInfo.deaths);
  // Whole-number division: 7 kills and 2 deaths show 3. Without deaths the kills themselves are
  // shown, and never less than 0.
  killDeathRatio->text = std::to_string(playerInfo.deaths > 0 ? playerInfo.kills / playerInfo.deaths
                                                              : std::max(playerInfo.kills, 0));
  ownMark->SetActive(playerInfo.playerId == online::Rooms().LocalPlayer().id);
}

void PlayerItemBar::DisablePlayerItem() const {
  for (const auto& text : {name, score, kills, deaths, killDeathRatio}) {
    if (text) text->text.clear();
  }
  Owner().SetActive(false);
}

bool ShowSide(const PlayerRows& rows, Team side) {
  // Clearing every row first removes players who have left or moved down since the last update.
  for (const auto& row : rows) row->DisablePlayerItem();
  const auto list = GameManager::playerInfoPerTeam.find(side);
  if (list == GameManager::playerInfoPerTeam.end()) return false;
  for (size_t i = 0; i < std::min(rows.size(), list->second.size()); ++i) {
    rows[i]->EnablePlayerItem(list->second[i]);
  }
  return true;
}

void DeathMatchPlayerList::UpdatePausePlayersList() {
  auto& table = GameManager::playerInfoPerTeam;
  if (const auto list = table.find(Team::none); list != table.end()) {
    // Sorts the shared table itself, so its other readers see the new order too. Being stable, it
    // keeps players who compare equal from swapping rows between updates.
    std::stable_sort(list->second.begin(), list->second.end());
  }
  ShowSide(currentPlayers, Team::none);
  PlayerListBase::UpdatePausePlayersList();
}

void TeamMatchPlayerList::UpdatePausePlayersList() {
  ShowSide(goodTeamPlayers, Team::good);
  ShowSide(badTeamPlayers, Team::bad);
  PlayerListBase::UpdatePausePlayersList();
  const MultiplayerServer& rules = *GameManager::instance()->multiPlayerServer;
  goodTeamScore->text = std::to_string(rules.GoodTeamScore());
  badTeamScore->text = std::to_string(rules.BadTeamScore());
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
