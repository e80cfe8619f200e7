#pragma once

#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline Player {

struct MathUtility {
  static float NaNSafeFloat(float value, float prevValue = 0) {
    return std::isnan(value) ? prevValue : value;
  }
  static Vec2 NaNSafeVector2(Vec2 vector, Vec2 prevVector = Vec2(0)) {
    return glm::mix(vector, prevVector, glm::isnan(vector));
  }
  static Vec3 NaNSafeVector3(Vec3 vector, Vec3 prevVector = Vec3(0)) {
    return glm::mix(vector, prevVector, glm::isnan(vector));
  }
  // Not normalised again.
  static Quat NaNSafeQuaternion(Quat quaternion, Quat prevQuaternion) {
    for (int i = 0; i < 4; ++i) quaternion[i] = NaNSafeFloat(quaternion[i], prevQuaternion[i]);
    return quaternion;
  }

  static float SnapToZero(float value, float epsilon = 0.0001f) {
    return std::abs(value) < epsilon ? 0 : value;
  }
  static Vec3 SnapToZero(Vec3 value, float epsilon = 0.0001f) {
    return {SnapToZero(value.x, epsilon), SnapToZero(value.y, epsilon), SnapToZero(value.z, epsilon)};
  }
  // An exact half goes to the even neighbour.
  static float ReduceDecimals(float value, float factor = 1000) {
    return std::nearbyint(value * factor) / factor;
  }
  // Linear and normalised, the shorter way round, with `t` kept within 0 and 1.
  static Quat LerpRotation(Quat from, Quat to, float t) {
    to = glm::normalize(glm::dot(from, to) < 0 ? -to : to);
    return glm::normalize(glm::lerp(from, to, Clamp01(t)));
  }
  static bool IsOdd(int val) { return (val & 1) != 0; }
  // Starts at its peak: a cosine of the game's time.
  static float Sinus(float rate, float amp, float offset = 0) {
    return static_cast<float>(std::cos((Clock::Now() + offset) * rate)) * amp;
  }
};

}  // namespace Tamrick::inline Dunmere::inline Player
