#include "playtests/library/squad.h"

#include "playtests/library/home.h"

namespace playtest {

Soldier& Squad::Enlist(const std::string& name, ClientOptions client) {
  client.arguments.insert(client.arguments.end(),
                          {"--round-seconds", std::to_string(options_.roundSeconds), "--restart-seconds",
                           std::to_string(options_.restartSeconds)});
  Soldier& soldier = soldiers.emplace_back(server, std::move(client));
  accounts_[name] = ReachHome(soldier, name);
  if (soldiers.size() == 1) {
    CreateRoom(soldier, {.map = options_.map, .mode = options_.mode});
  } else {
    JoinByName(soldier);
  }
  return soldier;
}

void Squad::StartRound() {
  Soldier& master = soldiers.front();
  master.WaitForWorld("the round", [](const driver::World& world) { return world.state == 1; });
  master.Tap("respawn");
  master.WaitUntil("the respawn", [&] { return master.Self().alive; });
}

}  // namespace playtest
