/*
 * Poses a scratch skeleton in code, records it as clips and builds from them the one animation
 * controller that soldiers share. A pose function takes a time, sets the trunk first and then
 * bends the limbs towards targets; baking runs it over the length of a clip. The clips become
 * states in three layers: legs and deaths, then arms, then the dances that come from Dances.
 * States, joints and parameters are tied together by plain strings, so a renamed one has to change
 * wherever it is used.
 */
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

  // The end joint is turned last, because turning the upper and middle joints carries it along.
  // Zero keeps a foot flat and pointing ahead, however the leg is bent.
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
  float heel;         // how high the rear heel is while standing still
};
constexpr Stance kStanding{"Stand", 0.925f, 4, 5.4f, 0.56f, 0.34f, 0};
constexpr Stance kCrouched{"Crouch", 0.45f, 28, 2.4f, 0.62f, 0.1f, 0.11f};

// The hips turn into a sidestep, so that the feet pass each other. At rest the left side leads.
float HipTurn(Vec3 way) {
  if (way == Vec3(0)) return 22;
  // Going 45 degrees to the right of forwards, x is 0.71 and the hips turn 39 degrees to the
  // right; going backwards to the right they turn 32 to the left, which still lines them up with
  // the path. The limit is -0.1 and not 0, so that a pure sidestep stays on the forward branch
  // even if its z rounds to just below zero.
  return way.x * (way.z < -0.1f ? -45 : 55);
}

// `way` is in the body's own frame; zero stands and breathes.
SharedClip Gait(const Puppet& puppet, const Stance& stance, Vec3 way) {
  // `way` is zero or has length 1, so these two act as switches between the terms for moving and
  // for standing.
  const float moving = Length(way), resting = 1 - moving;
  const float seconds = moving > 0 ? stance.cycle : 2.4f;
  const float turn = HipTurn(way);
  const Quat facing = Euler(0, turn, 0);
  const float ahead = glm::dot(way, facing * kForward);
  // A foot swings this far to either side of its home: 5.4 * 0.56 / 7 = 0.43 m at a standing run.
  // Its speed peaks at 2 pi / 7, about 0.9, of the body's, so it slides little as it passes under
  // the hips.
  const Vec3 stride = way * (stance.speed * stance.cycle / 7);
  const auto arrange = [&](float time) {
    const float phase = 2 * kPi * time / seconds;
    // The cosine runs at twice the phase, so the hips dip once per step, lowest as the feet pass
    // each other. The last term is the breathing.
    const float sink =
        moving * stance.lift * (0.13f + 0.08f * std::cos(2 * phase)) + 0.006f * std::sin(phase);
    const float lean = stance.lean + 12 * way.z;
    const float swing = turn - 9 * ahead * std::sin(phase);
    puppet.rig.hips->SetLocalPosition({0, stance.hipHeight - sink, -stance.lean / 250});
    puppet.rig.hips->SetRotation(Euler(lean / 2, swing, 0));
    puppet.root.FindChild("spine")->SetRotation(Euler(lean, swing / 2, -5 * way.x));
    // Level, since the arms' clips aim from here.
    puppet.root.FindChild("ribs")->SetRotation(kNoTurn);
    for (const float side : {-1.f, 1.f}) {
      // A foot is highest early in its swing: the heel kicks up behind a runner.
      const float swung = 0.5f + 0.5f * side * std::cos(phase + 0.75f * std::max(0.f, ahead));
      const float lift = moving * stance.lift * swung * swung + (side > 0 ? resting * stance.heel : 0);
      const Vec3 home = facing * Vec3(side * (0.11f + 0.08f * resting), 0.08f + lift,
                                      -0.08f * moving - side * 0.09f * resting);
      // A lifted foot points its toes down, more so while it trails. In the resting crouch the
      // right one gets 0.11 * (260 + 130), about 43 degrees.
      const float toes = lift * (260 * resting + 130 - 110 * side * ahead * std::sin(phase));
      puppet.Reach(side < 0 ? puppet.rig.leftLeg : puppet.rig.rightLeg,
                   home + stride * side * std::sin(phase), facing * Vec3(side * 0.4f, 0.7f, 2),
                   {toes, turn + side * 14 * resting, 0});
    }
  };
  return Clip({.length = seconds, .loop = true}).Bake(puppet.root, arrange).Share();
}

