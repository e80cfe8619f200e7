/*
 * Lets a single scene be run without the menus, by getting it into a room and giving the local
 * player a name, a loadout and a body. TestRoom goes from Started through OnConnected to
 * OnJoinedRoom, offline or on the service. The other components need a connection or a joined
 * room, and two of them load scene 0 when created without a connection.
 */
#include "game/match/test_scenes.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/data/constants.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "game/match/player_info.h"
#include "game/player/player_controller.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere {
namespace {

constexpr char kTestName[] = "Tester";

// The clock reading tells testers in one room apart: at 12.5 the name is "Tester12.50".
void TakeTestName() { online::Rooms().SetPlayerName(fmt::format("{}{:.2f}", kTestName, Clock::RealNow())); }

void LeaveUnlessConnected() {
  if (!online::Rooms().IsConnected()) Scenes::Load(0);
}

}  // namespace

void TestRoom::Started() {
  online::Session& rooms = online::Rooms();
  // Nothing is left to join, so the step that follows a join is run directly.
  if (rooms.InRoom()) return OnJoinedRoom();
  if (!sharedLevel.empty()) return rooms.ConnectToBestRegion("test");
  rooms.SetOffline(true);
  OnConnected();
}

void TestRoom::OnConnected() {
  online::Rooms().JoinOrCreateRoom(
      kTestName + sharedLevel, {.visible = false, .properties = {{GameProperties::MapIndex, sharedLevel}}});
}

// Back to the first scene, as when the scene is opened unconnected, and the log says why.
void TestRoom::GiveUp(std::string_view why) const {
  // Offline there is no shared room to lose, so the scene stays open.
  if (sharedLevel.empty()) return;
  LogWarning("The test scene {} before entering {}", why, sharedLevel);
  Scenes::Load(0);
}

void GameLoading::Created() { LeaveUnlessConnected(); }

void GameLoading::LoadRelayScene() {
  TakeTestName();
  SetPlayerTeam(Team::spectrator);
  const auto level = online::Rooms().Room().properties.Get<std::string>(GameProperties::MapIndex);
  // A room without a level name leaves the player in this scene.
  if (level && !level->empty()) online::LoadLevel(*level);
}

void TestPlayerSpawner::Created() { LeaveUnlessConnected(); }

void TestPlayerSpawner::CreatePlayerObject() {
  inputControlls->SetActive(true);
  Object& player =
      online::InstantiateInRoom(Constants::PLAYER_PREFAB_PATH, spawnTransform->Position(), kNoTurn);
  SetPlayerTeam(Team::none);
  gameUI->SetActive(false);
  player.FindChild("MainRoot")->SetActive(true);
  spectateCamera->SetActive(false);
  playerController = player.GetInParents<PlayerController>();
  playerController->InstantiateHands(*playerData);
  // A scene may have no match running, in which case only this spawner keeps the controller.
  if (const auto match = GameManager::instance()) match->playerController = playerController;
}

void TestWeaponSpawner::Publish() const {
  RPCPlayerData loadout = RPCPlayerData::Of(*playerData);
  // Changes only this copy; the player data keeps its grenade count.
  loadout.GrenadeCount = 0;
  SetData(ToJson(loadout));
  TakeTestName();
  SetLocalInfo(ToJson(PlayerInfo{.name = kTestName, .isAlive = true, .location = "Delhi"}));
}

}  // namespace Tamrick::inline Dunmere
