#pragma once

#include <initializer_list>

#include "content/maps/props/markings.h"

// Things to take cover behind. Each stands on its origin, with its length along z.
namespace content {

inline constexpr Vec3 kContainerSize{2.5f, 2.6f, 6};

struct Livery {
  Color color;
  std::string_view owner = "";
};

void Container(const Level& level, Livery livery);
// From the bottom up.
void ContainerStack(const Level& level, std::initializer_list<Livery> liveries);
// Without doors: a way through.
void OpenContainer(const Level& level, Livery livery);

void Crate(const Level& level, float side = 1);
// Two by one metres and two high, with a step that a jump reaches.
void CratePile(const Level& level);
void Pallet(const Level& level);
void PalletOfBoxes(const Level& level);
void CoveredLoad(const Level& level, Color sheet);
// A ribbed transport case.
void Case(const Level& level, Vec3 size, Color color);
void Barrel(const Level& level, Color color);
void Barrels(const Level& level, Color color);
void CableReel(const Level& level);
void PipeStack(const Level& level, Color color);
// Both hide a soldier who crouches, and are 3 m long.
void RoadBarrier(const Level& level);
void Sandbags(const Level& level);
void TrafficCone(const Level& level);
// Two bays of loaded shelves, 5 m long and 3.4 m high.
void StorageRack(const Level& level);

}  // namespace content