// Lays the clips out by sideways and forward speed: rest in the centre and eight directions around
// it at the stance's full speed. A standing run straight to the right sits at (5.4, 0), and a
// slower one mixes it with the resting clip.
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
// The place in this list, counted from 1, is the DieType, so reordering changes which death a
// number plays. The first angle is above zero for a fall on the face and below for one on the
// back.
constexpr Death kDeaths[] = {
    {{-88, 0, 0}, {0, -0.8f}, 0.15f},     {{88, 10, 0}, {0.1f, 0.7f}, 0.55f},
    {{-85, 50, 0}, {-0.5f, -0.5f}, 0.3f}, {{86, -60, 0}, {-0.5f, 0.3f}, 0.4f},
    {{-86, 85, 0}, {-0.6f, 0}, 0.45f},    {{88, 85, 0}, {0.6f, -0.1f}, 0.35f},
    {{88, 160, 0}, {0.2f, -0.6f}, 0.25f}, {{-88, -35, 0}, {0.3f, -0.4f}, 0.7f},
};

// The knees give, the body topples and bounces once, and the limbs and the weapon come to lie on the ground.
SharedClip Fall(const Puppet& puppet, const Death& death) {
  const float prone = death.lying.x > 0 ? 1 : -1;
  const float drawnUp =
      death.lying.y > 0 ? 1 : -1;  // the side whose knee stays bent and whose arm is flung up
  const float landing = death.buckling + 0.5f;
  const Quat heading = Euler(0, death.lying.y, 0);
  const Vec3 ground{death.thrown.x, 0.15f, death.thrown.y};
  const auto arrange = [&](float time) {
    const auto between = [time](float from, float to) { return Clamp01(InverseLerp(from, to, time)); };
    const float buckled = SmoothStep(between(0, death.buckling));
    // The fall starts halfway through the buckling, so that one runs into the other: with 0.7 s of
    // buckling it lasts from 0.35 s to 1.2 s.
    const float fallen = Eased(Ease::In, between(death.buckling * 0.5f, landing));
    const float settled = SmoothStep(between(death.buckling, landing + 0.25f));
    const float bounce = 0.04f * std::sin(kPi * between(landing, landing + 0.25f));
    const float slump = Lerp(-14.f, 22.f, buckled) * (1 - fallen);
    // The hips and the spine come before the limbs, which hang on them and take their knee and
    // hand targets from the hips' frame.
    Object& hips = *puppet.rig.hips;
    hips.SetLocalPosition(Lerp(Vec3(0, 0.92f - 0.24f * buckled, 0), ground, fallen) + kUp * bounce);
    hips.SetRotation(Euler(death.lying * fallen));
    AddPose(puppet.root,
            {{"spine", {slump, 0, drawnUp * 9 * fallen}}, {"head", {slump, drawnUp * 55 * settled, 0}}});
    for (const float side : {-1.f, 1.f}) {
      const bool bent = side == drawnUp;
      // Face down, the feet lie behind the heading; face up, ahead of it. The bent leg's foot ends
      // 0.21 nearer to the hips, which makes its knee bend.
      const Vec3 foot = ground + heading * Vec3(side * 0.26f, -0.04f, -prone * (bent ? 0.62f : 0.83f));
      const Vec3 knee = Lerp(Vec3(side * 0.3f, -0.4f, 1), Vec3(side, -0.4f, prone > 0 ? 0 : 0.7f), fallen);
      puppet.Reach(side < 0 ? puppet.rig.leftLeg : puppet.rig.rightLeg,
                   Lerp(Vec3(side * 0.17f, 0.08f, -side * 0.12f), foot, fallen), hips.ToWorld(knee),
                   Vec3(prone > 0 ? 150 : -55, death.lying.y + prone * -side * 25, 0) * fallen * fallen);
      const Vec3 flung{side * 0.56f, bent ? 0.82f : 0.1f, prone * 0.09f};
      Vec3 hand = hips.ToWorld(Lerp(Vec3(side * 0.24f, 0.3f - 0.25f * buckled, 0.32f), flung, settled));
      // The target turns with the hips and could end up under the ground.
      hand.y = std::max(hand.y, 0.05f);
      puppet.Reach(side < 0 ? puppet.rig.leftArm : puppet.rig.rightArm, hand,
                   hips.ToWorld({side * 1.2f, 0.3f, 0}), Vec3(0, death.lying.y + 20, 90) * settled);
    }
  };
  Clip clip({.length = 2});
  clip.Bake(puppet.root, arrange);
  return clip.Raise(2, kClipEvent, static_cast<float>(PlayerAnimationTypes::DIE)).Share();
}

