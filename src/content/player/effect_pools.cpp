/*
 * Describes how the short-lived objects of a match are built: impacts, bullet holes, shells,
 * tracers, grenades and their explosions. Each pool gets a builder that dresses one object and
 * adds its components, with a lifetime or limit where one is set. AddEffectPools fills the match's
 * pools by PoolType, while SurfaceEffects gives a list by surface tag.
 */
#include "content/effects/effect_looks.h"
#include "content/layers.h"
#include "content/player/player_parts.h"
#include "content/player/player_templates.h"
#include "content/sounds/sounds.h"
#include "engine/physics/rigid_body.h"
#include "game/data/data_manager.h"
#include "game/data/tag.h"
#include "game/match/object_pools.h"
#include "game/weapon/bullet_debris.h"
#include "game/weapon/grenade.h"

namespace content {
namespace {

// The kinds of stuff that shots mark differently.
struct Stuff {
  PoolType impact, hole;
  std::vector<const char*> tags;  // the first has the match's pools
};

// The metal row has seven tags. AddEffectPools makes one hole pool for it, with the sound of
// Tag::METAL, and SurfaceEffects makes seven, so that tin or a pipe can sound different.
const Stuff kStuffs[] = {
    {PoolType::CementEffect, PoolType::BulletHoleCement, {Tag::CEMENT}},
    {PoolType::MetalEffect,
     PoolType::BulletHoleMetal,
     {Tag::METAL, Tag::TIN, Tag::CONTAINER, Tag::VEHICLE, Tag::PIPE, Tag::AC_DUCT, Tag::NET_FENCE}},
    {PoolType::WoodEffect, PoolType::BulletHoleWood, {Tag::WOOD}},
    {PoolType::GlassEffect, PoolType::BulletHoleGlass, {Tag::GLASS}},
    {PoolType::CardboardEffect, PoolType::BulletHoleCardboard, {Tag::CARDBOARD}},
    {PoolType::PlasticEffect, PoolType::BulletHolePlastic, {Tag::PLASTIC, Tag::POLYTHENE}},
};

void Dress(Object& effect, PoolType type, int onLayer) {
  BuildEffectLook(effect, type);
  // After the look, so that the parts it adds get the layer as well.
  effect.SetLayerOfTree(onLayer);
}

ObjectPool ImpactPool(PoolType type) {
  // Captures by value, because the builder is kept by the pool and outlives this call's
  // parameters.
  return ObjectPool([=](Object& impact) { Dress(impact, type, layer::kEffect); },
                    {.lifetime = EffectSeconds(type)});
}

ObjectPool HolePool(PoolType type, const char* surfaceTag) {
  // The builder keeps the tag's pointer, not its text, so callers must pass strings that last,
  // such as the Tag constants.
  return ObjectPool([=](Object& object) {
    auto& hole = object.Add<BulletHole>();
    hole.minScale = 0.8f;
    hole.maxScale = 1.2f;
    hole.maxEulerAngle = 360;
    Dress(object, type, layer::kEffect);
    sounds::PlayWhenShown(object, sounds::BulletImpact(surfaceTag), sounds::kBodyReach);
  });
}

ObjectPool ShellPool(PoolType type) {
  const auto build = [=](Object& object) {
    Dress(object, type, layer::kDebris);
    object.Add<Collider>(Shape::Sphere(0.01f));
    object.Add<RigidBody>().bounce = 0.35f;
    auto& shell = object.Add<BulletShell>();
    shell.shellSpitForce = 1.3f;
    shell.shellForceRandom = 0.8f;
    shell.shellTorqueRandom = 0.001f;
  };
  return ObjectPool(build, {.lifetime = 1.5f, .limit = 8});
}

ObjectPool ProjectilePool(const GrenadeScriptableData& entry, PoolType explosion) {
  // Holds a reference to the grenade's entry, and the projectile a pointer, so the entries of
  // DataManager's grenadeList must stay where they are while these pools are in use.
  return ObjectPool([&entry, explosion](Object& object) {
    Dress(object, entry.PoolType, layer::kGrenade);
    object.Add<Collider>(Shape::Sphere(0.05f));
    sounds::AddSource(object, sounds::kBodyReach);
    auto& projectile = object.Add<GrenadeProjectile>();
    projectile.rigidBody = object.Add<RigidBody>();
    projectile.grenadeScriptable = &entry;
    projectile.explosionPoolType = explosion;
    projectile.fireClip = sounds::Get(sounds::Cue::GrenadeThrow);
  });
}

ObjectPool ExplosionPool(const GrenadeScriptableData& entry, PoolType type) {
  const auto build = [&entry, type](Object& object) {
    Dress(object, type, layer::kEffect);
    sounds::PlayWhenShown(object, sounds::Explosion(entry.ItemID), sounds::kBlastReach);
    auto& explosion = object.Add<GrenadeExplosion>();
    explosion.grenadeScriptable = &entry;
    // Smoke bursts like the others but does no damage.
    explosion.causeDamage = entry.GrenadeType != GrenadeType::SmokeGrenade;
  };
  return ObjectPool(build, {.lifetime = EffectSeconds(type)});
}

// The explosions are numbered in the order of the projectiles.
PoolType ExplosionOf(PoolType projectile) {
  // Keeps the distance from the start of the run: the projectile two after DigiGrenadeProjectile
  // gets the explosion two after DigiGrenadeExplosion. A grenade added to one run of the enum must
  // be added at the same place in the other.
  return static_cast<PoolType>(static_cast<int>(projectile) -
                               static_cast<int>(PoolType::DigiGrenadeProjectile) +
                               static_cast<int>(PoolType::DigiGrenadeExplosion));
}

}  // namespace

void AddEffectPools(ObjectPoolScriptable& pools) {
  for (const PoolType shell : {PoolType::BulletShellLong, PoolType::BulletShellShort})
    pools.Add(shell, ShellPool(shell));
  for (const Stuff& stuff : kStuffs) {
    pools.Add(stuff.impact, ImpactPool(stuff.impact));
    pools.Add(stuff.hole, HolePool(stuff.hole, stuff.tags.front()));
  }
  for (const GrenadeScriptableData& grenade : DataManager::instance()->grenadeList) {
    const PoolType explosion = ExplosionOf(grenade.PoolType);
    pools.Add(grenade.PoolType, ProjectilePool(grenade, explosion));
    pools.Add(explosion, ExplosionPool(grenade, explosion));
  }
}

EffectList SurfaceEffects() {
  EffectList effects;
  for (const Stuff& stuff : kStuffs) {
    // Fresh pools for each tag, apart from those of AddEffectPools. The impact is the same
    // throughout a row, and the hole's sound follows the tag.
    for (const char* tag : stuff.tags) effects[tag] = {ImpactPool(stuff.impact), HolePool(stuff.hole, tag)};
  }
  return effects;
}

ObjectPool TracerPool() {
  const auto build = [](Object& tracer) {
    BuildTracerLook(tracer);
    tracer.SetLayerOfTree(layer::kEffect);
    // Without gravity the tracer keeps a straight path for its 0.4 seconds.
    tracer.Add<RigidBody>().useGravity = false;
    tracer.Add<BulletRay>().bulletForce = 140;
  };
  return ObjectPool(build, {.lifetime = 0.4f, .limit = 4});
}

}  // namespace content
