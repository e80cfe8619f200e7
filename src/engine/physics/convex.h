#pragma once

#include <optional>

#include "engine/physics/shape.h"

// The geometry under every query, for the physics' own use. It is all in doubles: floats lose millimetres
// against a floor the size of a map.
namespace engine {

using Vec3d = glm::dvec3;

struct Region {
  Vec3d low{0}, high{0};

  Region Grown(double margin) const { return {low - margin, high + margin}; }
  Region Swept(Vec3d motion) const { return {glm::min(low, low + motion), glm::max(high, high + motion)}; }
  bool Meets(const Region& other) const {
    return glm::all(glm::lessThanEqual(low, other.high)) && glm::all(glm::lessThanEqual(other.low, high));
  }
};

// What is cast or moved: a capsule, a ball when its ends are one, and a point when it has no radius either.
struct Probe {
  Vec3d from, to;
  double radius = 0;

  static Probe Ball(Vec3d centre, double radius) { return {centre, centre, radius}; }
  Probe Shifted(Vec3d by) const { return {from + by, to + by, radius}; }
  Region Bounds() const { return Region{glm::min(from, to), glm::max(from, to)}.Grown(radius); }
};

struct Gap {
  double width;  // negative where they overlap
  Vec3d normal;  // the way the probe gets clear soonest
  Vec3d point;   // on the convex
};

struct Touch : Gap {
  double travel;
};

// A shape in world space.
class Convex {
 public:
  void Place(const Shape& shape, const Mat4& matrix);
  const Region& Bounds() const { return bounds_; }

  Gap GapTo(const Probe& probe) const;
  // Where the probe, going along a unit direction, first comes within `skin`. One that starts that close
  // touches at once if it is closing in, and never if it is not.
  std::optional<Touch> Sweep(const Probe& probe, Vec3d direction, double reach, double skin = 0) const;
  // A sweep of a ball or a point that misses when it starts inside.
  std::optional<Touch> Cast(const Probe& ball, Vec3d direction, double reach) const;
  // Of the faces that meet at the gap's point, the normal of the one turned most against `direction`.
  Vec3d FaceNormal(const Gap& gap, Vec3d direction) const;

  // The largest ball inside that has the middle of the points as its centre.
  Probe InnerBall() const;
  // A round shape as it is; for a solid, its inner ball.
  Probe AsProbe() const;

 private:
  struct Face {
    Vec3d normal;
    double offset;

    double HeightOf(Vec3d point) const { return glm::dot(normal, point) - offset; }
  };

  Vec3d Furthest(Vec3d direction) const;
  Gap ShortestWayOut(const Probe& probe) const;
  std::optional<Touch> ClipRay(Vec3d origin, Vec3d direction, double reach) const;

  std::vector<Vec3d> points_;
  std::vector<Face> faces_;
  double radius_ = 0;
  Region bounds_;
};

}  // namespace engine
