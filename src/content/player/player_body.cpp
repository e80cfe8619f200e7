/*
 * Builds a player's third-person body and hangs on it what can be hit, held or carried. AddBody
 * takes the joints from BuildBodyRig, adds hit zones and flags to them, and only then gives the
 * whole tree the body layer, so that these get it too. Last it hands the weapon sockets to
 * PlayerFullbody, and that to the controller and RPC parts, which must be on the player already.
 */
#include "content/kit/modeller.h"
#include "content/layers.h"
#include "content/player/player_parts.h"
#include "content/soldiers/body_rig.h"
#include "content/sounds/sounds.h"
#include "content/theme/palette.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/data/tag.h"
#include "game/match/player_flag.h"
#include "game/player/player_controller.h"
#include "game/player/player_rpc.h"
#include "game/ui/store/store_character.h"

namespace content {
namespace {

// Its object stands in the middle of the capsule, whose ends are given in world space.
void AddHitZone(Object& joint, const char* tag, Vec3 from, Vec3 to, float radius) {
  Object& zone = joint.AddChild("hit-zone");
  zone.tag = tag;
  zone.SetPosition((from + to) / 2.f);
  // The ends are turned into the zone's own space, and the zone hangs from the joint, so the
  // capsule goes along when the joint moves.
  zone.Add<Collider>(Shape::Capsule(zone.ToLocal(from), zone.ToLocal(to), radius));
}

void AddLimbZones(const BodyRig::Limb& limb, const char* tag, float upperRadius, float lowerRadius) {
  AddHitZone(*limb.upper, tag, limb.upper->Position(), limb.middle->Position(), upperRadius);
  AddHitZone(*limb.middle, tag, limb.middle->Position(), limb.end->Position(), lowerRadius);
}

// A little fuller than the body, so that a shot which seems to graze it counts.
void AddHitZones(const BodyRig& rig, Vec3 up) {
  const Vec3 neck = rig.head->Position();
  const Vec3 waist = rig.hips->Position() + up * 0.12f;
  // The zones overlap, so that no gap opens at the neck: this one reaches down to 0.135 - 0.08 =
  // 0.055 m below the neck joint, and the chest's reaches up to 0.25 - 0.21 = 0.04 m below it.
  AddHitZone(*rig.head, Tag::HEAD, neck + up * 0.08f, neck + up * 0.14f, 0.135f);
  AddHitZone(*rig.hips, Tag::TORSO, rig.hips->Position() + up * 0.03f, waist, 0.18f);
  AddHitZone(*rig.chest, Tag::TORSO, waist + up * 0.08f, neck - up * 0.25f, 0.21f);
  for (const auto& arm : {rig.leftArm, rig.rightArm}) AddLimbZones(arm, Tag::HAND, 0.075f, 0.06f);
  for (const auto& leg : {rig.leftLeg, rig.rightLeg}) AddLimbZones(leg, Tag::LEG, 0.11f, 0.09f);
}

// A pennant on a pole, strapped to the back and tall enough to show over cover.
Object& AddCarriedFlag(Object& chest, const std::string& name, Color color) {
  const auto mesh = SharedMesh(name, [=](const Modeller& m) {
    m.With({Rgb(0x2A2F35), 0.5f}).Cylinder({0, -0.2f, -0.22f}, {0, 1.15f, -0.3f}, 0.014f, {.sides = 6});
    // The cloth's inner edge, -0.3 at height 1.13 and -0.28 at 0.78, follows the lean of the pole;
    // the third point cuts the notch between the two tips.
    m.With({color, 0, 0.5f})
        .Extrude({{-0.3f, 1.13f}, {-0.85f, 1.08f}, {-0.68f, 0.95f}, {-0.84f, 0.8f}, {-0.28f, 0.78f}}, 0.015f);
  });
  Object& flag = AddModel(chest, name, mesh).Owner();
  flag.SetActive(false);
  return flag;
}

}  // namespace

void AddBody(Object& player, CharacterAccessories character) {
  Object& object = player.AddChild("body");
  const BodyRig rig = BuildBodyRig(object, character);
  AddHitZones(rig, object.Up());
  auto& flag = *player.Get<PlayerFlag>();
  flag.blueTeamFlag = AddCarriedFlag(*rig.chest, "carried-blue-flag", theme::kProtector);
  flag.redTeamFlag = AddCarriedFlag(*rig.chest, "carried-red-flag", theme::kPredator);
  object.SetLayerOfTree(layer::kBody);
  sounds::AddSource(object, sounds::kShotReach);

  auto& animation = object.Add<PlayerFullbodyAnimation>();
  animation.lookPoint = player.FindChild("look-point");
  animation.bodyWeight = 0.7f;
  // Animator, and StoreCharacter further down, are not added here: BuildBodyRig must have put them
  // on this object.
  object.Get<Animator>()->On("OnAnimationCompleted", &animation,
                             &PlayerFullbodyAnimation::OnAnimationCompleted);

  auto& body = object.Add<PlayerFullbody>();
  body.gunParent = rig.gunSocket;
  body.knifeParent = rig.knifeSocket;
  body.grenadeParent = rig.grenadeSocket;
  body.storeCharacter = object.Get<StoreCharacter>();
  player.Get<PlayerController>()->fullBody = body;
  player.Get<PlayerRPC>()->playerFullBody = body;
}

}  // namespace content
