/*
 * Computes rectangle overlap, blends, gradual approaches and rotations in free functions that keep
 * no state. Differences between angles go through Wrap and DeltaAngle, so that they take the short
 * way round. Normalized returns exactly zero for a vector that is too short, and AxisAngle, Facing
 * and TurnBetween compare against that zero to catch inputs without a direction.
 */
#include "engine/core/math.h"

namespace engine {

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.Min(), b.Min());
  // Rectangles that do not meet would get a negative size: spans 0 to 2 and 5 to 6 give 2 - 5 =
  // -3, which becomes 0, so IsEmpty holds for the result.
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - low, Vec2(0));
  return {low.x, low.y, size.x, size.y};
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float InverseLerp(float from, float to, float value) {
  // Equal ends would divide by zero. Descending ends work too: from 10 to 0, the value 7.5 gives
  // -2.5 / -10 = 0.25.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

float Wrap(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which lies outside the range, so it
  // becomes 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20. From 10 to 350 it wraps to 340, which
  // becomes -20 below.
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float most) {
  return std::abs(to - from) <= most ? to : from + (to > from ? most : -most);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float most) {
  return Distance(from, to) <= most ? to : from + Normalized(to - from) * most;
}

Quat TurnTowards(Quat from, Quat to, float mostDegrees) {
  const float angle = AngleBetween(from, to);
  // With `mostDegrees` at least 0, the first branch also takes an angle of 0, so the division
  // never sees it. For 90 degrees apart and 30 allowed, t is a third.
  return angle <= mostDegrees ? to : Slerp(from, to, mostDegrees / angle);
}

// Uses the exact solution of a critically damped spring, so two short steps end where one long
// step does, apart from rounding. The lower bound on `smoothTime` keeps the rate finite.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float elapsed) {
  const float rate = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-rate * elapsed);
  const float drift = (velocity + rate * (from - to)) * elapsed;
  velocity = (velocity - rate * drift) * decay;
  return to + (from - to + drift) * decay;
}

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec3(0);
}

Vec3 ClampLength(Vec3 v, float most) { return Length(v) > most ? Normalized(v) * most : v; }

// Unlike an arc cosine, this needs no unit vectors and stays precise near 0 and 180 degrees.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b))); }

float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, so the result is at most 180.
  return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Euler(Vec3 degrees) {
  return AxisAngle(kUp, degrees.y) * AxisAngle(kRight, degrees.x) * AxisAngle(kForward, degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // Straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
  const bool vertical = level < 1e-4f;
  const Vec3 radians{std::atan2(-forward.y, level),
                     vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                     vertical ? 0 : std::atan2(right.y, up.y)};
  // Rounding noise just below zero would otherwise wrap to almost 360.
  const auto wrapped = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Wrap(Degrees(angle), 360); };
  return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat AxisAngle(Vec3 axis, float degrees) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? kNoTurn : glm::angleAxis(Radians(degrees), axis);
}

Quat Facing(Vec3 direction, Vec3 up) {
  const Vec3 forward = Normalized(direction);
  const Vec3 right = Normalized(glm::cross(up, forward));
  // Looking straight along `up` leaves no sideways axis, so the shortest turn from forward is
  // used. A zero direction ends here too, as no turn.
  if (right == Vec3(0)) return TurnBetween(kForward, forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat TurnBetween(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  Vec3 axis = Normalized(glm::cross(from, to));
  // Parallel or opposite vectors have no cross product to turn about, so a perpendicular axis is
  // chosen, avoiding kUp when `from` is nearly vertical.
  if (axis == Vec3(0)) axis = glm::cross(from, std::abs(from.y) < 0.9f ? kUp : kRight);
  return AxisAngle(axis, AngleBetween(from, to));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale along the object's own axes, before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace engine
