/*
 * Assembles weapons as objects: in the first-person hands, alone for a body or a display, and the
 * accessories that go into their sockets. A gun's own model has to exist before FitOut runs,
 * directly or through HoldGun, because FitOut textures that model and hangs the magazine, sights
 * and sockets on it. HoldGun, HoldKnife or the grenade's defaults then say how the hands are
 * placed, and from that BuildHandRig makes the arms and their animations.
 */
#include "content/weapons/weapon_rigs.h"

#include "content/effects/effect_looks.h"
#include "content/layers.h"
#include "content/weapons/hand_motions.h"
#include "content/weapons/hand_shapes.h"
#include "content/weapons/weapon_shapes.h"
#include "content/weapons/weapon_textures.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "game/data/constants.h"

namespace content {
namespace {

// Depends on the order of the enumerators: a gun placed after Knife would get no sights, sockets
// or aiming position.
bool IsGunType(WeaponType type) { return type < WeaponType::Knife; }
Detail DetailFor(Seen seen) { return seen == Seen::OnBody ? Detail::Coarse : Detail::Full; }

// The magazine and the iron sights; `gun` has the rest of the shape.
BodyWeaponRig FitOut(Object& gun, WeaponType type, Seen seen) {
  const GunDesign& design = DesignOf(type);
  gun.Get<Model>()->material->texture = FactoryFinish();
  AddModel(gun, "magazine", MagazineMesh(type, DetailFor(seen)));
  Object& muzzle = gun.AddChild("muzzle", InMetres(design.muzzle));
  Object& rail = gun.AddChild("rail", InMetres(design.rail));
  // The sights are drawn from the palm but hang on the rail, so the rail's offset is taken off
  // again. Being its children, they can be replaced by a scope.
  AddModel(rail, "iron-sights", IronSightsMesh(type, DetailFor(seen)), -InMetres(design.rail));
  return {.muzzleFlash = AddMuzzleFlash(muzzle, seen == Seen::InHand ? 0.21f : 0.4f),
          .muzzle = muzzle,
          .scopeSocket = rail,
          .tacticalSocket = gun.AddChild("laser-mount", design.laser * kMillimetre),
          .silencerSocket = muzzle};
}

void AddBeam(Object& laser, bool green) {
  auto& beam = laser.Add<Beam>();
  beam.to = kForward * 2.f;
  beam.width = 0.012f;
  beam.glow = 0.4f;
  beam.color = Rgb(green ? 0x4DFF6A : 0xFF3020, 0.9f);
}

void AddLens(Object& scope) {
  // Camera and lens share this object, so switching it on starts the picture and shows it
  // together. The camera draws into the texture that the lens wears.
  Object& zoom = scope.AddChild(Constants::RENDER_TEXTURE_SCOPE, {0, kScopeSightHeight, -kEyepiece});
  zoom.SetActive(false);
  auto& camera = zoom.Add<Camera>();
  camera.target = Texture::Blank(256, 256);
  camera.fieldOfView = 7;
  camera.layers = layer::kSeenInMatch;
  zoom.Add<Model>(SharedMesh("scope lens",
                             [](const Modeller& m) {
                               m.With({.glow = 1, .texturing = 1, .tile = 0}).Disc(Vec3(0), 0.021f);
                               for (const Vec2 size : {Vec2(0.042f, 0.0003f), Vec2(0.0003f, 0.042f)})
                                 m.Colored(Rgb(0)).Box({0, 0, -0.001f}, Vec3(size, 0.0002f));
                             }))
      .material->texture = camera.target;
}

Vec3 AimPosition(const GunDesign& design, GunAccessories scope) {
  const Vec3 rail = InMetres(design.rail);
  const float reach = design.IsPistol() ? 0.36f : 0.23f;
  if (scope == GunAccessories::Non || scope == GunAccessories::DeadRingerSnakeEyes)
    return {0, -design.sightLine * kMillimetre, reach};
  // Brings the eyepiece to 0.075 in front of the eye: it lies `kEyepiece` behind the scope's
  // origin, which is itself `rail.z` ahead of the palm.
  const float atEyepiece = kEyepiece - rail.z + 0.075f;
  return {0, -rail.y - kScopeSightHeight,
          scope == GunAccessories::LongRangeScope1 ? atEyepiece : reach - 0.06f};
}

struct Hands {
  // The defaults serve the grenade, whose left hand waits out to the side and comes in to the pin.
  Grasp right, left = Grasp::Foregrip;
  Vec3 leftAt{-0.34f, -0.16f, 0};
  Vec3 errand{-0.05f, 0.05f, -0.02f};  // where the left one goes for a magazine or a pin
};

Hands HoldGun(HandRig& rig, WeaponType type, GunAccessories scope) {
  const GunDesign& design = DesignOf(type);
  const BodyWeaponRig fittings = FitOut(*rig.weapon, type, Seen::InHand);
  rig.restPosition = design.IsPistol() ? Vec3(0.14f, -0.135f, 0.42f) : Vec3(0.19f, -0.19f, 0.42f);
  rig.restEuler = {-1, design.IsPistol() ? -7 : -4, -3};  // shows the side
  rig.aimPosition = AimPosition(design, scope);
  rig.gunMaterial = rig.weapon->Get<Model>()->material;
  rig.muzzleFlash = fittings.muzzleFlash;
  rig.shellPort = rig.weapon->AddChild("shell-port", {0.025f, design.muzzle.y * kMillimetre, 0.07f});
  rig.scopeSocket = fittings.scopeSocket;
  rig.tacticalSocket = fittings.tacticalSocket;
  rig.silencerSocket = fittings.silencerSocket;
  // Pistols are tested first, so their `support` has no say here.
  const Grasp left = design.IsPistol()                     ? Grasp::OverFist
                     : design.support == Support::Foregrip ? Grasp::Foregrip
                                                           : Grasp::Handguard;
  return {Grasp::Trigger, left, InMetres(design.leftHand), InMetres(design.magazineFoot)};
}

// The blade stands up from the fist, which leans forward and inward.
Hands HoldKnife(HandRig& rig, Object& grip) {
  rig.restPosition = {0.17f, -0.14f, 0.4f};
  rig.weapon->SetLocalEuler({-90, 180, 0}).SetLocalEuler({-90, 0, 0});
  grip.SetLocalEuler({30, -32, 14});
  return {Grasp::Hilt};
}

}  // namespace

HandRig BuildHandRig(Object& model, WeaponType type, GunAccessories scope) {
  Object& arms = model.AddChild("arms");
  Object& grip = arms.AddChild("grip");
  HandRig rig{.arms = arms,
              .weapon = AddModel(grip, "weapon", WeaponMesh(type, Detail::Full)).Owner(),
              .restPosition = {0.15f, -0.12f, 0.38f}};
  const Hands hands = IsGunType(type)             ? HoldGun(rig, type, scope)
                      : type == WeaponType::Knife ? HoldKnife(rig, grip)
                                                  : Hands{Grasp::Ball};
  rig.armsMaterial = AddModel(grip, "right-hand", ArmMesh(hands.right)).material;
  // Both hands end up with one material, so setting the character's texture once covers the pair.
  // The knife has no left hand.
  if (type != WeaponType::Knife)
    AddModel(grip, "left-hand", ArmMesh(hands.left), hands.leftAt).material = rig.armsMaterial;
  arms.Add<PosedModels>();
  // The errand is passed as a movement from the left hand's resting place. For the Warden, from
  // {265, 80} to {125, -80} is 0.14 back and 0.16 down.
  arms.Add<Animator>(HandMotions(type, hands.errand - hands.leftAt));
  return rig;
}

BodyWeaponRig BuildBodyWeapon(Object& model, WeaponType type, Seen seen) {
  model.Add<Model>(WeaponMesh(type, DetailFor(seen)));
  return IsGunType(type) ? FitOut(model, type, seen) : BodyWeaponRig();
}

void BuildAccessory(Object& model, GunAccessories accessory, Seen seen) {
  using enum GunAccessories;
  if (const auto mesh = AccessoryMesh(accessory, DetailFor(seen))) model.Add<Model>(mesh);
  // Also rests on enumerator order: LaserDot and whatever follows it get a beam, green for
  // LaserDot1 and red otherwise.
  if (accessory >= LaserDot) AddBeam(model, accessory == LaserDot1);
  if (accessory == LongRangeScope1 && seen == Seen::InHand) AddLens(model);
}

}  // namespace content
