#pragma once

#include "engine/scene/object_pool.h"
#include "game/weapon/weapon_base.h"

namespace engine {
class RigidBody;
}

// Only the throw travels: every client flies its own projectile and sets off its own explosion.
namespace Tamrick::inline Dunmere::inline Weapon {

// Metres: a blast hurts no more than at this distance from its centre.
inline constexpr float kNearestToBlast = 0.25f;

// The grenade in the hand. The arms' clip throws it at whatever lies in the centre of the view.
class Grenade : public WeaponBase {
 public:
  const GrenadeScriptableData* grenadeScriptableData = nullptr;

  void Init() override;
  void Fire() override;
  void RaycastWeapon() override;
  void ApplyDamage(Vec3) override {}
  float GetInitialiAccuracy() const override;

 private:
  const BaseWeaponScriptableData& Entry() const override { return *grenadeScriptableData; }
  void DisableFire() { isFiring = false; }

  Vec3 hitPoint{0};
  Ref<Camera> mainCamera;
};

// Pooled. It stops dead at its first contact, which lights the fuse.
class GrenadeProjectile : public TamrickBehaviour {
 public:
  Ref<RigidBody> rigidBody;
  const GrenadeScriptableData* grenadeScriptable = nullptr;
  PoolType explosionPoolType = PoolType::DummyObject;
  ObjectPool grenadeExplosion;  // the match's pool of that type, unless one is given
  Sound fireClip;

  Vec3 SetGrenadeVelocity(Vec3 target, Vec3 throwPosition) const;
  // Launches it.
  void SetHitPoint(Vec3 hitPoint);
  void SetPlayerIdWhoFired(int id) { playerIdWhoFired = id; }
  void PlayThrowAudio();

  void Frame() override;
  void Collided(const Contact& contact) override;
  void Disabled() override;

 private:
  void Explode(Vec3 position);

  int playerIdWhoFired = 0;
  bool startTimer = false;
  float currentLifeTime = 0;
};

// Pooled. Hurts every player in range, the thrower and team-mates included.
class GrenadeExplosion : public TamrickBehaviour {
 public:
  const GrenadeScriptableData* grenadeScriptable = nullptr;
  bool causeDamage = true;

  // Sets it off.
  void SetPlayerIdWhoFired(int id) { Explode(id); }

 private:
  void Explode(int playerIdWhoFired);
};

}  // namespace Tamrick::inline Dunmere::inline Weapon
