/*
 * Draws random values from one shared generator, seeded from the system's random device on first
 * use, and computes smooth noise. Seed restarts that generator, so the draws after it repeat.
 * Noise does not touch it: the same point gives the same value whatever the seed.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

float Slope(Vec2 corner, Vec2 point) {
  // Goes through int64_t because converting a negative float straight to an unsigned type is
  // undefined.
  uint32_t hash = static_cast<uint32_t>(static_cast<int64_t>(corner.x)) * 0x9E3779B1u ^
                  static_cast<uint32_t>(static_cast<int64_t>(corner.y)) * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  const float angle = (hash >> 8) * (2 * kPi / (1 << 24)) + 0.7f;
  return glm::dot(Vec2(std::cos(angle), std::sin(angle)), point - corner);
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

float Random::Range(float low, float high) {
  return Lerp(low, high, std::generate_canonical<float, 24>(Generator()));
}

int Random::Integer(int low, int high) {
  return high <= low ? low : std::uniform_int_distribution(low, high - 1)(Generator());
}

Vec2 Random::InCircle() {
  const float angle = Range(0, 2 * kPi);
  // The square root spreads points evenly over the area: a quarter of them belong within half the
  // radius, and the root of 0.25 is 0.5.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InSphere() { return Direction() * std::cbrt(Value()); }

Vec3 Random::Direction() {
  // Bands of equal height on a sphere have equal area, so an even `y` gives even directions.
  const float y = Range(-1, 1), angle = Range(0, 2 * kPi), radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

float Noise(float x, float y) {
  const Vec2 point{x, y}, cell = glm::floor(point);
  const float across = SmoothStep(x - cell.x);
  const float below = Lerp(Slope(cell, point), Slope(cell + Vec2(1, 0), point), across);
  const float above = Lerp(Slope(cell + Vec2(0, 1), point), Slope(cell + Vec2(1, 1), point), across);
  // At whole-number points the corner's slope is 0, so the result there is 0.5.
  return Clamp01(0.5f + 0.7f * Lerp(below, above, SmoothStep(y - cell.y)));
}

}  // namespace engine
