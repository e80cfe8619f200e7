#pragma once

#include <functional>
#include <memory>

#include "engine/render/texture.h"

// For making textures. A point runs from (0, 0) to (1, 1) across one, and every noise here tiles.
namespace content {
using namespace engine;

using Pattern = std::function<Color(Vec2 point)>;

Bitmap Painted(int side, const Pattern& pattern);
// Tiling and made when first drawn: for skins and cloth.
std::shared_ptr<Texture> PatternTexture(int side, Pattern pattern);

constexpr Color Grey(float lightness, float alpha = 1) { return {lightness, lightness, lightness, alpha}; }
// Eases from 0 to 1 as `value` goes from the one to the other, upwards or downwards.
inline float Fade(float from, float to, float value) {
  const float t = Clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

// All from 0 to 1. Speckle is unrelated from cell to cell.
float Speckle(int x, int y, int seed = 0);
// Smooth, with that many features across and up.
float Blotches(Vec2 point, glm::ivec2 features, int seed = 0);
// Blotches with finer ones on top.
float Mottle(Vec2 point, int features, int seed = 0);

// Pictures for particles, decals and beams, all on one texture. They are white, to be coloured, except the
// bullet hole.
enum class Speck { Spot, Smoke, Flame, Flash, Spark, Ring, Chip, Streak, Hole, Crack, Scorch, Splat, Slash };
Sprite SpeckSprite(Speck speck);

}  // namespace content
