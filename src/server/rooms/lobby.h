#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "server/rooms/room.h"
#include "server/rooms/room_server.h"

namespace server {

// The rooms of one region and game version, and the clients that watch their list.
class Lobby {
 public:
  void Add() { ++clientCount_; }
  void Remove(Client& client);
  bool IsUnused() const { return clientCount_ == 0; }

  // `now` is the shared clock, in seconds.
  void Handle(Client& client, wire::ClientMessage& message, double now);
  // Tells the watchers the newest listings of the rooms that have changed, as many as their share takes.
  void PublishChanges(double now);
  // To those who wait for the whole list, its next piece, as far as their addresses have paid for what they
  // drew and their connections have taken what they were sent.
  void SendWholeLists(double now);

 private:
  // A watcher that is still being sent the rooms listed so far.
  struct Entering {
    Client* client;
    bool begun = false;  // its first piece, the one marked whole, has gone
    std::string after;   // the name of the last room that went
  };

  void Watch(Client& client);
  void StopFilling(Client& client);
  // False once the whole list has gone.
  bool SendPiece(Entering& entering, double now);
  std::optional<wire::JoinFailure> Join(Client& client, const wire::Join& request, double now);
  Room* FindMatch(const PropertyTable::Properties& filter);
  Room* Create(const wire::Join& request, std::uint32_t maker);
  void LeaveRoom(Client& client);
  // True when the room's listing has changed; it then waits for its turn.
  bool NoteChange(Room& room);
  // True when the name was not waiting already.
  bool Await(const std::string& name, std::uint32_t maker, bool ended);

  int clientCount_ = 0;
  std::map<std::string, Room> rooms_;
  std::set<Client*> watchers_;
  // Watchers still to be sent the whole list, by address, first come first. The addresses take turns of a
  // piece each, to as many bytes a tick as the transport hands out, so that a crowd's arrival holds up
  // neither the thread nor another address's list.
  std::map<std::uint32_t, std::deque<Entering>> entering_;
  std::deque<std::uint32_t> enteringTurns_;

  // The names of rooms whose listing or end the watchers have yet to get, by the address that made each
  // room, oldest change first. The addresses take turns of as many bytes each, so many rooms from a few
  // addresses hold an honest address's rooms back by no more than a turn of each of those addresses.
  struct Waiting {
    std::deque<std::string> names;
    double credit = 0;  // bytes that this address may still send in its turn
    bool inTurn = false;
  };
  std::map<std::uint32_t, Waiting> waiting_;
  std::deque<std::uint32_t> turns_;
  // Each name waits once; true when watchers hold a listing that only its end mends.
  std::unordered_map<std::string, bool> pending_;
  Allowance sent_{kListingBytesPerSecond, kListingBytesPerSecond};
};

}  // namespace server
