/*
 * Plays team matches with several soldiers and checks that they agree on scores, flags and
 * results. TwoSides seats four of them and starts the round before a derived fixture's members or
 * a test body run. Tests then move soldiers and wait through AllSee, which asks those in
 * `present`: a latecomer counts there once pushed, and one who quits has to be taken out before
 * the next wait.
 */
#include <gtest/gtest.h>

#include "playtests/library/squad.h"

namespace playtest {
namespace {

using driver::ToPoint;
using engine::Distance;

constexpr int kGood = 1, kBad = 2;

// Ada and Bob on the good side, Cy and Di on the bad, in a running round.
class TwoSides : public testing::Test {
 protected:
  explicit TwoSides(SquadOptions options) : squad(std::move(options)) {
    ada.Spawn("team-good");
    bob.Spawn("team-good");
    cy.Tap("ready");
    cy.WaitForText("Team is over powered");
    // With two on the good side and none on the bad, the good side refuses Cy, so no tap-to-play
    // may appear.
    cy.TryTap("team-good");
    EXPECT_FALSE(cy.Sees("tap-to-play"));
    cy.Tap("team-bad");
    cy.Tap("tap-to-play");
    di.Spawn("team-bad");
    squad.StartRound();
    present = {&ada, &bob, &cy, &di};
  }

  void AllSee(const std::string& what, const std::function<bool(const driver::World&)>& holds) {
    // Each soldier is waited for in turn, so the condition need not hold for all at one moment.
    for (Soldier* soldier : present) soldier->WaitForWorld(what, holds);
  }
  void AllSeeScores(int good, int bad) {
    AllSee("the scores", [=](const auto& world) { return world.scores == std::vector{good, bad}; });
  }

  // Stays ahead of the references below: members initialise in declaration order, and they enlist
  // through it.
  Squad squad;
  Soldier &ada = squad.Enlist("Ada"), &bob = squad.Enlist("Bob"), &cy = squad.Enlist("Cy"),
          &di = squad.Enlist("Di");
  std::vector<Soldier*> present;
};

class TeamElimination : public TwoSides {
 protected:
  TeamElimination() : TwoSides({.mode = Mode::TeamElimination, .roundSeconds = 40}) {}
};

TEST_F(TeamElimination, FriendsAreSafeDeathsAtOnceAllScoreAndTheResultsNameTheWinner) {
  // Open ground on Terminal.
  const Vec3 middle{0, 0, 2};
  ada.TakePosition(middle - engine::kRight * 5.f);
  bob.TakePosition(middle - engine::kRight * 2.f);
  // Bob stands 2 from the middle, so 2.1 leaves 0.1 of slack; Ada must see him there before she
  // aims at his head.
  ada.WaitToSee(bob, "in place",
                [&](const auto& seen) { return Distance(ToPoint(seen.position), middle) < 2.1f; });
  ada.Draw("GunChange2", 1);
  ada.Shoot(ToPoint(*ada.Sees(bob).head));
  // Calls arrive in order, so a hit would be there before the switch is.
  ada.Draw("GunChange1", 0);
  bob.WaitToSee(ada, "with the rifle", [](const auto& seen) { return seen.weapon == 0; });
  EXPECT_EQ(bob.Self().health, 100);

  bob.Place(middle - engine::kRight * 5.f + engine::kForward);
  // Cy and Di stand 0.4 to either side of the middle, so that one grenade kills both and makes the
  // score 2 to 0.
  cy.TakePosition(middle + engine::kForward * 0.4f);
  di.TakePosition(middle - engine::kForward * 0.4f);
  ada.Place({}, middle);
  ada.Pulse("Grenade");
  AllSeeScores(2, 0);

  Soldier& late = squad.Enlist("Late");
  // Read without a wait: the score must be in the world that a latecomer starts with.
  EXPECT_EQ(late.World().scores, (std::vector{2, 0}));
  for (Soldier* soldier : present) {
    soldier->WaitForText("good-result", "Won");
    EXPECT_EQ(soldier->Text("bad-result"), "Lose");
    // The grenade's two kills are its thrower's.
    const driver::Results results = soldier->WaitForResults();
    const auto row = std::ranges::find(results.rows, "Ada", &driver::ResultRow::name);
    ASSERT_NE(row, results.rows.end()) << Describe(results);
    EXPECT_EQ(row->kills, "2") << Describe(results);
  }
}

class FlagMode : public TwoSides {
 protected:
  FlagMode() : TwoSides({.mode = Mode::TeamFlag}) {}

