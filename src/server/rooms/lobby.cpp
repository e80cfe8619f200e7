#include "server/rooms/lobby.h"

#include <random>

namespace server {
namespace {

constexpr std::size_t kMaxRooms = 1000;
constexpr int kMaxLobbyKeys = 16;
// Of a room list around each of its entries: a tag and a length.
constexpr std::size_t kEntryFraming = 3;

bool IsName(const std::string& text) { return !text.empty() && text.size() <= protocol::kMaxName; }

}  // namespace

void Lobby::Remove(Client& client) {
  if (client.room) LeaveRoom(client);
  watchers_.erase(&client);
  --clientCount_;
}

void Lobby::Handle(Client& client, wire::ClientMessage& message, double now) {
  if (client.room && !message.has_leave()) {
    Room& room = *client.room;
    room.Handle(client, message, now);
    // A write pays as though its listing went to every watcher at once. Coalescing what waits is the lobby's
    // own saving: else the faster a room were rewritten, the less each write would cost.
    if (NoteChange(room)) client.unchargedPassedOn += room.Listing().ByteSizeLong() * watchers_.size();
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

void Lobby::PublishChanges(double now) {
  wire::ServerMessage message;
  wire::RoomList& list = *message.mutable_room_list();
  while (!turns_.empty()) {
    const std::uint32_t maker = turns_.front();
    std::deque<std::string>& names = waiting_.at(maker);
    const std::string& name = names.front();
    const auto room = rooms_.find(name);
    const bool shown = room != rooms_.end() && room->second.IsVisible();
    // What nobody watches, or nobody holds, goes at once, costs nothing and takes no turn.
    const bool told = !watchers_.empty() && (shown || pending_.at(name));
    if (told) {
      wire::Room listing = shown ? room->second.Listing() : wire::Room();
      const std::size_t size = shown ? listing.ByteSizeLong() : name.size();
      if (!sent_.Spend(static_cast<double>(size + kEntryFraming), now)) break;
      if (shown) {
        list.add_rooms()->Swap(&listing);
      } else {
        list.add_removed(name);
      }
    }
    if (shown) room->second.listed = true;
    pending_.erase(name);
    names.pop_front();
    if (names.empty()) {
      waiting_.erase(maker);
      turns_.pop_front();
    } else if (told) {
      turns_.pop_front();
      turns_.push_back(maker);
    }
  }
  if (list.rooms().empty() && list.removed().empty()) return;
  const std::string packed = protocol::Pack(message);
  for (Client* watcher : watchers_) watcher->outbox.Add(packed, protocol::Delivery::Reliable);
}

void Lobby::Watch(Client& client) {
  if (!watchers_.insert(&client).second) return;
  wire::ServerMessage message;
  message.mutable_room_list()->set_whole(true);
  // A room that has yet to be listed comes in its turn, as to every other watcher.
  for (const auto& [name, room] : rooms_) {
    if (room.listed) *message.mutable_room_list()->add_rooms() = room.Listing();
  }
  client.Send(message);
}

std::optional<wire::JoinFailure> Lobby::Join(Client& client, const wire::Join& request, double now) {
  PropertyTable playerProperties(protocol::kMaxPlayerProperties);
  if (!client.joins.Spend(1, now) || request.player().name().size() > protocol::kMaxName ||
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
  watchers_.erase(&client);
  room->Enter(client, request.player().name(), std::move(playerProperties));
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
  if (!room.TakeListingChange()) return false;
  Await(room.Name(), room.Maker(), false);
  return true;
}

void Lobby::Await(const std::string& name, std::uint32_t maker, bool ended) {
  const auto [entry, added] = pending_.try_emplace(name, false);
  entry->second = entry->second || ended;
  if (!added) return;
  std::deque<std::string>& names = waiting_[maker];
  if (names.empty()) turns_.push_back(maker);
  names.push_back(name);
}

}  // namespace server
