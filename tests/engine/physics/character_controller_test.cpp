/*
 * Drives a character through tiled rooms, ramps, stairs, a low ceiling and random clutter, and
 * checks where its feet end up. Step moves the controller and then probes for ground, and what the
 * probe finds decides how the next step moves. Tests therefore place the character with Put, which
 * resets that state, and walk it with WalkGrounded where losing the ground counts as a failure.
 */
#include <random>

#include "engine/physics/physics_test.h"

namespace engine {
namespace {

constexpr float kRadius = 0.45f, kRest = CharacterController::kRestHeight;
constexpr float kRun = 0.127f;  // metres a step

class CharacterTest : public PhysicsTest {
 protected:
  CharacterTest() { Put({0, kRest, 0}); }

  Vec3 Feet() const { return object.Position(); }
  // Forgets the ground and rise of the previous place, so that the step at its end is an unpressed
  // one: it drops 0.0047 and fills ground for the step after.
  void Put(Vec3 feet) {
    object.SetPosition(feet);
    ground = {};
    rise = 0;
    Step({0, 0, 0});
  }

  // As the player's motor does it: pressed down while grounded, probed, and let up again off a ledge.
  void Step(Vec3 level) {
    // Uses the ground found by the previous step. A positive rise is a jump and must not be
    // pressed down: 0.11 becomes 0.1053, which lifts the character off level ground beyond the
    // probe's reach of 0.081.
    const float press = ground && rise <= 0 ? controller.stepOffset * 1.2f : 0;
    rise = (press > 0 ? 0 : rise) - 0.0047f;
    controller.Move(level + kUp * (rise - press));
    ground = Physics::CastSphere(Feet() + kUp * kRadius, kRadius, -kUp, 0.081f);
    if (!ground && press > 0) controller.Move(kUp * press);
  }
  // A failed assertion leaves only this helper; the test that called it goes on.
  void WalkGrounded(Vec3 level, int steps) {
    while (steps-- > 0) {
      Step(level);
      ASSERT_TRUE(ground) << "at " << Feet().x << " " << Feet().y << " " << Feet().z;
    }
  }

  // Three spheres stand for the body, at 0.45, 0.9 and 1.35 above the feet for a height of 1.8.
  // The walker is ignored because overlaps find characters too.
  bool IsInsideSomething() const {
    return std::ranges::any_of(
        std::array{kRadius, controller.Height() / 2, controller.Height() - kRadius}, [&](float y) {
          return !Physics::OverlapSphere(Feet() + kUp * y, kRadius, {.ignore = &object}).empty();
        });
  }

  // Rises along z from z = 1, in pieces of a metre, to a platform.
  static void Ramp(float x, float degrees) {
    const float slope = std::tan(Radians(degrees));
    // Each piece is the hull of eight points. At 45 degrees the tops at z = 1, 2, 3 and 4 are 0,
    // 1, 2 and 3 high, so that neighbours share an edge to walk across and the last meets the
    // platform.
    for (int piece = 0; piece < 3; ++piece) {
      std::vector<Vec3> points;
      for (const float side : {x - 2, x + 2}) {
        for (const int end : {piece, piece + 1})
          points.insert(points.end(), {{side, -1, 1 + end}, {side, end * slope, 1 + end}});
      }
      Solid(Shape::Hull(points));
    }
    Block({x - 2, 0, 4}, {x + 2, 3 * slope, 20});
  }

