#include "content/soldiers/skeleton.h"
#include "engine/animation/limb.h"
#include "game/data/weapons.h"
#include "game/player/player_base.h"

// The clips say where the feet and the hands go, and are baked on a skeleton that bends its limbs to match.
namespace content {
namespace {

using C = Condition;
constexpr char kClipEvent[] = "OnAnimationCompleted";

struct Puppet {
  Object& root;
  BodyRig rig;

  void Reach(const BodyRig::Limb& limb, Vec3 target, Vec3 bendTowards, Vec3 endTurn = Vec3(0)) const {
    ReachWithLimb(*limb.upper, *limb.middle, *limb.end, target, bendTowards);
    limb.end->SetRotation(Euler(endTurn));
  }
};

struct Stance {
  const char* name;
  float hipHeight, lean;
  float speed;        // metres a second at which the feet keep up with the ground
  float cycle, lift;  // seconds for two steps, and how high a foot comes
};
constexpr Stance kStanding{"Stand", 0.94f, 4, 5.4f, 0.56f, 0.24f};
constexpr Stance kCrouched{"Crouch", 0.45f, 28, 2.4f, 0.62f, 0.1f};

// `way` is in the body's own frame; zero stands and breathes.
SharedClip Gait(const Puppet& puppet, const Stance& stance, Vec3 way) {
  const float moving = Length(way);
  const float seconds = moving > 0 ? stance.cycle : 2.4f;
  const Vec3 stride = way * Vec3(0.55f, 0, 1) * (stance.speed * stance.cycle / 7);
  const auto arrange = [&](float time) {
    const float phase = 2 * kPi * time / seconds;
    const float sink = moving * (0.05f + 0.025f * std::cos(2 * phase)) + 0.004f * std::sin(phase);
    const float lean = stance.lean + 7 * way.z;
    puppet.rig.hips->SetLocalPosition({0, stance.hipHeight - sink, -stance.lean / 250});
    AddPose(puppet.root, {{"spine", {lean, 0, -4 * way.x}}, {"ribs", {-lean, 0, 4 * way.x}}});
    for (const float side : {-1.f, 1.f}) {
      const float lift = moving * stance.lift * std::max(0.f, side * std::cos(phase));
      const Vec3 home{side * (0.14f + 0.06f * std::abs(way.x)), 0.08f + lift, (moving - 1) * side * 0.13f};
      puppet.Reach(side < 0 ? puppet.rig.leftLeg : puppet.rig.rightLeg,
                   home + stride * side * std::sin(phase), {side * 0.3f, 0.7f, 2}, {lift * 130, 0, 0});
    }
  };
  return Clip({.length = seconds, .loop = true}).Bake(puppet.root, arrange).Share();
}

AnimationState Locomotion(const Puppet& puppet, const Stance& stance) {
  AnimationState state{.name = stance.name,
                       .blend = {{Gait(puppet, stance, Vec3(0))}},
                       .blendX = "SpeedX",
                       .blendY = "SpeedZ"};
  for (float heading = 0; heading < 360; heading += 45) {
    const Vec3 way = Euler(0, heading, 0) * kForward;
    state.blend.push_back({Gait(puppet, stance, way), way.x * stance.speed, way.z * stance.speed});
  }
  return state;
}

struct Death {
  Vec3 lying;      // the hips' turn on the ground
  Vec2 thrown;     // how far the hips travel along x and z
  float buckling;  // seconds on the knees before the fall
};
constexpr Death kDeaths[] = {
    {{-88, 0, 0}, {0, -0.8f}, 0.15f},     {{88, 10, 0}, {0.1f, 0.7f}, 0.55f},
    {{-85, 50, 0}, {-0.5f, -0.5f}, 0.3f}, {{86, -60, 0}, {-0.5f, 0.3f}, 0.4f},
    {{-86, 85, 0}, {-0.6f, 0}, 0.45f},    {{88, 85, 0}, {0.6f, -0.1f}, 0.35f},
    {{88, 160, 0}, {0.2f, -0.6f}, 0.25f}, {{-88, -35, 0}, {0.3f, -0.4f}, 0.7f},
};

SharedClip Fall(const Death& death) {
  const auto pose = [](Vec3 hipTurn, Vec3 hipShift, float knees, float slump, float spread) {
    return Pose{{"hips", hipTurn, hipShift},          {"spine", {slump, 0, 0}},
                {"head", {slump, spread / 2, 0}},     {"left-hip", {-knees / 2, 0, -spread / 6}},
                {"left-knee", {knees, 0, 0}},         {"right-hip", {-knees / 2, 0, spread / 5}},
                {"right-knee", {knees * 1.1f, 0, 0}}, {"left-shoulder", {-slump, 0, -spread}},
                {"left-elbow", {-slump - 8, 0, 0}},   {"right-shoulder", {-slump, 0, spread * 1.4f}},
                {"right-elbow", {-slump - 12, 0, 0}}};
  };
  const Vec3 ground{death.thrown.x, -0.82f, death.thrown.y};
  const float landing = death.buckling + 0.5f;
  return Clip({.length = 2})
      .Key(0, pose(Vec3(0), Vec3(0), 10, -14, 25))
      .Key(death.buckling, pose(death.lying * 0.1f, {0, -0.2f, 0}, 80, 22, 15))
      .Key(landing, pose(death.lying, ground, 18, 0, 50), Ease::In)
      .Key(landing + 0.12f, pose(death.lying * 0.96f, ground + kUp * 0.04f, 24, 6, 56), Ease::Out)
      .Key(landing + 0.35f, pose(death.lying, ground, 10, 0, 62))
      .Raise(2, kClipEvent, static_cast<float>(PlayerAnimationTypes::DIE))
      .Share();
}

AnimationLayer Legs(const Puppet& puppet) {
  AnimationLayer layer{.states = {Locomotion(puppet, kStanding), Locomotion(puppet, kCrouched)}};
  int type = 0;
  for (const Death& death : kDeaths) {
    const std::string name = fmt::format("Die{}", ++type);
    layer.states.push_back({name, Fall(death)});
    layer.transitions.push_back({kAnyState, name, {C::Triggered("Die"), C::Is("DieType", type)}, {}, 0.08f});
  }
  layer.transitions.push_back({"Stand", "Crouch", {C::IsOn("Crouch")}, {}, 0.2f});
  layer.transitions.push_back({"Crouch", "Stand", {C::IsOff("Crouch")}, {}, 0.2f});
  return layer;
}

// Where the fists are on a body that stands straight.
struct Hold {
  Vec3 right, left;
  float twist = 0;  // of the chest, to the right
  Vec3 weaponTurn{0};
};
struct HoldKey {
  float time;
  Hold hold;
};

constexpr Hold kLongGun{{0.13f, 1.36f, 0.24f}, {0.11f, 1.39f, 0.5f}, 32};
constexpr Hold kPistol{{0.06f, 1.42f, 0.48f}, {0.03f, 1.39f, 0.46f}, 6};
constexpr Hold kInFist{{0.24f, 1.22f, 0.32f}, {-0.2f, 1.28f, 0.3f}, 12, {-25, 0, 0}};
constexpr Hold kLowered{{0.25f, 1, 0.12f}, {-0.15f, 1.05f, 0.2f}, 10, {60, 0, 0}};

SharedClip Arms(const Puppet& puppet, const std::vector<HoldKey>& keys, std::optional<float> dropsAt = {}) {
  const auto arrange = [&](float time) {
    const auto to = std::min(std::ranges::upper_bound(keys, time, {}, &HoldKey::time), keys.end() - 1);
    const auto from = to - 1;
    const float t = SmoothStep(InverseLerp(from->time, to->time, time));
    const Hold &a = from->hold, &b = to->hold;
    const float twist = Lerp(a.twist, b.twist, t);
    AddPose(puppet.root, {{"chest", {0, twist, 0}}, {"head", {0, -twist, 0}}});
    puppet.Reach(puppet.rig.rightArm, Lerp(a.right, b.right, t), {0.8f, 0.6f, -0.2f},
                 Lerp(a.weaponTurn, b.weaponTurn, t));
    puppet.Reach(puppet.rig.leftArm, Lerp(a.left, b.left, t), {-0.5f, 0.4f, 0.2f});
  };
  Clip clip({.length = keys.back().time});
  clip.Bake(puppet.root, arrange);
  if (dropsAt) clip.Raise(*dropsAt, kClipEvent, static_cast<float>(PlayerAnimationTypes::DROP_WEAPON));
  return clip.Share();
}

SharedClip Reload(const Puppet& puppet, const Hold& ready) {
  const Vec3 tilted{0.12f, 1.28f, 0.3f}, turn{-20, -20, -25};
  const Hold atMagazine{tilted, {0.05f, 1.22f, 0.38f}, 20, turn},
      atPouch{tilted, {-0.14f, 1.02f, 0.16f}, 14, turn};
  return Arms(puppet, {{0, ready},
                       {0.35f, atMagazine},
                       {0.75f, atPouch},
                       {1.15f, atMagazine},
                       {1.4f, atMagazine},
                       {1.8f, ready}});
}

AnimationLayer Weapons(const Puppet& puppet) {
  const Hold thrust{{0.06f, 1.42f, 0.64f}, {-0.28f, 1.15f, 0.05f}, -28};
  const Hold woundUp{{0.33f, 1.68f, -0.2f}, {-0.15f, 1.45f, 0.45f}, 38, {-60, 0, 0}};
  const auto still = [&](const Hold& hold) { return Arms(puppet, {{0, hold}, {0.1f, hold}}); };
  const int lastLongGun = static_cast<int>(WeaponType::MP11), knife = static_cast<int>(WeaponType::Knife);
  const C longGun = C::Below("WeaponType", lastLongGun + 0.5f),
          notLongGun = C::Above("WeaponType", lastLongGun + 0.5f);
  const C gun = C::Below("WeaponType", knife - 0.5f), notGun = C::Above("WeaponType", knife - 0.5f);

  AnimationLayer layer{
      .states = {{"LongGun", still(kLongGun)},
                 {"Pistol", still(kPistol)},
                 {"InFist", still(kInFist)},
                 {"Change", Arms(puppet, {{0, kLowered}, {0.25f, kLowered}}, 0.2f)},
                 {"ReloadLongGun", Reload(puppet, kLongGun)},
                 {"ReloadPistol", Reload(puppet, kPistol)},
                 {"Stab", Arms(puppet, {{0, kInFist}, {0.1f, thrust}, {0.2f, thrust}, {0.5f, kInFist}})},
                 {"Throw", Arms(puppet, {{0, kInFist}, {0.2f, woundUp}, {0.35f, thrust}, {0.6f, kInFist}})}},
      .transitions = {{kAnyState, "Change", {C::Triggered("ChangeWeapon")}},
                      // A grenade is thrown as soon as it is drawn, with no word from its owner.
                      {"Change", "Throw", {C::Above("WeaponType", knife + 0.5f)}, 1},
                      {kAnyState, "ReloadLongGun", {C::Triggered("Reload"), longGun}},
                      {kAnyState, "ReloadPistol", {C::Triggered("Reload"), notLongGun}},
                      {kAnyState, "Stab", {C::Triggered("Fire")}, {}, 0.04f}},
      .mask = {"chest"}};
  const std::pair<std::string, std::vector<C>> holds[] = {
      {"LongGun", {longGun}}, {"Pistol", {notLongGun, gun}}, {"InFist", {notGun}}};
  for (const auto& [hold, when] : holds) {
    for (const AnimationState& from : layer.states) {
      if (from.name != hold) layer.transitions.push_back({from.name, hold, when, 1});
    }
  }
  return layer;
}

}  // namespace

SharedAnimationController BodyMotions() {
  static const SharedAnimationController motions = [] {
    Object& root = Instantiate([](Object& object) { object.SetActive(false); });
    const Puppet puppet{root, AddSkeleton(root)};
    root.Destroy();
    return MakeAnimationController({Legs(puppet), Weapons(puppet), Dances(root, puppet.rig)},
                                   {.spine = {"spine", "ribs", "chest"}, .head = "head"});
  }();
  return motions;
}

}  // namespace content
