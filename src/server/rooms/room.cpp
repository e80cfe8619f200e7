/*
 * Holds the state of one match and passes its members' messages on to one another. Handle notes
 * the client as payer_ and the time as now_, then hands the message to a method that checks it,
 * builds the outgoing message, has PaidFor charge for it, and only then changes the room and
 * broadcasts. Enter pays in the same way but sums its own cost, while Leave clears the payer so
 * that its news is free. The objects, buffered calls and latest states gathered on the way are
 * what CatchUp replays to a joiner.
 */
#include "server/rooms/room.h"

#include <utility>

namespace server {
namespace {

using protocol::Delivery;
using protocol::kSceneOwner;
using protocol::OwnerOfView;

// Beyond these the oldest go, so that one address cannot push out the calls of the others, nor have each
// joiner draw more than a quarter of what the room holds.
constexpr std::size_t kBufferedCallsPerAddress = 256;
constexpr std::size_t kBufferedCallsPerRoom = 1024;
// A burst fills a room with a household, or a bench's players from one address.
constexpr double kJoinsFromAddressPerSecond = 1;
// An address can thus join 16 times at once, and after that once a second.
constexpr double kJoinsFromAddressBurst = 16;

// A property that is absent or of another kind does not count as holding the byte.
bool Holds(const PropertyTable& table, const char* key, std::uint32_t byte) {
  const wire::Property* property = table.Find(key);
  return property && property->value().kind_case() == wire::Value::kByte && property->value().byte() == byte;
}

// All that a member who is not the master may change of a room's properties: the score of the side
// opposite its own, raised by one over the value that the room holds, while a team elimination round runs.
bool IsMemberRaise(const PropertyTable& room, const PropertyTable& member, const wire::Property& change) {
  if (!Holds(room, protocol::kMode, protocol::kTeamElimination) ||
      !Holds(room, protocol::kRoundState, protocol::kRoundRuns)) {
    return false;
  }
  const auto* raise = std::ranges::find(protocol::kMemberRaises, change.key(), &protocol::MemberRaise::key);
  if (raise == protocol::kMemberRaises.end() || !Holds(member, protocol::kSide, raise->side) ||
      change.value().kind_case() != wire::Value::kInteger) {
    return false;
  }
  const wire::Property* old = room.Find(change.key());
  // A score not yet written counts as 0, so its first raise must write 1. Over a held 4 only 5
  // passes: when two members both saw 4 and both write 5, the second finds 5 held and is refused.
  if (old && old->value().kind_case() != wire::Value::kInteger) return false;
  const std::int64_t base = old ? old->value().integer() : 0;
  return change.value().integer() == base + 1;
}

}  // namespace

Room::Room(const wire::Join& request, PropertyTable properties, std::uint32_t maker)
    : name_(request.room().name()),
      maker_(maker),
      maxPlayers_(std::min<std::uint32_t>(request.room().max_players(), protocol::kMaxPlayersInRoom)),
      open_(request.room().open()),
      visible_(request.room().visible()),
      lobbyKeys_(request.lobby_keys().begin(), request.lobby_keys().end()),
      properties_(std::move(properties)) {
  // A request for zero players would make a room that is full from the start, so it gets the
  // greatest size instead.
  if (maxPlayers_ == 0) maxPlayers_ = protocol::kMaxPlayersInRoom;
}

std::optional<wire::JoinFailure> Room::Obstacle() const {
  // Ids are never handed out twice, so a room that has used up the last one stays closed, even
  // with places free.
  if (!open_ || lastPlayerId_ >= protocol::kMaxPlayerId) return wire::CLOSED;
  if (members_.size() >= maxPlayers_) return wire::FULL;
  return std::nullopt;
}

bool Room::Matches(const PropertyTable::Properties& filter) const {
  // A filter on a key outside lobbyKeys_ fails the match instead of being ignored. An empty filter
  // matches.
  const auto listed = [&](const auto& wanted) { return std::ranges::count(lobbyKeys_, wanted.key()) > 0; };
  return std::all_of(filter.begin(), filter.end(), listed) && properties_.Matches(filter);
}

wire::Room Room::Description() const {
  wire::Room room;
  room.set_name(name_);
  room.set_max_players(maxPlayers_);
  room.set_open(open_);
  room.set_visible(visible_);
  room.set_player_count(static_cast<std::uint32_t>(members_.size()));
  return room;
}

wire::Room Room::Listing() const {
  wire::Room room = Description();
  for (const std::string& key : lobbyKeys_) {
    const wire::Property* property = properties_.Find(key);
    // A property too large for the space left is passed over, and a smaller one after it may still
    // go in.
    if (property && room.ByteSizeLong() + property->ByteSizeLong() <= kMaxListing) {
      *room.add_properties() = *property;
    }
  }
  return room;
}

// The exchange stands first so that the mark is cleared for an invisible room too.
bool Room::TakeListingChange() { return std::exchange(listingChanged_, false) && visible_; }

bool Room::Admits(std::uint32_t address, double now) {
  if (joinsByAddress_.size() >= protocol::kMaxPlayersInRoom) {
    // An allowance that is full again equals a new one, so forgetting it gives its address nothing
    // extra.
    std::erase_if(joinsByAddress_, [&](const auto& entry) { return entry.second.IsFull(now); });
  }
  // An address already known keeps its partly spent allowance, as try_emplace leaves an existing
  // entry alone.
  Allowance& joins =
      joinsByAddress_.try_emplace(address, kJoinsFromAddressPerSecond, kJoinsFromAddressBurst).first->second;
  return joins.Spend(1, now);
}

bool Room::Enter(Client& client, const std::string& name, PropertyTable properties, double now) {
  payer_ = &client;
  now_ = now;
  wire::ServerMessage news;
  wire::Player& entered = *news.mutable_player_entered();
  // The id is only looked ahead at here. lastPlayerId_ moves once the joiner has paid, so a failed
  // join uses up no id.
  entered.set_id(lastPlayerId_ + 1);
  entered.set_name(name);
  properties.CopyTo(*entered.mutable_properties());
  const std::string packed = protocol::Pack(news);
  // The leave goes out whatever is left of the leaver's allowance, so the join pays for it.
  wire::ServerMessage farewell;
  farewell.set_player_left(entered.id());
  // The joiner is not in members_ yet, so only those already present are counted. With three of
  // them and packets of 200 and 10 bytes it pays for 630.
  if (!client.PayToPassOn((packed.size() + protocol::Pack(farewell).size()) * members_.size(), now))
    return false;

  client.room = this;
  listingChanged_ = true;
  // The reference stays good to the end of the method, because nothing below adds or erases
  // members.
  const Member& joiner = members_.emplace_back(Member{&client, ++lastPlayerId_, name, std::move(properties)});
  wire::ServerMessage welcome;
  wire::Joined& joined = *welcome.mutable_joined();
  joined.set_you(joiner.id);
  *joined.mutable_room() = Description();
  properties_.CopyTo(*joined.mutable_room()->mutable_properties());
  for (const Member& member : members_) {
    if (&member == &joiner) {
      // The swap empties the player in `news`, which is harmless only because `packed` was made
      // from it earlier.
      joined.add_players()->Swap(&entered);
      continue;
    }
    wire::Player& player = *joined.add_players();
    player.set_id(member.id);
    player.set_name(member.name);
    member.properties.CopyTo(*player.mutable_properties());
  }
  client.Send(welcome);
  // The joiner gets the room's description before the replay.
  CatchUp(joiner);
  Broadcast(packed, &joiner);
  return true;
}

void Room::CatchUp(const Member& joiner) {
  wire::ServerMessage message;
  // Objects go before the calls and states, which refer to them by view. The one message serves
  // for all, since setting another kind replaces the last.
  for (const wire::Object& object : objects_) {
    *message.mutable_created() = object;
    joiner.client->Send(message);
  }
  for (const BufferedCall& buffered : bufferedCalls_) {
    *message.mutable_call() = buffered.call;
    joiner.client->Send(message);
  }
  for (const auto& [view, state] : states_) {
    *message.mutable_state() = state;
    joiner.client->Send(message);
  }
}

void Room::Leave(Client& client) {
  // A leave goes out whatever is left of the leaver's allowance, and the leaver may be gone next.
  payer_ = nullptr;
  // The id is copied because the erase below ends the member's entry.
  const std::uint32_t id = MemberOf(client).id;
  client.room = nullptr;
  listingChanged_ = true;
  // The first member is the master, so when that one goes, this erase makes the next longest
  // present master.
  std::erase_if(members_, [&](const Member& member) { return member.id == id; });
  for (std::uint32_t n = 0; n < protocol::kViewsPerPlayer; ++n) {
    // Each player owns a block of view numbers: with N views per player, player 3 has 3N to 4N -
    // 1.
    const std::uint32_t view = id * protocol::kViewsPerPlayer + n;
    if (Exists(view)) Forget(view);
  }
  // Calls on the leaver's own views went with Forget. This takes those it sent on other players'
  // views, while its calls on scene views stay for later joiners.
  std::erase_if(bufferedCalls_, [&](const BufferedCall& buffered) {
    return buffered.call.sender() == id && OwnerOfView(buffered.call.view()) != kSceneOwner;
  });

  wire::ServerMessage news;
  news.set_player_left(id);
  Broadcast(protocol::Pack(news));
}

void Room::Handle(Client& client, wire::ClientMessage& message, double now) {
  payer_ = &client;
  now_ = now;
  Member& member = MemberOf(client);
  switch (message.kind_case()) {
    case wire::ClientMessage::kState:
      return Relay(member, *message.mutable_state());
    case wire::ClientMessage::kCall:
      return Relay(member, *message.mutable_call());
    case wire::ClientMessage::kWrite:
      return Write(member, message.write(), now);
    case wire::ClientMessage::kRename:
      return Rename(member, message.rename());
    case wire::ClientMessage::kCreate:
      return Create(member, message.create());
    case wire::ClientMessage::kRemove:
      return Remove(member, message.remove());
    case wire::ClientMessage::kClearCalls:
      // Clearing sends nothing to the members, so nothing is charged. It only shortens what later
      // joiners are sent.
      if (IsMaster(member) || Controls(member, message.clear_calls())) ClearCalls(message.clear_calls());
      return;
    default:
      return;
  }
}

// Only the keys are compared, so a write that repeats the held value counts as a change too.
bool Room::WouldChangeListing(const wire::Write& write) const {
  return visible_ && write.of_room() &&
         std::ranges::any_of(write.changes(), [&](const wire::Property& change) {
           return std::ranges::count(lobbyKeys_, change.key()) > 0;
         });
}

void Room::Refuse(Client& client, const wire::Write& write) {
  wire::ServerMessage message;
  // The client must be a member, as MemberOf does not check what it finds.
  message.mutable_written()->set_writer(MemberOf(client).id);
  message.mutable_written()->set_of_room(write.of_room());
  message.mutable_written()->set_refused(true);
  client.Send(message);
}

Room::Member& Room::MemberOf(const Client& client) {
  return *std::ranges::find(members_, &client, &Member::client);
}

bool Room::Exists(std::uint32_t view) const {
  // Scene views exist without an entry in objects_.
  return OwnerOfView(view) == kSceneOwner || std::ranges::count(objects_, view, &wire::Object::view) > 0;
}

bool Room::Controls(const Member& member, std::uint32_t view) const {
  const int owner = OwnerOfView(view);
  // Control of the scene's views passes on with the master's role, while a player's views stay
  // with that player.
  return owner == kSceneOwner ? IsMaster(member) : std::cmp_equal(owner, member.id);
}

std::optional<std::string> Room::PaidFor(const wire::ServerMessage& message, const Member* except) {
  std::string packed = protocol::Pack(message);
  // `except` has to be a member for this count to hold: in a room of five, a 100 byte packet that
  // skips its sender costs 400 bytes.
  const std::size_t receivers = members_.size() - (except ? 1 : 0);
  if (payer_ && !payer_->PayToPassOn(packed.size() * receivers, now_)) return std::nullopt;
  return packed;
}

// The bytes are packed once and queued for each receiver. This charges nobody, so the caller has
// to settle payment first.
void Room::Broadcast(const std::string& packed, const Member* except, Delivery delivery) {
  for (const Member& member : members_) {
    if (&member != except) member.client->outbox.Add(packed, delivery);
  }
}

void Room::Write(Member& writer, const wire::Write& write, double now) {
  // A write reaches the room's table or the writer's own, never that of another player.
  PropertyTable& table = write.of_room() ? properties_ : writer.properties;
  wire::ServerMessage message;
  wire::Written& written = *message.mutable_written();
  written.set_writer(writer.id);
  written.set_of_room(write.of_room());
  const auto raise = [&](const wire::Property& change) {
    return IsMemberRaise(properties_, writer.properties, change);
  };
  const bool byMember = write.of_room() && !IsMaster(writer);
  // The test for emptiness is needed because all_of is true of an empty list.
  const bool allowed = !byMember || (!write.changes().empty() && std::ranges::all_of(write.changes(), raise));
  // A raise refused for a stale copy costs nothing, so that its sender's try again is taken.
  if (!allowed || !table.Matches(write.expected()) || (byMember && !writer.raises.Spend(1, now)) ||
      !table.Takes(write.changes())) {
    return Refuse(*writer.client, write);
  }
  // The echo carries what the table keeps, and is paid for before the table takes it.
  *written.mutable_changes() = PropertyTable::Latest(write.changes());
  const auto packed = PaidFor(message);
  if (!packed) return;
  // This cannot fail: Takes has accepted the same changes, and the table has not been touched
  // since.
  table.Apply(written.changes());
  // The writer is not left out, so it too learns from the echo that its write was taken.
  Broadcast(*packed);
  for (const wire::Property& change : written.changes()) {
    listingChanged_ |= write.of_room() && std::ranges::count(lobbyKeys_, change.key()) > 0;
  }
}

void Room::Rename(Member& member, const std::string& name) {
  if (name.size() > protocol::kMaxName) return;
  wire::ServerMessage message;
  message.mutable_player_renamed()->set_id(member.id);
  message.mutable_player_renamed()->set_name(name);
  // The one who renames itself is neither charged for nor sent a copy.
  const auto packed = PaidFor(message, &member);
  if (!packed) return;
  member.name = name;
  Broadcast(*packed, &member);
}

void Room::Create(const Member& creator, const wire::Object& object) {
  // As scene views count as existing, not even the master can create an object under one.
  if (!Controls(creator, object.view()) || Exists(object.view()) || !protocol::IsSound(object)) return;
  wire::ServerMessage message;
  *message.mutable_created() = object;
  const auto packed = PaidFor(message, &creator);
  if (!packed) return;
  objects_.push_back(object);
  Broadcast(*packed, &creator);
}

void Room::Remove(const Member& member, std::uint32_t view) {
  // Scene views cannot be removed, though the master controls them.
  if (OwnerOfView(view) == kSceneOwner || !Controls(member, view) || !Exists(view)) return;
  wire::ServerMessage message;
  message.set_removed(view);
  const auto packed = PaidFor(message, &member);
  if (!packed) return;
  Forget(view);
  Broadcast(*packed, &member);
}

void Room::Forget(std::uint32_t view) {
  std::erase_if(objects_, [&](const wire::Object& object) { return object.view() == view; });
  // A state left behind would be replayed to joiners, and its time would hold back earlier-stamped
  // states of a new object under the same view.
  states_.erase(view);
  ClearCalls(view);
}

void Room::ClearCalls(std::uint32_t view) {
  std::erase_if(bufferedCalls_, [&](const BufferedCall& buffered) { return buffered.call.view() == view; });
}

void Room::Relay(const Member& sender, wire::Call& call) {
  if (!Exists(call.view()) || call.ByteSizeLong() > protocol::kMaxCall || !protocol::IsSound(call)) return;
  // Both flags steer the server, so they are read before being cleared from what goes out.
  const bool backToSender = call.through_server();
  const bool buffered = call.buffered();
  call.clear_through_server();
  call.clear_buffered();
  call.clear_replayed();
  // These overwrite whatever the client filled in, so that no member can speak as another or as
  // the master.
  call.set_sender(sender.id);
  call.set_from_master(IsMaster(sender));
  std::optional<wire::Call> kept;
  // The copy is taken before the sender may be cleared below, as Leave looks for buffered calls by
  // their sender.
  if (buffered) kept = call;

  // The view's number already tells its owner, so a sender who owns the view need not be named.
  if (std::cmp_equal(OwnerOfView(call.view()), sender.id)) call.clear_sender();
  wire::ServerMessage message;
  message.mutable_call()->Swap(&call);
  const Member* except = backToSender ? nullptr : &sender;
  const auto packed = PaidFor(message, except);
  if (!packed) return;
  if (kept) Buffer(std::move(*kept), sender.client->address);
  Broadcast(*packed, except);
}

void Room::Buffer(wire::Call call, std::uint32_t address) {
  const auto ofAddress = [&](const BufferedCall& buffered) { return buffered.address == address; };
  // An address with 256 calls held loses its own oldest, even if the room has space. Otherwise,
  // once the room holds 1024, the oldest of all goes, whoever sent it.
  if (std::cmp_greater_equal(std::ranges::count_if(bufferedCalls_, ofAddress), kBufferedCallsPerAddress)) {
    bufferedCalls_.erase(std::ranges::find_if(bufferedCalls_, ofAddress));
  } else if (bufferedCalls_.size() >= kBufferedCallsPerRoom) {
    bufferedCalls_.pop_front();
  }
  call.set_replayed(true);
  bufferedCalls_.push_back({std::move(call), address});
}

void Room::Relay(const Member& sender, wire::State& state) {
  if (!Controls(sender, state.view()) || !Exists(state.view())) return;
  if (state.values().size() > protocol::kMaxState) return;
  const auto held = states_.find(state.view());
  // Unreliable packets may arrive out of order. With time 500 held, a state of 499 is dropped and
  // another of 500 is still taken.
  if (held != states_.end() && state.time_ms() < held->second.time_ms()) return;
  wire::ServerMessage message;
  // Only the view, time and values are passed on; `settled` merely picks the delivery below.
  wire::State& latest = *message.mutable_state();
  latest.set_view(state.view());
  latest.set_time_ms(state.time_ms());
  latest.set_values(std::move(*state.mutable_values()));
  const auto packed = PaidFor(message, &sender);
  if (!packed) return;
  // The state is kept only once paid for, so the room never replays one that the members were not
  // sent.
  states_[latest.view()] = latest;
  // A state sent unreliably may be lost, and the view's next one makes up for it. A settled one is
  // sent reliably instead.
  Broadcast(*packed, &sender, state.settled() ? Delivery::Reliable : Delivery::Unreliable);
}

}  // namespace server
