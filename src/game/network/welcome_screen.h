#pragma once

#include "game/prelude.h"
#include "online/rooms/room_types.h"

namespace EnTest {

// A developers' scene that gets into any room, or into a test room of its own, without the menu.
class WelcomeScreenManager : public engine::Component, public online::RoomReports {
 public:
  engine::Ref<engine::Object> loading;

  void JoinRoom() { loading->SetActive(true); }
  void LoadRelayScene();

  void Created() override;
  void OnConnected() override;
  void OnJoinedLobby() override { OnConnected(); }
  void OnRandomJoinFailed() override;
  void OnJoinedRoom() override;
};

}  // namespace EnTest
