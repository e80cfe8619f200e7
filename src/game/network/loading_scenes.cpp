/*
 * Carries the player from the menu into a room's level, and shows the progress of connecting. To
 * switch region, LoadingMapScene disconnects on purpose, and OnDisconnected then connects again,
 * which leads through the lobby to a join of the remembered room. Two flags, each cleared as it is
 * read, tell these steps from a lost connection and from a join that the menu began. LoadingScene
 * covers the menu meanwhile and gives up after a fixed wait.
 */
#include "game/network/loading_scenes.h"

#include "engine/core/stored_settings.h"
#include "engine/input/raw_input.h"
#include "engine/scene/scenes.h"
#include "game/data/constants.h"
#include "game/match/current_game.h"
#include "game/match/game_properties.h"
#include "game/network/network_manager.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Network {
namespace {

using online::Rooms;

constexpr float kSecondsUntilRetry = 10;

}  // namespace

bool EnterLevelOfRoom() {
  SetPlayerTeam(Team::spectrator);
  const online::Properties& properties = Rooms().Room().properties;
  const std::string level = properties.Get<std::string>(GameProperties::MapIndex).value_or("");
  // By now the player is a spectator already, but the current map name has not been touched.
  if (level.empty()) return false;
  CurrentGame::Shared().SetMapName(properties.Get<std::string>(GameProperties::MapName).value_or(""));
  return online::LoadLevel(level);
}

void LoadingMapScene::Enabled() {
  NetworkManager::OnConnectToNewRegion.Add(this, &LoadingMapScene::ConnectToNewRegionAgain);
}

void LoadingMapScene::Disabled() {
  NetworkManager::OnConnectToNewRegion.Remove(this, &LoadingMapScene::ConnectToNewRegionAgain);
}

void LoadingMapScene::Started() {
  StoredSettings::SetInt(kMatchesEnteredKey, StoredSettings::GetInt(kMatchesEnteredKey) + 1);
  Clock::timeScale = 1;
  const std::string region = StoredSettings::GetString(Constants::NEW_REGION);
  // No stored region means no switch: the connection is kept and the scene waits for the join
  // under way.
  if (region.empty()) return;
  NetworkManager::instance()->SetUpPlayerRegion(region);
  ConnectToNewRegionAgain(StoredSettings::GetString(Constants::NEW_ROOM_JOIN));
}

void LoadingMapScene::Frame() {
  if (RawInput::WentDown("Escape")) OnCancelPressed();
}

void LoadingMapScene::ConnectToNewRegionAgain(const std::string& room) {
  roomToJoin = room;
  // Must be set before disconnecting, or OnDisconnected would take the switch for a lost
  // connection and open the profile scene.
  connectingToNewRegion = true;
  Rooms().Disconnect();
}

void LoadingMapScene::OnDisconnected() {
  // Reading the flag also clears it, so one switch excuses one disconnection and the next returns
  // to the profile scene.
  if (std::exchange(connectingToNewRegion, false)) {
    // Passing true joins the lobby automatically, and OnJoinedLobby carries on from there.
    NetworkManager::instance()->Connect(true);
  } else {
    Scenes::Load(Constants::SCENE_PLAYER_PROFILE);
  }
}

void LoadingMapScene::OnJoinedLobby() {
  LogInfo("LoadingMapScene : OnJoinLoby : ");
  NetworkManager& network = *NetworkManager::instance();
  if (const auto region = NetworkManager::ConnectedRegion()) network.PostRegionConnected(region->code);
  // Without a region switch, the menu's own join is still under way.
  if (roomToJoin.empty()) return;
  if (network.isQuickMatch) {
    Rooms().JoinRoom(roomToJoin);
  } else {
    network.JoinOrCreateNewRoom(network.roomToJoinWhenNotFound);
  }
  isTryingToJoinRoom = true;
}

void LoadingMapScene::OnJoinRoomFailed(online::JoinFailure) {
  LogInfo("OnRelayJoinRoomFailed");
  // Only this scene's own join falls back to quick play. The flag is cleared by then, so if that
  // fails too, the popup is shown instead of another attempt.
  if (std::exchange(isTryingToJoinRoom, false)) {
    NetworkManager::instance()->JoinRoomUsingQuickPlay({});
  } else {
    popUpManager->EnablePopup(PopUpType::ROOM_JOIN_FAILED);
  }
}

void LoadingMapScene::LoadRelayScene() {
  if (!EnterLevelOfRoom()) popUpManager->EnablePopup(PopUpType::ROOM_JOIN_FAILED);
}

// The menu opens only once it has connected by itself, and a join under way must not leave a ghost in a room.
void LoadingMapScene::OnCancelPressed() {
  NetworkManager::instance()->networkMesages = NetworkMessages::Disconnect;
  // A switch in progress is dropped first; otherwise OnDisconnected would connect again after the
  // cancel.
  connectingToNewRegion = false;
  Rooms().Disconnect();
  Scenes::Load(Constants::SCENE_PLAYER_PROFILE);
}

void LoadingScene::Enabled() {
  loadingText->text = connectionStatus->text = "";
  Run(ShowRetryPopUp(kSecondsUntilRetry));
}

void LoadingScene::Disabled() { loadingText->text = connectionStatus->text = ""; }

void LoadingScene::Frame() {
  loadingText->text = "Connecting";
  // Three steps a second, repeating after four: at 1 second there are three dots, and at 1.5
  // seconds 4 % 4 gives none.
  for (int dots = static_cast<int>(Clock::SinceSceneLoad() * 3) % 4; dots > 0; --dots)
    loadingText->text += " .";
  connectionStatus->text = online::NameOf(Rooms().State());
  if (Rooms().InRoom()) SetEnabled(false);
}

void LoadingScene::OnJoinedLobby() {
  loadingBg->SetActive(false);
  OnMessageSendToMainScreen(ProfileSceneActionType::NEW_USER_CLAIM);
}

// The main screen disconnects and offers a retry, without which its content would never open.
void LoadingScene::CloseConnection() {
  loadingBg->SetActive(false);
  OnMessageSendToMainScreen(ProfileSceneActionType::RETRY_CONNECT);
}

Sequence LoadingScene::ShowRetryPopUp(float time) {
  co_await Seconds(time);
  CloseConnection();
}

void LoadPlayerProfile::Started() {
  After(waitTime, [] { Scenes::Load(Constants::SCENE_PLAYER_PROFILE); });
}

}  // namespace Tamrick::inline Network
