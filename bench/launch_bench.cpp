// Times a signed-up player's launches, from the start of the process to the menu scene, on loopback.
// Usage: launch_bench [--draw]. It fails when the median is over the budget.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "playtests/library/home.h"

namespace {

constexpr int kLaunches = 9;
constexpr double kBudgetSeconds = 1;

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
  return median <= kBudgetSeconds ? 0 : 1;
}
