// Plays a full room on each map, ten real clients with one of them drawing, and prints each figure beside its
// budget. Usage: match_bench [--pictures FOLDER] [MAP...]. It fails when a figure is over its budget. With
// --pictures it also keeps what the drawing player saw at the default and the lowest quality.

#include <fmt/core.h>

#include <unistd.h>

#include <fstream>
#include <thread>

#include "playtests/library/home.h"
#include "playtests/library/skirmish.h"
#include "playtests/library/squad.h"

namespace {

using namespace playtest;
using namespace std::chrono_literals;
using driver::ToPoint;
using Time = std::chrono::steady_clock;

constexpr int kPlayers = 10;
constexpr auto kMeasuring = 4s;  // Short enough that nobody runs out of ammunition.

bool allMet = true;
std::filesystem::path pictures;

void Print(const char* what, double figure, const char* bound, double budget) {
  const bool met = bound[0] == '<' ? figure <= budget : figure >= budget;
  fmt::print("  {:<42}{:>10.{}f}  {} {:<8}{}\n", what, figure, figure < 20 ? 2 : 0, bound, budget,
             met ? "" : "MISSED");
  allMet &= met;
}

// Nine run in circles on the open ground between the first two spawn points, aiming over each other's heads.
// The one who draws strafes at one end and watches them.
void TakeTheField(Squad& squad) {
  const auto spawns = squad.soldiers.front().World().spawns;
  const Vec3 watcher = ToPoint(spawns.at(0)), far = ToPoint(spawns.at(1));
  for (int i = 0; i < kPlayers - 1; ++i) {
    const Vec3 place = engine::Lerp(watcher, far, 0.5f + 0.06f * i);
    squad.soldiers[i].TakePosition(place);
    squad.soldiers[i].Place({}, place + engine::Euler(-35, 40.f * i, 0) * engine::kForward * 10.f);
  }
  squad.soldiers.back().TakePosition(watcher);
  squad.soldiers.back().Place({}, far + engine::kUp * 5.f);
  for (int i = 0; i < kPlayers - 1; ++i) Skirmish(squad.soldiers[i], {.fires = i % 2 == 1, .hunts = false});
  squad.soldiers.back().Hold("Fire");
}

// Of all its threads, in seconds: unlike frames a second, this hardly changes when others share the cores.
double ProcessorSeconds(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string field;
  for (int skipped = 0; skipped < 13; ++skipped) stat >> field;
  double user = 0, system = 0;
  stat >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Sample {
  driver::Stats stats;
  double processorSeconds;

  double Rate() const { return stats.frames / stats.seconds; }
  double ProcessorMsPerFrame() const { return 1000 * processorSeconds / stats.frames; }
};

Sample Measure(Soldier& watcher) {
  std::this_thread::sleep_for(1s);  // for shaders and buffers of a new quality
  watcher.Stats();
  const double before = ProcessorSeconds(watcher.ProcessId());
  for (const float direction : {1, -1, -1, 1, 1, -1, -1, 1}) {
    watcher.Hold("Horizontal", direction * 0.4f);
    std::this_thread::sleep_for(std::chrono::milliseconds(kMeasuring) / 8);
  }
  const driver::Stats stats = watcher.Stats();
  return {stats, ProcessorSeconds(watcher.ProcessId()) - before};
}

void Picture(Soldier& watcher, const std::string& map, const char* quality) {
  if (!pictures.empty()) watcher.Shot(pictures / fmt::format("{}-{}.png", map, quality));
}

void Bench(const std::string& map) {
  Squad squad({.map = map});
  for (int i = 1; i < kPlayers; ++i) squad.Enlist(fmt::format("Player {}", i)).Spawn();
  squad.StartRound();

  Soldier& watcher = squad.soldiers.emplace_back(squad.server, ClientOptions{.headless = false});
  ReachHome(watcher);
  watcher.Tap("private-room");
  watcher.Fill("private-name", RoomChoice().name);
  const auto asked = Time::now();
  watcher.Tap("private-join");
  watcher.Tap("ready");  // answered once the map has been drawn
  const std::chrono::duration<double> loading = Time::now() - asked;
  watcher.Tap("tap-to-play");

  TakeTheField(squad);
  const driver::Stats capped = Measure(watcher).stats;
  watcher.Do({.verb = "uncapped", .on = true});
  const Sample usual = Measure(watcher);
  const double drawingMemory = support::Megabytes(watcher.ProcessId());
  Picture(watcher, map, "default");
  watcher.Do({.verb = "quality", .index = 0});
  const Sample lowest = Measure(watcher);
  Picture(watcher, map, "lowest");
  const double lowestMemory = support::Megabytes(watcher.ProcessId());

  fmt::print("{}\n", map);
  Print("frames a second, default quality", usual.Rate(), ">=", 60);
  Print("frames a second, lowest quality", lowest.Rate(), ">=", 120);
  Print("work without drawing, median (ms)", capped.updateMedian, "<=", 0.5);
  Print("work without drawing, 99th (ms)", capped.update99th, "<=", 2);
  Print("draw calls", std::max(capped.drawCalls, usual.stats.drawCalls), "<=", 120);
  Print("triangles", std::max(capped.triangles, usual.stats.triangles), "<=", 80'000);
  Print("memory, drawing (MB)", std::max(drawingMemory, lowestMemory), "<=", 200);
  Print("memory, headless (MB)", support::Megabytes(squad.soldiers[1].ProcessId()), "<=", 50);
  Print("room traffic to a player (kB/s)", capped.bytesIn / capped.seconds / 1000, "<=", 8);
  Print("loading the map (s)", loading.count(), "<=", 1);
  fmt::print(
      "  processor time a frame, default and lowest (ms): {:.1f}, {:.1f}; triangles at the lowest: {}; "
      "memory at each: {:.0f}, {:.0f} MB\n",
      usual.ProcessorMsPerFrame(), lowest.ProcessorMsPerFrame(), lowest.stats.triangles, drawingMemory,
      lowestMemory);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
  std::vector<std::string> maps(argv + 1, argv + argc);
  if (maps.size() >= 2 && maps.front() == "--pictures") {
    pictures = maps[1];
    std::filesystem::create_directories(pictures);
    maps.erase(maps.begin(), maps.begin() + 2);
  }
  if (maps.empty()) maps = {"Terminal", "Nuke", "Inferno", "AirBase"};
  for (const std::string& map : maps) Bench(map);
  return allMet ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "match_bench: {}\n", error.what());
  return 2;
}
