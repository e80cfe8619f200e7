#pragma once

#include <string_view>

#include "content/kit/level.h"

// Paint and signs. What stands upright is read from -z, and lies just in front of the plane z = 0.
namespace content {

inline constexpr Color kChalk = Rgb(0xE9E6DC), kSafetyYellow = Rgb(0xE3B12B), kSoot = Rgb(0x24272B),
                       kSteel = Rgb(0x6F777E), kDarkSteel = Rgb(0x3C434A), kSignalRed = Rgb(0xC23B2C),
                       kGoodSide = Rgb(0x3D8BFF), kBadSide = Rgb(0xF0453A);

// The origin at `from`, and z level and towards `to`.
Level Towards(const Level& level, Vec3 from, Vec3 to);
// Lays what would stand upright on the floor, with its top towards `yaw`.
Level OnFloor(const Level& level, Vec3 place, float yaw = 0);

// An upright rectangle of two triangles. Each `coats` lies over those with fewer.
void Patch(const Level& level, Coat coat, Vec2 centre, Vec2 size, int coats = 1);
// Capitals, digits, and < > ^ for arrows, about the origin.
void Lettering(const Level& level, Coat coat, std::string_view text, float height);
void Signboard(const Level& level, std::string_view text, float height, Color board, Color ink = kChalk);
void WarningSign(const Level& level, float size);
// Part of an upright ring, in degrees clockwise from the top.
void Arc(const Level& level, Coat coat, Vec2 radii, float from = 0, float to = 360);

struct Stroke {
  Color color = kChalk;
  float width = 0.15f;
  float dash = 0;  // the length of dashes and gaps; 0 for an unbroken line
};
void FloorLine(const Level& level, Vec3 from, Vec3 to, Stroke stroke = {});
void FloorFrame(const Level& level, Vec3 centre, Vec2 size, Stroke stroke = {});
// An uneven blot on the floor: oil, a puddle, drifted sand.
void Stain(const Level& level, Coat coat, Vec3 centre, float radius);
// The ring in which a side's flag stands.
void HomeMark(const Level& level, Vec3 centre, Color side);

}  // namespace content
