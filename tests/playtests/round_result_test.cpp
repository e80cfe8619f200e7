#include <fmt/core.h>
#include <gtest/gtest.h>

#include "online/room_client.h"
#include "online/rooms/room_view.h"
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

// A member of the room without a game, which the test moves. Update() keeps it in the room.
class BareMember : public online::RoomClient {
 public:
  explicit BareMember(const Squad& squad) : RoomClient(squad.server.roomPort) {
    session.Connect("eu", "107");
    Until("lobby");
    session.JoinRoom(RoomChoice().name);
    Until("joined");
  }

  void Until(const std::string& report) {
    EXPECT_TRUE(online::RepeatUntil([&] { Update(); }, [&] { return Heard(report); })) << report;
  }
  // The shared clock's time of the running round's end.
  double RoundEnd(int roundSeconds) {
    EXPECT_TRUE(online::RepeatUntil(
        [&] { Update(); }, [&] { return session.Room().properties.Get<std::uint8_t>("GS") == kRunning; }));
    return session.Room().properties.Get<double>("RS").value() + roundSeconds;
  }
  void UpdateUntil(double time) {
    EXPECT_TRUE(online::RepeatUntil([&] { Update(); }, [&] { return session.Time() >= time; }));
  }
};

int IdOf(Soldier& soldier) { return soldier.Self().id; }

// Every soldier's results, which must be the same.
driver::Results AlikeEverywhere(const std::vector<Soldier*>& soldiers, BareMember* member = nullptr) {
  const auto meanwhile = [&] {
    if (member) member->Update();
  };
  driver::Results first = soldiers.front()->WaitForResults(meanwhile);
  for (Soldier* soldier : soldiers) {
    EXPECT_EQ(Describe(soldier->WaitForResults(meanwhile)), Describe(first));
  }
  return first;
}

std::optional<driver::ResultRow> RowOf(const driver::Results& results, const std::string& name) {
  const auto found = std::ranges::find(results.rows, name, &driver::ResultRow::name);
  return found == results.rows.end() ? std::nullopt : std::optional(*found);
}

class TopScorerLeaves : public testing::TestWithParam<std::chrono::milliseconds> {};

// Bob, the master, kills Cy and quits as soon as his round ends, while Ada's word that the round has ended
// for her is still on its way to Cy through her slow line. Bob won, stays in every result with his score, and
// takes the win with him.
TEST_P(TopScorerLeaves, AtHisEndAndKeepsHisRowAndHisWinEverywhere) {
  Squad squad({.roundSeconds = 24});
  const support::BadLine line(squad.server.roomPort, {.delay = GetParam()});
  Soldier& bob = squad.Enlist("Bob");
  Soldier& cy = squad.Enlist("Cy");
  Soldier& ada = squad.Enlist("Ada", {.arguments = {"--rooms", line.Address()}});
  bob.Spawn();
  cy.Spawn();
  ada.Spawn();
  squad.StartRound();
  FaceEachOther(bob, cy);
  // Behind Bob, out of his line of fire.
  ada.TakePosition(ToPoint(bob.World().spawns.at(0)));
  bob.ShootDead(cy);
  bob.WaitForWorld("the end", [](const driver::World& world) { return world.state == kOver; });
  // On a busy machine Cy may have come back in time to die again: the row holds what Bob's round ended with.
  const int kills = bob.Self().kills;
  EXPECT_GE(kills, 1);
  bob.Quit();

  const driver::Results results = AlikeEverywhere({&ada, &cy});
  EXPECT_EQ(results.best, "Bob");
  ASSERT_TRUE(RowOf(results, "Bob")) << Describe(results);
  EXPECT_EQ(RowOf(results, "Bob")->kills, std::to_string(kills));
  EXPECT_EQ(results.rows.front().name, "Bob");
  ada.Quit();
  cy.Quit();
  for (const char* name : {"Ada", "Cy"}) EXPECT_EQ(ProfileOf(squad, name)["TotalDeathMatchWon"], 0) << name;
  EXPECT_EQ(ProfileOf(squad, "Bob")["TotalDeathMatchWon"], 1) << "taken as he left";
}

INSTANTIATE_TEST_SUITE_P(, TopScorerLeaves, testing::Values(100ms, kSlowLine), [](const auto& info) {
  return fmt::format("WithALine{}msAway", info.param.count());
});

