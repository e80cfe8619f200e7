#include <fmt/core.h>
#include <gtest/gtest.h>

#include "playtests/library/squad.h"
#include "support/bad_line.h"
#include "support/web_client.h"

namespace playtest {

using namespace std::chrono_literals;
using driver::ToPoint;

namespace {

constexpr int kRunning = 1, kOver = 2;
constexpr auto kSlowLine = 1000ms;  // each way

// The seconds left by the clock of the match's timer panel, which reads "m:ss".
int SecondsLeft(Soldier& soldier) {
  const std::string shown = soldier.Text("clock");
  const auto colon = shown.find(':');
  if (colon == std::string::npos) return 0;
  return std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + 1));
}

// Both face each other on open ground, with the killer ready to fire.
void FaceEachOther(Soldier& killer, Soldier& victim) {
  const auto spawns = killer.World().spawns;
  const Vec3 there = ToPoint(spawns.at(1));
  killer.TakePosition(ToPoint(spawns.at(0)));
  victim.TakePosition(there);
  killer.Place(engine::MoveTowards(there, ToPoint(spawns.at(0)), 4));
  killer.Draw("GunChange2", 1);
  killer.WaitToSee(victim, "in place", [&](const driver::Player& seen) {
    return seen.alive && engine::Distance(ToPoint(seen.position), there) < 0.05f;
  });
}

using Results = std::pair<std::string, std::string>;
const Results kAdaBest{"Ada", "Ada"};

// Both pages of the results, as the soldier is shown them: the best of the room's table, and the best player.
Results ResultsOf(Soldier& soldier) {
  const std::string first = soldier.WaitFor("row-name").text;
  soldier.Tap("results-left");
  return {first, soldier.WaitFor("best-name").text};
}

nlohmann::json ProfileOf(const Squad& squad, const std::string& name) {
  return support::WebClient(squad.server.WebBase()).Profile(squad.AccountOf(name));
}

struct OneKill {
  std::chrono::milliseconds killerLine, victimLine;  // each way
  int secondsLeft;                                   // on the killer's clock when it starts to fire
};

class LateKill : public testing::TestWithParam<OneKill> {};

// Bob, the master, is killed by Ada, one of the two on a slow line, late in the round: the kill reaches one
// of them, or Ada's score reaches Bob, only after that one's round has ended. Both results and both profiles
// name Ada alone.
TEST_P(LateKill, IsTheKillersWinEverywhere) {
  Squad squad({.roundSeconds = 24});
  const support::BadLine adaLine(squad.server.roomPort, {.delay = GetParam().killerLine}),
      bobLine(squad.server.roomPort, {.delay = GetParam().victimLine});
  const auto through = [](const support::BadLine& line) {
    return ClientOptions{.arguments = {"--rooms", line.Address()}};
  };
  Soldier& bob = squad.Enlist("Bob", through(bobLine));
  Soldier& ada = squad.Enlist("Ada", through(adaLine));
  bob.Spawn();
  ada.Spawn();
  squad.StartRound();
  FaceEachOther(ada, bob);
  ASSERT_GT(SecondsLeft(ada), GetParam().secondsLeft) << "too late to wait for the moment";
  ada.WaitUntil("the moment", [&] { return SecondsLeft(ada) <= GetParam().secondsLeft; });
  ada.ShootDead(bob);
  driver::World seen;
  bob.WaitForWorld("the death", [&](const driver::World& world) {
    seen = world;
    return !std::ranges::find(world.players, true, &driver::Player::local)->alive;
  });
  ASSERT_EQ(seen.state, kRunning) << "Bob died after his round had ended";

  for (Soldier* soldier : {&ada, &bob}) {
    SCOPED_TRACE(soldier == &ada ? "Ada's results" : "Bob's results");
    EXPECT_EQ(ResultsOf(*soldier), kAdaBest);
  }
  EXPECT_EQ(ada.Text("own-kills"), "1");
  ada.Quit();
  bob.Quit();
  EXPECT_EQ(ProfileOf(squad, "Ada")["TotalDeathMatchWon"], 1);
  EXPECT_EQ(ProfileOf(squad, "Bob")["TotalDeathMatchWon"], 0);
}

