#include "server/rooms/lobby.h"

#include <random>

namespace server {
namespace {

constexpr std::size_t kMaxRooms = 1000;
constexpr int kMaxLobbyKeys = 16;

bool IsName(const std::string& text) { return !text.empty() && text.size() <= protocol::kMaxName; }

}  // namespace

void Lobby::Remove(Client& client) {
  if (client.room) LeaveRoom(client);
  watchers_.erase(&client);
  --clientCount_;
}

void Lobby::Handle(Client& client, wire::ClientMessage& message, double now) {
  if (client.room && !message.has_leave()) return client.room->Handle(client, message, now);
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

void Lobby::PublishChanges() {
  wire::ServerMessage message;
  wire::RoomList& list = *message.mutable_room_list();
  for (const std::string& name : ended_) list.add_removed(name);
  ended_.clear();
  for (auto& [name, room] : rooms_) {
    if (room.TakeListingChange()) *list.add_rooms() = room.Listing();
  }
  if (list.rooms().empty() && list.removed().empty()) return;
  const std::string packed = protocol::Pack(message);
  for (Client* watcher : watchers_) watcher->outbox.Add(packed, protocol::Delivery::Reliable);
}

void Lobby::Watch(Client& client) {
  if (!watchers_.insert(&client).second) return;
  wire::ServerMessage message;
  message.mutable_room_list()->set_whole(true);
  for (const auto& [name, room] : rooms_) {
    if (room.IsVisible()) *message.mutable_room_list()->add_rooms() = room.Listing();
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
    room = Create(request);
    if (!room) return wire::REFUSED;
  }
  // A room just made admits its creator.
  if (!room->Admits(client.address, now)) return wire::REFUSED;
  watchers_.erase(&client);
  room->Enter(client, request.player().name(), std::move(playerProperties));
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

Room* Lobby::Create(const wire::Join& request) {
  const auto& keys = request.lobby_keys();
  PropertyTable properties;
  if (rooms_.size() >= kMaxRooms || !IsName(request.room().name()) || keys.size() > kMaxLobbyKeys ||
      !std::all_of(keys.begin(), keys.end(), IsName) || !properties.Apply(request.room().properties())) {
    return nullptr;
  }
  return &rooms_.try_emplace(request.room().name(), request, std::move(properties)).first->second;
}

void Lobby::LeaveRoom(Client& client) {
  Room& room = *client.room;
  room.Leave(client);
  if (!room.IsEmpty()) return;
  const std::string name = room.Name();
  if (room.IsVisible() && ended_.size() < kMaxRooms) ended_.insert(name);
  rooms_.erase(name);
}

}  // namespace server
