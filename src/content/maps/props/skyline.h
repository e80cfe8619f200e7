#pragma once

#include "content/maps/props/markings.h"

// What is seen from afar and never reached: few triangles, no colliders.
namespace content {

struct Range {
  Coat coat;
  float distance, height;
  // Bearings, clockwise from z.
  float from = 0, to = 360;
};
// A chain of hills about the origin.
void Hills(const Level& level, const Range& range);
// Blocks of flats and offices about the origin.
void Town(const Level& level, const Range& range);
// Bushes dotted about the origin.
void Scrub(const Level& level, const Range& range);
void Trees(const Level& level, Vec3 from, Vec3 to, int count, Color leaves);
void Chimney(const Level& level, float height);
void Pylon(const Level& level, float height);
void Warehouse(const Level& level, Vec3 size, Color color);

}  // namespace content
