/*
 * Turns eight dances into looping clips on a layer of their own. A dance function maps a beat to a
 * Step, a plain description of hips, trunk, fists and feet; Strike puts that on the skeleton, and
 * Dances bakes it at the tempo of the matching music. The functions keep no state, so a beat gives
 * the same pose whenever it is sampled. They are built from sways whose periods divide eight and
 * from spans that are back at zero by beat 8, which is why the loop closes without a jump.
 */
#include "content/soldiers/skeleton.h"
#include "content/sounds/sounds.h"
#include "engine/animation/limb.h"

// A dance is a function of the beat, which repeats after eight and so keeps time with its music.
namespace content {
namespace {

constexpr float kBeats = 8;

// The fists are placed from the chest, whose shoulders are at (0.21, 0.18, 0); the feet from where they
// stand.
struct Step {
  // Positions are offsets in metres and turns are in degrees. Whatever a dance leaves out stays
  // zero, so feet that are not mentioned stand still.
  Vec3 hips{0}, hipTurn{0}, chestTurn{0}, headTurn{0};
  Vec3 leftFist, rightFist;
  Vec3 leftFoot{0}, rightFoot{0};
  float spin = 0;  // of the whole body, feet included
};

// Left and right in turn, and back after that many beats.
float Sway(float beat, float period = 2) { return std::sin(2 * kPi * beat / period); }
float Bounce(float beat) { return std::abs(Sway(beat)); }
float Positive(float value) { return std::max(value, 0.f); }
// A sway that snaps over and holds.
float Snap(float beat, float period) { return Clamp(2.5f * Sway(beat, period), -1, 1); }
// Rises to 1 for the beats between the two.
float During(float beat, float from, float to) {
  // During(beat, 4, 8) is 0.5 at beat 4.25, 1 from 4.5 to 7.5 and 0 again at 8. Spans shorter than
  // a beat would not reach 1.
  return SmoothStep(InverseLerp(from, from + 0.5f, beat)) * SmoothStep(InverseLerp(to, to - 0.5f, beat));
}

Step RollTheFists(float beat) {
  const float side = Sway(beat, 4), raised = During(beat, 4, 8);
  // The quarter beat between the two sways makes a circle of radius 0.09, once round per beat. One
  // fist adds it and the other subtracts it, so they stay on opposite sides.
  const Vec3 roll{0, 0.09f * Sway(beat, 1), 0.09f * Sway(beat + 0.25f, 1)};
  const Vec3 pump{0.34f, 0.56f + 0.14f * Bounce(beat), 0.1f};
  return {.hips = {0.13f * side, -0.1f + 0.05f * Bounce(beat), 0},
          .hipTurn = {0, 14 * side, 0},
          .chestTurn = {-6, 16 * side, -8 * side},
          .headTurn = {10 * Sway(beat, 1), 0, 0},
          .leftFist = Lerp(Vec3(-0.03f, 0, 0.33f) + roll, pump * Vec3(-1, 1, 1), raised),
          .rightFist = Lerp(Vec3(0.03f, 0, 0.33f) - roll, pump, raised),
          .leftFoot = {-0.08f, 0, 0},
          .rightFoot = {0.08f, 0, 0}};
}

Step ProwlAndHowl(float beat) {
  // The prowling fades out by the same amount as the howl comes in, so the two do not add up to a
  // pose that is out of reach.
  const float howl = During(beat, 5.5f, 8), side = Snap(beat, 4) * (1 - howl);
  const Vec3 claws{0.22f * side, 0.3f + 0.07f * Bounce(beat), 0.3f};
  return {.hips = {0.16f * side, Lerp(-0.2f + 0.06f * Bounce(beat), -0.05f, howl), 0},
          .hipTurn = {0, 24 * side, 0},
          .chestTurn = {Lerp(16, -22, howl), 22 * side, 0},
          .headTurn = {Lerp(-14, -32, howl), -30 * side, 0},
          .leftFist = Lerp(claws - Vec3(0.2f, 0, 0), {-0.55f, -0.15f, -0.2f}, howl),
          .rightFist = Lerp(claws + Vec3(0.2f, 0, 0), {0.55f, -0.15f, -0.2f}, howl),
          .leftFoot = {-0.16f, 0.12f * Positive(-Sway(beat)) * (1 - howl), 0},
          .rightFoot = {0.16f, 0.12f * Positive(Sway(beat)) * (1 - howl), 0}};
}

Step SwimAndDive(float beat) {
  // `sink` is zero for the first four beats, since the slow sway is positive there, and is deepest
  // at beat 6, with the hips 0.4 down. The swimming strokes give way to the dive over the same
  // half.
  const float dive = During(beat, 4, 8), sink = Positive(-Sway(beat, 8));
  const Vec3 stroke{0, 0.42f * Sway(beat), -0.34f * Sway(beat + 0.5f)};
  return {.hips = {0.06f * Sway(beat, 1) * dive, -0.06f - 0.34f * sink, -0.1f * sink},
          .hipTurn = {0, 20 * Sway(beat, 1) * dive, 0},
          .chestTurn = {14, 20 * Sway(beat) * (1 - dive) - 14 * Sway(beat, 1) * dive, 0},
          .headTurn = {-12, 0, 0},
          .leftFist = Lerp(Vec3(-0.3f, 0.18f, 0.2f) + stroke, {-0.3f + 0.1f * Sway(beat, 1), 0.72f, 0}, dive),
          .rightFist = Lerp(Vec3(0.3f, 0.18f, 0.2f) - stroke, {0.03f, 0.34f, 0.19f}, dive)};
}

Step PunchAndKick(float beat) {
  const float rightKick = During(beat, 2.9f, 4), leftKick = During(beat, 6.9f, 8);
  // 1 is a punch with the right and -1 with the left. The kicks do not overlap, so the factor
  // stays between 0 and 1 and the fists go back on guard while a leg is up. The head turns against
  // the chest to keep looking ahead.
  const float punch = Snap(beat, 2) * (1 - rightKick - leftKick);
  const Vec3 guard{0.2f, 0.02f, 0.18f}, thrust{0.1f, 0.2f, 0.58f}, mirror{-1, 1, 1};
  return {.hips = {0.14f * (leftKick - rightKick), -0.18f + 0.13f * (leftKick + rightKick), 0},
          .hipTurn = {0, 0, 24 * (rightKick - leftKick)},
          .chestTurn = {4, -28 * punch, 0},
          .headTurn = {0, 28 * punch + 45 * (rightKick - leftKick), 0},
          .leftFist = Lerp(guard, thrust, -punch) * mirror,
          .rightFist = Lerp(guard, thrust, punch),
          .leftFoot = Lerp(Vec3(-0.17f, 0, 0), {-0.62f, 0.98f, 0.2f}, leftKick),
          .rightFoot = Lerp(Vec3(0.17f, 0, 0), {0.62f, 0.98f, 0.2f}, rightKick)};
}

Step MarchAndSalute(float beat) {
  // The left fist swings forward as the right foot rises, as in walking. In the salute the right
  // arm leaves the march, while the left arm and the feet keep the time.
  const float stride = Sway(beat), salute = During(beat, 4, 8);
  return {.hips = {0, -0.08f + 0.06f * Bounce(beat), 0},
          .chestTurn = {-3, -10 * stride * (1 - salute), 0},
          .headTurn = {-4, 22 * salute * Snap(beat, 4), 0},
          .leftFist = {-0.27f, -0.24f + 0.22f * Positive(stride), 0.1f + 0.34f * stride},
          .rightFist = Lerp(Vec3(0.27f, -0.24f + 0.22f * Positive(-stride), 0.1f - 0.34f * stride),
                            {0.14f, 0.43f, 0.13f}, salute),
          .leftFoot = Vec3(0, 0.4f, 0.22f) * Positive(-stride),
          .rightFoot = Vec3(0, 0.4f, 0.22f) * Positive(stride)};
}

Step SquatKicks(float beat) {
  // Opening up ends the kicks and raises the hips from the squat, so the dancer stands with both
  // feet down.
  const float open = During(beat, 6, 8), kick = Sway(beat) * (1 - open);
  return {.hips = {0, Lerp(-0.46f + 0.1f * Bounce(beat), -0.04f, open), -0.08f * (1 - open)},
          .chestTurn = {Lerp(6, -10, open), 0, 0},
          .headTurn = {-6, 14 * kick, 0},
          .leftFist = Lerp(Vec3(0.12f, 0.13f, 0.28f), {-0.66f, 0.52f, 0.05f}, open),
          .rightFist = Lerp(Vec3(-0.12f, 0.04f, 0.28f), {0.66f, 0.52f, 0.05f}, open),
          .leftFoot = Vec3(-0.2f, 0.3f, 0.66f) * Positive(-kick),
          .rightFoot = Vec3(0.2f, 0.3f, 0.66f) * Positive(kick)};
}

Step PointAndSpin(float beat) {
  // The spin runs from beat 6 to 8 and is at 180 degrees at beat 7. It ends on 360, which looks
  // the same as 0, so the loop can start over. The pointing fades out meanwhile.
  const float point = Snap(beat, 2), twirl = During(beat, 6, 8), posing = 1 - twirl;
  return {.hips = {-0.11f * point * posing, -0.08f, 0},
          .hipTurn = {0, 0, -8 * point * posing},
          .chestTurn = Vec3(4 - 8 * point, 16 * point, 12 * point) * posing,
          .headTurn = Vec3(-14 * point, 18 * point, 0) * posing,
          .leftFist = Lerp(Vec3(-0.22f, -0.24f, 0.04f), {-0.76f, 0.2f, 0}, twirl),
          .rightFist = Lerp(Lerp(Vec3(-0.1f, -0.2f, 0.26f), {0.54f, 0.66f, 0.1f}, (point + 1) / 2),
                            {0.76f, 0.2f, 0}, twirl),
          .leftFoot = {-0.1f * posing, 0, 0},
          .rightFoot = {0.12f * posing, 0.26f * twirl, 0},
          .spin = 360 * SmoothStep(InverseLerp(6, 8, beat))};
}

Step Marionette(float beat) {
  // The fist and the foot of one side rise together, as if on one string. In the last two beats
  // the strings go slack and the chest drops forward by 52 degrees.
  const float string = Snap(beat, 2), lean = Snap(beat, 4), slack = During(beat, 6, 8);
  return {.hips = {0.07f * lean, -0.1f - 0.12f * slack, -0.1f * slack},
          .chestTurn = {52 * slack, 0, 12 * lean * (1 - slack)},
          .headTurn = {24 * slack, 0, -22 * string},
          .leftFist = Lerp(Vec3(-0.52f, 0.18f - 0.3f * string, 0.08f), {-0.24f, -0.18f, 0.44f}, slack),
          .rightFist = Lerp(Vec3(0.52f, 0.18f + 0.3f * string, 0.08f), {0.24f, -0.18f, 0.44f}, slack),
          .leftFoot = Vec3(-0.14f, 0.3f, 0.05f) * Positive(-string) * (1 - slack),
          .rightFoot = Vec3(0.14f, 0.3f, 0.05f) * Positive(string) * (1 - slack)};
}

// From dance 1 on.
constexpr Step (*kDanceSteps[])(float) = {RollTheFists,   ProwlAndHowl, SwimAndDive,  PunchAndKick,
                                          MarchAndSalute, SquatKicks,   PointAndSpin, Marionette};
// Dances looks up a step for each number up to sounds::kDances, so the table must not be shorter.
static_assert(std::size(kDanceSteps) == sounds::kDances);

void Strike(Object& root, const BodyRig& rig, const Step& step) {
  const Quat spin = Euler(0, step.spin, 0);
  // The trunk is posed before the arms, since the fists are placed from the chest. The spin
  // reaches the upper body through the hips, but the feet are placed in the body's frame, so their
  // targets, knees and turns have to be spun separately. The chest's turn is split evenly over two
  // joints to curve the back.
  AddPose(root, {{"hips", step.hipTurn + kUp * step.spin, step.hips},
                 {"spine", step.chestTurn / 2.f},
                 {"ribs", step.chestTurn / 2.f},
                 {"head", step.headTurn}});
  for (const float side : {-1.f, 1.f}) {
    const bool isLeft = side < 0;
    const BodyRig::Limb &arm = isLeft ? rig.leftArm : rig.rightArm,
                        &leg = isLeft ? rig.leftLeg : rig.rightLeg;
    ReachWithLimb(*arm.upper, *arm.middle, *arm.end,
                  rig.chest->ToWorld(isLeft ? step.leftFist : step.rightFist),
                  rig.chest->ToWorld({side, -0.2f, -0.2f}));
    const Vec3 foot = isLeft ? step.leftFoot : step.rightFoot;
    ReachWithLimb(*leg.upper, *leg.middle, *leg.end, spin * (Vec3(0.14f * side, 0.08f, 0) + foot),
                  spin * Vec3(0.7f * side, 1.2f, 2));
    leg.end->SetRotation(spin * Euler(0, 12 * side, 0));
  }
}

}  // namespace

AnimationLayer Dances(Object& root, const BodyRig& rig) {
  constexpr float kFade = 0.25f;
  // Those that no dance turns must still be taken from the layers below.
  const std::vector<std::string> alsoJoints{"spine", "ribs", "chest", "left-wrist", "right-wrist"};
  AnimationLayer layer{
      .states = {{"NoDance"}},
      .transitions = {{kAnyState, "NoDance", {Condition::Is("AnimationType", 0)}, {}, kFade}}};
  for (int number = 1; number <= sounds::kDances; ++number) {
    const float beatSeconds = 60 / sounds::DanceBeatsPerMinute(number);
    const auto arrange = [&](float time) { Strike(root, rig, kDanceSteps[number - 1](time / beatSeconds)); };
    const std::string name = fmt::format("Dance{}", number);
    // `arrange` refers to this round's locals, so the clip has to be baked before the loop goes
    // on. A tempo of 60 gives a clip of 8 s.
    Clip clip({.length = kBeats * beatSeconds, .loop = true, .samplesPerSecond = 20});
    layer.states.push_back({name, clip.Bake(root, arrange, alsoJoints).Share()});
    layer.transitions.push_back({kAnyState, name, {Condition::Is("AnimationType", number)}, {}, kFade});
  }
  return layer;
}

}  // namespace content
