/*
 * Checks the pieces that move hands, camera and remote players smoothly: the spring, its queue of
 * soft forces, the camera shake and the interpolation of received states. Springs and queues are
 * stepped by hand, the shake runs on game time, and the smooth transform is given its clock as an
 * argument, so each expected position can be worked out. What they share is the demand to end
 * exactly where they should.
 */
#include "game/player/spring.h"

#include "engine/world_test.h"
#include "game/counted_allocations.h"
#include "game/player/camera_shake.h"
#include "game/player/smooth_transform.h"

namespace Tamrick {
namespace {

using SpringTest = WorldTest;

TEST_F(SpringTest, PullsItsObjectToRestWithoutAllocating) {
  Object& object = NewObject();
  Spring spring(object, Spring::UpdateMode::Position, true);
  spring.RestState = {1, 0, 0};
  spring.FixedStep();
  EXPECT_FLOAT_EQ(object.LocalPosition().x, 0.375f);

  EXPECT_EQ(AllocationsDuring([&] {
              // The push is sideways to the rest state, so the object has to lose it again
              // completely to end at rest.
              spring.AddSoftForce({0, 1, 0}, 20);
              for (int step = 0; step < 300; ++step) spring.FixedStep();
            }),
            0);
  EXPECT_TRUE(Same(object.LocalPosition(), {1, 0, 0}));
}

TEST_F(SpringTest, EachModeSetsOrAddsToItsOwnProperty) {
  using enum Spring::UpdateMode;
  // The object starts at x 1, turned by 90 degrees, under a parent turned by 180, and the spring
  // holds 2 along z. Added locally that gives z 2, globally z -2 because of the parent, and along
  // its own axes x 3, since its turn points z along x.
  const struct {
    Spring::UpdateMode mode;
    Vec3 position, euler, scale;
  } cases[] = {{Position, {0, 0, 2}, {0, 90, 0}, {1, 1, 1}},
               {PositionAdditiveLocal, {1, 0, 2}, {0, 90, 0}, {1, 1, 1}},
               {PositionAdditiveGlobal, {1, 0, -2}, {0, 90, 0}, {1, 1, 1}},
               {PositionAdditiveSelf, {3, 0, 0}, {0, 90, 0}, {1, 1, 1}},
               {Rotation, {1, 0, 0}, {0, 0, 2}, {1, 1, 1}},
               {RotationAdditiveLocal, {1, 0, 0}, {0, 90, 2}, {1, 1, 1}},
               {RotationAdditiveGlobal, {1, 0, 0}, {0, 90, 2}, {1, 1, 1}},
               {Scale, {1, 0, 0}, {0, 90, 0}, {0, 0, 2}},
               {ScaleAdditiveLocal, {1, 0, 0}, {0, 90, 0}, {1, 1, 3}}};
  Object& turnedRound = NewObject().SetLocalEuler({0, 180, 0});
  for (const auto& [mode, position, euler, scale] : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    Object& object = turnedRound.AddChild("sprung", {1, 0, 0}).SetLocalEuler({0, 90, 0});
    Spring spring(object, mode, true);
    // With the state already at rest the step changes nothing in it, so the full 2 reaches the
    // object.
    spring.State = spring.RestState = {0, 0, 2};
    spring.FixedStep();
    EXPECT_LT(Distance(object.LocalPosition(), position), 1e-3f);
    // Compares what the rotations do to a vector, because one turn can be written as different
    // angles or quaternions.
    EXPECT_LT(Distance(object.LocalRotation() * Vec3(1, 2, 3), Euler(euler) * Vec3(1, 2, 3)), 1e-3f);
    EXPECT_EQ(object.LocalScale(), scale);
  }
}

TEST_F(SpringTest, ForcesFadeIn) {
  Spring spring(NewObject(), Spring::UpdateMode::Position, true);
  spring.ForceVelocityFadeIn(1);
  for (const float share : {0.f, 0.5f, 1.f, 1.f}) {
    // Clears the previous push, so the state shows only the new one: nothing at 0 seconds, half at
    // 0.5 and all of it from 1 on.
    spring.Reset();
    spring.FixedStep();
    spring.AddForce(kUp);
    EXPECT_NEAR(spring.State.y, share, 0.03f);
    Pass(0.5f);
  }
}

TEST_F(SpringTest, SoftForcesAreSharedOutOverSteps) {
  // Spread returns the share for now and queues the others: 60 over 3 gives 20 at once and two
  // more. The share divides by the exact count, but the number of shares is whole: 2.5 makes two
  // of 24, 3.5 makes four. Zero counts as one frame and 500 is cut to 120.
  const struct {
    float frames, share;
    int queued;
  } cases[] = {{0, 60, 0}, {3, 20, 2}, {2.5f, 24, 1}, {3.5f, 60 / 3.5f, 3}, {500, 0.5f, 119}};
  for (const auto& [frames, share, queued] : cases) {
    SoftForceQueue queue;
    EXPECT_FLOAT_EQ(queue.Spread({60, 0, 0}, frames).x, share) << frames;
    int steps = 0;
    for (; !queue.IsEmpty(); ++steps) EXPECT_FLOAT_EQ(queue.Pop().x, share);
    EXPECT_EQ(steps, queued) << frames;
  }
}

TEST_F(SpringTest, AShakeDuringAnotherStillEndsAtRest) {
  Object& hands = NewObject();
  Object& view = Instantiate([&](Object& object) { object.Add<CameraShake>().weaponPositionTrans = hands; });
  view.Get<CameraShake>()->Set(0.5f, 0.6f);
  Frames(3);
  EXPECT_GT(view.LocalPosition().x, 1);
  EXPECT_FLOAT_EQ(hands.LocalPosition().x, view.LocalPosition().x / 3);
  // Starts while the view is displaced. Taking that place for the rest position would leave view
  // and hands off centre afterwards.
  view.Get<CameraShake>()->Set(0.5f, 0.6f);
  Pass(1);
  EXPECT_EQ(view.LocalPosition(), Vec3(0));
  EXPECT_EQ(hands.LocalPosition(), Vec3(0));
}

TEST(SmoothTransformTest, InterpolatesThenExtrapolatesThenHolds) {
  using Mode = Netowrk::SmoothTransform::EProxySimulationType;
  // The numbers fit a view 0.1 behind the clock. At 10.2 it lies halfway between the states, at x
  // 1. At 10.5 it is 0.2 past the last one: 2 + 5 * 0.2 = 3. At 10.8 it is too far past, and the
  // last position holds. Forced extrapolation reckons from the last state even backwards: 2 - 5 *
  // 0.1 = 1.5.
  const struct {
    Mode mode;
    double now;
    float x;
  } cases[] = {{Mode::PrefferInterpolation, 10.2, 1},
               {Mode::PrefferInterpolation, 10.5, 3},
               {Mode::PrefferInterpolation, 10.8, 2},
               {Mode::ForceExtrapolation, 10.2, 1.5f},
               {Mode::ForceExtrapolation, 10.8, 2}};
  for (const auto& [mode, now, x] : cases) {
    Netowrk::SmoothTransform smooth;
    smooth.SimulationType = mode;
    smooth.AddState(10, {0, 0, 0}, {5, 0, 0}, kNoTurn);
    smooth.AddState(10.2, {2, 0, 0}, {5, 0, 0}, kNoTurn);
    // The first update only reports that it has nothing to show yet, so the position is read after
    // the second.
    EXPECT_FALSE(smooth.UpdateCustom(now));
    EXPECT_TRUE(smooth.UpdateCustom(now));
    EXPECT_NEAR(smooth.Position().x, x, 1e-4f) << now;
  }
}

}  // namespace
}  // namespace Tamrick
