#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A convex volume in its object's own space: either all that lies within `radius` of one or two points, or
// a solid with corners and faces.
struct Shape {
  static Shape Box(Vec3 size, Vec3 centre = Vec3(0), Quat rotation = kNoTurn);
  static Shape Sphere(float radius, Vec3 centre = Vec3(0));
  // `from` and `to` are the centres of its two round ends.
  static Shape Capsule(Vec3 from, Vec3 to, float radius);
  // Upright before it is turned, and with 24 sides.
  static Shape Cylinder(float radius, float height, Vec3 centre = Vec3(0), Quat rotation = kNoTurn);
  // The smallest convex solid around the points, such as a ramp. Throws when they all lie in one plane.
  static Shape Hull(std::span<const Vec3> points);

  std::vector<Vec3> points;
  // The outward normal of each.
  std::vector<Vec3> faces;
  float radius = 0;
};

}  // namespace engine
