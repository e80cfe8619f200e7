/*
 * Goes online, tries a random room, makes one if that fails, and enters the level once a room is
 * joined.
 */
#include "game/network/welcome_screen.h"

#include "game/network/loading_scenes.h"
#include "game/network/network_manager.h"
#include "online/rooms/rooms.h"

namespace EnTest {

using namespace Tamrick;

void WelcomeScreenManager::Created() { online::Rooms().SetOffline(false); }

void WelcomeScreenManager::OnConnected() { online::Rooms().JoinRandomRoom(); }

// The connection manager answers the same report with a room of its own, and the first request wins.
void WelcomeScreenManager::OnRandomJoinFailed() {
  // Here isPrivate = true lists the room in the lobby. The map's scene and the level limits keep
  // their defaults, empty and 0.
  NetworkManager::instance()->CreateNewRoom({.roomName = "TestRoom",
                                             .maxNumberOfPlayers = 10,
                                             .region = "Asia",
                                             .isPrivate = true,
                                             .mapName = "ContainerMap",
                                             .gameType = MPGameType::TeamFlag});
}

void WelcomeScreenManager::OnJoinedRoom() {
  loading->SetActive(false);
  LoadRelayScene();
}

void WelcomeScreenManager::LoadRelayScene() {
  // Seven significant digits of the clock: 12.3456789 gives Tester12.34568.
  online::Rooms().SetPlayerName(fmt::format("Tester{:.7g}", Clock::RealNow()));
  EnterLevelOfRoom();
}

}  // namespace EnTest
