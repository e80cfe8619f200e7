/*
 * Assembles the visible parts of pooled effects from small recipes: helper functions turn a
 * colour, a count and a size into one particle style, and lists of styles make up an impact, a
 * blast or a muzzle flash. BuildEffectLook matches the pool type against two tables, one of
 * surfaces and one of grenades, and hangs the matching meshes, decals or particles on the object.
 * EffectSeconds reads the same grenade table, so a change to a blast's particle lifetimes has to
 * be matched in its row. The muzzle flash stands apart: it stays on its weapon and times its own
 * end.
 */
#include "content/effects/effect_looks.h"

#include "content/kit/modeller.h"
#include "content/kit/patterns.h"
#include "content/weapons/weapon_rigs.h"
#include "engine/render/effects.h"

namespace content {
namespace {

using Styles = std::vector<ParticleStyle>;

constexpr Color kEmber = Rgb(0xFFC46B), kFire = Rgb(0xFF7A1F), kArc = Rgb(0x7FD8FF);
// Sets both the cloud's emission time and its row in kBlasts, so the two stay in step when it
// changes.
constexpr float kSmokeScreenSeconds = 14;

ParticleStyle Flash(Speck speck, Color color, float size, float life, float growth = 1.4f) {
  return {.sprite = SpeckSprite(speck),
          .burst = 1,
          .life = {life},
          .size = {size * 0.85f, size * 1.15f},
          .growth = growth,
          .color = color,
          .glow = 1};
}

// A `count` of zero is valid and makes a style with an empty burst; surfaces that give no sparks
// rely on it.
ParticleStyle Sparks(Color color, int count, float speed, float size) {
  return {.sprite = SpeckSprite(Speck::Spark),
          .burst = count,
          .life = {0.2f, 0.55f},
          .speed = {speed * 0.3f, speed},
          .cone = 75,
          .size = {size},
          .color = color,
          .glow = 1,
          .gravity = 9,
          .drag = 1.5f,
          .streak = 0.03f};
}

ParticleStyle Chips(Color color, int count, float speed, float size) {
  return {.sprite = SpeckSprite(Speck::Chip),
          .burst = count,
          .life = {0.4f, 0.8f},
          .speed = {speed * 0.35f, speed},
          .cone = 50,
          .size = {size / 2, size},
          .color = color,
          .endColor = color.WithAlpha(0.5f),
          .gravity = 10,
          .spin = 700};
}

// `size` is that of one puff at its start.
ParticleStyle Puffs(Color color, int count, float size, float life) {
  // Speed follows size, so one recipe serves both scales: a 0.16 puff from a bullet leaves at 0.24
  // to 1.12, a 1.4 puff from a grenade at 2.1 to 9.8. The negative gravity makes the smoke rise.
  return {.sprite = SpeckSprite(Speck::Smoke),
          .burst = count,
          .life = {life * 0.6f, life},
          .speed = {size * 1.5f, size * 7},
          .cone = 40,
          .size = {size * 0.7f, size},
          .growth = 3,
          .color = color,
          .gravity = -0.5f,
          .drag = 3.5f,
          .spin = 50};
}

// One row per surface, serving two pool types: the bare impact, and the hole, which is a decal
// with the same impact on top.
struct Mark {
  PoolType impact, hole;
  Speck speck;
  // The side of the hole's decal; the impact's particles don't scale with it.
  float size;
  Color dust, chips;
  int sparks = 0;
};

constexpr Mark kMarks[] = {
    {PoolType::CementEffect, PoolType::BulletHoleCement, Speck::Hole, 0.18f, Rgb(0xC9C2B4, 0.7f),
     Rgb(0x8C877E)},
    {PoolType::MetalEffect, PoolType::BulletHoleMetal, Speck::Hole, 0.14f, Rgb(0x9AA0A6, 0.3f), Rgb(0x5A5F66),
     8},
    {PoolType::WoodEffect, PoolType::BulletHoleWood, Speck::Hole, 0.16f, Rgb(0xB89A6C, 0.5f), Rgb(0xD2AE74)},
    {PoolType::GlassEffect, PoolType::BulletHoleGlass, Speck::Crack, 0.3f, Rgb(0xE4F2F7, 0.3f),
     Rgb(0xD8F0FA)},
    {PoolType::CardboardEffect, PoolType::BulletHoleCardboard, Speck::Hole, 0.1f, Rgb(0xC2A57A, 0.45f),
     Rgb(0xA98557)},
    {PoolType::PlasticEffect, PoolType::BulletHolePlastic, Speck::Hole, 0.08f, Rgb(0xD5D8DA, 0.3f),
     Rgb(0x70787E)},
};

void AddImpact(Object& effect, const Mark& mark) {
  effect.Add<Particles>(Styles{Puffs(mark.dust, 4, 0.16f, 0.7f), Chips(mark.chips, 5, 3.5f, 0.035f),
                               Sparks(kEmber, mark.sparks, 6, 0.02f),
                               Flash(Speck::Spot, kEmber, mark.sparks ? 0.3f : 0.12f, 0.06f)});
}

void AddHole(Object& effect, const Mark& mark) {
  auto& decal = effect.Add<Decal>();
  decal.sprite = SpeckSprite(mark.speck);
  decal.size = Vec2(mark.size);
  AddImpact(effect, mark);
}

void AddShell(Object& effect, bool isLong) {
  // The cylinder runs from -half to +half to stay centred, so a long shell measures 0.044 and a
  // short one 0.022.
  const float half = isLong ? 0.022f : 0.011f;
  effect.Add<Model>(SharedMesh(isLong ? "long shell" : "short shell", [=](const Modeller& m) {
    m.With({Rgb(0xD9A441), 0.9f})
        .Cylinder({0, 0, -half}, {0, 0, half}, 0.0055f, {.sides = 6, .endRadius = isLong ? 0.004f : -1});
  }));
}

ParticleStyle Fireball(float size) {
  return {.sprite = SpeckSprite(Speck::Flame),
          .burst = 12,
          .life = {0.3f, 0.6f},
          .speed = {size, size * 5},
          .cone = 85,
          .radius = 0.3f,
          .size = {size * 0.6f, size},
          .growth = 2,
          .color = Rgb(0xFFA238),
          .endColor = Rgb(0xC22F08, 0),
          .glow = 0.45f,
          .gravity = -4,
          .drag = 5,
          .spin = 120};
}

Styles Fragmentation() {
  return {Puffs(Rgb(0x4A443E, 0.9f), 10, 1.4f, 2.4f), Fireball(2), Chips(Rgb(0x2B2824), 18, 13, 0.12f),
          Sparks(kEmber, 28, 22, 0.06f), Flash(Speck::Flash, Rgb(0xFFF1CF), 5, 0.1f)};
}

Styles Discharge() {
  // Some 21 arcs are made, 3 at once and 26 a second for 0.7 seconds. The last are gone by 0.84,
  // well inside the 1.5 seconds of this blast's row.
  const ParticleStyle arcs{.sprite = SpeckSprite(Speck::Crack),
                           .burst = 3,
                           .rate = 26,
                           .duration = 0.7f,
                           .life = {0.06f, 0.14f},
                           .radius = 1.5f,
                           .size = {1.2f, 2.6f},
                           .color = kArc,
                           .glow = 1};
  return {Puffs(Rgb(0xA9C6D8, 0.35f), 5, 0.8f, 1.4f),
          Flash(Speck::Ring, kArc, 1, 0.4f, 10),
          Flash(Speck::Ring, Rgb(0xE6F8FF), 0.6f, 0.6f, 9),
          arcs,
          Sparks(kArc, 40, 16, 0.05f),
          Flash(Speck::Spot, Rgb(0xCFF0FF), 6, 0.2f)};
}

Styles Inferno() {
  // These carry the fire on after the fireball's 0.6 seconds. The last die at 2.5, before the
  // smoke, whose 3 seconds set the length in the table.
  const ParticleStyle flames{.sprite = SpeckSprite(Speck::Flame),
                             .rate = 22,
                             .duration = 1.6f,
                             .life = {0.5f, 0.9f},
                             .speed = {1.5f, 3.5f},
                             .cone = 15,
                             .radius = 1.1f,
                             .size = {0.8f, 1.4f},
                             .growth = 0.4f,
                             .color = kFire,
                             .fadeIn = 0.15f,
                             .glow = 0.9f,
                             .spin = 60};
  return {Puffs(Rgb(0x1F1C1A, 0.85f), 10, 1.6f, 3), Fireball(3), flames, Sparks(kFire, 36, 18, 0.08f),
          Flash(Speck::Ring, kFire.WithAlpha(0.45f), 2, 0.25f, 7)};
}

// Few and large puffs, each opaque for most of its life: enough to hide a soldier, and cheap to draw.
Styles SmokeScreen() {
  const Color smoke = Rgb(0xC8CDD0);
  // Emission stops 5 seconds before the end because a puff may live that long: the last is made at
  // 9 seconds and gone at 14. A longer life needs a larger number than 5 there. About 33 puffs are
  // made, 6 at once and 27 over time.
  const ParticleStyle cloud{
      .sprite = SpeckSprite(Speck::Smoke),
      .burst = 6,
      .rate = 3,
      .duration = kSmokeScreenSeconds - 5,
      .life = {4, 5},
      .speed = {1.5f, 3.5f},
      .cone = 100,
      .radius = 0.8f,
      .size = {4.4f, 5.4f},
      .growth = 1.6f,
      .color = smoke.WithAlpha(3),  // more than opaque, so that it thins only at the end

      .endColor = smoke.WithAlpha(0),
      .fadeIn = 0.3f,
      .gravity = -0.15f,
      .drag = 1.2f,
      .spin = 12};
  return {cloud, Sparks(kEmber, 10, 6, 0.03f)};
}

struct Blast {
  PoolType projectile, explosion;
  WeaponType grenade;
  // A function and not a finished list, because a vector that owns memory can't be part of a
  // constexpr table. The list is made when an explosion is built.
  Styles (*styles)();
  // Long enough for the slowest style to finish: the smoke of Fragmentation lives up to 2.4
  // seconds, so its row says 2.5.
  float seconds;
};

constexpr Blast kBlasts[] = {
    {PoolType::DigiGrenadeProjectile, PoolType::DigiGrenadeExplosion, WeaponType::DigiGrenade, Fragmentation,
     2.5f},
    {PoolType::ElectroGrenadeProjectile, PoolType::ElectroGrenadeExplosion, WeaponType::ElectroGrenade,
     Discharge, 1.5f},
    {PoolType::FuseGrenadeProjectile, PoolType::FuseGrenadeExplosion, WeaponType::FuseGrenade, Inferno, 3},
    {PoolType::SmokeGrenadeProjectile, PoolType::SmokeGrenadeExplosion, WeaponType::SmokeGrenade, SmokeScreen,
     kSmokeScreenSeconds},
};

// Ends a flash without help from the weapon. The wait starts each time the owner is enabled, and
// switching the owner off readies it for the next shot.
class SwitchesItselfOff : public Component {
 public:
  static constexpr float kSeconds = 0.045f;  // less than the time between any two shots

