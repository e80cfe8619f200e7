// The session's connection and lobby.
#include "online/rooms/session.h"

#include <algorithm>
#include <limits>

#include "online/rooms/connection.h"
#include "online/rooms/wire_values.h"

namespace online {
namespace {

using enum ConnectionState;

// Empty for a random join that found nothing.
std::optional<JoinFailure> FailureFrom(wire::JoinFailure failure) {
  // A code without a case of its own becomes Refused. Returning nothing for it would report a
  // random join that found no room.
  switch (failure) {
    case wire::NO_MATCH:
      return std::nullopt;
    case wire::NOT_FOUND:
      return JoinFailure::NotFound;
    case wire::FULL:
      return JoinFailure::Full;
    case wire::CLOSED:
      return JoinFailure::Closed;
    default:
      return JoinFailure::Refused;
  }
}

}  // namespace

std::string_view NameOf(ConnectionState state) {
  // Indexed by the enum's value, so a new state needs its name at the same position here.
  // IsConnected also depends on that order.
  constexpr std::string_view kNames[] = {"Disconnected",      "Contacting the server", "Connected",
                                         "Joining the lobby", "In the lobby",          "Joining a room",
                                         "In a room",         "Leaving the room"};
  return kNames[static_cast<int>(state)];
}

// RefreshCopies copies local_ over this player's entry in players_, and that is how the entry
// there comes to be marked as local.
Session::Session(Listener& listener) : listener_(listener), local_{.isLocal = true} {}
// Defined here because unique_ptr needs the full Connection type, which the header only declares.
Session::~Session() = default;

void Session::Connect(std::string_view region, std::string_view gameVersion) { Open({region}, gameVersion); }

void Session::ConnectToBestRegion(std::string_view gameVersion) {
  Open({protocol::kRegions.begin(), protocol::kRegions.end()}, gameVersion);
}

void Session::Open(const std::vector<std::string_view>& regions, std::string_view gameVersion) {
  if (state_ != Disconnected) return;
  std::vector<protocol::Address> dialled;
  std::vector<Connection::Candidate> candidates;
  for (const std::string_view region : regions) {
    const auto own = addresses.byRegion.find(std::string(region));
    const protocol::Address& address = own == addresses.byRegion.end() ? addresses.main : own->second;
    // Regions that share an address are dialled once, under the first one's name. With only "eu"
    // listed in byRegion, all the others fall back to main, which leaves two candidates at most.
    if (std::ranges::count(dialled, address) > 0) continue;
    dialled.push_back(address);
    Connection::Candidate& candidate = candidates.emplace_back();
    candidate.link = dial(address);
    candidate.hello.set_region(std::string(region));
    candidate.hello.set_version(std::string(gameVersion));
  }
  connection_ = std::make_unique<Connection>(std::move(candidates));
  state_ = Connecting;
}

void Session::Disconnect() {
  // ForgetRoom also clears the local player's properties. Without a room it is skipped, so that
  // what was set for the next join survives a disconnect.
  if (!players_.empty()) ForgetRoom();
  connection_.reset();
  state_ = Disconnected;
  offline_ = inLobby_ = false;
  roomList_.clear();
  // Replaces whatever was queued, so no report about the old room comes after this one.
  reports_.assign(1, &RoomReports::OnDisconnected);
}

void Session::SetOffline(bool offline) {
  if (offline == offline_) return;
  if (state_ != Disconnected) Disconnect();
  // Has to follow Disconnect, which resets offline_. Going offline from a live connection thus
  // reports OnDisconnected and then OnConnected.
  offline_ = offline;
  if (offline) BecomeConnected();
}

bool Session::IsReady() const { return IsConnected() && state_ != JoiningRoom && state_ != LeavingRoom; }

int Session::PingMs() const {
  // Capped before the conversion so that the result fits an int: 0.25 s gives 250, and 90 s gives
  // 60000.
  return connection_ ? static_cast<int>(std::min(connection_->Clock().RoundTrip(), 60.0) * 1000) : 0;
}

double Session::Time() const { return connection_ ? connection_->Clock().Now() : protocol::SteadySeconds(); }

void Session::SetInBackground(bool inBackground) {
  if (!connection_) return;
  // Infinity stands for no deadline. With a timeout of 60, going to the background at steady time
  // 1000 sets the deadline to 1060, and coming back lifts it.
  connection_->CloseAt(inBackground && backgroundTimeout > 0 ? protocol::SteadySeconds() + backgroundTimeout
                                                             : std::numeric_limits<double>::infinity());
}

void Session::Receive() {
  if (!connection_) return;
  connection_->Receive(traffic_);
  if (!connection_->IsClosed()) return;
  // Read before Disconnect resets the state. The cause then goes to the front of the queue, ahead
  // of OnDisconnected.
  const bool wasConnected = IsConnected();
  Disconnect();
  reports_.push_front(wasConnected ? &RoomReports::OnConnectionLost : &RoomReports::OnFailedToConnect);
}

bool Session::DeliverNext(bool holdRoom) {
  // Reports go before the next message, so receivers hear of a change before a later message
  // alters the room again. They are not held back either: OnJoinedRoom arrives during a hold, and
  // the game can load the level in answer to it.
  if (!reports_.empty()) {
    const Report report = std::move(reports_.front());
    reports_.pop_front();
    listener_.OnReport(report);
    return true;
  }
  if (!connection_ || connection_->inbox.empty() || (holdRoom && InRoom())) return false;
  // Taken out of the inbox before it is handled, because handling it can disconnect and destroy
  // the connection along with its inbox.
  const wire::ServerMessage message = std::move(connection_->inbox.front());
  connection_->inbox.pop_front();
  Handle(message);
  return true;
}

void Session::Flush() {
  if (connection_) connection_->Flush();
}

void Session::Send(const wire::ClientMessage& message) {
  if (connection_) connection_->Send(message);
}

// The state decides which messages count, and the rest are dropped. While leaving, that is
// everything up to the server's confirmation, since it concerns a room already forgotten here.
void Session::Handle(const wire::ServerMessage& message) {
  if (InRoom()) {
    HandleInRoom(message);
  } else if (state_ == Connecting) {
    if (!message.has_welcome_time_ms()) return;
    region_ = connection_->Greeting().region();
    BecomeConnected();
  } else if (state_ == LeavingRoom) {
    if (!message.has_left()) return;
    reports_.push_back(&RoomReports::OnLeftRoom);
    BecomeConnected();
  } else if (message.has_room_list()) {
    UpdateRoomList(message.room_list());
  } else if (state_ == JoiningRoom && message.has_joined()) {
    EnterRoom(message.joined());
  } else if (state_ == JoiningRoom && message.has_join_failed()) {
    // inLobby_ remembers the lobby while state_ says JoiningRoom, so a failed join returns to
    // where it began.
    state_ = inLobby_ ? InLobby : Connected;
    FailJoin(FailureFrom(message.join_failed()));
  }
}

// Reached after the server's welcome, after leaving a room and on going offline, so OnConnected is
// reported in each case. The lobby is requested anew because entering a room cleared it.
void Session::BecomeConnected() {
  state_ = Connected;
  reports_.push_back(&RoomReports::OnConnected);
  if (!autoJoinLobby || offline_) return;
  state_ = JoiningLobby;
  wire::ClientMessage message;
  message.mutable_join_lobby();
  Send(message);
}

void Session::UpdateRoomList(const wire::RoomList& list) {
  if (list.whole()) {
    roomList_.clear();
    inLobby_ = true;
    // A whole list can also arrive while a join is under way; state_ must then stay JoiningRoom,
    // or the answer to the join would be ignored.
    if (state_ == JoiningLobby) state_ = InLobby;
    reports_.push_back(&RoomReports::OnJoinedLobby);
  }
  for (const std::string& name : list.removed()) {
    std::erase_if(roomList_, [&](const RoomInfo& room) { return room.name == name; });
  }
  for (const wire::Room& room : list.rooms()) {
    // A known room is overwritten in place and keeps its position; a new one goes to the end.
    const auto known = std::ranges::find(roomList_, room.name(), &RoomInfo::name);
    (known == roomList_.end() ? roomList_.emplace_back() : *known) = FromWire(room);
  }
  reports_.push_back(&RoomReports::OnRoomListUpdated);
}

void Session::JoinRoom(std::string_view name) {
  wire::Join request;
  request.mutable_room()->set_name(std::string(name));
  Join(request);
}

void Session::JoinOrCreateRoom(std::string_view name, const RoomOptions& options) {
  wire::Join request;
  request.set_way(wire::Join::OR_CREATE);
  request.mutable_lobby_keys()->Add(options.lobbyKeys.begin(), options.lobbyKeys.end());
  wire::Room& room = *request.mutable_room();
  room.set_name(std::string(name));
  room.set_max_players(options.maxPlayers);
  room.set_open(options.open);
  room.set_visible(options.visible);
  ToWire(options.properties, *room.mutable_properties());
  Join(request);
}

void Session::JoinRandomRoom(const Properties& filter) {
  wire::Join request;
  request.set_way(wire::Join::RANDOM);
  ToWire(filter, *request.mutable_room()->mutable_properties());
  Join(request);
}

void Session::Join(wire::Join& request) {
  if (state_ == JoiningRoom || InRoom()) return;
  if (!IsReady()) return FailJoin(JoinFailure::NotConnected);
  request.mutable_player()->set_name(local_.name);
  ToWire(local_.properties, *request.mutable_player()->mutable_properties());

  // Makes up the answer a server would give and takes the same path as an online join. The id of
  // the one player has to equal `you`, or EnterRoom disconnects. Even a random join succeeds here,
  // in a room without a name.
  if (offline_) {
    wire::Joined alone;
    alone.set_you(1);
    *alone.mutable_room() = request.room();
    *alone.add_players() = request.player();
    alone.mutable_players(0)->set_id(1);
    return EnterRoom(alone);
  }
  state_ = JoiningRoom;
  wire::ClientMessage message;
  *message.mutable_join() = request;
  Send(message);
}

void Session::FailJoin(std::optional<JoinFailure> failure) {
  reports_.push_back([failure](RoomReports& to) {
    if (failure) return to.OnJoinRoomFailed(*failure);
    to.OnRandomJoinFailed();
  });
}

void Session::LeaveRoom() {
  if (!InRoom()) return;
  // The room is gone at once, without waiting for the server. Until the confirmation comes,
  // IsReady is false and a new join fails as NotConnected.
  ForgetRoom();
  state_ = LeavingRoom;
  if (offline_) {
    reports_.push_back(&RoomReports::OnLeftRoom);
    return BecomeConnected();
  }
  wire::ClientMessage message;
  message.mutable_leave();
  Send(message);
}

}  // namespace online
