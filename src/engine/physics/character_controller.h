#pragma once

#include "engine/physics/collider.h"

namespace engine {

// An upright capsule that walks: it slides along walls, climbs steps and slopes, and slips off what is too
// steep. It is stopped by the layers that collide with its own, and never by colliders below its own object.
// It has no gravity and ignores its object's scale. Add StepSmoothing to draw it between physics steps.
class CharacterController : public Collider {
 public:
  // Between the capsule and the ground it stands on, measured vertically.
  static constexpr float kRestHeight = 0.04f;

  CharacterController();

  // In degrees.
  float slopeLimit = 45;
  float stepOffset = 0.3f;

  // From end to end; the capsule is never less than a ball.
  float Height() const { return height_; }
  float Radius() const { return radius_; }
  // From the object's position.
  Vec3 Centre() const { return centre_; }
  void SetHeight(float height);
  void SetRadius(float radius);
  void SetCentre(Vec3 centre);

  // From wherever the object is, after getting out of anything it has been put or has grown into. Does
  // nothing while the controller is switched off.
  void Move(Vec3 motion);
  // What the last Move really covered, over the frame's or the step's time.
  Vec3 Velocity() const { return velocity_; }
  // Whether the last Move ended on something it can stand on.
  bool IsGrounded() const { return grounded_; }

 private:
  void Reshape();

  float height_ = 1.8f, radius_ = 0.45f;
  Vec3 centre_{0, 0.9f, 0};
  Vec3 velocity_{0};
  bool grounded_ = false;
};

}  // namespace engine
