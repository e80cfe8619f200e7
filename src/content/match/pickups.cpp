/*
 * Builds what can be picked up in a match: reward tags and the two sides' flags. AddRewardPools
 * registers a pool for each kind of reward and leaves BuildReward to shape the objects on demand,
 * while AddFlag makes a flag and its home at once. In both cases the trigger and the game
 * component sit on the outer object and the moving model is a child, so the animation never shifts
 * the area that is touched.
 */
#include "content/match/pickups.h"

#include "content/kit/modeller.h"
#include "content/kit/patterns.h"
#include "content/layers.h"
#include "content/match/markers.h"
#include "content/sounds/sounds.h"
#include "content/theme/palette.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "game/match/spawn_point.h"
#include "game/match/triggers.h"
#include "online/rooms/room_view.h"

namespace content {
namespace {

using sounds::Cue;

constexpr float kRewardSeconds = 25;

// Turns and bobs its object.
class Hover : public Component {
 public:
  explicit Hover(float height) : height_(height) {}

  // Sets the pose from the clock instead of adding to it, so it does not drift with the frame rate
  // and all tags move in step. The tag bobs 0.06 up and down in about 2.1 seconds and turns once
  // in about 2.6. Any other local position or rotation is overwritten, so offsets belong on the
  // parent.
  void Frame() override {
    const auto time = static_cast<float>(Clock::SinceSceneLoad());
    Owner().SetLocalPosition(kUp * (height_ + 0.06f * std::sin(3 * time))).SetLocalEuler({0, 140 * time, 0});
  }

