/*
 * Puts soldiers at fixed places in a real match and checks that what one does or suffers shows on
 * the others' clients. A Cadet gets through the menus and stands at its position by the end of its
 * constructor, and the fixture then waits until the first soldier sees the second in place. Most
 * steps act on one client and wait on another, because news of them has to travel through the room
 * service.
 */
#include <gmock/gmock.h>

#include "playtests/library/soldier.h"

namespace playtest {
namespace {

using driver::ToPoint;

// Goes past the menus and spawns, on the shared test range unless told otherwise.
class Cadet : public Soldier {
 public:
  Cadet(const support::Server& server, Vec3 position, const std::string& scene = "RangeLoading")
      : Soldier(server, {.arguments = {"--scene", scene}}) {
    // The result of the "ready" tap is ignored, since that button need not be there at each poll;
    // the loop ends when the tap that spawns succeeds.
    WaitUntil("a way to spawn", [&] {
      TryTap("ready");
      return TryTap("tap-to-play");
    });
    TakePosition(position);
  }
};

class SoldierTest : public testing::Test {
 protected:
  SoldierTest() {
    ada.WaitToSee(bob, "in place",
                  [](const auto& seen) { return seen.alive && std::abs(seen.position[2] - 5) < 0.05f; });
  }

  void TakeAim() {
    ada.Draw("GunChange2", 1);
    ada.Pulse("Zoom");
  }

