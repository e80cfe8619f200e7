#pragma once

#include <string>

#include "playtests/library/client.h"

// Each step starts on the home screen and ends in the map's scene.
namespace playtest {

// In the order of the create-room popup.
enum class Mode { DeathMatch, TeamElimination, TeamFlag };

struct RoomChoice {
  std::string name = "Dockside";
  std::string map = "Terminal";
  Mode mode = Mode::DeathMatch;
  bool hidden = false;
  int players = 10;  // 2, 4, 6, 8 or 10
};

void CreateRoom(Client& client, const RoomChoice& room = {});
void JoinByName(Client& client, const std::string& name = RoomChoice().name);
void QuickMatch(Client& client);

// Returns the name of the map.
std::string WaitForMap(Client& client);

}  // namespace playtest
