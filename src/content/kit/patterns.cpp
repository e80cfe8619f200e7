/*
 * Paints textures by evaluating a colour function at the middle of each pixel. The randomness
 * comes from Speckle, a hash of grid points; Blotches blends it smoothly and Mottle layers that at
 * three scales. All of it depends on position and seed alone, so a picture comes out the same each
 * time. The specks share one sheet, where SpeckSprite paints a cell for each kind and returns the
 * rectangle of the one asked for.
 */
#include "content/kit/patterns.h"

namespace content {
namespace {

constexpr int kSpeckSide = 128, kSpecksAcross = 4;

// Smooth all the way round.
float AroundNoise(Vec2 at, int features, int seed) {
  // The angle is mapped to 0 to 1, and Blotches wraps at whole numbers, so no seam shows where
  // atan2 jumps from pi to -pi.
  return Blotches({std::atan2(at.y, at.x) / (2 * kPi) + 0.5f, 0}, {features, 1}, seed);
}

// `at` runs from -1 to 1.
Color SpeckColor(Speck speck, Vec2 at) {
  const float radius = glm::length(at);
  const Vec2 point = at / 2.f + 0.5f;
  switch (speck) {
    case Speck::Spot:
      return Grey(1, SmoothStep(1 - radius));
    case Speck::Smoke:
      return Grey(0.62f + 0.5f * Mottle(point, 4, 1),
                  Fade(0.95f, 0.3f, radius + 0.6f * Mottle(point, 4) - 0.25f));
    case Speck::Flame:
      return Grey(1.25f - radius * 0.7f, Fade(0.9f, 0.45f, radius + 0.9f * Mottle(point, 5, 2) - 0.35f));
    case Speck::Flash: {
      // The absolute cosine of 3.5 times the angle peaks 7 times in a full turn, and it meets
      // itself at the jump of atan2. The power narrows the peaks: 0.8 falls to about 0.33.
      const float spike = std::pow(std::abs(std::cos(std::atan2(at.y, at.x) * 3.5f)), 5.f);
      const float reach = 0.42f + 0.58f * spike * (0.5f + 0.5f * AroundNoise(at, 7, 3));
      return Grey(1, Fade(reach, reach * 0.3f, radius) + 0.3f * SmoothStep(1 - radius));
    }
    case Speck::Spark:
      return Grey(1, Fade(0.9f, 0.25f, radius));
    case Speck::Ring:
      return Grey(1, Fade(0.5f, 0.85f, radius) * Fade(0.95f, 0.85f, radius));
    case Speck::Chip:
      return Grey(
          at.x > at.y * 0.4f ? 1 : 0.7f,
          Fade(0.8f, 0.74f,
               std::max({at.x + at.y * 0.6f, at.y * 0.5f - at.x * 1.2f, -at.y * 1.1f - at.x * 0.3f, at.y})));
    case Speck::Streak:
      return Grey(1, SmoothStep(1 - std::abs(at.x)) * Fade(-1, 0.5f, at.y) * Fade(1, 0.85f, at.y));
    case Speck::Hole: {
      const float rim = 0.5f + 0.35f * AroundNoise(at, 11, 4);
      return Grey(Lerp(0.03f, 0.42f - 0.25f * at.y, Fade(0.26f, 0.4f, radius)),
                  Fade(rim + 0.1f, rim - 0.2f, radius));
    }
    case Speck::Crack: {
      // Rays run where the noise round the centre passes 0.5. Their angular width shrinks with the
      // radius, from 0.35 at the centre to 0.035 at 0.9; the added 0.1 avoids dividing by zero.
      const float ray = Fade(0.035f / (radius + 0.1f), 0, std::abs(AroundNoise(at, 17, 5) - 0.5f));
      return Grey(1, std::max(ray * Fade(0.95f, 0.4f, radius), Fade(0.24f, 0.12f, radius)));
    }
    case Speck::Scorch:
      return Grey(
          1, Fade(0.65f + 0.3f * AroundNoise(at, 23, 6), 0.15f, radius) * (0.6f + 0.6f * Mottle(point, 6)));
    case Speck::Splat:
      return Grey(1, Fade(0.72f, 0.64f, radius * 0.75f + Mottle(point, 7, 7) * 0.75f));
    case Speck::Slash:
      return Grey(1, Fade(0.12f * (1 - at.x * at.x) + 0.01f, 0, std::abs(at.y - 0.15f * at.x * at.x)));
  }
  return {};
}

}  // namespace

Bitmap Painted(int side, const Pattern& pattern) {
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      bitmap.At(x, y) = ToPixel(pattern((Vec2(x, y) + 0.5f) / static_cast<float>(side)));
  }
  return bitmap;
}

