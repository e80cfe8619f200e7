#pragma once

#include "game/data/player_data.h"
#include "online/rooms/room_types.h"

namespace Tamrick::inline Dunmere::inline Player {
class PlayerController;
}

// For developers' scenes, which go past the menus. The game's own flow leads to none of them.
namespace Tamrick::inline Dunmere {

// Gets a scene that was opened from the command line into a room, and then switches the rest of it on.
class TestRoom : public Component, public online::RoomReports {
 public:
  // The level of a room on the service, in which everybody who asks for it meets. Empty plays offline.
  std::string sharedLevel;
  Ref<Object> inRoom;

  void Started() override;
  void OnConnected() override;
  void OnJoinedRoom() override { inRoom->SetActive(true); }
  // Until its level loads, a scene that lost its way to the shared room would wait for ever. Every end of
  // the connection is reported as a disconnection, some without a reason before it.
  void OnFailedToConnect() override { GiveUp("could not reach the room service"); }
  void OnDisconnected() override { GiveUp("lost the room service"); }
  void OnJoinRoomFailed(online::JoinFailure) override { GiveUp("could not join its room"); }

 private:
  void GiveUp(std::string_view why) const;
};

// Enters the level of the room that has been joined, three seconds after it starts.
class GameLoading : public Component {
 public:
  void LoadRelayScene();

  void Created() override;
  void Started() override { After(3, &GameLoading::LoadRelayScene); }
};

// Drops the local player into the scene.
class TestPlayerSpawner : public Component {
 public:
  Ref<Object> spawnTransform;
  Ref<Object> gameUI, spectateCamera;  // hidden at the spawn
  Ref<Object> inputControlls;          // shown at the spawn
  PlayerData* playerData = nullptr;
  Ref<PlayerController> playerController;

  void CreatePlayerObject();

  void Created() override;
};

// Publishes the local player's loadout, without grenades, and a match info under a test name.
class TestWeaponSpawner : public Component, public online::RoomReports {
 public:
  const PlayerData* playerData = nullptr;

  void Started() override { Publish(); }
  void OnJoinedRoom() override { Publish(); }

 private:
  void Publish() const;
};

}  // namespace Tamrick::inline Dunmere