INSTANTIATE_TEST_SUITE_P(, LateKill,
                         testing::Values(OneKill{kSlowLine, 0ms, 2}, OneKill{kSlowLine, 0ms, 3},
                                         OneKill{kSlowLine, 0ms, 6}, OneKill{0ms, kSlowLine, 2},
                                         OneKill{0ms, kSlowLine, 3}),
                         [](const auto& info) {
                           return fmt::format("{}At{}sLeft",
                                              info.param.killerLine > 0ms ? "SlowKiller" : "SlowVictim",
                                              info.param.secondsLeft);
                         });

// Bob's death raises the good side's score through his slow line, and he sees the raise only after his end.
TEST(RoundResult, ALateKillInTeamEliminationWinsForTheKillersSideEverywhere) {
  Squad squad({.mode = Mode::TeamElimination, .roundSeconds = 24});
  const support::BadLine line(squad.server.roomPort, {.delay = kSlowLine});
  Soldier& ada = squad.Enlist("Ada");
  Soldier& bob = squad.Enlist("Bob", {.arguments = {"--rooms", line.Address()}});
  ada.Spawn("team-good");
  bob.Spawn("team-bad");
  squad.StartRound();
  FaceEachOther(ada, bob);
  ada.WaitUntil("the moment", [&] { return SecondsLeft(ada) <= 2; });
  ada.ShootDead(bob);

  for (Soldier* soldier : {&ada, &bob}) {
    EXPECT_EQ(soldier->WaitFor("good-result").text, "Won");
    EXPECT_EQ(soldier->Text("bad-result"), "Lose");
  }
  ada.Quit();
  bob.Quit();
  EXPECT_EQ(ProfileOf(squad, "Ada")["TotalTeamMatchWon"], 1);
  EXPECT_EQ(ProfileOf(squad, "Bob")["TotalTeamMatchWon"], 0);
}

// Nobody fires, and the master, who has been in the room longest and so is listed first, wins nothing.
TEST(RoundResult, ANilAllRoundIsNobodysWin) {
  Squad squad({.roundSeconds = 6});
  Soldier &bob = squad.Enlist("Bob"), &ada = squad.Enlist("Ada");
  bob.Spawn();
  ada.Spawn();
  squad.StartRound();
  EXPECT_EQ(ResultsOf(ada), ResultsOf(bob));
  ada.Quit();
  bob.Quit();
  for (const char* name : {"Bob", "Ada"}) {
    const auto profile = ProfileOf(squad, name);
    EXPECT_EQ(profile["TotalDeathMatchPlayed"], 1) << name;
    EXPECT_EQ(profile["TotalDeathMatchWon"], 0) << name;
  }
}

// The master leaves as soon as its round ends, with the last kill on its way to the killer.
TEST(RoundResult, AMasterWhoLeavesAtTheEndLeavesTheResultToTheKiller) {
  Squad squad({.roundSeconds = 24, .restartSeconds = 5});
  const support::BadLine line(squad.server.roomPort, {.delay = kSlowLine});
  Soldier& bob = squad.Enlist("Bob");
  Soldier& ada = squad.Enlist("Ada", {.arguments = {"--rooms", line.Address()}});
  bob.Spawn();
  ada.Spawn();
  squad.StartRound();
  FaceEachOther(ada, bob);
  ada.WaitUntil("the moment", [&] { return SecondsLeft(ada) <= 2; });
  ada.ShootDead(bob);
  bob.WaitForWorld("the end", [](const driver::World& world) { return world.state == kOver; });
  bob.Quit();

  EXPECT_EQ(ResultsOf(ada), kAdaBest);
  ada.WaitFor("play-again");
  ada.Quit();
  EXPECT_EQ(ProfileOf(squad, "Ada")["TotalDeathMatchWon"], 1);
}

}  // namespace
}  // namespace playtest