std::shared_ptr<Texture> PatternTexture(int side, Pattern pattern) {
  // The pattern is moved into the closure, which owns it for when the painting runs.
  const auto paint = [side, pattern = std::move(pattern)] { return Painted(side, pattern); };
  return Texture::Lazy(side, side, paint, {.repeat = true, .mipmaps = true});
}

float Speckle(int x, int y, int seed) {
  // The sum is unsigned, so it wraps on overflow and takes negative coordinates too. The top 24
  // bits divided by 2 to the 24th give 0 up to just below 1, which a float holds exactly.
  uint32_t bits = x * 0x9E3779B1u + y * 0x85EBCA77u + seed * 0xC2B2AE3Du + 0x27D4EB2Fu;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 13) * 0x297A2D39u;
  return (bits >> 8) / 16777216.f;
}

float Blotches(Vec2 point, glm::ivec2 features, int seed) {
  const float across = (point.x - std::floor(point.x)) * features.x,
              up = (point.y - std::floor(point.y)) * features.y;
  // A tiny negative coordinate can have its fraction rounded up to 1, which would land one cell
  // past the end.
  const int x = std::min<int>(across, features.x - 1), y = std::min<int>(up, features.y - 1);
  // The last cell blends into the first, which makes the pattern tile. With 4 features, 0.9 falls
  // at 3.6, between points 3 and 0.
  const int nextX = x + 1 < features.x ? x + 1 : 0, nextY = y + 1 < features.y ? y + 1 : 0;
  const auto eased = [](float t) { return t * t * (3 - 2 * t); };
  const float right = eased(across - x);
  return Lerp(Lerp(Speckle(x, y, seed), Speckle(nextX, y, seed), right),
              Lerp(Speckle(x, nextY, seed), Speckle(nextX, nextY, seed), right), eased(up - y));
}

float Mottle(Vec2 point, int features, int seed) {
  // The finer ones are slanted, which still tiles and hides the grid.
  const Vec2 slanted(point.x + point.y, point.y - point.x);
  // The weights add up to 1, so the result stays within 0 to 1. With 4 features the layers have 4,
  // 7 and 20 cells. One whole step in x or y moves the slanted point by whole numbers, so that
  // layer repeats as well.
  return 0.52f * Blotches(point, glm::ivec2(features), seed) +
         0.31f * Blotches(slanted, glm::ivec2(features * 3 / 2 + 1), seed + 101) +
         0.17f * Blotches(point, glm::ivec2(features * 5), seed + 202);
}

Sprite SpeckSprite(Speck speck) {
  constexpr int kSide = kSpeckSide * kSpecksAcross;
  static const auto sheet = Texture::Lazy(
      kSide, kSide,
      [] {
        return Painted(kSide, [](Vec2 point) {
          // The factor of 1.04 pushes the rim of each cell past 1, where it is left blank. That
          // border of about 2 pixels keeps neighbouring specks from bleeding in when the sheet is
          // filtered.
          const Vec2 place = point * static_cast<float>(kSpecksAcross),
                     at = (glm::fract(place) * 2.f - 1.f) * 1.04f;
          // Cells are counted row by row, as in the rectangle returned below; the two must agree.
          // A kind listed after Slash would stay blank until the test below includes it.
          const int index = static_cast<int>(place.y) * kSpecksAcross + static_cast<int>(place.x);
          const bool blank =
              index > static_cast<int>(Speck::Slash) || std::max(std::abs(at.x), std::abs(at.y)) > 1;
          return blank ? Grey(1, 0) : SpeckColor(static_cast<Speck>(index), at);
        });
      },
      {.mipmaps = true});
  constexpr float kShare = 1.f / kSpecksAcross;
  const int index = static_cast<int>(speck), row = index / kSpecksAcross;
  // Index 6 lies in row 1 and column 2, which gives a corner at (0.5, 0.25) and a size of 0.25.
  return {sheet, {index % kSpecksAcross * kShare, row * kShare, kShare, kShare}};
}

}  // namespace content