  void Enabled() override { Run(Wait()); }

 private:
  Sequence Wait() {
    // Counting starts after the first frame, so the flash is drawn even when that frame takes
    // longer than the wait.
    co_await EndOfFrame();
    co_await Seconds(kSeconds);
    Owner().SetActive(false);
  }
};

}  // namespace

// No pool type occurs twice in the tables, so at most one branch acts, and a type found nowhere
// leaves the object bare.
void BuildEffectLook(Object& effect, PoolType type) {
  if (type == PoolType::BulletShellLong || type == PoolType::BulletShellShort)
    AddShell(effect, type == PoolType::BulletShellLong);
  for (const Mark& mark : kMarks) {
    if (type == mark.impact) AddImpact(effect, mark);
    if (type == mark.hole) AddHole(effect, mark);
  }
  for (const Blast& blast : kBlasts) {
    if (type == blast.projectile) BuildBodyWeapon(effect, blast.grenade);
    // Particles leave along their object's forward, which is turned up here.
    if (type == blast.explosion)
      effect.AddChild("blast", kUp * 0.4f).SetLocalEuler({-90, 0, 0}).Add<Particles>(blast.styles());
  }
}

float EffectSeconds(PoolType type) {
  // The search yields a plain pointer into the table, equal to its end for a type that is no
  // explosion. The 0.8 seconds returned then match the longest-lived part of an impact, its chips.
  const Blast* blast = std::ranges::find(kBlasts, type, &Blast::explosion);
  return blast == std::end(kBlasts) ? 0.8f : blast->seconds;
}

void BuildTracerLook(Object& tracer) {
  auto& beam = tracer.Add<Beam>();
  beam.sprite = SpeckSprite(Speck::Streak);
  beam.to = kForward * 2.5f;
  beam.width = 0.04f;
  beam.color = kEmber;
}

// Speeds and widths follow `size`: at the default 0.2 the tongue shoots out at 1.6 to 4, and the
// glowing spot is about 0.1 wide.
Object& AddMuzzleFlash(Object& muzzle, float size) {
  Object& flash = muzzle.AddChild("muzzle-flash");
  // Off before the components are added, so that the first flash waits until something switches
  // the child on.
  flash.SetActive(false);
  // Twice the time to the switch-off, so the particles don't die before it; the margin also
  // absorbs the first frame that the wait adds.
  const float life = SwitchesItselfOff::kSeconds * 2;
  const ParticleStyle tongue{.sprite = SpeckSprite(Speck::Flame),
                             .burst = 2,
                             .life = {life},
                             .speed = {size * 8, size * 20},
                             .cone = 4,
                             .size = {size * 0.5f},
                             .color = kFire,
                             .glow = 1,
                             .streak = 0.04f};
  ParticleStyle star = Flash(Speck::Flash, Rgb(0xFFA840), size, life);
  star.glow = 0.4f;  // added light alone turns white against the sky
  Styles styles{tongue, star, Flash(Speck::Spot, Rgb(0xFFE2A6), size / 2, life)};
  // Neither Flash nor the tongue's initialiser sets this, so it is done here for the three layers
  // together.
  for (ParticleStyle& style : styles) style.attached = true;
  flash.Add<Particles>(std::move(styles));
  flash.Add<SwitchesItselfOff>();
  return flash;
}

}  // namespace content
