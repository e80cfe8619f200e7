#include "engine/physics/rigid_body.h"

#include "engine/physics/collider_index.h"
#include "engine/scene/clock.h"
#include "engine/scene/step_smoothing.h"

namespace engine {
namespace {

constexpr float kStep = Clock::kPhysicsStep;
// Kept from every surface, so that the next cast does not start inside it.
constexpr double kSkin = 0.001;
constexpr int kMostBounces = 4;
// In metres a second. Anything slower would rattle for ever.
constexpr float kSlowestBounce = 0.5f;
constexpr float kFastestSpin = 1800;

std::vector<Ref<RigidBody>> liveBodies, steppingBodies;

}  // namespace

void RigidBody::AddLocalTorqueImpulse(Vec3 impulse) {
  const float radius = collider_ ? static_cast<float>(collider_->Placed().Volume().InnerBall().radius) : 1;
  const float inertia = 0.4f * mass * std::max(radius * radius, 1e-6f);
  spin = ClampLength(spin + Owner().Rotation() * impulse * Degrees(1 / inertia), kFastestSpin);
}

void RigidBody::Created() {
  FindCollider();
  if (!Owner().Get<StepSmoothing>() && !isKinematic) Owner().Add<StepSmoothing>();
}

void RigidBody::FindCollider() {
  collider_ = Owner().Get<Collider>();
  if (collider_ && collider_->Placed().kind == PlacedCollider::kSolid)
    collider_->Placed().kind = PlacedCollider::kBody;
}

void RigidBody::Enabled() { liveBodies.emplace_back(this); }

void RigidBody::Disabled() {
  std::erase(liveBodies, this);
  velocity = spin = Vec3(0);
  ignored_.clear();
  touching_.clear();
  resting_ = false;
}

void RigidBody::StepAll() {
  steppingBodies = liveBodies;
  for (const auto& body : steppingBodies) {
    if (body && body->IsLive()) body->Guard("a physics step", [&] { body->Step(); });
  }
}

void RigidBody::Step() {
  Object& object = Owner();
  if (!collider_) FindCollider();
  if (isKinematic || !IsFinite(velocity)) return;
  const auto stillThere = [](const Contact& contact) { return contact.other && contact.other->IsLive(); };
  if (resting_ && velocity == Vec3(0) && restingPose_ == object.PoseRevision() &&
      std::ranges::all_of(touching_, stillThere))
    return;

  std::swap(touched_, touching_);
  touching_.clear();
  const Vec3 gained = useGravity ? Physics::gravity * kStep : Vec3(0);
  // Half before the move and half after it keeps a throw on its true arc. After a contact, that second half
  // waits for the next step, so that a body can come to rest.
  velocity = velocity * Clamp01(1 - drag * kStep) + (touched_.empty() ? gained / 2.f : gained);
  const bool collides = collider_ && collider_->IsLive() && !collider_->IsTrigger();
  object.SetPosition(object.Position() + (collides ? Fly(collider_->Placed()) : velocity * kStep));
  if (touching_.empty()) velocity += gained / 2.f;
  if (spin != Vec3(0))
    object.SetRotation(glm::normalize(AxisAngle(Normalized(spin), Length(spin) * kStep) * object.Rotation()));

  const auto isStatic = [](const Contact& contact) { return contact.other->Placed().isStatic; };
  resting_ = velocity == Vec3(0) && !touching_.empty() && std::ranges::all_of(touching_, isStatic) &&
             touching_.back().normal.y > 0.5f;
  restingPose_ = object.PoseRevision();
  RaiseNewContacts();
}

// Returns how far the body gets in this step.
Vec3 RigidBody::Fly(const PlacedCollider& own) {
  const Probe start = own.Volume().InnerBall();
  Probe ball = start;
  double time = kStep;
  for (int round = 0; round < kMostBounces && LengthSquared(velocity) > 1e-12f; ++round) {
    const Vec3d direction = glm::normalize(Vec3d(velocity));
    const double speed = Length(velocity);
    Touch nearest{{}, speed * time};
    const PlacedCollider* struck = nullptr;
    const QueryFilter filter{Physics::LayersCollidingWith(Owner().layer), &Owner()};
    for (const PlacedCollider* other :
         ColliderIndex::Search({ball.Bounds().Grown(kSkin), direction, nearest.travel, filter})) {
      const auto touch = other->Volume().Sweep(ball, direction, nearest.travel, kSkin);
      // With its centre still outside, a body that starts partly in a wall is stopped by it.
      if (!touch || touch->width <= -ball.radius || Ignores(other->collider)) continue;
      nearest = *touch;
      struck = other;
    }
    ball = ball.Shifted(direction * nearest.travel);
    if (!struck) break;
    time -= nearest.travel / speed;
    const Vec3 normal = nearest.normal;
    touching_.push_back({struck->collider, nearest.point, normal, -glm::dot(velocity, normal)});
    Rebound(normal, static_cast<float>(ball.radius));
    // A handler that stops the body expects to find it where it struck.
    if (!std::ranges::count(touched_, touching_.back().other, &Contact::other)) break;
  }
  return ball.from - start.from;
}

bool RigidBody::Ignores(const Collider& other) const {
  return std::ranges::any_of(ignored_,
                             [&](const auto& object) { return object && other.Owner().IsWithin(*object); });
}

void RigidBody::Rebound(Vec3 normal, float radius) {
  const float into = -glm::dot(velocity, normal);
  const float away = into * bounce > kSlowestBounce ? into * bounce : 0;
  const Vec3 sliding = MoveTowards(velocity + normal * into, Vec3(0), friction * (into + away));
  velocity = sliding + normal * away;
  const Vec3 rolling = glm::cross(normal, sliding) * Degrees(1 / std::max(radius, 0.001f));
  spin = velocity == Vec3(0) ? Vec3(0) : ClampLength(Lerp(spin, rolling, 0.5f), kFastestSpin);
}

void RigidBody::RaiseNewContacts() {
  // Fly ends at a new contact, so only the last can be one.
  if (touching_.empty() || std::ranges::count(touched_, touching_.back().other, &Contact::other)) return;
  const Contact contact = touching_.back();
  const Contact mirrored{collider_, contact.point, -contact.normal, contact.speed};
  TellComponents(Owner(), "Collided", [&](Component& each) { each.Collided(contact); });
  TellComponents(contact.other->Owner(), "Collided", [&](Component& each) { each.Collided(mirrored); });
}

}  // namespace engine
