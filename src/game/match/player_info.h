#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "game/match/match_types.h"
#include "game/prelude.h"

namespace online {
struct RoomPlayer;
}

namespace Tamrick::inline Dunmere {

// What a player publishes about the match, for scoreboards, name tags and results.
struct PlayerInfo {
  std::string name;
  int level = 0;
  int score = 0, kills = 0, deaths = 0;
  Team team = Team::spectrator;
  bool isAlive = false;
  int killSignId = 0;
  int playerId = 0;  // in the room
  int rankId = 0;
  int ping = 0;
  std::optional<std::string> location;

  // The player's own, or the placeholder when there is none that can be read. Whatever a peer has sent,
  // playerId is that peer's and the team is a real one.
  static PlayerInfo Of(const online::RoomPlayer& player);

  // Below 0 when this has the higher score, and so sorts first.
  int CompareTo(const PlayerInfo& other) const { return (other.score > score) - (other.score < score); }
  bool operator<(const PlayerInfo& other) const { return CompareTo(other) < 0; }
  void SetTempValues();
  void ResetPlayerValues();

  void Members(JsonMembers& json);
};

// Keeps the local player's info during a match. A change is published only by the two Sync operations.
class PlayerManager {
 public:
  PlayerInfo localPlayerInfo;

  void InitPlayerInfo();
  void SyncLocalPlayerInfo() const;
  void RestAndSyncPlayerInfo();

  void UpdateTotalScore(int score);
  int GetTotalScore() const { return std::max(localPlayerInfo.score, 0); }
  int GetPlayerID() const { return localPlayerInfo.playerId; }
  void IncreaseTotalKills() { ++localPlayerInfo.kills; }
  void IncreaseTotalDeaths() { ++localPlayerInfo.deaths; }
  void UpdateLiveStatus(bool status) { localPlayerInfo.isAlive = status; }
  void SetUserTeam(Team playerTeam) { localPlayerInfo.team = playerTeam; }
  void SetPlayerRank(int rank) { localPlayerInfo.rankId = rank; }
  void SetPlayerName(std::string name) { localPlayerInfo.name = std::move(name); }
  void SetPlayerLevel(int level) { localPlayerInfo.level = level; }
  void SetPlayerLocation(std::string location) { localPlayerInfo.location = std::move(location); }
  void SetPlayerPing(int ping) { localPlayerInfo.ping = ping; }
  void SetKillSign(int killSign) { localPlayerInfo.killSignId = killSign; }
};

}  // namespace Tamrick::inline Dunmere
