#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"
#include "playtests/library/skirmish.h"
#include "support/bad_line.h"
#include "support/web_client.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

constexpr int kPlayers = 10;
constexpr double kMostGrowth = 4;  // megabytes

struct Member {
  Member(ClientOptions options, std::string side) : soldier(std::move(options)), side(std::move(side)) {}

  Soldier soldier;
  const std::string side;
  std::string account;
  std::atomic<bool> isMaster = false, doomed = false;
  std::atomic<double> megabytes = 0;
};

// Ten players on a bad line play short rounds of team elimination, while players and the web service are
// killed and come back. DUNMERE_SOAK_MINUTES makes it last that long; otherwise it ends after a few rounds.
class Soak : public testing::Test {
 protected:
  Soak() {
    const ClientOptions options{.arguments = {"--web-base", web.WebBase(), "--rooms", line.Address(),
                                              "--round-seconds", "15", "--restart-seconds", "4"}};
    for (int i = 0; i < kPlayers; ++i) members.emplace_back(options, i % 2 ? "team-bad" : "team-good");
    for (Member& member : members) member.account = ReachHome(member.soldier);
    CreateRoom(members.front().soldier, {.mode = Mode::TeamElimination});
  }

  void Play(Member& member, const std::stop_token& stop) try {
    driver::World last;
    while (!stop.stop_requested()) {
      if (member.doomed.exchange(false)) {
        EXPECT_EQ(member.soldier.Stats().errors, 0) << member.soldier.Log();
        member.soldier.Kill();
        member.soldier.Start();
        last = {};
      }
      const driver::World world = Skirmish(member.soldier, {member.side});
      const auto self = std::ranges::find(world.players, true, &driver::Player::local);
      member.isMaster = self != world.players.end() && self->id == world.master;
      member.megabytes = support::Megabytes(member.soldier.ProcessId());
      if (last.state == 2 && last.round > 0 && world.round > last.round) Report(last);
      last = world;
      std::this_thread::sleep_for(150ms);
    }
    member.soldier.Quit();  // A game that this thread has started would end with it.
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }

  void Report(const driver::World& results) {
    const std::lock_guard held(lock);
    scoresByRound[results.round].insert(results.scores);
    ++reports;
  }

  // False when no round ends.
  bool WaitForAnotherRound() {
    const auto rounds = [&] { return (std::lock_guard(lock), scoresByRound.size()); };
    const auto deadline = Time::now() + 2 * support::kPatience;
    for (const size_t before = rounds(); rounds() == before; std::this_thread::sleep_for(100ms)) {
      if (Time::now() > deadline || HasFailure()) return false;
    }
    return true;
  }

  // The others run out, are sent to the menu and come back. If all did at once, the room would end.
  void RefillHalf() const {
    for (int i = kPlayers / 2; i < kPlayers; ++i) {
      support::WebClient(web.WebBase())
          .Post("player/energy/add", {{"email", members[i].account}, {"energy", "2"}});
    }
  }

  // The last player is spared, to show whether memory grows.
  void Disturb(int round) {
    Member& spared = members.back();
    const auto master =
        std::ranges::find_if(members, [](const Member& member) { return member.isMaster.load(); });
    if (round % 3 == 0 && master != members.end() && &*master != &spared) {
      master->doomed = true;
    } else if (round % 3 == 1) {
      web.Kill();
      web.Start();
    } else {
      members[round % (kPlayers - 1)].doomed = true;
    }
  }

  // All come through the line from one address, and each killed player leaves its connections for a while.
  support::Server web{{"--only", "web"}}, rooms{{"--only", "rooms", "--connections-per-address", "100"}};
  support::BadLine line{rooms.roomPort, {.loss = 0.1, .delay = 75ms}};
  std::deque<Member> members;
  std::mutex lock;
  std::map<double, std::set<std::vector<int>>> scoresByRound;
  int reports = 0;
};

TEST_F(Soak, EverybodyAgreesOnEachRoundAndNothingBreaksOrGrows) {
  constexpr int kFewestRounds = 4, kSettlingRounds = 15;
  const char* minutes = std::getenv("DUNMERE_SOAK_MINUTES");
  const auto end = Time::now() + std::chrono::minutes(minutes ? std::atoi(minutes) : 0);
  std::vector<std::jthread> players;
  players.reserve(members.size());
  for (Member& member : members)
    players.emplace_back([&](const std::stop_token& stop) { Play(member, stop); });

  std::vector<std::pair<double, double>> memory;  // of the spared player and of the room service
  for (int round = 0; round < kFewestRounds || Time::now() < end; ++round) {
    ASSERT_TRUE(WaitForAnotherRound()) << "after round " << round;
    memory.emplace_back(members.back().megabytes, support::Megabytes(rooms.ProcessId()));
    RefillHalf();
    Disturb(round);
  }
  players.clear();

  int points = 0;
  for (const auto& [round, scores] : scoresByRound) {
    EXPECT_EQ(scores.size(), 1u) << fmt::format("the round of {} ended {}", round, scores);
    points += scores.begin()->at(0) + scores.begin()->at(1);
  }
  EXPECT_GT(points, 0);
  const auto settled = memory.at(std::min<size_t>(kSettlingRounds, memory.size() - 1));
  EXPECT_LT(memory.back().first - settled.first, kMostGrowth);
  EXPECT_LT(memory.back().second - settled.second, kMostGrowth);
  fmt::print(
      "{} rounds, {} reports of their scores, {} points; MB of a client and the room service: {::.1f}, then "
      "{::.1f}\n",
      scoresByRound.size(), reports, points, std::array{settled.first, settled.second},
      std::array{memory.back().first, memory.back().second});
}

}  // namespace
}  // namespace playtest
