/*
 * Makes the animations of the first-person arms and joins them into one controller per weapon
 * type. The clip builders key the grip, the left hand and the magazine, and `Handling` picks the
 * clips for a type and links them by the conditions `Fire`, `Reload`, `Zoom` and `ChangeWeapon`.
 * Clips also raise events at set moments to report what has been done, so moving a key may mean
 * moving its event too.
 */
#include "content/weapons/hand_motions.h"

#include <map>

#include "content/weapons/weapon_rigs.h"
#include "game/player/player_base.h"

namespace content {
namespace {

using C = Condition;
using enum PlayerAnimationTypes;

Pose Grip(Vec3 turn = Vec3(0), Vec3 shift = Vec3(0)) { return {{"grip", turn, shift}}; }
Pose Lowered() { return Grip({45, -20, 10}, {0.02f, -0.24f, -0.08f}); }

// The type travels as a float, the event's argument. The clip is passed on by reference, so a
// temporary one must be shared within the same statement, as the callers do.
Clip& Report(Clip& clip, float time, PlayerAnimationTypes type) {
  return clip.Raise(time, "OnAnimationCompleted", static_cast<float>(type));
}

SharedClip Take() {
  return Report(Clip({.length = 0.3f}).Key(0, Lowered()).Key(0.3f, Grip(), Ease::Out), 0.3f, TAKE_WEAPON)
      .Share();
}

SharedClip PutAway() {
  return Report(Clip({.length = 0.2f}).Key(0, Grip()).Key(0.2f, Lowered(), Ease::In), 0.2f, DROP_WEAPON)
      .Share();
}

SharedClip Breathe() {
  return Clip({.length = 3.6f, .loop = true})
      .Key(0, Grip())
      .Key(1.8f, Grip({-0.4f, 0.2f, 0.3f}, {0, 0.002f, 0}))
      .Share();
}

struct Kick {
  float seconds, back, rise;
};

// Two types are picked out first; the rest go by their order in `WeaponType`, so where a new
// weapon stands in that enum decides its kick.
Kick KickOf(WeaponType type) {
  if (type == WeaponType::AWP) return {0.5f, 0.08f, 7};
  if (type == WeaponType::FiveSevenC) return {0.26f, 0.05f, 16};
  return type >= WeaponType::FiveSevenA ? Kick{0.16f, 0.03f, 8} : Kick{0.1f, 0.028f, 1.6f};
}

// Through the sights the muzzle hardly rises, so that they stay on the target.
SharedClip Fire(Kick kick, float riseShare) {
  // One loop is one kick: back within 0.025 seconds, then a return to rest by `kick.seconds`.
  // `riseShare` scales just the rise, so the push backwards is as strong through the sights.
  return Clip({.length = kick.seconds, .loop = true})
      .Key(0, Grip())
      .Key(0.025f, Grip({-kick.rise * riseShare, 0, 1}, {0, 0, -kick.back}), Ease::Out)
      .Key(kick.seconds, Grip())
      .Share();
}

// The moments are those of the reload's sound.
SharedClip Reload(float seconds, Vec3 toMagazine) {
  const Vec3 tilt{-9, -12, -24}, raised{0, 0.08f, 0.09f}, away{-0.08f, -0.4f, -0.1f};
  // Hand and magazine get the same offset and so move as one. The hand also needs `toMagazine`,
  // because it rests elsewhere on the weapon.
  const auto carry = [&](Vec3 offset) {
    return Pose{{"left-hand", Vec3(0), toMagazine + offset}, {"magazine", Vec3(0), offset}};
  };
  Clip clip({.length = seconds});
  // Times are shares of the length, so one set of keys serves every reload time.
  const auto at = [&](float share, const Pose& pose, Ease ease = Ease::Smooth) {
    clip.Key(share * seconds, pose, ease);
  };
  at(0, {{"grip"}, {"left-hand"}, {"magazine"}});
  at(0.16f, Grip(tilt, raised));
  at(0.2f, carry(Vec3(0)));
  // The magazine is carried down and held there until 0.42. It returns to 4 cm below its seat at
  // 0.55 and is pushed home at 0.6, and the jolt of the grip at 0.63 answers that push.
  at(0.36f, carry(away), Ease::In);
  at(0.42f, carry(away));
  at(0.55f, carry({0, -0.04f, 0}), Ease::Out);
  at(0.57f, Grip(tilt * 0.9f, raised));
  at(0.6f, carry(Vec3(0)), Ease::In);
  at(0.63f, Grip(tilt * 1.15f, raised + kUp * 0.015f), Ease::Out);
  // The weapon now tilts the other way, and the left hand goes above the magazine's place and
  // pulls back 8 cm.
  at(0.76f,
     {{"grip", {-6, -4, 14}, raised / 2.f}, {"left-hand", Vec3(0), toMagazine + Vec3(-0.03f, 0.14f, 0)}});
  at(0.82f, {{"grip", {-9, -4, 16}, {0, 0.02f, -0.03f}},
             {"left-hand", Vec3(0), toMagazine + Vec3(-0.03f, 0.14f, -0.08f)}});
  at(0.98f, {{"grip"}, {"left-hand"}});
  // `ReloadGun` comes as the magazine seats. In a reload of 2 seconds that is at 1.2, and
  // completion is reported at 1.92, shortly before the clip ends and the state is left.
  return Report(clip.Raise(0.6f * seconds, "ReloadGun"), 0.96f * seconds, RELOAD_COMPLETED).Share();
}

SharedClip Stab() {
  Clip clip({.length = 0.55f});
  clip.Key(0, Grip())
      .Key(0.04f, Grip({-8, 14, 0}, {0.04f, 0.02f, -0.06f}), Ease::Out)
      .Key(0.13f, Grip({32, 6, 12}, {-0.1f, 0.06f, 0.2f}), Ease::Out)
      .Key(0.24f, Grip({26, -14, 28}, {-0.22f, -0.01f, 0.12f}))
      .Key(0.55f, Grip());
  // The report comes just before the furthest reach at 0.13.
  return Report(clip, 0.12f, KNIFE_FIRE).Share();
}

SharedClip Throw(Vec3 toPin) {
  Clip clip({.length = 0.8f});
  clip.Key(0, Lowered())
      .Key(0.16f, {{"grip"}, {"left-hand", Vec3(0), toPin}}, Ease::Out)
      .Key(0.3f, {{"grip", {0, 0, -10}}, {"left-hand", Vec3(0), {-0.12f, -0.2f, 0}}})
      .Key(0.44f, Grip({-45, 10, 0}, {0.1f, 0.16f, -0.16f}))
      .Key(0.56f, Grip({12, -8, 0}, {-0.03f, 0.12f, 0.16f}), Ease::In)
      .Key(0.8f, Lowered());
  // This one clip covers taking, throwing and putting away, so it makes all three reports. The
  // throw is reported at 0.55, just before the hand is furthest forward.
  return Report(Report(Report(clip, 0.16f, TAKE_WEAPON), 0.55f, GRENADE_FIRE), 0.8f, DROP_WEAPON).Share();
}

AnimationLayer Handling(WeaponType type, Vec3 toMagazine) {
  // Types after `Knife` have this single state, and for them the offset leads to the pin.
  if (type > WeaponType::Knife) return {.states = {{"Throw", Throw(toMagazine)}}};
  // `PutAway` can interrupt any state and has no way out, so the hands stay lowered.
  AnimationLayer layer{.states = {{"Take", Take()}, {"Idle", Breathe()}, {"PutAway", PutAway()}},
                       .transitions = {{kAnyState, "PutAway", {C::Triggered("ChangeWeapon")}, {}, 0.08f},
                                       {"Take", "Idle", {}, 1, 0.05f}}};
  const auto add = [&](AnimationState state, std::initializer_list<Transition> ways) {
    layer.states.push_back(std::move(state));
    layer.transitions.insert(layer.transitions.end(), ways);
  };
  if (type == WeaponType::Knife) {
    add({"Stab", Stab()}, {{"Idle", "Stab", {C::IsOn("Fire")}, {}, 0.02f}, {"Stab", "Idle", {}, 1, 0.05f}});
    return layer;
  }
  const C reloading = C::IsOn("Reload");
  // `Take` isn't among the ways in, so a reload asked for early waits for `Idle`. The condition
  // must be off again when the clip ends, or `Idle` starts another reload.
  add({"Reload", Reload(ReloadSeconds(type), toMagazine)}, {{"Idle", "Reload", {reloading}},
                                                            {"Aim", "Reload", {reloading}},
                                                            {"Fire", "Reload", {reloading}},
                                                            {"AimedFire", "Reload", {reloading}},
                                                            {"Reload", "Idle", {}, 1, 0.05f}});
  add({"Fire", Fire(KickOf(type), 1)}, {{"Idle", "Fire", {C::IsOn("Fire")}, {}, 0},
                                        {"Fire", "Idle", {C::IsOff("Fire")}, 1, 0.03f},
                                        {"Fire", "Aim", {C::IsOn("Zoom")}, 1, 0.03f}});
  // `Aim` has no clip, so the breathing stops while aiming.
  add({"Aim"}, {{"Idle", "Aim", {C::IsOn("Zoom")}}, {"Aim", "Idle", {C::IsOff("Zoom")}}});
  add({"AimedFire", Fire(KickOf(type), 0.25f)},
      {{"Aim", "AimedFire", {C::IsOn("Fire")}, {}, 0}, {"AimedFire", "Aim", {C::IsOff("Fire")}, 1, 0.03f}});
  return layer;
}

}  // namespace

float ReloadSeconds(WeaponType type) {
  if (type == WeaponType::AWP) return 2.8f;
  if (type >= WeaponType::FiveSevenA) return 1.4f;
  return type >= WeaponType::MP9 ? 1.7f : 2;
}

// Controllers are kept by type alone. The offset counts just in the first call for a type, so
// callers must pass the same one each time.
SharedAnimationController HandMotions(WeaponType type, Vec3 toMagazine) {
  static std::map<WeaponType, SharedAnimationController> made;
  SharedAnimationController& motions = made[type];
  if (!motions) motions = MakeAnimationController({Handling(type, toMagazine)});
  return motions;
}

}  // namespace content
