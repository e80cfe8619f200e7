#pragma once

#include <vector>

#include "content/kit/modeller.h"

namespace content {

using Ring = std::vector<Vec3>;

struct SkinShape {
  bool smoothAround = false;
  float crease = 0;       // degrees: from ring to ring, gentler bends than this are shaded smooth
  bool wornEnds = false;  // the first and the last band are bevels
  bool capped = true;
};

// One shape of a Modeller's in the making, before it is placed.
class Sketch {
 public:
  explicit Sketch(const Finish& finish) : finish_(finish) {}

  // Flat, with its front as MeshData has it. It need not be convex.
  void Face(const Ring& corners, bool worn = false);
  void FaceAwayFrom(Vec3 inside, Ring corners, bool worn = false);
  // A closed surface over rings of equal size, which may run either way round.
  void Skin(std::vector<Ring> rings, SkinShape shape);

  MeshData data;

 private:
  uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv, bool worn);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

  Finish finish_;
};

}  // namespace content
