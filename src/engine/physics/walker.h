#pragma once

#include "engine/physics/collider_index.h"

namespace engine {

// One move of an upright capsule among the colliders: up, then sideways, then down. Every part of it is
// swept, so only GetClear can take the capsule through anything.
class Walker {
 public:
  Walker(const Probe& capsule, QueryFilter filter, float slopeLimit, float stepOffset);

  const Probe& Capsule() const { return capsule_; }
  void GetClear();
  // Whether it ends on something it can stand on.
  bool Move(Vec3d motion);

 private:
  struct Obstacle : Touch {
    const Convex* convex;
  };

  void LookAround(const Region& region);
  std::optional<Gap> DeepestOverlap(const Probe& capsule) const;
  bool PushOut();
  void JumpToFreeSpot();

  std::optional<Obstacle> Ahead(Vec3d direction, double reach, double skin) const;
  std::optional<Obstacle> Vertically(double sign, double reach) const;
  double Ground() const;
  std::optional<double> TopOfStep(const Obstacle& obstacle) const;
  bool CanStandOn(const Obstacle& obstacle) const;

  void Shift(Vec3d by) { capsule_ = capsule_.Shifted(by); }
  void Rise(double height);
  bool MoveVertically(double height);
  std::optional<double> Slide(glm::dvec2 wish);
  void Walk(glm::dvec2 wish);
  bool StepOver(glm::dvec2 wish, double stepTop);

  Probe capsule_;
  const QueryFilter filter_;
  const double walkableNormalY_, stepOffset_;
  std::span<PlacedCollider* const> nearby_;
};

}  // namespace engine