// A member with a player object of its own comes to life and dies twenty times in the round's last seconds,
// each time naming Cy, who never fires, as its killer with a huge damage. Ada's one kill wins the round.
TEST(RoundResult, FalseDeathsCostNobodyButTheirOwner) {
  constexpr int kRoundSeconds = 30;
  Squad squad({.roundSeconds = kRoundSeconds});
  Soldier &bob = squad.Enlist("Bob"), &ada = squad.Enlist("Ada"), &cy = squad.Enlist("Cy");
  bob.Spawn();
  ada.Spawn();
  cy.Spawn();
  squad.StartRound();
  BareMember liar(squad);
  const int view = liar.OwnView();
  const std::vector<driver::Triple> spawns = cy.World().spawns;
  liar.session.CreateObject({view,
                             "Prefabs/PlayerPrefab/Liuetenant",
                             ToPoint(spawns.back()),
                             engine::Quat(1, 0, 0, 0),
                             {online::Value(std::uint8_t{3})}});
  const double end = liar.RoundEnd(kRoundSeconds);
  FaceEachOther(ada, bob);
  ada.ShootDead(bob);
  const int cyId = IdOf(cy);

  liar.UpdateUntil(end - 3);
  for (int death = 0; death < 20; ++death) {
    liar.session.SendCall(view, online::RoomView::NameId("OnRespawnRPC"), {},
                          online::Target::AllThroughServer);
    liar.session.SendCall(view, online::RoomView::NameId("OnPlayerDieRPC"),
                          {1e9f, std::string("Head"), Vec3(0, 1, 0), 1, std::string("FiveSevenA"), cyId},
                          online::Target::AllThroughServer);
    liar.UpdateUntil(end - 3 + (death + 1) * 0.1);
  }

  const driver::Results results = AlikeEverywhere({&ada, &bob, &cy}, &liar);
  EXPECT_EQ(results.best, "Ada");
  ASSERT_TRUE(RowOf(results, "Cy")) << Describe(results);
  EXPECT_EQ(RowOf(results, "Cy")->kills, "0");
  EXPECT_EQ(RowOf(results, "Cy")->score, "0");
  for (Soldier* soldier : {&ada, &bob, &cy}) soldier->Quit();
  const auto cys = ProfileOf(squad, "Cy");
  EXPECT_EQ(cys["TotalKills"], 0);
  EXPECT_EQ(cys["TotalScore"], 0);
  EXPECT_EQ(cys["TotalDeathMatchWon"], 0);
  EXPECT_EQ(ProfileOf(squad, "Ada")["TotalDeathMatchWon"], 1);
}

// Nobody dies. A member listed on the bad side never says that its round has ended, so every client waits
// for it as long as a result waits, and 1.5 s after the end it raises the good side's score.
TEST(RoundResult, ARaiseAfterTheEndIsTakenNowhere) {
  constexpr int kRoundSeconds = 12;
  constexpr std::uint8_t kBad = 2;
  Squad squad({.mode = Mode::TeamElimination, .roundSeconds = kRoundSeconds});
  const support::BadLine line(squad.server.roomPort, {.delay = kSlowLine});
  Soldier& bob = squad.Enlist("Bob");
  Soldier& cy = squad.Enlist("Cy");
  Soldier& ada = squad.Enlist("Ada", {.arguments = {"--rooms", line.Address()}});
  BareMember silent(squad);
  silent.session.SetPlayerProperties(
      {{"PT", kBad},
       {"PLI", R"({"name":"Dee","level":1,"score":0,"kills":0,"deaths":0,"team":2,"isAlive":true,)"
               R"("killSignId":0,"playerId":0,"rankId":0})"}});
  bob.Spawn("team-bad");
  cy.Spawn("team-good");
  ada.Spawn("team-good");
  squad.StartRound();
  silent.UpdateUntil(silent.RoundEnd(kRoundSeconds) + 1.5);
  silent.session.AddToRoomProperty("GTS", 1);

  const driver::Results results = AlikeEverywhere({&ada, &bob, &cy}, &silent);
  EXPECT_EQ(results.scores, (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(results.outcomes, (std::vector<std::string>{"Tie", "Tie"}));
  for (Soldier* soldier : {&ada, &bob, &cy}) soldier->Quit();
  for (const char* name : {"Ada", "Bob", "Cy"})
    EXPECT_EQ(ProfileOf(squad, name)["TotalTeamMatchWon"], 0) << name;
}

}  // namespace
}  // namespace playtest
