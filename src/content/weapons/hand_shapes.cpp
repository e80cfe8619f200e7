/*
 * Models the gloved arms, one mesh for each way of holding something. `ArmMesh` scales millimetres
 * to metres, and `AddArm` chooses between a closed fist and an open cradle and sets the fist's
 * measurements. Both shapes are built from the same fingers and forearm. Fists are modelled as
 * right hands and mirrored for the left, while the cradle is modelled as a left hand from the
 * start.
 */
#include "content/weapons/hand_shapes.h"

#include "content/weapons/gunsmith.h"
#include "game/prelude.h"

// In millimetres.
namespace content {
namespace {

constexpr Finish kGlove{Rgb(0x4A4A3E), 0.05f}, kPadding{Rgb(0x232422), 0.2f};
constexpr float kFinger = 9.4f;

// From the knuckle to the tip, which is of darker leather.
void AddFinger(const Modeller& m, const std::vector<Vec3>& joints, float radius = kFinger) {
  // Each pair of neighbouring joints makes one bone, so a finger needs at least two joints to
  // show.
  for (size_t joint = 1; joint < joints.size(); ++joint) {
    const Modeller bone = m.With(joint + 1 == joints.size() ? kPadding : kGlove);
    bone.Cylinder(joints[joint - 1], joints[joint], radius, {.sides = 8, .endRadius = radius * 0.93f});
    // Each bone starts at the radius where the last one ended: 9.4, then about 8.7 and 8.1. The
    // slightly larger ball covers the joint.
    radius *= 0.93f;
    bone.Ball(joints[joint], radius * 1.02f, 8);
  }
}

void AddForearm(const Modeller& m, Vec3 palm, Vec3 wrist, Vec3 elbow) {
  const Vec3 along = Normalized(elbow - wrist);
  m.With(kGlove).Cylinder(palm, wrist, 21, {.endRadius = 24});
  m.With(kGlove).Ball(wrist, 25);
  m.With(kPadding).Cylinder(wrist + along * 6.f, wrist + along * 30.f, 27, {.sides = 12, .bevel = 3});
  // The sleeve's last ring lies at the elbow. The rings before it have fixed distances up to 200,
  // so the elbow must be further than that from the wrist; the cradle's is about 422 away.
  const float length = Distance(wrist, elbow);
  m.With({.shine = 0, .texturing = 1, .tile = 250})
      .At(wrist)
      .Lathe({{26, 28},
              {33, 32},
              {34, 56},
              {31, 60},
              {38, 84},
              {36, 104},
              {43, 130},
              {42, 160},
              {49, 200},
              {56, length}},
             along);
}

struct Fist {
  Vec2 half;       // of the handle, across and along the weapon
  float rake = 0;  // how far the handle leans forward for each unit of height
  bool onTrigger = false;
  Vec3 elbow{150, -220, -380};
};

// A right hand round an upright handle.
void AddFist(const Modeller& m, const Fist& fist) {
  // Finger centres lie 7.5 outside the handle, less than their radius of 9.4, so the fingers press
  // into it and leave no gap.
  const Vec2 reach = fist.half + kFinger * 0.8f;
  // From the right side of the handle, round its front.
  const auto round = [&](float degrees, float y, float out = 0) {
    // 0 degrees is the right side, 90 the front and 180 the left; negative angles go round the
    // back. The rake shifts each point forward with its height.
    return Vec3(std::cos(Radians(degrees)) * (reach.x + out), y,
                std::sin(Radians(degrees)) * (reach.y + out) + y * fist.rake);
  };
  for (int finger = 0; finger < 4; ++finger) {
    // The heights are 27, 8, -11 and -30. Steps of 19 are about two finger radii, so the fingers
    // lie side by side.
    const float y = 27 - 19 * static_cast<float>(finger);
    const Vec3 knuckle = round(5, y, 5);
    m.With(kPadding).Ball(knuckle + kRight * 2.f, 11, 8);
    // The trigger finger uses fixed points instead of `round`, so it doesn't adapt to another
    // handle size.
    if (finger == 0 && fist.onTrigger)
      AddFinger(m, {knuckle, {24, 34, 38}, {12, 36, 54}, {-4, 35, 53}});
    else
      AddFinger(m, {knuckle, round(62, y, 3), round(125, y, 2), round(178, y - 2)});
  }
  const Vec3 palm = round(-42, -2, 4);
  m.With(kGlove).At(palm, {0, 24, 0}).Box(Vec3(0), {27, 80, 62}, {.bevel = 12});
  m.With(kGlove).Ellipsoid(round(-95, 8, 2), {22, 34, 18});
  AddFinger(m, {round(-100, 24, 2), round(-150, 34, 4), {-reach.x - 1, 37, 10}, {-reach.x, 35, 32}}, 11.5f);
  AddForearm(m, palm, round(-68, -14, 36), fist.elbow);
}

void AddCradle(const Modeller& m) {
  for (int finger = 0; finger < 4; ++finger) {
    const float z = 34 - 20 * static_cast<float>(finger);
    AddFinger(m, {{0, -37, z - 10}, {27, -28, z}, {34, -2, z + 6}, {27, 20, z + 8}});
  }
  m.With(kGlove).At({-14, -35, -6}, {0, 0, -28}).Box(Vec3(0), {58, 26, 84}, {.bevel = 12});
  m.With(kPadding).At({-25, -42, 0}, {0, 0, -28}).Box(Vec3(0), {36, 12, 52}, {.bevel = 5});
  m.With(kGlove).Ellipsoid({-31, -22, -22}, {16, 22, 30});
  AddFinger(m, {{-32, -20, -22}, {-37, -2, 2}, {-34, 9, 26}, {-30, 13, 46}}, 12);
  AddForearm(m, {-20, -36, -20}, {-36, -56, -56}, {-230, -300, -340});
}

void AddArm(const Modeller& m, Grasp grasp) {
  // Mirroring also flips offsets and elbows: an x of 240 given with `left` ends up at -240.
  const Modeller left = m.Scaled({-1, 1, 1});
  switch (grasp) {
    case Grasp::Trigger:
      return AddFist(m.At({0, -12, -11}), {.half = {15, 22}, .rake = 0.26f, .onTrigger = true});
    case Grasp::Hilt:
      return AddFist(m, {.half = {12, 16}, .elbow = {60, -560, -300}});
    case Grasp::Ball:
      return AddFist(m.At({0, -22, 0}), {.half = {30, 30}, .elbow = {170, -420, -440}});
    case Grasp::Handguard:
      return AddCradle(m);
    case Grasp::Foregrip:
      return AddFist(left, {.half = {15, 16}, .elbow = {240, -260, -340}});
    case Grasp::OverFist:
      // The handle is larger here than for `Trigger`, because this hand closes over the other
      // fist.
      return AddFist(left.At({4, -26, -2}), {.half = {24, 32}, .rake = 0.26f, .elbow = {240, -220, -340}});
  }
}

}  // namespace

std::shared_ptr<Mesh> ArmMesh(Grasp grasp) {
  // The name holds nothing but the grasp, so whatever else comes to shape the mesh must go into it
  // too.
  return SharedMesh(fmt::format("arm {}", static_cast<int>(grasp)),
                    [=](const Modeller& m) { AddArm(m.Scaled(Vec3(kMillimetre)), grasp); });
}

}  // namespace content
