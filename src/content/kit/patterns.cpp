#include "content/kit/patterns.h"

namespace content {
namespace {

constexpr int kSpeckSide = 64, kSpecksAcross = 4;

float Fade(float full, float none, float value) { return SmoothStep(InverseLerp(none, full, value)); }

// `at` runs from -1 to 1 across the picture.
Color SpeckAt(Speck speck, Vec2 at) {
  const float radius = glm::length(at), angle = std::atan2(at.y, at.x);
  const float cloud = Mottle(at / 2.f + 0.5f, 4, static_cast<int>(speck));
  const float ragged = Blotches({angle / (2 * kPi) + 0.5f, 0}, {11, 1}, static_cast<int>(speck));
  const auto white = [](float alpha, float tone = 1) { return Color{tone, tone, tone, Clamp01(alpha)}; };
  switch (speck) {
    case Speck::Spot:
      return white(Fade(0, 1, radius));
    case Speck::Smoke:
      return white(Fade(0.25f, 0.95f, radius + (0.5f - cloud) * 0.6f) * Fade(0.8f, 1, radius),
                   0.72f + 0.28f * cloud);
    case Speck::Flame:
      return white(Fade(0.2f, 0.85f, radius + (0.5f - cloud) * 0.9f) * Fade(0.8f, 1, radius) *
                   (0.5f + cloud));
    case Speck::Flash:
      return white(
          Fade(0.1f, 0.35f + 0.62f * std::pow(std::abs(std::cos(angle * 2.5f)), 5.f) * (0.6f + 0.4f * ragged),
               radius));
    case Speck::Spark:
      return white(Fade(0.3f, 0.9f, radius));
    case Speck::Ring:
      return white(Fade(0, 0.18f, std::abs(radius - 0.78f)) * (0.6f + 0.5f * cloud));
    case Speck::Chip:
      return white(Fade(0, 0.08f, radius - 0.45f - 0.4f * ragged), 0.7f + 0.3f * (at.x + at.y > 0));
    case Speck::Streak:
      return white(Fade(0.1f, 0.9f, std::abs(at.x)) * Fade(0.7f, -1, at.y) * Fade(0.8f, 1, at.y));
    case Speck::Hole:
      return white(Fade(0.35f, 0.6f + 0.35f * ragged, radius),
                   Lerp(0.42f * cloud + 0.1f, 0.03f, Fade(0.26f, 0.36f, radius)));
    case Speck::Crack:
      return white(Fade(0.1f, 0.25f, radius) +
                   Fade(0.01f, 0.07f, std::abs(std::sin(angle * 4 + 3 * ragged)) * radius) *
                       Fade(0.5f, 1, radius));
    case Speck::Scorch:
      return white(Fade(0.15f, 0.65f + 0.33f * ragged, radius) * (0.65f + 0.5f * cloud));
    case Speck::Splat:
      return white(Fade(0, 0.1f, radius - 0.15f - 0.4f * ragged - 0.35f * cloud));
    case Speck::Slash:
      return white(Fade(0, 0.16f * (1 - at.x * at.x) + 0.01f, std::abs(at.y - 0.15f * at.x * at.x)) *
                   Fade(0.7f, 1, radius));
  }
  return white(0);
}

Color SpeckSheet(Vec2 point) {
  const Vec2 cell = glm::floor(point * float(kSpecksAcross));
  const int index = static_cast<int>(cell.x + kSpecksAcross * cell.y);
  if (index > static_cast<int>(Speck::Slash)) return {1, 1, 1, 0};
  return SpeckAt(static_cast<Speck>(index), (point * float(kSpecksAcross) - cell - 0.5f) * 2.1f);
}

}  // namespace

Bitmap Painted(int side, const Pattern& pattern) {
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) bitmap.At(x, y) = ToPixel(pattern((Vec2(x, y) + 0.5f) / float(side)));
  }
  return bitmap;
}

std::shared_ptr<Texture> PatternTexture(int side, Pattern pattern) {
  return Texture::Lazy(side, side, [side, pattern = std::move(pattern)] { return Painted(side, pattern); },
                       {.repeat = true, .mipmaps = true});
}

float Speckle(int x, int y, int seed) {
  uint32_t hash = uint32_t(x) * 0x9E3779B1u + uint32_t(y) * 0x85EBCA77u + uint32_t(seed) * 0xC2B2AE3Du;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash = (hash ^ hash >> 12) * 0x297A2D39u;
  return (hash >> 8) / float(1 << 24);
}

float Blotches(Vec2 point, glm::ivec2 features, int seed) {
  const float x = (point.x - std::floor(point.x)) * features.x,
              y = (point.y - std::floor(point.y)) * features.y;
  const int left = static_cast<int>(x), below = static_cast<int>(y);
  const int right = left + 1 < features.x ? left + 1 : 0, above = below + 1 < features.y ? below + 1 : 0;
  const auto eased = [](float t) { return t * t * (3 - 2 * t); };
  const float across = eased(x - left);
  return Lerp(Lerp(Speckle(left, below, seed), Speckle(right, below, seed), across),
              Lerp(Speckle(left, above, seed), Speckle(right, above, seed), across), eased(y - below));
}

float Mottle(Vec2 point, int features, int seed) {
  return 0.54f * Blotches(point, glm::ivec2(features), seed) +
         0.29f * Blotches(point, glm::ivec2(2 * features + 1), seed + 101) +
         0.17f * Blotches(point, glm::ivec2(5 * features + 2), seed + 202);
}

Sprite SpeckSprite(Speck speck) {
  constexpr int kSide = kSpeckSide * kSpecksAcross;
  constexpr float kCell = 1.f / kSpecksAcross;
  static const auto sheet = Texture::Lazy(kSide, kSide, [] { return Painted(kSide, SpeckSheet); });
  const int column = static_cast<int>(speck) % kSpecksAcross, row = static_cast<int>(speck) / kSpecksAcross;
  return {sheet, {column * kCell, row * kCell, kCell, kCell}};
}

}  // namespace content
