#pragma once

#include <string>

#include "engine/widgets/text.h"
#include "game/ui/shell/popups.h"
#include "online/rooms/room_types.h"

namespace Tamrick::inline Network {

// Makes the local player a spectator and loads the level that the room names. False when it names none.
bool EnterLevelOfRoom();

// The scene that every way into a match passes through. It finishes the join that the menu has asked for,
// or first switches to the room's region.
class LoadingMapScene : public Component, public online::RoomReports {
 public:
  Ref<CurrencyPopupManager> popUpManager;

  void ConnectToNewRegionAgain(const std::string& room);
  void LoadRelayScene();
  void OnCancelPressed();

  void Enabled() override;
  void Started() override;
  void Frame() override;
  void Disabled() override;

  void OnJoinedLobby() override;
  void OnJoinedRoom() override { LoadRelayScene(); }
  void OnJoinRoomFailed(online::JoinFailure) override;
  void OnFailedToConnect() override { OnCancelPressed(); }
  void OnDisconnected() override;

 private:
  std::string roomToJoin;
  bool connectingToNewRegion = false;
  bool isTryingToJoinRoom = false;  // the join under way is this scene's own
};

// Despite its name, the menu's "Connecting" overlay. It sits on `loadingBg`, so showing that restarts the
// wait.
class LoadingScene : public ScreenBase, public online::RoomReports {
 public:
  Ref<Text> loadingText, connectionStatus;
  Ref<Object> loadingBg;

  void ShowLoading() { loadingBg->SetActive(true); }
  void CloseConnection();
  Sequence ShowRetryPopUp(float time);

  void Enabled() override;
  void Frame() override;
  void Disabled() override;
  void OnJoinedLobby() override;
};

// A splash, which the menu follows.
class LoadPlayerProfile : public Component {
 public:
  float waitTime = 0;  // seconds

  void Started() override;
};

}  // namespace Tamrick::inline Network
