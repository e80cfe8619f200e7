#pragma once

#include "game/data/utilities.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline Player {

// Swings its object sideways and forwards for a few cycles, each weaker than the last.
class CameraShake : public TamrickBehaviour {
 public:
  Ref<Object> weaponPositionTrans;  // follows the swing, divided by xMultiplier
  float shakeSpeed = 30;            // radians a second
  int numberOfShakes = 3;
  float xMultiplier = 3;
  float zMultiplier = 1;

  // Replaces the shake that is running.
  void Set(float shakeAmount, float shakeDecreaseFactor);

  void Created() override;
  void Disabled() override;

 private:
  Sequence Shake(Vec3 distance, float decreaseFactor);
  void Rest();

  Vec3 originalPosition{0};
  Quat originalRotation = kNoTurn;
  Vec3 originalWeaponPosition{0};
};

}  // namespace Tamrick::inline Dunmere::inline Player