 private:
  float height_;
};

// Swings its object as a wind would.
class Flutter : public Component {
  // A slow swing of 22 degrees and a quick one of 5 around 70, so the angle stays between 43 and
  // 97. Their speeds differ, which keeps the motion from looking regular.
  void Frame() override {
    const auto time = static_cast<float>(Clock::SinceSceneLoad());
    Owner().SetLocalEuler({0, 70 + 22 * std::sin(0.9f * time) + 5 * std::sin(4.3f * time), 0});
  }
};

void AddHalo(Object& parent, Color color, float size) {
  // Lies flat, 0.03 above the parent's origin, so that it does not flicker against the ground.
  Object& object = parent.AddChild("halo", {0, 0.03f, 0}).SetLocalRotation(Facing(kUp));
  object.layer = layer::kEffect;
  auto& halo = object.Add<Decal>();
  halo.sprite = SpeckSprite(Speck::Ring);
  halo.size = Vec2(size);
  halo.color = color;
  halo.glow = 0.7f;
}

struct Reward {
  PoolType type;
  Color color;
  int chevrons;  // more for more points
};

const Reward kRewards[] = {{PoolType::CollectReward_BodyShot, Rgb(0xCFD8DF), 1},
                           {PoolType::CollectReward_HeadShot, theme::kGold, 2},
                           {PoolType::CollectReward_Grenade, theme::kCash, 3},
                           {PoolType::CollectReward_Knife, theme::kAccent, 4}};

// A soldier's tag on its ring.
void ShapeTag(const Modeller& m, const Reward& reward) {
  m.With({reward.color, 0.7f, 0.45f})
      .Extrude({{-0.09f, -0.2f},
                {0.09f, -0.2f},
                {0.13f, -0.15f},
                {0.13f, 0.13f},
                {0.06f, 0.2f},
                {-0.06f, 0.2f},
                {-0.13f, 0.13f},
                {-0.13f, -0.15f}},
               0.03f, 0.008f);
  m.With({reward.color, 0.8f, 0.3f})
      .At({0, 0.23f, 0})
      .Lathe({{0.04f, -0.008f}, {0.055f, 0}, {0.04f, 0.008f}, {0.04f, -0.008f}}, kForward, 10);
  // Centres the stack, whose steps are 0.07 apart, and then lowers it by 0.01. Four chevrons start
  // at 0.035 * -3 - 0.01 = -0.115 and end at 0.095; a single one sits at -0.01. At 0.038 they are
  // thicker than the tag's 0.03 and stand out from its face.
  m.With({Rgb(0x1A2129), 0.3f})
      .At({0, 0.035f * (1 - reward.chevrons) - 0.01f, 0})
      .Repeated(reward.chevrons, {0, 0.07f, 0})
      .Extrude({{-0.08f, -0.04f}, {0, 0}, {0.08f, -0.04f}, {0.08f, -0.005f}, {0, 0.035f}, {-0.08f, -0.005f}},
               0.038f);
}

// It is spawned 0.3 above the ground.
void BuildReward(Object& object, const Reward& reward) {
  object.name = "reward";
  object.layer = layer::kTrigger;
  object.Add<Collider>(Shape::Sphere(0.7f, kUp * 0.4f), ColliderOptions{.isTrigger = true});
  auto& pickup = object.Add<CollectReward>();
  pickup.poolType = reward.type;
  pickup.onCollected.Add([] { Audio::Play(sounds::Get(Cue::Pickup)); });
  // The mesh is shared by its key, which holds only the number of chevrons, though the colour is
  // shaped into it as well. Each reward therefore needs a number of its own, or it would get
  // another's colour.
  const auto mesh = SharedMesh(fmt::format("reward {}", reward.chevrons),
                               [reward](const Modeller& m) { ShapeTag(m, reward); });
  AddModel(object, "tag", mesh).Owner().Add<Hover>(0.55f);
  // Undoes the 0.3 of the spawn height. The halo hangs from the object and not from the tag, so it
  // stays on the ground while the tag hovers.
  AddHalo(object.AddChild("ground", -kUp * 0.3f), reward.color, 1.1f);
}

void ShapePole(const Modeller& m) {
  const Modeller steel = m.With({Rgb(0xAEB6BD), 0.7f});
  steel.Cylinder({0, 0, 0}, {0, 2.5f, 0}, 0.025f, {.sides = 8});
  m.With({theme::kGold, 0.9f}).Lathe({{0.02f, 2.5f}, {0.055f, 2.56f}, {0, 2.7f}}, kUp, 8);
  m.With({Rgb(0x2E3945), 0.4f}).Lathe({{0.24f, 0}, {0.22f, 0.06f}, {0.06f, 0.12f}, {0.04f, 0.3f}}, kUp, 8);
}

// Folded like a fan, in three panels, the last one swallow-tailed.
void ShapeBanner(const Modeller& m, Color color) {
  const Modeller cloth = m.With({color, 0, 0.35f});
  const std::vector<Vec2> panel{{0, -0.35f}, {0.41f, -0.35f}, {0.41f, 0.35f}, {0, 0.35f}};
  cloth.At({0, 0, 0}, {0, 12, 0}).Extrude(panel, 0.012f);
  // Starts 0.4 along the first panel, which is turned by 12 degrees: 0.4 * sin 12 = 0.083 and 0.4
  // * cos 12 = 0.39. Panels are 0.41 wide, so they overlap by 0.01 and leave no gap at the fold. A
  // change of angle or width means working out these offsets again.
  const Modeller middle = cloth.Colored(color.Scaled(0.86f)).At({0.083f, 0, 0.39f}, {0, -12, 0});
  middle.Extrude(panel, 0.012f);
  middle.Colored(theme::kText).Extrude({{0.03f, 0}, {0.2f, -0.22f}, {0.37f, 0}, {0.2f, 0.22f}}, 0.018f);
  // The middle panel turns back by the same angle, so the second fold is at 0 again and twice 0.39
  // along.
  cloth.At({0, 0, 0.78f}, {0, 14, 0})
      .Extrude({{0, -0.35f}, {0.45f, -0.35f}, {0.2f, 0}, {0.45f, 0.35f}, {0, 0.35f}}, 0.012f);
}

// Whatever is neither a pickup nor a capture sounds like a drop.
Cue CueOf(FlagMessageType change) {
  if (change == FlagMessageType::PICKUP) return Cue::FlagTaken;
  return change == FlagMessageType::CAPTURE ? Cue::FlagCaptured : Cue::FlagDropped;
}

}  // namespace

void AddRewardPools(ObjectPoolScriptable& pools) {
  for (const Reward& reward : kRewards) {
    // Each pool keeps its own copy of the reward for the objects it builds later.
    pools.Add(reward.type, ObjectPool([reward](Object& object) { BuildReward(object, reward); },
                                      {.lifetime = kRewardSeconds, .limit = 4}));
  }
}

PickUpIntel& AddFlag(Object& scene, Team team, Vec3 home, int viewId) {
  const Color color = team == Team::good ? theme::kProtector : theme::kPredator;
  // The home is an object apart from the flag, so it stays behind with its halo when the flag is
  // carried off.
  Object& base = scene.AddChild("flag-home", home);
  if (team == Team::good) base.Add<GoodTeamIntelPosition>();
  if (team == Team::bad) base.Add<BadTeamIntelPosition>();
  AddHalo(base, color, 4.2f);

  Object& object = scene.AddChild("flag", home);
  object.layer = layer::kTrigger;
  auto& flag = object.Add<PickUpIntel>();
  flag.Team = team;
  flag.view = object.Add<online::RoomView>(viewId);
  flag.trigger =
      object.Add<Collider>(Shape::Capsule(kUp * 0.5f, kUp * 1.5f, 0.8f), ColliderOptions{.isTrigger = true});
  flag.ground = MaskOf(layer::kWorld);
  flag.onChanged.Add([](FlagMessageType change) { Audio::Play(sounds::Get(CueOf(change))); });

  // The pole looks the same for both sides and shares one mesh. The banner has the side's colour
  // shaped into it, so each flag makes its own.
  Object& model = AddModel(object, "pole", SharedMesh("flag pole", ShapePole)).Owner();
  model.Add<PosedModels>();
  AddModel(model, "banner", MakeMesh([color](const Modeller& m) { ShapeBanner(m, color); }), kUp * 2.1f)
      .Owner()
      .Add<Flutter>();
  // The marker hangs from the model, the same object that is handed over as flagObject, so
  // deactivating the model takes pole, banner and marker away together.
  AddFlagMarker(model, team);
  flag.flagObject = model;
  return flag;
}

}  // namespace content
