#pragma once

#include <deque>
#include <map>

#include "playtests/library/room_entry.h"
#include "playtests/library/soldier.h"

namespace playtest {

struct SquadOptions {
  Mode mode = Mode::DeathMatch;
  std::string map = "Terminal";
  int roundSeconds = 3000, restartSeconds = 30;
  std::vector<std::string> serverOptions;
};

// A server, and players who come to one room on it the way people do.
class Squad {
 public:
  explicit Squad(SquadOptions options = {}) : server(options.serverOptions), options_(std::move(options)) {}

  // A new player, signed up and on the loading panel. The first creates the room, and so is its master.
  Soldier& Enlist(const std::string& name, ClientOptions client = {});
  // With both of the first two spawned: waits for the round, whose start takes the master out, and for the
  // master to be back.
  void StartRound();
  const std::string& AccountOf(const std::string& name) const { return accounts_.at(name); }

  support::Server server;
  std::deque<Soldier> soldiers;

 private:
  SquadOptions options_;
  std::map<std::string, std::string> accounts_;
};

}  // namespace playtest
