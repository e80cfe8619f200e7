#include <gtest/gtest.h>

#include "playtests/library/home.h"
#include "playtests/library/squad.h"
#include "support/server_files.h"
#include "support/web_client.h"

namespace playtest {
namespace {

using driver::ToPoint;

void WaitForState(Soldier& soldier, int state) {
  soldier.WaitForWorld("round state " + std::to_string(state),
                       [=](const auto& world) { return world.state == state; });
}

// So that whichever are drawn, any kill advances them.
void MakeAllScoreMissions(nlohmann::json& missions) {
  for (auto& mission : missions) {
    mission.merge_patch({{"MissionType", 6},
                         {"MissionDependant", {{"mDType", 2}, {"mDTypeId", "0"}}},
                         {"TotalToComplete", 500}});
  }
}

TEST(MainRoad, TwoNewPlayersFightARoundPlayOnAndLeave) {
  const support::ChangedAssets assets;
  assets.Edit("missions.json", MakeAllScoreMissions);
  Squad squad({.roundSeconds = 30, .restartSeconds = 8, .serverOptions = {"--assets", assets.Path()}});
  Soldier &ada = squad.Enlist("Ada"), &bob = squad.Enlist("Bob");
  ada.Spawn();
  bob.Spawn();
  squad.StartRound();

  const auto spawns = ada.World().spawns;
  const Vec3 fell = ToPoint(spawns.at(1));
  ada.TakePosition(ToPoint(spawns.at(0)));
  bob.TakePosition(fell);
  ada.Place(engine::MoveTowards(fell, ToPoint(spawns.at(0)), 4));
  ada.ShootDead(bob);
  ada.WaitForText("feed-line", "Ada Killed Bob");
  ada.WaitUntil("the badge", [&] { return ada.SeesText("HEAD SHOT") || ada.SeesText("KILL"); });
  bob.WaitForText("killer-name", "Ada");

  ada.WaitUntil("the kill's points", [&] { return ada.Text("score-left") != "0"; });
  const int killPoints = std::stoi(ada.Text("score-left"));
  ada.Place({}, fell + engine::kUp * 1.6f);
  ada.Hold("Vertical");
  ada.WaitUntil("the pickup", [&] { return std::stoi(ada.Text("score-left")) > killPoints; });
  ada.Hold("Vertical", 0);
  const std::string score = ada.Text("score-left");
  bob.Tap("respawn");
  ada.WaitToSee(bob, "to be back", [](const auto& seen) { return seen.alive && seen.deaths == 1; });

  bob.WaitForText("result-kills", "1");
  EXPECT_EQ(bob.Text("row-name"), "Ada");
  ada.Tap("results-left");
  ada.WaitForText("own-score", score);
  EXPECT_EQ(ada.Text("best-name"), "Ada");

  ada.Tap("play-again");
  ada.WaitUntil("the next round", [&] { return ada.Self().alive && ada.Self().kills == 0; });
  bob.WaitFor("play-again");
  bob.Tap("exit");
  WaitForHome(bob);
  ada.Press("Escape");
  ada.Tap("exit");
  WaitForHome(ada);
  ada.Quit();
  bob.Quit();

  const support::WebClient web(squad.server.WebBase());
  const auto winner = web.Profile(squad.AccountOf("Ada")), loser = web.Profile(squad.AccountOf("Bob"));
  EXPECT_EQ(winner["TotalKills"], 1);
  EXPECT_EQ(winner["TotalDeath"], 0);
  EXPECT_EQ(winner["TotalScore"], std::stoi(score));
  EXPECT_EQ(winner["TotalDeathMatchPlayed"], 2);
  EXPECT_EQ(winner["TotalDeathMatchWon"], 1);
  EXPECT_GT(winner["TotalTimeDeathMatchPlayed"], 30);
  EXPECT_EQ(loser["TotalDeath"], 1);
  EXPECT_EQ(loser["TotalDeathMatchPlayed"], 1);
  EXPECT_EQ(loser["TotalDeathMatchWon"], 0);
  EXPECT_EQ(web.Energy(squad.AccountOf("Ada")), 8);
  const auto missions = web.Post("mission/get", {{"email", squad.AccountOf("Ada")}});
  EXPECT_EQ(missions["data"][0]["CurrentCompleted"], std::stoi(score));
}

TEST(DeathMatch, RoundsGoOnWhenTheMasterLeavesMidRoundAndTheNextDuringTheResults) {
  Squad squad({.roundSeconds = 8, .restartSeconds = 5});
  Soldier &ada = squad.Enlist("Ada"), &bob = squad.Enlist("Bob"), &cy = squad.Enlist("Cy");
  // A round starts only once the master has a player of its own.
  bob.Spawn();
  cy.Spawn();
  ada.Spawn();
  WaitForState(cy, 1);
  ada.Quit();
  cy.WaitForWorld("the next master", [&](const auto& world) { return world.master == bob.Self().id; });
  WaitForState(cy, 2);
  bob.Kill();
  cy.Tap("play-again");
  cy.WaitUntil("the next round", [&] { return cy.Self().alive; });
  EXPECT_EQ(cy.World().master, cy.Self().id);
}

TEST(DeathMatch, ALateJoinerFindsTheRoundRunningAndALostConnectionLeadsHome) {
  Squad squad;
  Soldier &ada = squad.Enlist("Ada"), &bob = squad.Enlist("Bob");
  ada.Spawn();
  bob.Spawn();
  squad.StartRound();
  Soldier& late = squad.Enlist("Late");
  EXPECT_EQ(late.World().state, 1);
  late.Spawn();
  late.WaitUntil("the same clock", [&] { return late.Text("clock") == ada.Text("clock"); });
  late.WaitToSee(ada, "alive", [](const auto& seen) { return seen.alive; });

  squad.server.Kill();
  squad.server.Start();
  for (Soldier& soldier : squad.soldiers) WaitForHome(soldier);
}

}  // namespace
}  // namespace playtest
