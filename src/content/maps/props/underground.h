#pragma once

#include "content/maps/props/markings.h"

// The furniture of mines and laboratories.
namespace content {

// A steel frame in a passage that runs along z, with a sign for those who come from either side.
void Bulkhead(const Level& level, Vec2 size, std::string_view ahead, std::string_view behind);
// Timbers across a tunnel of 4 by 4 m, with a lantern.
void PitProps(const Level& level);
void Track(const Level& level, Vec3 from, Vec3 to);
void OreCart(const Level& level);
void Boulder(const Level& level, Vec3 size, Coat rock);
void Crystals(const Level& level, float height, Color glow);
// Hangs from a ceiling 10 m above its origin, and reaches 2 m below that.
void Drill(const Level& level);

// 3 m long.
void LabBench(const Level& level);
void SpecimenTube(const Level& level, Color liquid);
// Four in a row along x, 3.2 m in all.
void ServerRacks(const Level& level);
// Against a wall, facing -z.
void Lockers(const Level& level, Color color);
void WallScreen(const Level& level, Vec2 size, Color color);

}  // namespace content
