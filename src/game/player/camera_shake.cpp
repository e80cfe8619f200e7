/*
 * Plays a damped sine swing on the object's local position, with the weapon following, and puts
 * both back at the pose saved by Created.
 */
#include "game/player/camera_shake.h"

namespace Tamrick::inline Dunmere::inline Player {

void CameraShake::Created() {
  originalPosition = Owner().LocalPosition();
  originalRotation = Owner().LocalRotation();
  originalWeaponPosition = weaponPositionTrans->LocalPosition();
}

void CameraShake::Disabled() {
  if (weaponPositionTrans) Rest();
}

void CameraShake::Set(float shakeAmount, float shakeDecreaseFactor) {
  StopSequences();
  Run(Shake(Vec3(xMultiplier, 0, zMultiplier) * shakeAmount, shakeDecreaseFactor));
}

Sequence CameraShake::Shake(Vec3 distance, float decreaseFactor) {
  double cycleBegan = Clock::Now();
  for (int cyclesLeft = numberOfShakes; cyclesLeft > 0;) {
    const float phase = static_cast<float>(Clock::Now() - cycleBegan) * shakeSpeed;
    const Vec3 position = originalPosition + distance * std::sin(phase);
    Owner().SetLocalPosition(position);
    const Vec3 weapon = weaponPositionTrans->LocalPosition();
    // With 3 as xMultiplier and a rest x of 0, a swing to 0.3 puts the weapon at 0.1. xMultiplier
    // must not be 0.
    weaponPositionTrans->SetLocalPosition({position.x / xMultiplier, weapon.y, weapon.z});
    // At 30 radians a second a cycle lasts about 0.21 s. The next one starts again from the
    // centre.
    if (phase > 2 * kPi) {
      cycleBegan = Clock::Now();
      distance *= decreaseFactor;
      --cyclesLeft;
    }
    co_await NextFrame{};
  }
  Rest();
}

void CameraShake::Rest() {
  Owner().SetLocalPosition(originalPosition).SetLocalRotation(originalRotation);
  weaponPositionTrans->SetLocalPosition(originalWeaponPosition);
}

}  // namespace Tamrick::inline Dunmere::inline Player
