/*
 * Publishes the local player's side, data and hand index to the room, reads the same values for
 * any player and raises the team scores. Writers hand over one keyed value at a time; readers look
 * the key up in a player's properties and put a default in its place when it is missing.
 * UpdateTeams rebuilds the shared lists by side through GetPlayerTeam, so both agree on where a
 * player belongs.
 */
#include "game/match/game_properties.h"

#include "game/match/player_info.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere {

using online::RoomPlayer;
using online::Rooms;

// The room service takes a member's raise only as these say.
static_assert(std::string_view(protocol::kMode) == GameProperties::MPGameType &&
              protocol::kTeamElimination == static_cast<std::uint32_t>(MPGameType::TeamEliminationMatch));
static_assert(std::string_view(protocol::kRoundState) == GameProperties::GameState &&
              protocol::kRoundRuns == static_cast<std::uint32_t>(GameState::Running));
static_assert(std::string_view(protocol::kSide) == GameProperties::PlayerTeam &&
              protocol::kGoodSide == static_cast<std::uint32_t>(Team::good) &&
              protocol::kBadSide == static_cast<std::uint32_t>(Team::bad));

void SetPlayerTeam(Team team) {
  if (!Rooms().IsReady()) {
    LogWarning("JoinTeam was called in state: {}. Not connectedAndReady.", NameOf(Rooms().State()));
  }
  // A player with no side yet reads as spectrator, so a first choice of spectrator sends nothing
  // either.
  if (GetPlayerTeam(Rooms().LocalPlayer()) != team)
    Rooms().SetPlayerProperties({{GameProperties::PlayerTeam, team}});
}

Team GetPlayerTeam(const RoomPlayer& player) {
  const Team team = player.properties.Get<Team>(GameProperties::PlayerTeam).value_or(Team::spectrator);
  // A number above Team::none is no side. Reading it as spectrator keeps it from becoming a key
  // that UpdateTeams does not clear.
  return team <= Team::none ? team : Team::spectrator;
}

void SetData(const std::string& data) { Rooms().SetPlayerProperties({{GameProperties::PlayerData, data}}); }

std::string GetData(const RoomPlayer& player) {
  return player.properties.Get<std::string>(GameProperties::PlayerData).value_or("");
}

void SetLocalInfo(const std::string& data) {
  Rooms().SetPlayerProperties({{GameProperties::PlayerLocalInfo, data}});
}

std::string GetLocalInfo(const RoomPlayer& player) {
  // Only a missing value leads to the placeholder; an empty string that was published is returned
  // as it is.
  if (auto info = player.properties.Get<std::string>(GameProperties::PlayerLocalInfo))
    return *std::move(info);
  PlayerInfo placeholder;
  placeholder.SetTempValues();
  return ToJson(placeholder);
}

void SetCurrentHandIndex(int data) {
  Rooms().SetPlayerProperties({{GameProperties::PlayerCurrentHandIndex, data}});
}

int GetCurrentHandIndex(const RoomPlayer& player) {
  return player.properties.Get<int>(GameProperties::PlayerCurrentHandIndex).value_or(0);
}

void RaiseTeamScore(Team team) {
  if (team == Team::good) Rooms().AddToRoomProperty(GameProperties::GoodTeamScore, 1);
  if (team == Team::bad) Rooms().AddToRoomProperty(GameProperties::BadTeamScore, 1);
}

void PlayerExtension::UpdateTeams() {
  // Without the clearing, a player who left or changed sides would stay in the old list as well.
  for (const Team team : {Team::spectrator, Team::good, Team::bad, Team::none}) PlayersPerTeam[team].clear();
  for (const RoomPlayer& player : Rooms().Players()) PlayersPerTeam[GetPlayerTeam(player)].push_back(player);
}

}  // namespace Tamrick::inline Dunmere
