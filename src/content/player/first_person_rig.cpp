/*
 * Builds what a player sees through: a chain from MainRoot, which look and movement steer, over
 * the animated camera rig and the eye to the cameras and the hands. Each link adds its own motion
 * to that of its parents. The animation controller has one layer for stance and death and one for
 * the weapon, and both move the view by clips written here. The player must already have its
 * PlayerController, PlayerMovement and PlayerMouseLook.
 */
#include "content/layers.h"
#include "content/player/player_parts.h"
#include "content/soldiers/body_rig.h"
#include "content/weapons/weapon_rigs.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/step_smoothing.h"
#include "game/data/tag.h"
#include "game/player/camera_shake.h"
#include "game/player/player_controller.h"
#include "game/player/player_hand.h"
#include "game/player/player_input.h"
#include "game/player/player_movement.h"
#include "game/player/spring_effects.h"

namespace content {
namespace {

// Fall raises this event and AddFirstPersonRig listens for it, so both must use the one name.
constexpr char kClipEvent[] = "AnimationCompleted";

Pose View(Vec3 turn = Vec3(0), Vec3 shift = Vec3(0)) { return {{"", turn, shift}}; }

// Out to that turn and back.
SharedClip Nod(float seconds, Vec3 turn, bool loop = false) {
  // The turn peaks at 35% of the time: a reload of 1.8 seconds is furthest out after 0.63. It ends
  // as it began, so the view does not jump when the next state takes over.
  return Clip({.length = seconds, .loop = loop})
      .Key(0, View())
      .Key(seconds * 0.35f, View(turn))
      .Key(seconds, View())
      .Share();
}

// Short enough that even crouched eyes stay above the ground.
SharedClip Fall(Vec3 turn, Vec2 drift) {
  const Vec3 ground{drift.x, -0.85f, drift.y};
  // Lies at full depth by 0.7 seconds, bounces up to about 0.95 * -0.85 = -0.81 at 0.82 and is
  // down again at 1. The event comes at the clip's end, with DIE as its value.
  return Clip({.length = 1.2f})
      .Key(0, View())
      .Key(0.2f, View(turn * 0.15f, ground * 0.1f), Ease::Out)
      .Key(0.7f, View(turn, ground), Ease::In)
      .Key(0.82f, View(turn * 0.94f, ground * 0.95f), Ease::Out)
      .Key(1, View(turn, ground))
      .Raise(1.2f, kClipEvent, static_cast<float>(PlayerAnimationTypes::DIE))
      .Share();
}

AnimationLayer StanceLayer() {
  using C = Condition;
  // Rise has no way back to Stand and needs none: its clip ends in the same rest pose, and
  // crouching again starts from it. Nothing leads from a Die state back to a living one.
  AnimationLayer layer{.states = {{"Stand", Nod(0.1f, Vec3(0))},
                                  {"Rise", Nod(0.3f, {-0.5f, 0, -0.4f})},
                                  {"Crouch", Nod(0.3f, {0.8f, 0, 0.6f})},
                                  {"Die1", Fall({-10, 15, 75}, {-0.25f, 0})},
                                  {"Die2", Fall({5, -20, -80}, {0.25f, 0})},
                                  {"Die3", Fall({-65, 10, 15}, {0, -0.25f})}},
                       .transitions = {{"Stand", "Crouch", {C::IsOn("Crouch")}},
                                       {"Crouch", "Rise", {C::IsOff("Crouch")}},
                                       {"Rise", "Crouch", {C::IsOn("Crouch")}}}};
  for (int type = 1; type <= 3; ++type)
    layer.transitions.push_back(
        {kAnyState, fmt::format("Die{}", type), {C::Triggered("Die"), C::Is("DieType", type)}});
  return layer;
}

// Firing only rolls the view, which leaves the aim where it is.
AnimationLayer WeaponLayer() {
  using C = Condition;
  // Stab needs exactly this value and Reload one below it, so a type numbered after Knife can do
  // neither.
  const int knife = static_cast<int>(WeaponType::Knife);
  // With a knife in hand the conditions of both Stab and Fire hold, and Stab comes first in the
  // list; keep it there. Being additive, the layer adds its turns to those of the stance.
  return {.states = {{"Hold"},
                     {"Take", Nod(0.35f, {0, 0, 0.5f})},
                     {"PutAway", Nod(0.25f, {0.3f, 0, -0.4f})},
                     {"Fire", Nod(0.11f, {0, 0, 0.3f}, true)},
                     {"Stab", Nod(0.4f, {0, 0, 1.6f})},
                     {"Reload", Nod(1.8f, {0.7f, 0, -0.9f})}},
          .transitions = {{kAnyState, "Take", {C::Triggered("SetWeapon")}},
                          {kAnyState, "PutAway", {C::Triggered("ChangeWeapon")}},
                          {"Take", "Hold", {}, 1},
                          {"Hold", "Stab", {C::IsOn("Fire"), C::Is("WeaponType", knife)}, {}, 0.02f},
                          {"Stab", "Hold", {}, 1},
                          {"Hold", "Fire", {C::IsOn("Fire")}, {}, 0.02f},
                          {"Fire", "Hold", {C::IsOff("Fire")}, 1},
                          {"Hold", "Reload", {C::IsOn("Reload"), C::Below("WeaponType", knife)}},
                          {"Reload", "Hold", {C::IsOff("Reload")}}},
          .additive = true};
}

// The hands have a camera of their own, so that they neither sink into walls nor swell with the zoom.
Object& AddCameras(Object& eye) {
  Object& view = eye.AddChild("camera");
  view.tag = Tag::MAIN_CAMERA;
  auto& world = view.Add<Camera>();
  world.fieldOfView = 64;
  world.layers = layer::kSeenInMatch;
  view.Add<SoundListener>();

  auto& hands = view.AddChild("hands-camera").Add<Camera>();
  hands.fieldOfView = kHandsFieldOfView;
  hands.layers = MaskOf(layer::kHands);
  // Keeps the world camera's picture under the hands instead of clearing it.
  hands.backdrop = Backdrop::Earlier;
  hands.nearest = 0.01f;
  hands.farthest = 10;
  hands.depth = 1;
  return view;
}

}  // namespace

void AddFirstPersonRig(Object& player) {
  // Built at the first call and shared by the rigs of all players.
  static const auto kMotions = MakeAnimationController({StanceLayer(), WeaponLayer()});
  auto& controller = *player.Get<PlayerController>();

  Object& mainRoot = player.AddChild("MainRoot", {0, kStandingEyes, 0});
  // Off while it is being built, and still off on return: whoever needs this view must switch it
  // on.
  mainRoot.SetActive(false);
  mainRoot.Add<StepSmoothing>();
  // Far enough that the body's aim is parallel to the eye's.
  mainRoot.AddChild("look-point", {0, 0, 20});
  player.Get<PlayerMovement>()->mainRotation = mainRoot;
  player.Get<PlayerMouseLook>()->mainRootTransform = mainRoot;

  Object& rig = mainRoot.AddChild("camera-rig");
  auto& camera = rig.Add<PlayerCamera>();
  rig.Add<Animator>(kMotions).On(kClipEvent, &camera, &PlayerCamera::AnimationCompleted);
  rig.Add<CameraSpringEffect>();
  controller.playerCamera = camera;

  Object& eye = rig.AddChild("eye");
  eye.tag = Tag::CAMERA_PARENT;
  controller.handsParent = eye.AddChild("hands");
  // AddCameras returns the object with the world camera, so the shake sits on the view. The hands
  // hang beside it under the eye and have to be given to the shake separately.
  auto& shake = AddCameras(eye).Add<CameraShake>();
  shake.weaponPositionTrans = controller.handsParent;
  shake.xMultiplier = 0.92f;  // the hands swing a little further than the view
  shake.zMultiplier = 0.08f;
  shake.shakeSpeed = 38;
  shake.numberOfShakes = 4;
  controller.cameraShake = shake;
}

}  // namespace content
