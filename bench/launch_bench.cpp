// Times a signed-up player's launches, from the start of the process to the menu scene, on loopback; then one
// launch to a map on the address of handshakes that were begun and never finished, as many as one address may
// have at once. Usage: launch_bench [--draw]. It fails when either is over its budget.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "server/rooms/room_server.h"
#include "support/room_flood.h"

namespace {

constexpr int kLaunches = 9;
constexpr double kBudgetSeconds = 1;
// The server gives up on a handshake after 5 s; the transport's own defaults held them for some 30 s.
constexpr double kBesideHandshakesBudgetSeconds = 20;

}  // namespace

int main(int argumentCount, char** arguments) {
  const bool draws = argumentCount > 1 && std::string_view(arguments[1]) == "--draw";
  const support::Server server;
  playtest::Client client(server, {.headless = !draws});
  playtest::ReachHome(client);

  std::vector<double> seconds;
  for (int launch = 0; launch < kLaunches; ++launch) {
    client.Quit();
    const auto start = std::chrono::steady_clock::now();
    client.Start();
    client.WaitForScene("PlayerProfile");
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(seconds);
  const double median = seconds[kLaunches / 2];
  fmt::print("launch to the menu scene: median {:.2f} s, slowest {:.2f} s, budget {:.0f} s\n", median,
             seconds.back(), kBudgetSeconds);

  client.Quit();
  support::LeaveHandshakes(server.roomPort, "127.0.0.1", server::kDefaultConnectionsPerAddress);
  const auto begun = std::chrono::steady_clock::now();
  client.Start();
  playtest::WaitForHome(client);
  playtest::QuickMatch(client);
  const double beside = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  fmt::print("launch to a map beside stale handshakes on its address: {:.1f} s, budget {:.0f} s\n", beside,
             kBesideHandshakesBudgetSeconds);
  return median <= kBudgetSeconds && beside <= kBesideHandshakesBudgetSeconds ? 0 : 1;
}
