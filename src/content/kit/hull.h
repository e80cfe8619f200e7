#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace content {
using namespace engine;

using Ring = std::vector<Vec3>;

// A rotation whose forward is `direction`, upright where it can be.
Quat Along(Vec3 direction);
Vec2 OnCircle(int corner, int sides);
Ring Circle(Vec3 centre, Quat facing, float radius, int sides);

struct HullOptions {
  // Faces that meet at less than this are shaded as one curved surface.
  float smoothBelow = 0;
  bool capped = true;
  // Whether the face after that ring and that corner is a bevel.
  std::function<bool(size_t ring, size_t corner)> isBevel;
};

// The closed surface over rings that have equally many corners, facing outwards whichever way they run. The
// first and the last ring are flat. Bevels have a shine of 1 as their mark; uv and colour are not set.
MeshData Hull(const std::vector<Ring>& rings, const HullOptions& options);

// The outline drawn in by `distance` all round.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance);

}  // namespace content
