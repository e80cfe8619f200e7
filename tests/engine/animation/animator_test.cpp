/*
 * Runs an Animator on a small rig of spine, head and leg, and checks where the joints end up and
 * which events were raised. Animate installs the layers and writes each "cue" into one string, so
 * a test can compare the whole firing order at once. Clips from Held move spine and leg by the
 * same amount, so a difference between the two can only come from a layer's mask.
 */
#include "engine/animation/animator.h"

#include "engine/animation/limb.h"
#include "engine/world_test.h"

namespace engine {
namespace {

class AnimatorTest : public WorldTest {
 protected:
  Animator& Animate(const std::vector<AnimationLayer>& layers, const LookJoints& look = {}) {
    auto& animator = rig.Add<Animator>(MakeAnimationController(layers, look));
    // Values are joined without a separator, so cues need single digits to stay readable.
    animator.On("cue").Add([this](float value) { cues += std::to_string(static_cast<int>(value)); });
    return animator;
  }
  // Shifts the spine and the leg to the right.
  static Clip Held(float x, ClipOptions options = {}) {
    return Clip(options).Key(0, {{"spine", {}, kRight * x}, {"leg", {}, kRight * x}});
  }

  Object& rig = NewObject("rig");
  Object& spine = rig.AddChild("spine", kUp);
  Object& head = spine.AddChild("head", kUp);
  Object& leg = rig.AddChild("leg", kUp);
  Object& knee = leg.AddChild("knee", kUp * -0.5f);
  Object& foot = knee.AddChild("foot", kUp * -0.5f);
  std::string cues;
};

TEST_F(AnimatorTest, EventsFireOnceEachAtAnyFrameRate) {
  auto& animator = Animate(
      {{.states =
            {{"take",
              Held(0, {0.25f}).Raise(0, "cue", 1).Raise(0.24f, "cue", 2).Raise(0.25f, "cue", 3).Share()},
             {"blink", Held(0, {0.01f}).Raise(0.005f, "cue", 4).Share()},
             {"idle", Held(0, {0.5f, true}).Raise(0, "cue", 5).Raise(0.25f, "cue", 6).Share()}},
        .transitions = {{"take", "blink", {}, 0.9f}, {"blink", "idle", {}, 1}}}});
  // At 15 frames a second a step lasts about 0.067 s, longer than all of "blink", yet its cue 4
  // must fire. "idle" begins after about a quarter of a second and has time for cues at 0, 0.25
  // and so on up to 1.25 s, hence three pairs of 56.
  for (const float rate : {15, 60, 240}) {
    animator.Reset();
    cues.clear();
    Pass(1.6f, rate);
    EXPECT_EQ(cues, "1234565656") << rate;
  }
}

TEST_F(AnimatorTest, ATriggerReachesEveryLayerFadesAndSilencesWhatItCutsShort) {
  const AnimationLayer layer{
      .states = {{"reload", Held(0).Raise(0.3f, "cue", 1).Share()}, {"dead", Held(2).Share()}},
      .transitions = {{kAnyState, "dead", {Condition::Triggered("Die")}, {}, 1}}};
  auto& animator = Animate({layer, layer});
  // At weight 0 the second layer adds nothing to the pose, but its states must still take the
  // trigger.
  animator.SetLayerWeight(1, 0);
  animator.SetTrigger(ParameterIdOf("Die"));
  // Half of the one-second fade from x = 0 to x = 2 gives 1. The reload cue at 0.3 s falls inside
  // this time but stays silent, because its state is already being left.
  Pass(0.5f);
  EXPECT_NEAR(leg.Position().x, 1, 0.01f);
  EXPECT_EQ(animator.StateName(1), "dead");
  EXPECT_FALSE(animator.Bool(ParameterIdOf("Die")));
  EXPECT_EQ(cues, "");
  animator.Reset();
  EXPECT_EQ(leg.Position().x, 0);
  EXPECT_EQ(animator.LayerWeight(1), 1);
}

TEST_F(AnimatorTest, BlendsMasksAndAdditiveLayersCombine) {
  const std::vector<BlendPoint> blend{
      {Held(0).Share(), 0, 0}, {Held(4).Share(), 2, 0}, {Held(8).Share(), 0, 2}};
  auto& animator = Animate({{.states = {{.name = "move", .blend = blend, .blendX = "X", .blendY = "Z"}}},
                            {.states = {{"aim", Held(10).Share()}}, .mask = {"spine"}, .weight = 0.5f},
                            {.states = {{"sway", Held(1).Share()}}, .additive = true}});
  // Each row holds X, Z and the blended x. X = 1 lies halfway between the points 0 and 4 and gives
  // 2, while X = 9 is held at the last point. For the row ending in 8 the leg reaches 8 + 1 = 9
  // and the spine (8 + 10) / 2 + 1 = 10.
  for (const Vec3 row : {Vec3(0, 0, 0), Vec3(1, 0, 2), Vec3(0, 2, 8), Vec3(9, 0, 4)}) {
    animator.SetFloat(ParameterIdOf("X"), row.x);
    animator.SetFloat(ParameterIdOf("Z"), row.y);
    Frames(1);
    EXPECT_NEAR(leg.Position().x, row.z + 1, 1e-3f);
    EXPECT_NEAR(spine.Position().x, (row.z + 10) / 2 + 1, 1e-3f);
  }
}

TEST_F(AnimatorTest, ABakedLimbKeepsItsFootOnThePathAndItsKneeForward) {
  const auto path = [](float time) { return Vec3(0.1f, 0.3f, time - 0.5f); };
  const auto arrange = [&](float time) { ReachWithLimb(leg, knee, foot, path(time), {0, 0.5f, 5}); };
  Animate({{.states = {{"step", Clip({}).Bake(rig, arrange).Share()}}}});
  for (int frame = 1; frame < 50; ++frame) {
    Frames(1, 50);
    ASSERT_LT(Distance(foot.Position(), path(frame / 50.f)), 0.003f) << frame;
    // The hip is at z = 0, so half the foot's z is the middle of the straight line between them;
    // the knee must bend ahead of it.
    ASSERT_GT(knee.Position().z, foot.Position().z / 2);
  }
}

TEST_F(AnimatorTest, LookingSharesTheTurnBetweenSpineAndHeadWithoutAddingUp) {
  auto& animator = Animate({{.states = {{"still"}}}}, {.spine = {"spine"}, .head = "head"});
  rig.SetLocalEuler({0, 90, 0});
  // The target is 40 degrees of yaw and -30 of pitch away from the body. Half goes to the spine,
  // 90 + 20 = 110 and -15, and the head makes up the rest. Five frames would show a turn that
  // piled up on the last one.
  const Vec3 direction = Euler(-30, 130, 0) * kForward;
  animator.onPosed.Add([&] { animator.LookAt(kUp * 2.f + direction * 50.f, {.body = 0.5f}); });
  Frames(5);
  EXPECT_LT(AngleBetween(head.Forward(), direction), 0.1f);
  EXPECT_LT(AngleBetween(spine.Rotation(), Euler(-15, 110, 0)), 0.1f);
}

}  // namespace
}  // namespace engine
