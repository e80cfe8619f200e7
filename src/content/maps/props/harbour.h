#pragma once

#include "content/maps/props/markings.h"

namespace content {

void Bollard(const Level& level);
// A tyre on a quay wall that faces z.
void Fender(const Level& level);
// On rails 6.5 m apart that run along x, with its boom along z. Its hook holds a load 10.6 m above the
// ground.
void GantryCrane(const Level& level, Color color);
// Containers seen from afar: so many across, at most so many high, so many long.
void ContainerBlock(const Level& level, glm::ivec3 count);
// 80 m long, heading along z, on its waterline.
void Freighter(const Level& level);
void Lighthouse(const Level& level);

}  // namespace content
