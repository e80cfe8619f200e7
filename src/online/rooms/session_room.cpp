// The session's copy of its room: players, properties, objects, calls and state.
#include <algorithm>
#include <climits>

#include "online/rooms/connection.h"
#include "online/rooms/session.h"
#include "online/rooms/wire_values.h"

namespace online {
namespace {

// Cuts between characters.
std::string Shortened(std::string_view name) {
  // When the limit falls inside a two-byte "é", name[size] is its second byte, 0xa9. 0xa9 & 0xc0
  // is 0x80, so size steps back by one and the whole character is left out.
  std::size_t size = std::min(name.size(), protocol::kMaxName);
  while (size > 0 && size < name.size() && (name[size] & 0xc0) == 0x80) --size;
  return std::string(name.substr(0, size));
}

}  // namespace

// Expects players_ and pendingWrites_ to be empty, as ForgetRoom leaves them, because the players
// are appended.
void Session::EnterRoom(const wire::Joined& joined) {
  state_ = ConnectionState::InRoom;
  inLobby_ = false;
  roomList_.clear();
  room_ = FromWire(joined.room());
  confirmedOfRoom_ = room_.properties;
  for (const wire::Player& player : joined.players()) players_.push_back(FromWire(player));

  RoomPlayer* entered = PlayerWithId(static_cast<int>(joined.you()));
  // Without an entry for the local player, the master and the copies could not be kept, so the
  // connection is given up.
  if (!entered) return Disconnect();
  // Both copies are needed: RefreshCopies overwrites the listed entry with local_, and the
  // properties of local_ with the confirmed ones.
  const RoomPlayer asSent = *entered;
  const RoomPlayer asWanted = local_;
  local_.id = asSent.id;
  confirmedOfPlayer_ = asSent.properties;
  RefreshCopies();
  reports_.push_back(&RoomReports::OnJoinedRoom);

  // The player may have changed while the join was under way.
  if (asWanted.name != asSent.name) SetPlayerName(asWanted.name);
  if (asWanted.properties != asSent.properties) SetPlayerProperties(asWanted.properties);
}

// The player's name is kept for the next join. Pending writes go, as their answers would no longer
// be handled.
void Session::ForgetRoom() {
  room_ = {};
  players_.clear();
  pendingWrites_.clear();
  local_.id = -1;
  local_.properties = {};
}

const RoomPlayer* Session::FindPlayer(int id) const {
  const auto found = std::ranges::find(players_, id, &RoomPlayer::id);
  return found == players_.end() ? nullptr : &*found;
}

// Dropping const is legal because this method runs on a non-const session. The pointer is good
// until players_ gains or loses an entry.
RoomPlayer* Session::PlayerWithId(int id) { return const_cast<RoomPlayer*>(FindPlayer(id)); }

void Session::HandleInRoom(const wire::ServerMessage& message) {
  switch (message.kind_case()) {
    case wire::ServerMessage::kState: {
      const wire::State& state = message.state();
      const int owner = protocol::OwnerOfView(state.view());
      // A state names no sender, so it counts as coming from the view's owner, or from the present
      // master for a scene object. The time turns from milliseconds to seconds: 12500 becomes
      // 12.5.
      const MessageInfo info{owner == protocol::kSceneOwner ? MasterId() : owner, state.time_ms() / 1e3};
      return listener_.OnState(static_cast<int>(state.view()), state.values(), info);
    }
    case wire::ServerMessage::kCall:
      return HandleCall(message.call());
    case wire::ServerMessage::kWritten:
      return HandleWritten(message.written());
    case wire::ServerMessage::kPlayerEntered:
      return AddPlayer(FromWire(message.player_entered()));
    case wire::ServerMessage::kPlayerLeft:
      return RemovePlayer(static_cast<int>(message.player_left()));
    case wire::ServerMessage::kPlayerRenamed:
      // A rename shows in the list but is not reported.
      if (RoomPlayer* player = PlayerWithId(static_cast<int>(message.player_renamed().id()))) {
        player->name = message.player_renamed().name();
      }
      return;
    case wire::ServerMessage::kCreated: {
      const wire::Object& object = message.created();
      // An object whose owner is not in the room is dropped too, since no OnPlayerLeft would ever
      // remove it.
      if (!protocol::IsSound(object) || !FindPlayer(protocol::OwnerOfView(object.view()))) return;
      return listener_.OnObjectCreated({static_cast<int>(object.view()), object.path(),
                                        FromWire(object.position()), FromWire(object.rotation()),
                                        FromWire(object.data())});
    }
    case wire::ServerMessage::kRemoved:
      return listener_.OnObjectRemoved(static_cast<int>(message.removed()));
    default:
      return;
  }
}

void Session::AddPlayer(const RoomPlayer& player) {
  if (FindPlayer(player.id) || players_.size() >= protocol::kMaxPlayersInRoom) return;
  // Goes to the end, which keeps the longest present player in front, where MasterId looks. A
  // second entry for an id already listed was turned away above.
  players_.push_back(player);
  RefreshCopies();
  reports_.push_back([player](RoomReports& to) { to.OnPlayerEntered(player); });
}

void Session::RemovePlayer(int id) {
  const RoomPlayer* gone = FindPlayer(id);
  // The local player is not removed here, so the list still has a front when the new master is
  // read from it. With players 3, 5 and 8, the leaving of 3 makes 5 the master.
  if (!gone || gone->isLocal) return;
  const bool wasMaster = id == MasterId();
  // Copies the player before the erase below, which invalidates `gone`.
  reports_.push_back([player = *gone](RoomReports& to) { to.OnPlayerLeft(player); });
  std::erase_if(players_, [&](const RoomPlayer& player) { return player.id == id; });
  RefreshCopies();
  if (wasMaster)
    reports_.push_back([master = players_.front()](RoomReports& to) { to.OnMasterChanged(master); });
}

void Session::HandleCall(const wire::Call& call) {
  if (!protocol::IsSound(call)) return;
  // A sender of 0 stands for the view's owner. Whether the master sent the call is taken from the
  // message, as the master may have changed by the time a buffered call is replayed.
  const int sender =
      call.sender() != 0 ? static_cast<int>(call.sender()) : protocol::OwnerOfView(call.view());
  listener_.OnCall(static_cast<int>(call.view()), static_cast<int>(call.name()), FromWire(call.arguments()),
                   {.sender = sender, .fromMaster = call.from_master(), .replayed = call.replayed()});
}

void Session::SetPlayerName(std::string_view name) {
  local_.name = Shortened(name);
  if (!InRoom()) return;
  RefreshCopies();
  wire::ClientMessage message;
  message.set_rename(local_.name);
  Send(message);
}

void Session::SetPlayerProperties(const Properties& changes) {
  if (!InRoom()) return local_.properties.Merge(changes);
  Write({.changes = changes});
}

void Session::SetRoomProperties(const Properties& changes) { Write({.ofRoom = true, .changes = changes}); }

void Session::SetRoomPropertiesIf(const Properties& changes, const Properties& expected) {
  Write({.ofRoom = true, .changes = changes, .expected = expected});
}

// Writes the sum on condition that the old value still stands. At 5, two calls that add 3 both
// expect 5 and ask for 8. The first is accepted; the second is refused, and HandleWritten tries it
// again from 8, which gives 11.
void Session::AddToRoomProperty(std::string_view key, int amount) {
  const Value old = room_.properties.At(key);
  // Added in 64 bits and clamped, so a sum beyond the range of int stops at its limit instead of
  // overflowing. A value that does not read as an int counts as 0.
  const std::int64_t sum = std::int64_t{old.As<int>().value_or(0)} + amount;
  PendingWrite write{.ofRoom = true, .addend = amount};
  write.changes.Set(key, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
  write.expected.Set(key, old);
  Write(std::move(write));
}

void Session::Write(PendingWrite write) {
  if (!InRoom()) return;
  // With no server to answer, the condition is checked here and the write is confirmed at once, or
  // dropped without a report when the condition fails.
  if (offline_) {
    const auto holds = [&](const auto& entry) { return room_.properties.At(entry.first) == entry.second; };
    if (!std::ranges::all_of(write.expected, holds)) return;
    (write.ofRoom ? confirmedOfRoom_ : confirmedOfPlayer_).Merge(write.changes);
    RefreshCopies();
    return ReportWrite(write.ofRoom, local_, write.changes);
  }
  wire::ClientMessage message;
  message.mutable_write()->set_of_room(write.ofRoom);
  ToWire(write.changes, *message.mutable_write()->mutable_changes());
  ToWire(write.expected, *message.mutable_write()->mutable_expected());
  Send(message);
  // Queued in the order of sending, because HandleWritten pairs answers with writes by that order
  // alone.
  pendingWrites_.push_back(std::move(write));
  RefreshCopies();
}

void Session::HandleWritten(const wire::Written& written) {
  RoomPlayer* writer = PlayerWithId(static_cast<int>(written.writer()));
  if (!writer) return;
  PendingWrite answered;
  // Each answer to the local player uses up the oldest pending write, refused or not. Leaving a
  // refused one in the queue would pair every later answer with the wrong write.
  if (writer->isLocal && !pendingWrites_.empty()) {
    answered = std::move(pendingWrites_.front());
    pendingWrites_.pop_front();
  }
  const Properties changes = FromWire(written.changes());
  // The local player's entry in the list may show writes still under way, so a confirmed change
  // goes to the separate confirmed set. Other players have no such writes here, and their entry is
  // changed directly.
  Properties& ofWriter = writer->isLocal ? confirmedOfPlayer_ : writer->properties;
  (written.of_room() ? confirmedOfRoom_ : ofWriter).Merge(changes);
  // Comes before the test for a refusal, so a refused write disappears from the copies and a new
  // try starts from the latest confirmed value.
  RefreshCopies();

  if (!written.refused()) return ReportWrite(written.of_room(), *writer, changes);
  if (!answered.addend) return;
  // A refusal although the value was as expected means a full table, which no new try would change.
  const auto& [key, expected] = *answered.expected.begin();
  if (confirmedOfRoom_.At(key) != expected) AddToRoomProperty(key, *answered.addend);
}

// The reports hold copies, since they run later, when the writer may have left or the properties
// may have changed again.
void Session::ReportWrite(bool ofRoom, const RoomPlayer& writer, const Properties& changes) {
  if (ofRoom) {
    reports_.push_back([changes](RoomReports& to) { to.OnRoomPropertiesChanged(changes); });
  } else {
    reports_.push_back([writer, changes](RoomReports& to) { to.OnPlayerPropertiesChanged(writer, changes); });
  }
}

// To be called after a change to the players, the confirmed properties or the pending writes. It
// starts from the confirmed values and lays the pending writes over them in order. With 1
// confirmed and writes of 2 and 3 under way it shows 3, and still shows 3 once the 2 is confirmed.
void Session::RefreshCopies() {
  room_.playerCount = static_cast<int>(players_.size());
  room_.properties = confirmedOfRoom_;
  local_.properties = confirmedOfPlayer_;
  for (const PendingWrite& write : pendingWrites_) {
    // Conditional writes stay hidden, because the server may refuse them.
    if (write.expected.Empty()) (write.ofRoom ? room_.properties : local_.properties).Merge(write.changes);
  }
  if (RoomPlayer* listed = PlayerWithId(local_.id)) *listed = local_;
}

void Session::CreateObject(const SharedObject& object) {
  wire::ClientMessage message;
  wire::Object& created = *message.mutable_create();
  created.set_view(object.view);
  created.set_path(object.path);
  ToWire(object.position, *created.mutable_position());
  ToWire(object.rotation, *created.mutable_rotation());
  ToWire(object.data, *created.mutable_data());
  // An offline room passes this test as well, but Send then finds no connection and drops the
  // message.
  if (InRoom()) Send(message);
}

void Session::RemoveObject(int view) {
  wire::ClientMessage message;
  message.set_remove(view);
  if (InRoom()) Send(message);
}

void Session::SendCall(int view, int name, const Values& arguments, Target target) {
  wire::ClientMessage message;
  wire::Call& call = *message.mutable_call();
  call.set_view(view);
  call.set_name(name);
  ToWire(arguments, *call.mutable_arguments());
  call.set_through_server(GoesThroughServer(target));
  // Buffering is set apart from the route, so a new buffered target has to be added to this test.
  call.set_buffered(target == Target::AllBuffered || target == Target::AllThroughServerBuffered);
  if (InRoom()) Send(message);
}

void Session::ClearBufferedCalls(int view) {
  wire::ClientMessage message;
  message.set_clear_calls(view);
  if (InRoom()) Send(message);
}

void Session::SendState(int view, std::string_view values, bool settled) {
  // An offline room has no connection, and the last line uses the connection directly.
  if (!InRoom() || !connection_) return;
  wire::ClientMessage message;
  wire::State& state = *message.mutable_state();
  state.set_view(view);
  // Clamped first because converting a negative or too large double to an unsigned integer is
  // undefined. 12.5 s is sent as 12500.
  state.set_time_ms(static_cast<std::uint64_t>(std::clamp(Time(), 0.0, 1e12) * 1e3));
  state.set_values(std::string(values));
  state.set_settled(settled);
  // A lost state of an object that keeps changing is made good by the next one. After a settled
  // state none may follow for a long time, so it has to arrive.
  connection_->Send(message, settled ? protocol::Delivery::Reliable : protocol::Delivery::Unreliable);
}

}  // namespace online
