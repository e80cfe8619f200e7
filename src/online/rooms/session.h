#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/rooms/link.h"
#include "online/rooms/room_types.h"

namespace protocol::wire {
class Call;
class ClientMessage;
class Join;
class Joined;
class RoomList;
class ServerMessage;
class Written;
}  // namespace protocol::wire

namespace online {

class Connection;

struct ServiceAddresses {
  protocol::Address main{"127.0.0.1", 8751};          // chat, and every region not listed below
  std::map<std::string, protocol::Address> byRegion;  // "eu", "us", ...
};

struct SharedObject {
  int view = 0;
  std::string path;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  Values data;
};

// One client of the room service: its connection, its lobby and its copy of the room. It knows no
// scene, so a process can hold many. The game's own is online::Rooms().
class Session {
 public:
  using Report = std::function<void(RoomReports&)>;

  class Listener {
   public:
    virtual void OnReport(const Report& report) = 0;
    virtual void OnObjectCreated(const SharedObject&) {}
    // Not called for the objects of a player who leaves, which all go with OnPlayerLeft.
    virtual void OnObjectRemoved(int /*view*/) {}
    virtual void OnCall(int /*view*/, int /*name*/, const Values&, const CallInfo&) {}
    virtual void OnState(int /*view*/, std::string_view /*values*/, const MessageInfo&) {}

   protected:
    ~Listener() = default;
  };

  explicit Session(Listener& listener);
  ~Session();

  ServiceAddresses addresses;
  std::function<std::unique_ptr<Link>(const protocol::Address&)> dial = Dial;
  bool autoJoinLobby = true;
  // Seconds in the background after which the connection is given up; 0 is never.
  double backgroundTimeout = 0;

  // The connection. Connecting does nothing unless disconnected. Regions are in lower case.
  void Connect(std::string_view region, std::string_view gameVersion);
  void ConnectToBestRegion(std::string_view gameVersion);
  // Takes effect at once. OnDisconnected always follows, even when there was no connection.
  void Disconnect();
  // Offline, the session is connected to nothing, and a join makes a room for one at once.
  void SetOffline(bool offline);
  bool IsOffline() const { return offline_; }
  ConnectionState State() const { return state_; }
  bool IsConnected() const { return state_ >= ConnectionState::Connected; }
  // Connected, and not on the way into or out of a room.
  bool IsReady() const;
  const std::string& Region() const { return region_; }
  int PingMs() const;
  // The shared clock, in seconds.
  double Time() const;
  Link::Traffic Traffic() const { return traffic_; }

  // The lobby. A join is ignored while in a room or on the way there, and fails when not connected.
  const std::vector<RoomInfo>& RoomList() const { return roomList_; }
  void JoinRoom(std::string_view name);
  void JoinOrCreateRoom(std::string_view name, const RoomOptions& options);
  void JoinRandomRoom(const Properties& filter = {});
  void LeaveRoom();

  // The room. Keep ids, not the references and pointers: those last only until the next message.
  bool InRoom() const { return state_ == ConnectionState::InRoom; }
  // Nameless and without properties outside a room.
  const RoomInfo& Room() const { return room_; }
  // Longest present first, the local player among them; none outside a room.
  const std::vector<RoomPlayer>& Players() const { return players_; }
  const RoomPlayer* FindPlayer(int id) const;
  const RoomPlayer& LocalPlayer() const { return local_; }
  // -1 outside a room.
  int MasterId() const { return players_.empty() ? -1 : players_.front().id; }
  bool IsMaster() const { return InRoom() && MasterId() == local_.id; }

  // A write shows in this copy at once, and is reported later as it is to everybody else. What the
  // local player is given outside a room goes in with the join; leaving clears the properties.
  void SetPlayerName(std::string_view name);
  void SetPlayerProperties(const Properties& changes);
  void SetRoomProperties(const Properties& changes);
  // These two show only once the server has accepted them. Value() expects a key to be absent.
  void SetRoomPropertiesIf(const Properties& changes, const Properties& expected);
  // Adds to an int (0 when absent), trying again until no other write has come between.
  void AddToRoomProperty(std::string_view key, int amount);

  // Objects, calls and state; the game uses them through RoomView. Nothing is sent outside a room.
  void CreateObject(const SharedObject& object);
  void RemoveObject(int view);
  // Never runs the call here, except as the server's echo.
  void SendCall(int view, int name, const Values& arguments, Target target);
  void ClearBufferedCalls(int view);
  void SendState(int view, std::string_view values, bool settled);

  // Driving it: Receive, then DeliverNext until it answers false, and Flush after the work is done.
  void Receive();
  // With `holdRoom`, what happens inside a room waits; news of the connection still comes.
  bool DeliverNext(bool holdRoom = false);
  void Flush();
  void SetInBackground(bool inBackground);

 private:
  struct PendingWrite {
    bool ofRoom = false;
    Properties changes;
    Properties expected;
    std::optional<int> addend;
  };

  // session.cpp
  void Open(const std::vector<std::string_view>& regions, std::string_view gameVersion);
  void Send(const protocol::wire::ClientMessage& message);
  void Handle(const protocol::wire::ServerMessage& message);
  void BecomeConnected();
  void UpdateRoomList(const protocol::wire::RoomList& list);
  void Join(protocol::wire::Join& request);
  void FailJoin(std::optional<JoinFailure> failure);

  // session_room.cpp
  void EnterRoom(const protocol::wire::Joined& joined);
  void ForgetRoom();
  void HandleInRoom(const protocol::wire::ServerMessage& message);
  void AddPlayer(const RoomPlayer& player);
  void RemovePlayer(int id);
  void HandleCall(const protocol::wire::Call& call);
  void Write(PendingWrite write);
  void HandleWritten(const protocol::wire::Written& written);
  void ReportWrite(bool ofRoom, const RoomPlayer& writer, const Properties& changes);
  void RefreshCopies();
  RoomPlayer* PlayerWithId(int id);

  Listener& listener_;
  std::unique_ptr<Connection> connection_;
  std::deque<Report> reports_;
  ConnectionState state_ = ConnectionState::Disconnected;
  bool offline_ = false;
  bool inLobby_ = false;
  std::string region_;
  Link::Traffic traffic_;
  std::vector<RoomInfo> roomList_;

  RoomInfo room_;
  std::vector<RoomPlayer> players_;
  RoomPlayer local_;
  // The copies above are what the server has confirmed, with the writes still under way on top.
  Properties confirmedOfRoom_;
  Properties confirmedOfPlayer_;
  std::deque<PendingWrite> pendingWrites_;
};

}  // namespace online