  // `world` must list a flag of `team`, as the search result is dereferenced unchecked.
  static driver::Flag FlagOf(const driver::World& world, int team) {
    return *std::ranges::find(world.flags, team, &driver::Flag::team);
  }
  void AllSeeCarrier(int team, int carrier) {
    AllSee("the carrier", [=](const auto& world) { return FlagOf(world, team).carrier == carrier; });
  }
  void AllSeeLying(int team, Vec3 place) {
    AllSee("the flag to lie there", [=](const auto& world) {
      // A carrier of -1 means that nobody holds it; nearness alone would also accept a flag
      // carried past.
      return FlagOf(world, team).carrier == -1 &&
             Distance(ToPoint(FlagOf(world, team).position), place) < 0.7f;
    });
  }
  // And carries it to `away`.
  void TakeBadFlag(Soldier& thief) {
    thief.TakePosition(badHome);
    // The pickup has to be seen before the thief moves off, or the flag could stay behind.
    AllSeeCarrier(kBad, thief.Self().id);
    thief.Place(away);
    AllSee("the flag to follow", [&](const auto& world) {
      const Vec3 off = ToPoint(FlagOf(world, kBad).position) - away;
      // Height is left out, so only the distance over the ground counts.
      return std::hypot(off.x, off.z) < 0.5f;
    });
  }

  // Read once the round runs and before any test moves a flag, so both are still at home.
  const Vec3 goodHome = ToPoint(FlagOf(ada.World(), kGood).position);
  const Vec3 badHome = ToPoint(FlagOf(ada.World(), kBad).position);
  const Vec3 away{0, 0, 2};
};

TEST_F(FlagMode, APickupADropAReturnAndACaptureShowAlikeEverywhere) {
  TakeBadFlag(bob);
  // Ada steps onto the carrier's spot and off again; the flag must still be Bob's afterwards.
  ada.TakePosition(away);
  ada.Place(away + engine::kForward * 3.f);
  present.push_back(&squad.Enlist("Late"));
  AllSeeCarrier(kBad, bob.Self().id);

  cy.TakePosition(away + engine::kRight * 4.f);
  cy.ShootDead(bob);
  AllSeeLying(kBad, away);
  // Cy touches his own side's flag, which sends it home instead of into his hands.
  cy.Place(away);
  AllSeeLying(kBad, badHome);
  cy.WaitForText("has returned to its base");

  TakeBadFlag(ada);
  ada.Place(goodHome);
  AllSeeScores(1, 0);
  AllSeeLying(kBad, badHome);
  present.push_back(&squad.Enlist("Later"));
  AllSeeScores(1, 0);
  AllSeeLying(kBad, badHome);
}

TEST_F(FlagMode, AMasterWhoLeavesWithTheFlagDropsItAndItGoesHomeInTime) {
  TakeBadFlag(ada);
  ada.Quit();
  present = {&bob, &cy, &di};
  AllSeeLying(kBad, away);
  present.push_back(&squad.Enlist("Late"));
  AllSeeLying(kBad, away);
  // Nobody goes near the flag, so only time can bring it back, and that scores nothing.
  AllSeeLying(kBad, badHome);
  AllSeeScores(0, 0);
}

}  // namespace
}  // namespace playtest
