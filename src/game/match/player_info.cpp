/*
 * Turns what a room player has published into a PlayerInfo that can be shown, and sends the local
 * player's own as JSON. Members names the fields for both directions.
 */
#include "game/match/player_info.h"

#include "game/match/game_properties.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere {

PlayerInfo PlayerInfo::Of(const online::RoomPlayer& player) {
  auto info = FromJson<PlayerInfo>(GetLocalInfo(player));
  // Unreadable info and a team past Team::none both give way to the whole placeholder, whose team
  // is the default spectator.
  if (!info || info->team > Team::none) info.emplace().SetTempValues();
  info->playerId = player.id;
  return *std::move(info);
}

void PlayerInfo::SetTempValues() { *this = {.name = "Player", .ping = 100, .location = "IN"}; }

void PlayerInfo::ResetPlayerValues() {
  score = kills = deaths = 0;
  isAlive = true;
}

void PlayerInfo::Members(JsonMembers& json) {
  json("name", name);
  json("level", level);
  json("score", score);
  json("kills", kills);
  json("deaths", deaths);
  json("team", team);
  json("isAlive", isAlive);
  json("killSignId", killSignId);
  json("playerId", playerId);
  json("rankId", rankId);
  json("ping", ping);
  json("location", location);
}

void PlayerManager::InitPlayerInfo() { localPlayerInfo = PlayerInfo::Of(online::Rooms().LocalPlayer()); }

void PlayerManager::SyncLocalPlayerInfo() const { SetLocalInfo(ToJson(localPlayerInfo)); }

void PlayerManager::RestAndSyncPlayerInfo() {
  localPlayerInfo.ResetPlayerValues();
  SyncLocalPlayerInfo();
}

void PlayerManager::UpdateTotalScore(int score) {
  // Only gains count: from 20, a score of 5 gives 25 and -5 leaves 20. A total below 0 becomes 0
  // when nothing is gained.
  localPlayerInfo.score = score > 0 ? localPlayerInfo.score + score : GetTotalScore();
}

}  // namespace Tamrick::inline Dunmere
