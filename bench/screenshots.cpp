// Takes the README's pictures, into docs/pictures or the folder given.

#include <fmt/core.h>

#include "playtests/library/home.h"
#include "playtests/library/squad.h"
#include "protocol/assets.h"

namespace {

using namespace playtest;
using driver::ToPoint;

std::filesystem::path folder;

// Once whatever fades in or out has finished.
void Take(Client& client, const std::string& name, double seconds) {
  // This result is dropped, so that the seconds taken off below count from here and not from an
  // earlier moment.
  client.Stats();
  client.WaitUntil("the picture to settle", [&] { return (seconds -= client.Stats().seconds) <= 0; });
  client.Shot(folder / (name + ".png"));
}

// The server is declared before the client, so it is destroyed after it and the client never
// outlives its service.
void TakeMenus() {
  const support::Server server;
  Client client(server, {.headless = false});
  ReachHome(client);
  Take(client, "home", 4);
  client.Tap("store");
  client.Tap("store-weapons");
  Take(client, "store", 1);
}

void TakeFight(const std::string& map, const std::string& name, std::vector<std::string> arguments) {
  Squad squad({.mode = Mode::DeathMatch, .map = map, .roundSeconds = 300});
  // The picture is taken from Ada's client, so hers must draw. Bob is only there to be seen.
  Soldier& ada = squad.Enlist("Ada", {.headless = false, .arguments = std::move(arguments)});
  Soldier& bob = squad.Enlist("Bob");
  ada.Spawn();
  bob.Spawn();
  squad.StartRound();
  // On every map the first two spawn points face each other.
  const auto spawns = ada.World().spawns;
  const Vec3 here = ToPoint(spawns.at(0)), there = ToPoint(spawns.at(1)), eyes = engine::kUp * 1.6f;
  // Level and at right angles to the line between the spawns, 0.12 of its length: for spawns 10
  // apart it is 1.2.
  const Vec3 aside = glm::cross(engine::kUp, there - here) * 0.12f;
  ada.Place(here, there + eyes + aside);
  // Bob comes 35 % of the way towards Ada: of 10 between the spawns, 6.5 remain.
  bob.Place(engine::Lerp(there, here, 0.35f), here + eyes + 3.f * aside);
  Take(ada, name, 4);
}

}  // namespace

int main(int argc, char** argv) try {
  // This must be set before the first picture, as Take reads it.
  folder = argc > 1 ? argv[1] : protocol::AssetsDirectory().parent_path() / "docs/pictures";
  std::filesystem::create_directories(folder);
  TakeMenus();
  TakeFight("Terminal", "terminal", {});
  TakeFight("Nuke", "nuke", {"--touch"});
  TakeFight("Inferno", "inferno", {});
  TakeFight("AirBase", "airbase", {});
} catch (const std::exception& error) {
  fmt::print(stderr, "screenshots: {}\n", error.what());
  return 1;
}
