/*
 * Moves a capsule with a Walker and carries the result over to the owner's position, `grounded_`
 * and `velocity_`.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/walker.h"
#include "engine/scene/clock.h"

namespace engine {

// The sphere only satisfies the base, which is built before the size members; Reshape then sets
// the capsule.
CharacterController::CharacterController() : Collider(Shape::Sphere(1)) {
  Placed().kind = PlacedCollider::kCharacter;
  Reshape();
}

void CharacterController::SetHeight(float height) {
  height_ = height;
  Reshape();
}

void CharacterController::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

void CharacterController::SetCentre(Vec3 centre) {
  centre_ = centre;
  Reshape();
}

void CharacterController::Reshape() {
  // Height 2 and radius 0.5 put the ends 0.5 from the centre. A height below two radii gives a
  // sphere.
  const Vec3 half = kUp * std::max(0.f, height_ / 2 - radius_);
  SetShape(Shape::Capsule(centre_ - half, centre_ + half, radius_));
}

void CharacterController::Move(Vec3 motion) {
  if (!IsLive() || !IsFinite(motion) || !IsFinite(Owner().Position())) return;
  const Probe start = Placed().Volume().AsProbe();
  Walker walker(start, {Physics::LayersCollidingWith(Owner().layer), &Owner()}, slopeLimit, stepOffset);
  walker.GetClear();
  // Taken after GetClear, so being pushed out of an overlap moves the owner but adds no velocity.
  const Vec3d clear = walker.Capsule().from;
  grounded_ = walker.Move(motion);

  const Vec3d end = walker.Capsule().from;
  Owner().SetPosition(Vec3d(Owner().Position()) + end - start.from);
  // While time stands still the last velocity remains.
  if (Clock::Delta() > 0) velocity_ = Vec3(end - clear) / Clock::Delta();
}

}  // namespace engine