  support::Server server;
  Cadet ada{server, {0, 0, 0}}, bob{server, {0, 0, 5}};
};

TEST_F(SoldierTest, TheOtherSeesAWalkAJumpACrouchASwitchAndAReload) {
  bob.Hold("Vertical");
  ada.WaitToSee(bob, "to walk", [](const auto& seen) { return seen.position[2] > 8; });
  bob.Hold("Vertical", 0);
  // The jump is pressed again at each poll, so a press that did nothing or a hop that was not seen
  // only costs another try.
  ada.WaitToSee(bob, "to jump", [&](const auto& seen) {
    bob.Pulse("Jump");
    return seen.position[1] > 0.5f;
  });
  // Bob has to be on the ground again before the crouch, or his height in the air would blur the
  // check of his head.
  bob.WaitUntil("the landing", [&] { return bob.Self().position[1] < 0.05f; });
  bob.Pulse("Crouch");
  ada.WaitToSee(bob, "to crouch", [](const auto& seen) { return (*seen.head)[1] < 1.35f; });
  bob.Draw("GunChange2", 1);
  ada.WaitToSee(bob, "with the pistol", [](const auto& seen) { return seen.weapon == 1; });
  // A shot goes before each reload so that the magazine is not full when the reload is asked for.
  ada.WaitToSee(bob, "to reload", [&](const auto& seen) {
    bob.Pulse("Fire");
    bob.Pulse("Reload");
    return seen.arms.starts_with("Reload");
  });
}

TEST_F(SoldierTest, ShotsTakeWhatTheirZoneSays) {
  constexpr float kPistol = 36;
  const driver::Player whole = bob.Self();
  // `health` and `armour` are the total losses since the start, not those of one shot. The torso
  // shot costs 36 armour, the leg 18 health and the head 72, so the health lost is 0, 18 and then
  // 90, which leaves the 10 checked at the end.
  const auto expect = [&](Vec3 point, float health, float armour) {
    ada.Shoot(point);
    ada.WaitToSee(bob, "to be hurt", [&](const auto& seen) {
      return seen.health == whole.health - health && seen.armour == whole.armour - armour;
    });
  };
  TakeAim();
  expect(ToPoint(*ada.Sees(bob).torso), 0, kPistol);
  expect(ToPoint(*ada.Sees(bob).leg), kPistol / 2, kPistol);
  expect(ToPoint(*ada.Sees(bob).head), kPistol / 2 + kPistol * 2, kPistol);
  EXPECT_EQ(bob.Text("health"), "10");
}

TEST_F(SoldierTest, ADeathAndARespawnShowOnBothAndToALateJoiner) {
  // With the knife in hand at his death, the first weapon seen after the respawn must come from
  // the respawn itself.
  bob.Draw("GunChange3", 2);
  TakeAim();
  ada.ShootDead(bob);
  ada.WaitToSee(bob, "to be taken away",
                [](const auto& seen) { return !seen.alive && seen.position[1] < -1000; });

  // Joins after the death, so it has to learn of the dead soldier and of the drawn pistol from the
  // room's state, not from the events.
  Cadet late(server, {3, 0, 0});
  late.WaitToSee(bob, "to be dead", [](const auto& seen) { return !seen.alive && seen.position[1] < -1000; });
  late.WaitToSee(ada, "with the pistol", [](const auto& seen) { return seen.alive && seen.weapon == 1; });

  // This press brings the dead soldier back, near the origin and not at the place 5 units away
  // where he died.
  bob.Pulse("Jump");
  for (Soldier* watcher : {&ada, &late}) {
    watcher->WaitToSee(bob, "to be back", [](const auto& seen) {
      return seen.alive && seen.health == 100 && seen.weapon == 0 &&
             engine::Length(ToPoint(seen.position)) < 0.2f;
    });
  }
}

TEST_F(SoldierTest, TheKnifeKillsAtArmsLengthOnly) {
  // Stabs from the given z at Bob, who stands at 5, so 3.7 is 1.3 away and misses while 4 is 1
  // away and kills. Waiting for the stab to finish gives a hit time to land before the health is
  // read.
  const auto stabFrom = [&](float z) {
    ada.Draw("GunChange3", 2);
    ada.Place(Vec3(0, 0.04f, z), ToPoint(*ada.Sees(bob).head));
    ada.Hold("Fire");
    bob.WaitToSee(ada, "to stab", [](const auto& seen) { return seen.arms == "Stab"; });
    ada.Hold("Fire", 0);
    bob.WaitToSee(ada, "to finish", [](const auto& seen) { return seen.arms != "Stab"; });
    ada.Draw("GunChange1", 0);
  };
  stabFrom(3.7f);
  EXPECT_EQ(bob.Self().health, 100);
  stabFrom(4);
  ada.WaitToSee(bob, "to die", [](const auto& seen) { return !seen.alive; });
}

TEST(SoldiersInAMatch, AGrenadeHurtsEachInRangeOnceAndTheLastWeaponComesBack) {
  const support::Server server;
  Cadet ada(server, {-5, 0, 2}, "TerminalLoading"), bob(server, {3, 0, 2}, "TerminalLoading");
  ada.Tap("respawn");  // The round's start takes the master out.
  ada.TakePosition({-5, 0, 2});
  ada.Draw("GunChange2", 1);
  ada.Place({}, Vec3(0, 0, 2));
  ada.Pulse("Grenade");
  ada.WaitForText("grenade-count", "1");
  ada.WaitUntil("the blast", [&] { return ada.Self().health < 100; });
  bob.WaitUntil("the blast", [&] { return bob.Self().health < 100; });
  // The loss is 220 divided by the distance from the blast near (0, 0, 2): 44 at 5 units and about
  // 73 at 3. A second hit would take Ada to 12, well outside the tolerance. Bob's is wider because
  // the same error in distance changes the loss more when close.
  EXPECT_NEAR(ada.Self().health, 100 - 220 / 5.f, 4);
  EXPECT_NEAR(bob.Self().health, 100 - 220 / 3.f, 8);
  EXPECT_EQ(ada.Self().weapon, 1);
  bob.WaitToSee(ada, "with the pistol again", [](const auto& seen) { return seen.weapon == 1; });
}

TEST(TestLoading, GoesBackToTheFirstSceneAndSaysWhyWhenItCannotReachItsRoom) {
  const support::Server server;
  // A reserved port on which no room service was started, so the connection has to fail.
  const std::string nobody = "127.0.0.1:" + std::to_string(support::ReservePort());
  Client lost(server, {.arguments = {"--scene", "TerminalLoading", "--rooms", nobody}});
  lost.WaitForScene("Registration");
  EXPECT_THAT(lost.Log(), testing::HasSubstr("could not reach the room service before entering Terminal"));
}

}  // namespace
}  // namespace playtest
