#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is x right, y up, z forward, in metres and degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoTurn{1, 0, 0, 0};

// sRGB with straight alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Scaled(float brightness) const {
    return {r * brightness, g * brightness, b * brightness, a};
  }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

// From its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return Min() + Size() / 2.f; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

Rect Intersection(const Rect& a, const Rect& b);

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// Every Lerp and Slerp keeps `t` within 0 and 1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float from, float to, float t);
// Where `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
float SmoothStep(float t);
// `value` wrapped into [0, length).
float Wrap(float value, float length);
// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float most);
Vec3 MoveTowards(Vec3 from, Vec3 to, float most);
Quat TurnTowards(Quat from, Quat to, float mostDegrees);
// A critically damped approach that takes about `smoothTime`; the caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float elapsed);

inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline bool Same(Vec3 a, Vec3 b) { return LengthSquared(a - b) < 1e-10f; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float most);
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

// Turns about z, then x (positive looks down), then y (positive goes right).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Each angle from 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat AxisAngle(Vec3 axis, float degrees);
// The rotation whose forward is `direction`.
Quat Facing(Vec3 direction, Vec3 up = kUp);
Quat TurnBetween(Vec3 from, Vec3 to);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

}  // namespace engine
