#include "content/weapons/weapon_rigs.h"

#include "content/effects/effect_looks.h"
#include "content/layers.h"
#include "content/weapons/hand_motions.h"
#include "content/weapons/weapon_shapes.h"
#include "content/weapons/weapon_textures.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "game/data/constants.h"

namespace content {
namespace {

constexpr Finish kHousing{Rgb(0x24282C), 0.45f};

bool IsGunType(WeaponType type) { return type < WeaponType::Knife; }

// A gloved fist about the origin, and a sleeve from there to beyond the edge of the view.
void AddArm(Modeller m, Vec3 elbow, float side) {
  const Modeller glove = m.With({Rgb(0x2A2724), 0.15f});
  glove.Box({0.018f * side, -0.012f, -0.018f}, {0.04f, 0.078f, 0.08f}, {.bevel = 0.014f});
  glove.Repeated(4, {0, -0.019f, -0.003f})
      .Tube(
          {{0.028f * side, 0.016f, 0.012f}, {0.01f * side, 0.016f, 0.034f}, {-0.02f * side, 0.016f, 0.022f}},
          0.009f, 6);
  glove.Tube(
      {{0.005f * side, 0.012f, -0.045f}, {-0.022f * side, 0.024f, -0.025f}, {-0.024f * side, 0.026f, 0.008f}},
      0.01f, 6);
  const Vec3 wrist{0.02f * side, -0.025f, -0.045f}, cuff = wrist + Normalized(elbow - wrist) * 0.05f;
  glove.Cylinder(wrist, cuff, 0.028f);
  m.With({.shine = 0, .texturing = 1}).Cylinder(cuff, elbow, 0.036f, {.bevel = 0.006f, .endRadius = 0.062f});
}

void AddArms(HandRig& rig, Object& grip, Vec3 leftHand) {
  static const auto right = MakeMesh([](Modeller m) { AddArm(m, {0.16f, -0.22f, -0.38f}, 1); });
  static const auto left = MakeMesh([](Modeller m) { AddArm(m, {-0.28f, -0.3f, -0.36f}, -1); });
  rig.armsMaterial = AddModel(grip, "right-hand", right).material;
  AddModel(grip, "left-hand", left, leftHand).material = rig.armsMaterial;
}

// The magazine and the iron sights; `gun` has the rest of the shape.
BodyWeaponRig FitOut(Object& gun, WeaponType type, float flashSize) {
  const GunPoints points = PointsOf(type);
  gun.Get<Model>()->material->texture = FactoryFinish();
  AddModel(gun, "magazine", MagazineMesh(type));
  Object& muzzle = gun.AddChild("muzzle", points.muzzle);
  Object& rail = gun.AddChild("rail", points.rail);
  AddModel(rail, "iron-sights", IronSightsMesh(type));
  return {.muzzleFlash = AddMuzzleFlash(muzzle, flashSize),
          .muzzle = muzzle,
          .scopeSocket = rail,
          .tacticalSocket = gun.AddChild("under-barrel", points.underBarrel),
          .silencerSocket = muzzle};
}

int VariantOf(GunAccessories accessory, GunAccessories first) {
  return static_cast<int>(accessory) - static_cast<int>(first);
}

void AddSilencer(Modeller m, int variant) {
  if (variant == 2)
    return m.With({Rgb(0x6F757B), 0.6f})
        .Bar({0, -0.004f, -0.02f}, {0, -0.004f, 0.15f}, {0.034f, 0.042f}, 0.006f);
  m.With(kHousing).Cylinder({0, 0, -0.02f}, {0, 0, variant == 0 ? 0.09f : 0.2f},
                            variant == 0 ? 0.022f : 0.018f, {.bevel = 0.004f});
}

// Open from end to end, so that the eye looks through it.
void AddSightTube(const Modeller& m, float radius, float length, int sides) {
  const float wall = 0.003f, half = length / 2;
  m.With(kHousing).Box({0, (kScopeSightHeight - radius) / 2, 0},
                       {0.022f, kScopeSightHeight - radius, std::min(length, 0.08f)});
  m.With(kHousing)
      .At({0, kScopeSightHeight, 0})
      .Lathe(
          {{radius, -half}, {radius + wall, -half}, {radius + wall, half}, {radius, half}, {radius, -half}},
          kForward, sides);
}

void AddScope(Modeller m, int variant) {
  const float length = 0.2f + 0.04f * static_cast<float>(variant);
  const Modeller scope = m.At({0, 0, length / 2 - 0.08f});
  AddSightTube(scope, 0.019f + 0.002f * static_cast<float>(variant), length, 14);
  scope.With(kHousing).Cylinder({0, kScopeSightHeight + 0.022f, 0}, {0, kScopeSightHeight + 0.04f, 0}, 0.011f,
                                {.sides = 8});
  scope.With(kHousing).Cylinder({0, kScopeSightHeight, length / 2 - 0.05f},
                                {0, kScopeSightHeight, length / 2 + 0.01f}, 0.022f, {.endRadius = 0.031f});
}

void AddDotSight(Modeller m, int variant) {
  constexpr struct {
    float radius, length;
    int sides;
  } kSights[] = {{0.016f, 0.008f, 6}, {0.028f, 0.02f, 4}, {0.019f, 0.06f, 14}};
  AddSightTube(m, kSights[variant].radius, kSights[variant].length, kSights[variant].sides);
  m.With({.color = Rgb(0xFF3020), .glow = 1}).Ball({0, kScopeSightHeight, 0}, 0.0014f, 6);
}

void AddLaser(Object& model, int variant) {
  model.Add<Model>(SharedMesh(fmt::format("laser {}", variant), [=](Modeller m) {
    if (variant == 2)
      return m.With({Rgb(0xA8926A), 0.3f}).Box(Vec3(0), {0.028f, 0.028f, 0.065f}, {.bevel = 0.004f});
    m.With(kHousing).Cylinder({0, 0, -0.03f}, {0, 0, 0.035f}, variant == 0 ? 0.012f : 0.008f, {.sides = 8});
  }));
  auto& beam = model.Add<Beam>();
  beam.to = kForward * 2.f;
  beam.width = 0.006f;
  beam.color = variant == 1 ? Rgb(0x4DFF6A, 0.7f) : Rgb(0xFF3020, 0.7f);
}

void AddLens(Object& scope) {
  Object& zoom = scope.AddChild(Constants::RENDER_TEXTURE_SCOPE, {0, kScopeSightHeight, -0.078f});
  zoom.SetActive(false);
  auto& camera = zoom.Add<Camera>();
  camera.target = Texture::Blank(256, 256);
  camera.fieldOfView = 7;
  camera.layers = layer::kSeenInMatch;
  zoom.Add<Model>(SharedMesh("scope lens",
                             [](Modeller m) {
                               m.With({.glow = 1, .texturing = 1, .tile = 0}).Disc(Vec3(0), 0.021f);
                               for (const Vec2 size : {Vec2(0.042f, 0.0003f), Vec2(0.0003f, 0.042f)})
                                 m.Colored(Rgb(0)).Box({0, 0, -0.001f}, Vec3(size, 0.0002f));
                             }))
      .material->texture = camera.target;
}

}  // namespace

HandRig BuildHandRig(Object& model, WeaponType type, GunAccessories scope) {
  Object& arms = model.AddChild("arms");
  Object& grip = arms.AddChild("grip");
  const Model& shape = AddModel(grip, "weapon", WeaponMesh(type));
  HandRig rig{.arms = arms, .weapon = shape.Owner(), .restPosition = {0.15f, -0.15f, 0.38f}};
  Vec3 leftHand{-0.34f, -0.06f, 0}, leftHandsErrand{-0.04f, 0.06f, 0};  // a grenade's pin
  if (type == WeaponType::Knife) grip.SetLocalEuler({-28, -18, 0});

  if (IsGunType(type)) {
    const GunPoints points = PointsOf(type);
    const BodyWeaponRig fittings = FitOut(*rig.weapon, type, 0.16f);
    const bool ironSights = scope == GunAccessories::Non || scope == GunAccessories::DeadRingerSnakeEyes;
    const float sightLine = points.rail.y + (ironSights ? kIronSightHeight : kScopeSightHeight);
    rig.restPosition = {0.13f, -0.07f - points.rail.y, 0.43f};
    const float eyeRelief = scope == GunAccessories::LongRangeScope1 ? 0.15f : points.eyeRelief;
    rig.aimPosition = {0, -sightLine, eyeRelief};
    rig.gunMaterial = shape.material;
    rig.muzzleFlash = fittings.muzzleFlash;
    rig.shellPort = rig.weapon->AddChild("shell-port", points.shellPort);
    rig.scopeSocket = fittings.scopeSocket;
    rig.tacticalSocket = fittings.tacticalSocket;
    rig.silencerSocket = fittings.silencerSocket;
    leftHand = points.leftHand;
    leftHandsErrand = points.magazine + Vec3(-0.01f, -0.1f, 0);
  }
  AddArms(rig, grip, leftHand);
  arms.Add<PosedModels>();
  arms.Add<Animator>(HandMotions(type, leftHandsErrand - leftHand));
  return rig;
}

BodyWeaponRig BuildBodyWeapon(Object& model, WeaponType type) {
  model.Add<Model>(WeaponMesh(type));
  return IsGunType(type) ? FitOut(model, type, 0.4f) : BodyWeaponRig();
}

void BuildAccessory(Object& model, GunAccessories accessory, Seen seen) {
  using enum GunAccessories;
  if (accessory >= LaserDot) return AddLaser(model, VariantOf(accessory, LaserDot));
  if (accessory == DeadRingerSnakeEyes) return;
  model.Add<Model>(SharedMesh(fmt::format("accessory {}", static_cast<int>(accessory)), [=](Modeller m) {
    if (accessory >= RedDotSight) return AddDotSight(m, VariantOf(accessory, RedDotSight));
    if (accessory >= LongRangeScope) return AddScope(m, VariantOf(accessory, LongRangeScope));
    AddSilencer(m, VariantOf(accessory, Silencer));
  }));
  if (accessory == LongRangeScope1 && seen == Seen::InHand) AddLens(model);
}

}  // namespace content
