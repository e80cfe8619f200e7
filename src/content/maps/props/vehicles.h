#pragma once

#include "content/maps/props/markings.h"

// Parked vehicles, each on the middle of its footprint and heading along z.
namespace content {

// A pair of wheels across the origin.
void Axle(const Level& level, float track, float radius);

// 8.5 m long. Its load stands on FlatBed(level), where 6 m are free.
void Lorry(const Level& level, Color cab);
Level FlatBed(const Level& lorry);
void Tanker(const Level& level, Color color, std::string_view contents);
void Van(const Level& level, Color color);
void Forklift(const Level& level);

}  // namespace content
