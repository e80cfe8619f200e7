#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "support/room_flood.h"

namespace playtest {
namespace {

using Time = std::chrono::steady_clock;

constexpr int kFloodSize = 16'000;

// From launch to a map, for a player who has signed up; the menu connects afresh.
double SecondsToAMap(Client& player) {
  player.Quit();
  const Time::time_point start = Time::now();
  player.Start();
  WaitForHome(player);
  QuickMatch(player);
  return std::chrono::duration<double>(Time::now() - start).count();
}

// Connections that never greet, from another address of this machine. Other programs share the machine, so
// the slowest of two visits without the flood is held against the quickest of two beside it.
TEST(Flood, FromAnotherAddressItKeepsNobodyFromAMap) {
  const support::Server server;
  Client ada(server);
  ReachHome(ada);
  const double alone = std::max(SecondsToAMap(ada), SecondsToAMap(ada));

  const support::RoomFlood flood(server.roomPort, {.from = "127.0.0.2", .connections = kFloodSize});
  ada.WaitUntil("each connection of the flood to have its chance",
                [&] { return flood.Counts().decided >= kFloodSize; });
  const double beside = std::min(SecondsToAMap(ada), SecondsToAMap(ada));
  fmt::print("to a map: {:.2f} s alone, {:.2f} s beside the flood\n", alone, beside);
  EXPECT_LE(beside, 2 * alone);
}

}  // namespace
}  // namespace playtest
