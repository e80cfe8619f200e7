#pragma once

#include <span>

#include "content/kit/level.h"

namespace content {

struct Lining {
  Coat floor, walls;
  // The foot of a built wall, and the stripe above that.
  Color dado, stripe;
  bool rough = false;  // bare rock
};

// In whole metres. Chambers that touch are open to each other; none may overlap another.
struct Chamber {
  const Lining* lining;
  glm::ivec2 from, to;  // x and z
  int ceiling, floor = 0;
};

// Hollows the chambers out of solid ground, which reaches a metre beyond them. Rough walls stray less than a
// soldier's radius from their colliders.
void Excavate(const Level& level, std::span<const Chamber> chambers);

}  // namespace content
