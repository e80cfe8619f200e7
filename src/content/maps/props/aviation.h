#pragma once

#include "content/maps/props/markings.h"

// Aircraft and what serves them. All head along z.
namespace content {

// 26 m long and as wide. Its hold is entered by a door on each side and by the ramp under its tail.
void Airlifter(const Level& level);
void Helicopter(const Level& level);
void ControlTower(const Level& level);
void Windsock(const Level& level);
void RadarDome(const Level& level, float radius);

// Lying flat; `number` picks its size and colour.
void Suitcase(const Level& level, int number);
// 2.6 m long, and loaded.
void LuggageTrolley(const Level& level, int number);
// With that many trolleys behind it.
void LuggageTrain(const Level& level, int trolleys);
void AirFreightBox(const Level& level);
// Wire baskets of earth: so many long, and two high.
void Revetment(const Level& level, int baskets);

}  // namespace content
