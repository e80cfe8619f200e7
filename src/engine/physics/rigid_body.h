#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// What Component::Collided is told, on the body's object and on the one it struck.
struct Contact {
  Ref<Collider> other;
  Vec3 point{0};
  // Away from the other collider.
  Vec3 normal{0};
  // Towards the surface just before, in metres a second.
  float speed = 0;
};

// A small thing that flies, falls and bounces, drawn smoothly between physics steps. It collides as the
// largest ball inside its object's collider, along its whole path, so no speed takes it through a wall; with
// no collider it hits nothing. It passes through other bodies, character controllers and what it starts in.
// Collided is raised when a contact begins, after the bounce, so a handler has the last word on `velocity`.
class RigidBody : public Component {
 public:
  float mass = 1;
  bool useGravity = true;
  // Moved by other code alone, and still noticed by triggers.
  bool isKinematic = false;
  // The share of its speed into a surface that it leaves with.
  float bounce = 0;
  float friction = 0.6f;
  // The share of its speed that the air takes each second.
  float drag = 0;

  // Both are zeroed when the body is switched off.
  Vec3 velocity{0};
  Vec3 spin{0};  // degrees a second about the world's axes

  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
  // These two are in the object's own axes.
  void AddLocalImpulse(Vec3 impulse) { AddImpulse(Owner().Rotation() * impulse); }
  void AddLocalTorqueImpulse(Vec3 impulse);
  // Passes through the colliders on and below that object, until the body is switched off.
  void Ignore(const Ref<Object>& object) { ignored_.push_back(object); }

  void Created() override;
  void Enabled() override;
  void Disabled() override;

  // For Physics::Step.
  static void StepAll();

 private:
  void FindCollider();
  void Step();
  Vec3 Fly(const PlacedCollider& own);
  bool Ignores(const Collider& other) const;
  void Rebound(Vec3 normal, float radius);
  void RaiseNewContacts();

  Ref<Collider> collider_;
  std::vector<Ref<Object>> ignored_;
  std::vector<Contact> touching_, touched_;  // in this step and in the one before
  bool resting_ = false;
  uint32_t restingPose_ = 0;
};

}  // namespace engine