  Object& object = NewObject("walker");
  CharacterController& controller = object.Add<CharacterController>();
  CastHit ground;
  float rise = 0;
};

TEST_F(CharacterTest, SlidesAlongATiledWallOverATiledFloorAtFullSpeedAndStopsStillInTheCorner) {
  for (int z = -1; z < 12; ++z) {
    Block({-2, 0, z}, {2, 1, z + 1});
    Block({1, 1, z}, {2, 4, z + 1});
  }
  Block({-2, 1, 11}, {2, 4, 12});
  Put({0, 1, 0});
  WalkGrounded({0.12f, 0, 0}, 10);
  // 300 steps of 0.03 cover 9 metres and cross a seam at every metre, while the larger part of the
  // push goes into the wall.
  for (int step = 0; step < 300; ++step) {
    const float before = Feet().z;
    WalkGrounded({0.12f, 0, 0.03f}, 1);
    ASSERT_NEAR(Feet().z - before, 0.03f, 1e-3f) << step;
    ASSERT_NEAR(Feet().y, 1 + kRest, 1e-4f);
  }
  WalkGrounded({0.1f, 0, 0.07f}, 40);
  const Vec3 cornered = Feet();
  WalkGrounded({0.1f, 0, 0.07f}, 1);
  EXPECT_LT(Distance(Feet(), cornered), 1e-3f);
  WalkGrounded({0.1f, 0, -0.05f}, 10);
  EXPECT_NEAR(Feet().z, cornered.z - 0.5f, 0.01f);
}

TEST_F(CharacterTest, WalksUpAndDownRampsToItsLimitAndNoSteeper) {
  float x = 0;
  for (const float degrees : {10, 30, 45, 50, 75}) {
    SCOPED_TRACE(degrees);
    Ramp(x += 10, degrees);
    Put({x, kRest, 0});
    WalkGrounded({0, 0, kRun}, 50);
    if (degrees > controller.slopeLimit) {
      EXPECT_LT(Feet().y, 0.1f);
      // Two metres above the slope, which is 2 * tan high at z = 3. Plain steps follow, since
      // there is no ground during the fall.
      Put({x, 2 * std::tan(Radians(degrees)) + 2, 3});
      for (int step = 0; step < 200; ++step) Step({0, 0, 0});
      EXPECT_LT(Feet().y, 0.1f) << "it slips off";
      continue;
    }
    EXPECT_NEAR(Feet().z, 50 * kRun, 0.05f);
    // The 50 steps ended at z = 6.35 on the platform. These 30 lead back to z = 2.54, halfway down
    // the ramp, where standing still must not creep.
    WalkGrounded({0, 0, -kRun}, 30);
    EXPECT_NEAR(ground.distance, kRest, 1e-3f);
    const Vec3 standing = Feet();
    WalkGrounded({0, 0, 0}, 20);
    EXPECT_LT(Distance(Feet(), standing), 1e-3f);
    WalkGrounded({0, 0, -kRun}, 20);
    EXPECT_NEAR(Feet().y, kRest, 1e-3f);
  }
}

TEST_F(CharacterTest, TakesStairsAtAnyPaceAndReadsThemAsLevelGround) {
  float x = 0;
  for (const auto& [riser, tread] : {std::pair(0.17f, 0.28f), {0.25f, 0.3f}, {0.3f, 0.5f}}) {
    x += 10;
    for (int i = 0; i < 8; ++i) Block({x - 2, 0, 1 + i * tread}, {x + 2, (i + 1) * riser, 9});
    // The wall's face is 0.05 from the character's side, so the sideways quarter of the pace soon
    // has it rubbing along the wall as it climbs.
    Block({x + 0.5f, 0, -1}, {x + 1, 9, 9});
    for (const float pace : {0.01f, 0.05f, kRun, 0.2f}) {
      SCOPED_TRACE(fmt::format("riser {} at pace {}", riser, pace));
      Put({x, kRest, 0});
      const int steps = static_cast<int>(6 / pace);
      for (int step = 0; step < steps; ++step) {
        WalkGrounded({pace / 4, 0, pace}, 1);
        ASSERT_GT(ground.normal.y, 0.99f);
      }
      EXPECT_NEAR(Feet().y, 8 * riser + kRest, 1e-3f);
      EXPECT_NEAR(Feet().z, steps * pace, 0.15f);
      WalkGrounded({0, 0, -pace}, steps);
      EXPECT_NEAR(Feet().y, kRest, 1e-3f);
    }
  }
}

TEST_F(CharacterTest, NeitherClimbsAboveItsStepOffsetNorPassesAThinWall) {
  // Risers of 0.3 have to be climbed in the test above, so the highest step taken must lie between
  // that and 0.35.
  Block({-2, 0, 1}, {2, 0.35f, 3});
  WalkGrounded({0, 0, kRun}, 40);
  EXPECT_NEAR(Feet().y, kRest, 1e-3f);
  Block({-2, 0, -5.01f}, {2, 3, -5});
  // The end point lies far beyond the wall, which is 0.01 thick, so checking that point alone
  // would miss it.
  controller.Move({0, -50, -50});
  EXPECT_GT(Feet().z, -5 + kRadius);
  EXPECT_NEAR(Feet().y, kRest, 1e-3f);
}

TEST_F(CharacterTest, CrouchesUnderACeilingThatTheUpwardCastFindsAndGetsOutWhenGrownThere) {
  // The sphere starts centred on the feet and its top ends at 0.45 + 1.36 = 1.81, just above the
  // full height. It starts partly in the floor, which the cast must not report.
  const auto overhead = [&] { return Physics::CastSphere(Feet(), kRadius, kUp, 1.8f - kRadius + 0.01f); };
  const auto resize = [&](float height) {
    controller.SetHeight(height);
    controller.SetCentre(kUp * height / 2.f);
  };
  Object& ceiling = Block({-2, 1.2f, 1}, {2, 1.4f, 4});
  WalkGrounded({0, 0, kRun}, 20);
  EXPECT_LT(Feet().z, 1);
  EXPECT_FALSE(overhead());
  resize(0.9f);
  WalkGrounded({0, 0, kRun}, 15);
  EXPECT_EQ(overhead().object.Get(), &ceiling);
  resize(1.8f);
  Step({0, 0, 0});
  EXPECT_FALSE(IsInsideSomething());
  EXPECT_GT(Feet().y, 0);
}

TEST_F(CharacterTest, RoamsClutterWithoutEnteringAnythingJumpingOrGettingStuck) {
  std::mt19937 random(7);
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  for (const float side : {-13, 12}) {
    Block({side, 0, -13}, {side + 1, 30, 13});
    Block({-13, 0, side}, {13, 30, side + 1});
  }
  for (int i = 0; i < 120; ++i) {
    const Vec3 place{between(-12, 12), between(-0.5f, i % 5 ? 0.5f : 2.5f), between(-12, 12)};
    const Vec3 size{between(0.1f, 3), between(0.1f, 1.5f), between(0.1f, 3)};
    const Quat turn = Euler(Vec3{i % 2 ? between(-70, 70) : 0, between(0, 360), 0});
    Solid(i % 7 == 0   ? Shape::Sphere(size.y / 2, place)
          : i % 7 == 1 ? Shape::Cylinder(size.y / 2, size.x, place, turn)
                       : Shape::Box(size, place, turn));
  }
  for (int trip = 0; trip < 100; ++trip) {
    // The random place may lie inside the clutter, and the step within Put has to bring the
    // character out.
    Put({between(-11, 11), kRest, between(-11, 11)});
    ASSERT_FALSE(IsInsideSomething()) << "placed for trip " << trip;
    float covered = 0;
    Vec3 level;
    for (int step = 0; step < 1000; ++step) {
      if (step % 25 == 0) level = AxisAngle(kUp, between(0, 360)) * kForward * between(0.02f, 0.2f);
      if (ground && step % 90 == 0) rise = 0.11f;
      const Vec3 before = Feet();
      Step(level);
      ASSERT_FALSE(IsInsideSomething()) << trip << ", " << step;
      ASSERT_LT(Distance(Feet(), before), 0.65f) << trip << ", " << step;
      ASSERT_GT(Feet().y, 0);
      covered += Distance(Feet(), before);
    }
    EXPECT_GT(covered, 15) << trip;
  }
}

}  // namespace
}  // namespace engine
