#include "server/rooms/lobby.h"

#include <random>

namespace server {
namespace {

constexpr int kMaxLobbyKeys = 16;

bool IsName(const std::string& text) { return !text.empty() && text.size() <= protocol::kMaxName; }

// Of each address's turn at the watchers' share: enough for the largest listing, or for eight of the game's.
constexpr double kTurnBytes = kMaxListing + kEntryFraming;

// The whole list goes in pieces of about this many bytes, the next once its connection has less than
// kListAhead on its way, so that what waits for a watcher is bounded by what it takes in, and what building
// them takes by kWholeListBytesPerTick.
constexpr std::size_t kListPiece = 16 * 1024;
constexpr std::size_t kListAhead = 48 * 1024;
constexpr std::size_t kWholeListBytesPerTick = 256 * 1024;

}  // namespace

void Lobby::Remove(Client& client) {
  if (client.room) LeaveRoom(client);
  watchers_.erase(&client);
  StopFilling(client);
  --clientCount_;
}

void Lobby::Handle(Client& client, wire::ClientMessage& message, double now) {
  if (client.room && !message.has_leave()) {
    Room& room = *client.room;
    if (message.has_write() && !client.MayDraw(now) && room.WouldChangeListing(message.write())) {
      room.Refuse(client, message.write());
      return;
    }
    room.Handle(client, message, now);
    // A write that has the room wait for its turn pays for its listing to every watcher, as it goes out once
    // to each. Writes while it waits change what goes out, and no more of it.
    if (NoteChange(room)) client.unchargedDrawn += room.Listing().ByteSizeLong() * watchers_.size();
    return;
  }
  wire::ServerMessage answer;
  if (client.room) {
    LeaveRoom(client);
    answer.mutable_left();
    client.Send(answer);
  } else if (message.has_join_lobby()) {
    Watch(client);
  } else if (message.has_join()) {
    const auto failure = Join(client, message.join(), now);
    if (!failure) return;
    answer.set_join_failed(*failure);
    client.Send(answer);
  }
}

void Lobby::SendWholeLists(double now) {
  std::size_t budget = kWholeListBytesPerTick;
  // Each address in turn sends a piece to the first of its watchers that its purse and their line allow,
  // until the bytes are spent or a round of turns sends nothing.
  for (std::size_t idle = 0; budget > 0 && idle < enteringTurns_.size();) {
    const std::uint32_t address = enteringTurns_.front();
    enteringTurns_.pop_front();
    std::deque<Entering>& queue = entering_.at(address);
    bool sent = false;
    for (std::size_t turns = queue.size(); turns > 0 && !sent; --turns) {
      Entering entering = std::move(queue.front());
      queue.pop_front();
      Client& client = *entering.client;
      bool more = true;
      if (client.MayDraw(now) && client.backlog < kListAhead) {
        const std::size_t before = client.backlog;
        more = SendPiece(entering, now);
        budget -= std::min(budget, client.backlog - before);
        sent = true;
      }
      if (more) queue.push_back(std::move(entering));
    }
    if (queue.empty()) {
      entering_.erase(address);
    } else {
      enteringTurns_.push_back(address);
    }
    idle = sent ? 0 : idle + 1;
  }
}

void Lobby::PublishChanges(double now) {
  // Before this round's changes, which the whole list then leaves out.
  SendWholeLists(now);
  wire::ServerMessage message;
  wire::RoomList& list = *message.mutable_room_list();
  while (!turns_.empty()) {
    const std::uint32_t maker = turns_.front();
    Waiting& waiting = waiting_.at(maker);
    if (!waiting.inTurn) {
      waiting.credit += kTurnBytes;
      waiting.inTurn = true;
    }
    const std::string& name = waiting.names.front();
    const auto room = rooms_.find(name);
    const bool shown = room != rooms_.end() && room->second.IsVisible();
    // What nobody watches, or nobody holds, goes at once, costs nothing and takes no turn.
    const bool told = !watchers_.empty() && (shown || pending_.at(name));
    if (told) {
      wire::Room listing = shown ? room->second.Listing() : wire::Room();
      const double size = static_cast<double>((shown ? listing.ByteSizeLong() : name.size()) + kEntryFraming);
      if (size > waiting.credit) {
        waiting.inTurn = false;
        turns_.pop_front();
        turns_.push_back(maker);
        continue;
      }
      if (!sent_.Spend(size, now)) break;
      waiting.credit -= size;
      if (shown) {
        list.add_rooms()->Swap(&listing);
      } else {
        list.add_removed(name);
      }
    }
    if (shown) room->second.listed = true;
    pending_.erase(name);
    waiting.names.pop_front();
    if (waiting.names.empty()) {
      waiting_.erase(maker);
      turns_.pop_front();
    }
  }
  if (list.rooms().empty() && list.removed().empty()) return;
  const std::string packed = protocol::Pack(message);
  // Each watcher's share bounds them, and its address pays for them as for the whole list that they follow.
  for (Client* watcher : watchers_) {
    watcher->outbox.Add(packed, protocol::Delivery::Reliable);
    if (watcher->purse) watcher->purse->drawn.Charge(static_cast<double>(packed.size()), now);
  }
}

void Lobby::Watch(Client& client) {
  if (watchers_.contains(&client)) return;
  std::deque<Entering>& queue = entering_[client.address];
  if (std::ranges::any_of(queue, [&](const Entering& entering) { return entering.client == &client; }))
    return;
  // Its first piece goes in this tick when its address owes nothing, else once it has paid.
  queue.push_back({.client = &client});
  if (queue.size() == 1) enteringTurns_.push_back(client.address);
}

void Lobby::StopFilling(Client& client) {
  const auto found = entering_.find(client.address);
  if (found == entering_.end()) return;
  std::erase_if(found->second, [&](const Entering& entering) { return entering.client == &client; });
  if (!found->second.empty()) return;
  entering_.erase(found);
  std::erase(enteringTurns_, client.address);
}

bool Lobby::SendPiece(Entering& entering, double now) {
  Client& client = *entering.client;
  wire::ServerMessage message;
  wire::RoomList& list = *message.mutable_room_list();
  // From its first piece, it is told of each change as every watcher is; the pieces bring the rooms' listings
  // as they are when each goes. A room that has yet to be listed comes in its turn, as to every other
  // watcher.
  if (!std::exchange(entering.begun, true)) {
    list.set_whole(true);
    watchers_.insert(&client);
  }
  std::size_t bytes = 0;
  auto room = rooms_.upper_bound(entering.after);
  for (; room != rooms_.end() && bytes < kListPiece; ++room) {
    if (!room->second.listed) continue;
    wire::Room& listing = *list.add_rooms();
    listing = room->second.Listing();
    bytes += listing.ByteSizeLong() + kEntryFraming;
    entering.after = room->first;
  }
  if (list.whole() || !list.rooms().empty()) {
    const std::string packed = protocol::Pack(message);
    client.outbox.Add(packed, protocol::Delivery::Reliable);
    client.backlog += packed.size();
    if (client.purse) client.purse->drawn.Charge(static_cast<double>(packed.size()), now);
  }
  return room != rooms_.end();
}

std::optional<wire::JoinFailure> Lobby::Join(Client& client, const wire::Join& request, double now) {
  PropertyTable playerProperties(protocol::kMaxPlayerProperties);
  // What a join brings the joiner is charged to its address.
  if (!client.MayDraw(now) || !client.joins.Spend(1, now) ||
      request.player().name().size() > protocol::kMaxName ||
      !playerProperties.Apply(request.player().properties())) {
    return wire::REFUSED;
  }

  Room* room = nullptr;
  if (request.way() == wire::Join::RANDOM) {
    room = FindMatch(request.room().properties());
    if (!room) return wire::NO_MATCH;
  } else if (const auto named = rooms_.find(request.room().name()); named != rooms_.end()) {
    room = &named->second;
    if (const auto obstacle = room->Obstacle()) return obstacle;
  } else {
    if (request.way() != wire::Join::OR_CREATE) return wire::NOT_FOUND;
    room = Create(request, client.address);
    if (!room) return wire::REFUSED;
  }
  // A room just made admits its creator.
  if (!room->Admits(client.address, now)) return wire::REFUSED;
  // One who cannot pay for showing itself to the members is ended.
  if (!room->Enter(client, request.player().name(), std::move(playerProperties), now)) return wire::REFUSED;
  watchers_.erase(&client);
  StopFilling(client);
  NoteChange(*room);
  return std::nullopt;
}

Room* Lobby::FindMatch(const PropertyTable::Properties& filter) {
  if (filter.size() > kMaxLobbyKeys) return nullptr;
  std::vector<Room*> matches;
  for (auto& [name, room] : rooms_) {
    if (room.IsVisible() && !room.Obstacle() && room.Matches(filter)) matches.push_back(&room);
  }
  thread_local std::minstd_rand random(std::random_device{}());
  return matches.empty() ? nullptr : matches[random() % matches.size()];
}

Room* Lobby::Create(const wire::Join& request, std::uint32_t maker) {
  const auto& keys = request.lobby_keys();
  PropertyTable properties;
  if (rooms_.size() >= kMaxRooms || !IsName(request.room().name()) || keys.size() > kMaxLobbyKeys ||
      !std::all_of(keys.begin(), keys.end(), IsName) || !properties.Apply(request.room().properties())) {
    return nullptr;
  }
  return &rooms_.try_emplace(request.room().name(), request, std::move(properties), maker).first->second;
}

void Lobby::LeaveRoom(Client& client) {
  Room& room = *client.room;
  room.Leave(client);
  if (!room.IsEmpty()) {
    NoteChange(room);
    return;
  }
  // Only a listing that went out has to be taken back.
  if (room.listed) Await(room.Name(), room.Maker(), true);
  const std::string name = room.Name();
  rooms_.erase(name);
}

bool Lobby::NoteChange(Room& room) {
  return room.TakeListingChange() && Await(room.Name(), room.Maker(), false);
}

bool Lobby::Await(const std::string& name, std::uint32_t maker, bool ended) {
  const auto [entry, added] = pending_.try_emplace(name, false);
  entry->second = entry->second || ended;
  if (!added) return false;
  std::deque<std::string>& names = waiting_[maker].names;
  if (names.empty()) turns_.push_back(maker);
  names.push_back(name);
  return true;
}

}  // namespace server
