/*
 * Builds a soldier's joints as a tree of objects, each placed relative to its parent, and returns
 * the handles in a BodyRig. The two sides share one function per limb, and `sign` flips only x,
 * with the left at negative x.
 */
#include "content/soldiers/skeleton.h"

namespace content {
namespace {

BodyRig::Limb AddArm(Object& chest, const std::string& side, float sign) {
  Object& shoulder = chest.AddChild(side + "-shoulder", {0.21f * sign, 0.18f, 0});
  Object& elbow = shoulder.AddChild(side + "-elbow", {0, -0.29f, 0});
  return {shoulder, elbow, elbow.AddChild(side + "-wrist", {0, -0.31f, 0})};
}

BodyRig::Limb AddLeg(Object& hips, const std::string& side, float sign) {
  Object& hip = hips.AddChild(side + "-hip", {0.1f * sign, -0.04f, 0});
  Object& knee = hip.AddChild(side + "-knee", {0, -0.43f, 0});
  return {hip, knee, knee.AddChild(side + "-ankle", {0, -0.41f, 0})};
}

}  // namespace

BodyRig AddSkeleton(Object& body) {
  Object& hips = body.AddChild("hips", {0, 0.96f, 0});
  Object& chest =
      hips.AddChild("spine", {0, 0.06f, 0}).AddChild("ribs", {0, 0.2f, 0}).AddChild("chest", {0, 0.06f, 0});
  BodyRig rig{.hips = hips,
              .chest = chest,
              .head = chest.AddChild("head", {0, 0.27f, 0}),
              .leftArm = AddArm(chest, "left", -1),
              .rightArm = AddArm(chest, "right", 1),
              .leftLeg = AddLeg(hips, "left", -1),
              .rightLeg = AddLeg(hips, "right", 1)};
  // All three sockets are one and the same object, so a turn of the palm moves whatever hangs on
  // each of them.
  rig.gunSocket = rig.knifeSocket = rig.grenadeSocket = rig.rightArm.end->AddChild("palm");
  return rig;
}

}  // namespace content
