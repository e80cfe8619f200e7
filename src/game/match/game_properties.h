#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/match/match_types.h"
#include "game/prelude.h"
#include "online/rooms/room_types.h"
#include "protocol/room_rules.h"

namespace Tamrick::inline Dunmere {

namespace GameProperties {

// Of a player
inline constexpr char PlayerTeam[] = "PT";               // Team
inline constexpr char PlayerData[] = "PW";               // the JSON of an RPCPlayerData
inline constexpr char PlayerLocalInfo[] = "PLI";         // the JSON of a PlayerInfo
inline constexpr char PlayerCurrentHandIndex[] = "PCH";  // int: the loadout slot in hand

// Of a room
inline constexpr char GameState[] = "GS";
inline constexpr char RoundStartTime[] = "RS";  // double: seconds on the shared clock
// int: the only keys that players other than the master may write, and only as protocol::kMemberRaises says
inline constexpr auto& GoodTeamScore = protocol::kGoodSideScore;
inline constexpr auto& BadTeamScore = protocol::kBadSideScore;

// Of a room, and seen in the lobby too
inline constexpr char MPGameType[] = "GT";
inline constexpr char MapIndex[] = "MI";  // the map's scene
inline constexpr char MapName[] = "MN";
inline constexpr char MinRoomLevel[] = "MIN";
inline constexpr char MaxRoomLevel[] = "MAX";

// Never sent: the region of a record from the web room list, and a reserved key.
inline constexpr char MPGameRegion[] = "GR";
inline constexpr char RoomRegion[] = "RR";

}  // namespace GameProperties

// A client can write only its own player's properties, so the writers take no player. For the readers, a
// value of the wrong type counts as absent.

// Sends nothing when the side stays the same.
void SetPlayerTeam(Team team);
Team GetPlayerTeam(const online::RoomPlayer& player);

void SetData(const std::string& data);
std::string GetData(const online::RoomPlayer& player);

void SetLocalInfo(const std::string& data);
// The JSON of a placeholder when the player has published none.
std::string GetLocalInfo(const online::RoomPlayer& player);

void SetCurrentHandIndex(int data);
// Any number that the player has sent: check it against the loadout.
int GetCurrentHandIndex(const online::RoomPlayer& player);

// Adds 1 to the score of side good or bad. Raises made at the same moment all count.
void RaiseTeamScore(Team team);

// Keeps the room's players sorted by side.
class PlayerExtension : public Component, public online::RoomReports {
 public:
  using Team = Dunmere::Team;

  static inline std::map<Team, std::vector<online::RoomPlayer>> PlayersPerTeam;

  void UpdateTeams();

  void Started() override { UpdateTeams(); }
  void OnJoinedRoom() override { UpdateTeams(); }
  void OnPlayerPropertiesChanged(const online::RoomPlayer&, const online::Properties&) override {
    UpdateTeams();
  }
};

}  // namespace Tamrick::inline Dunmere
