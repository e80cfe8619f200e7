#pragma once

#include "content/maps/props/markings.h"

// The machinery of a power plant.
namespace content {

// Faces -z, as a sign does.
void RadiationSign(const Level& level, float radius);
// 2.6 m in radius and 8 m high, and the source of its hall's light.
void Reactor(const Level& level);
// 3.6 by 3 m.
void Transformer(const Level& level);
// Carries three lines that run along z, between posts `span` apart.
void LineGantry(const Level& level, float span);
// 3.4 m long, with its outlet going up at z = 1.
void Pump(const Level& level, Color color);
void WasteCask(const Level& level);
// A desk of screens and switches, 2 m wide, worked from -z.
void Console(const Level& level, Color screens);
void CoolingTower(const Level& level, float height);

}  // namespace content
