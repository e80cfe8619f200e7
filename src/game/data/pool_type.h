#pragma once

#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

// The kinds of pooled effect objects in a match. The catalogue names them by number.
// clang-format off
enum class PoolType {
  BulletShellLong, BulletShellShort,
  DigiGrenadeProjectile, ElectroGrenadeProjectile, FuseGrenadeProjectile, SmokeGrenadeProjectile,
  DigiGrenadeExplosion, ElectroGrenadeExplosion, FuseGrenadeExplosion, SmokeGrenadeExplosion,
  DummyObject,
  CementEffect, MetalEffect, WoodEffect, GlassEffect, CardboardEffect, PlasticEffect,
  BulletHoleCement, BulletHoleMetal, BulletHoleWood, BulletHoleGlass, BulletHoleCardboard, BulletHolePlastic,
  CollectReward_HeadShot, CollectReward_BodyShot, CollectReward_Grenade, CollectReward_Knife,
};
// clang-format on

}  // namespace Tamrick::inline Dunmere
