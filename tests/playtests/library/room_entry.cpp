/*
 * Enters a match from the home screen by creating, joining or quick-matching, and returns once a
 * map's scene is showing.
 */
#include "playtests/library/room_entry.h"

namespace playtest {

void CreateRoom(Client& client, const RoomChoice& room) {
  client.Tap("create-room");
  client.Fill("room-name", room.name);
  // The mode's enum value is the number of taps: none for DeathMatch, two for TeamFlag.
  for (int step = 0; step < static_cast<int>(room.mode); ++step) client.Tap("mode-next");
  // Counts down from 10, so 6 players take two taps; the popup has to open at 10.
  for (int players = 10; players > room.players; players -= 2) client.Tap("players-previous");
  if (room.hidden) client.Tap("room-type-next");
  client.Tap("map-" + room.map);
  client.Tap("room-create");
  client.WaitForScene(room.map);
}

void JoinByName(Client& client, const std::string& name) {
  client.Tap("private-room");
  client.Fill("private-name", name);
  client.Tap("private-join");
  WaitForMap(client);
}

void QuickMatch(Client& client) {
  client.Tap("quick-match");
  client.Tap("quick-play");
  WaitForMap(client);
}

std::string WaitForMap(Client& client) {
  std::string scene;
  // Any scene but these two counts as a map.
  client.WaitUntil("a map's scene", [&] {
    scene = client.Screen().scene;
    return scene != "PlayerProfile" && scene != "LoadingScene";
  });
  return scene;
}

}  // namespace playtest
