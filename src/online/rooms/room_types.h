#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/rooms/value.h"

namespace online {

enum class ConnectionState {
  Disconnected,
  Connecting,
  Connected,
  JoiningLobby,
  InLobby,
  JoiningRoom,
  InRoom,
  LeavingRoom
};

// For the player to read: "Joining the lobby".
std::string_view NameOf(ConnectionState state);

struct RoomPlayer {
  // From 1 up in the order of entry, never used twice in a room; -1 outside a room.
  int id = -1;
  std::string name;
  Properties properties;
  bool isLocal = false;
};

// In a lobby's list, `properties` holds only those that the room shows to the lobby.
struct RoomInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool open = true;
  bool visible = true;
  Properties properties;
};

struct RoomOptions {
  int maxPlayers = 0;  // 0: as many as the service allows
  bool open = true;
  bool visible = true;  // listed in the lobby, and found by a random join
  Properties properties;
  std::vector<std::string> lobbyKeys;  // the properties that the lobby sees and a random join filters on
};

enum class JoinFailure { NotFound, Full, Closed, Refused, NotConnected };

// What the room service reports. A report never comes from inside the call that caused it.
class RoomReports {
 public:
  // The service is reached and takes joins: after connecting, and again after leaving a room.
  virtual void OnConnected() {}
  // OnDisconnected follows both.
  virtual void OnFailedToConnect() {}
  virtual void OnConnectionLost() {}
  virtual void OnDisconnected() {}

  virtual void OnJoinedLobby() {}
  virtual void OnRoomListUpdated() {}

  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(JoinFailure) {}
  virtual void OnRandomJoinFailed() {}
  virtual void OnLeftRoom() {}

  virtual void OnPlayerEntered(const RoomPlayer&) {}
  virtual void OnPlayerLeft(const RoomPlayer&) {}
  virtual void OnMasterChanged(const RoomPlayer&) {}
  virtual void OnPlayerPropertiesChanged(const RoomPlayer&, const Properties& /*changes*/) {}
  virtual void OnRoomPropertiesChanged(const Properties& /*changes*/) {}

 protected:
  ~RoomReports() = default;
};

// Who runs a remote call, and when. A buffered call also reaches those who join later.
enum class Target {
  All,               // the sender at once, the others when it arrives
  AllThroughServer,  // everybody when the server relays it, and so in one order
  AllBuffered,
  AllThroughServerBuffered
};

constexpr bool GoesThroughServer(Target target) {
  return target == Target::AllThroughServer || target == Target::AllThroughServerBuffered;
}

struct CallInfo {
  int sender = 0;  // as the server saw it
  bool fromMaster = false;
  bool replayed = false;  // a buffered call that was made before this client joined
};

struct MessageInfo {
  int sender = 0;
  double sentAt = 0;  // on the shared clock
};

}  // namespace online
