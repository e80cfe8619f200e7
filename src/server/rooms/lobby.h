#pragma once

#include <map>
#include <set>
#include <string>

#include "server/rooms/room.h"

namespace server {

// The rooms of one region and game version, and the clients that watch their list.
class Lobby {
 public:
  void Add() { ++clientCount_; }
  void Remove(Client& client);
  bool IsUnused() const { return clientCount_ == 0; }

  // `now` is the shared clock, in seconds.
  void Handle(Client& client, wire::ClientMessage& message, double now);
  // Tells the watchers which rooms have changed since the last time.
  void PublishChanges();

 private:
  void Watch(Client& client);
  std::optional<wire::JoinFailure> Join(Client& client, const wire::Join& request, double now);
  Room* FindMatch(const PropertyTable::Properties& filter);
  Room* Create(const wire::Join& request);
  void LeaveRoom(Client& client);

  int clientCount_ = 0;
  std::map<std::string, Room> rooms_;
  std::set<Client*> watchers_;
  std::set<std::string> ended_;
};

}  // namespace server
