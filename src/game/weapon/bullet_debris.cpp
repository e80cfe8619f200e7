/*
 * Pushes the tracer and the case through their rigid bodies, and varies the hole's size and roll.
 * It all happens as the object is enabled, so a pooled object that is used again draws new values.
 */
#include "game/weapon/bullet_debris.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace Tamrick::inline Dunmere::inline Weapon {

void BulletRay::Enabled() { Owner().Get<RigidBody>()->AddLocalImpulse(kForward * bulletForce); }

void BulletShell::Enabled() {
  // Called once for each axis, so x and y differ; the defaults give 1 to 1.5.
  const auto force = [this] { return shellSpitForce + Random::Range(0, shellForceRandom); };
  const auto torque = [this](float mean) {
    return mean + Random::Range(-shellTorqueRandom, shellTorqueRandom);
  };
  RigidBody& body = *Owner().Get<RigidBody>();
  body.AddLocalImpulse({force(), force(), 0});
  body.AddLocalTorqueImpulse({torque(shellSpitTorqueX), torque(shellSpitTorqueY), 0});
}

void BulletHole::Enabled() {
  Owner().SetLocalScale(Vec3(Random::Range(minScale, maxScale)));
  // Multiplied on the right, the roll turns the hole about its own forward axis and keeps the
  // facing it already had.
  Owner().SetLocalRotation(Owner().LocalRotation() *
                           AxisAngle(kForward, Random::Range(minEulerAngle, maxEulerAngle)));
}

}  // namespace Tamrick::inline Dunmere::inline Weapon
