#pragma once

#include "game/data/utilities.h"

// The small pooled things that a shot leaves. Each does its work when it is spawned.
namespace Tamrick::inline Dunmere::inline Weapon {

// A tracer, which flies forward.
class BulletRay : public TamrickBehaviour {
 public:
  float bulletForce = 0;

  void Enabled() override;
};

// An ejected case, which leaves along its own x and y.
class BulletShell : public TamrickBehaviour {
 public:
  float shellSpitForce = 1, shellForceRandom = 0.5f;
  float shellSpitTorqueX = 0, shellSpitTorqueY = 0, shellTorqueRandom = 1;

  void Enabled() override;
};

// Takes a random size and roll.
class BulletHole : public TamrickBehaviour {
 public:
  float minScale = 1, maxScale = 1;
  float minEulerAngle = 0, maxEulerAngle = 0;

  void Enabled() override;
};

}  // namespace Tamrick::inline Dunmere::inline Weapon