AnimationLayer Legs(const Puppet& puppet) {
  AnimationLayer layer{.states = {Locomotion(puppet, kStanding), Locomotion(puppet, kCrouched)}};
  int type = 0;
  for (const Death& death : kDeaths) {
    // The number goes up before both of its uses, so the first death is Die1 with DieType 1.
    const std::string name = fmt::format("Die{}", ++type);
    layer.states.push_back({name, Fall(puppet, death)});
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
  float hunch = 7;  // of the chest, forwards
};
struct HoldKey {
  float time;
  Hold hold;
};

constexpr Hold kLongGun{{0.13f, 1.38f, 0.28f}, {0.11f, 1.41f, 0.53f}, 32};
constexpr Hold kPistol{{0.05f, 1.48f, 0.52f}, {0.02f, 1.45f, 0.5f}, 6};
constexpr Hold kInFist{{0.24f, 1.22f, 0.32f}, {-0.2f, 1.28f, 0.3f}, 12, {-25, 0, 0}};
constexpr Hold kAtEase{{0.13f, 1.2f, 0.25f}, {-0.08f, 1.12f, 0.34f}, 12, {24, -64, 0}, 0};
constexpr Hold kLowered{{0.25f, 1, 0.12f}, {-0.15f, 1.05f, 0.2f}, 10, {60, 0, 0}};

// Moves the fists and the chest from key to key. It needs two keys or more, the first at 0 and the
// rest in rising order, since a pose is mixed from a key and the one before it. Two equal holds in
// a row make a pause.
SharedClip Arms(const Puppet& puppet, const std::vector<HoldKey>& keys, std::optional<float> dropsAt = {}) {
  const auto arrange = [&](float time) {
    // The first key later than `time`, or the last one at the very end. In a reload at 0.55 s it
    // is the key at 0.75, after the one at 0.35, so t is 0.5.
    const auto to = std::min(std::ranges::upper_bound(keys, time, {}, &HoldKey::time), keys.end() - 1);
    const auto from = to - 1;
    const float t = SmoothStep(InverseLerp(from->time, to->time, time));
    const Hold &a = from->hold, &b = to->hold;
    const float twist = Lerp(a.twist, b.twist, t);
    // The hunch is applied over the twist, so the chest leans straight ahead however far it is
    // twisted. The arms follow, since they start from its shoulders.
    puppet.rig.chest->SetRotation(Euler(Lerp(a.hunch, b.hunch, t), 0, 0) * Euler(0, twist, 0));
    puppet.rig.head->SetRotation(kNoTurn);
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
  // This relies on the order of WeaponType: long guns up to MP11, other guns up to the knife,
  // grenades after it. The half steps fall between whole numbers, so MP11 itself counts as a long
  // gun and the knife as no gun.
  const C longGun = C::Below("WeaponType", lastLongGun + 0.5f),
          notLongGun = C::Above("WeaponType", lastLongGun + 0.5f);
  const C gun = C::Below("WeaponType", knife - 0.5f), notGun = C::Above("WeaponType", knife - 0.5f);

  // Changes, reloads and stabs start from any state, so they cut each other short. A grenade meets
  // the condition for Throw and also the one for InFist that is added below, so keep Throw ahead
  // of it.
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
      // The 1 lets the clip run to its end, so a reload or a stab plays out before the arms return
      // to the hold that fits the weapon.
      if (from.name != hold) layer.transitions.push_back({from.name, hold, when, 1});
    }
  }
  // Added last, since nothing leads out of it.
  layer.states.push_back({"AtEase", still(kAtEase)});
  layer.transitions.push_back({"LongGun", "AtEase", {C::IsOn("AtEase")}, {}, 0});
  return layer;
}

}  // namespace

// Baked on the first call and shared from then on. The order in the list gives the layers their
// numbers, 0 for the legs, 1 for the arms and 2 for the dances, by which they are addressed.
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
