#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "playtests/library/skirmish.h"
#include "server/rooms/room_server.h"
#include "support/room_churn.h"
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

// Connections that never greet, from another address of this machine: the server holds no more of them than
// it takes from one address, and a player reaches a map beside them, twice. How long it takes beside them is
// a figure, printed.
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
  EXPECT_LE(flood.Counts().open, server::kDefaultConnectionsPerAddress);
}

// A new player on the address of handshakes that were begun and never finished, as many as one address may
// have at once, still reaches a map. How soon the server gives up on them is counted in its signs of life by
// the room server's tests, and the time to a map beside them is a figure of `launch_bench`.
TEST(Flood, StaleHandshakesKeepNobodyOnTheirAddressFromAMap) {
  const support::Server server;
  support::LeaveHandshakes(server.roomPort, "127.0.0.1", server::kDefaultConnectionsPerAddress);
  Client ada(server);
  ReachHome(ada);
  QuickMatch(ada);
}

const support::ChurnOptions kChurns[] = {
    {.joins = 16, .tableBytes = 15'000},
    {.joins = 40, .tableBytes = 3'500},
    {.joins = 32, .tableBytes = 100},
};

class Churn : public testing::TestWithParam<support::ChurnOptions> {};

// Connections from another address of this machine that join the players' room and leave again.
TEST_P(Churn, FromAnotherAddressDropsNoPlayerAndTheRoundGoesOn) {
  const support::Server server;
  const ClientOptions options{.arguments = {"--round-seconds", "6", "--restart-seconds", "3"}};
  FightThroughChurn(server, {options, options}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, Churn, testing::ValuesIn(kChurns));

}  // namespace
}  // namespace playtest
