/*
 * Answers casts and overlaps, keeps the table of layers that pass through each other, and runs the
 * physics step. Queries take candidates from ColliderIndex::Search and then measure each one's
 * exact volume. A step moves the rigid bodies, then compares the trigger overlaps it finds with
 * the visits already announced, and tells both objects what has ended before what has begun.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

// For each layer, those it passes through.
std::array<LayerMask, 32> passedLayers{};

struct Visit {
  Ref<Collider> trigger, visitor;

  bool operator==(const Visit&) const = default;
};

// `visits` holds what has been announced and lasts from step to step; the other two are filled
// afresh in each.
std::vector<Visit> visits, presentVisits, endedVisits;

void FindPresentVisits() {
  presentVisits.clear();
  for (const PlacedCollider* visitor : ColliderIndex::Moving()) {
    if (visitor->kind != PlacedCollider::kCharacter && visitor->kind != PlacedCollider::kBody) continue;
    const Object& object = visitor->collider.Owner();
    // A solid body is represented by its inner ball, so a corner poking into a trigger does not
    // count as a visit.
    const Probe probe = visitor->Volume().AsProbe();
    const ColliderSearch search{.bounds = probe.Bounds(),
                                .filter = {Physics::LayersCollidingWith(object.layer), &object},
                                .kinds = PlacedCollider::kTrigger};
    for (const PlacedCollider* trigger : ColliderIndex::Search(search)) {
      if (trigger->Volume().GapTo(probe).width < 0)
        presentVisits.push_back({trigger->collider, visitor->collider});
    }
  }
}

bool Holds(const std::vector<Visit>& list, const Visit& visit) { return std::ranges::count(list, visit) > 0; }

void TellBoth(const Visit& visit, const char* during, void (Component::*callback)(Collider&)) {
  TellComponents(visit.trigger->Owner(), during, [&](Component& each) { (each.*callback)(*visit.visitor); });
  TellComponents(visit.visitor->Owner(), during, [&](Component& each) { (each.*callback)(*visit.trigger); });
}

void RaiseTriggerContacts() {
  FindPresentVisits();
  // Handlers can lead to ForgetTriggerContacts, which edits `visits`, so the loops that call them
  // walk the other two lists.
  endedVisits.clear();
  for (const Visit& visit : visits) {
    if (!Holds(presentVisits, visit)) endedVisits.push_back(visit);
  }
  // A handler may switch any collider off, so each visit is checked again when its turn comes.
  for (const Visit& visit : endedVisits) {
    // Erasing first also checks that the visit still stands; one forgotten meanwhile is not
    // announced.
    if (std::erase(visits, visit) > 0) TellBoth(visit, "TriggerLeft", &Component::TriggerLeft);
  }
  for (const Visit& visit : presentVisits) {
    if (Holds(visits, visit) || !visit.trigger->IsLive() || !visit.visitor->IsLive()) continue;
    // Recorded before the handlers run, so that if one of them switches a collider off, the visit
    // is there to be forgotten.
    visits.push_back(visit);
    TellBoth(visit, "TriggerEntered", &Component::TriggerEntered);
  }
}

}  // namespace

void ForgetTriggerContacts(const Collider& collider) {
  std::erase_if(visits, [&](const Visit& visit) {
    return visit.trigger.Get() == &collider || visit.visitor.Get() == &collider;
  });
}

CastHit Physics::CastRay(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
  return CastSphere(origin, 0, direction, distance, filter);
}

CastHit Physics::CastSphere(Vec3 centre, float radius, Vec3 direction, float distance, QueryFilter filter) {
  // Written as a negation so that a NaN distance is refused too, while infinity passes. A zero
  // direction could not be normalised.
  if (!IsFinite(centre) || !IsFinite(direction) || direction == Vec3(0) || !(distance >= 0)) return {};
  const Probe ball = Probe::Ball(centre, radius);
  const Vec3d along = glm::normalize(Vec3d(direction));

  const PlacedCollider* struck = nullptr;
  Touch nearest{{}, distance};
  for (const PlacedCollider* placed : ColliderIndex::Search(
           {ball.Bounds(), along, distance, filter, PlacedCollider::kSolid | PlacedCollider::kBody})) {
    // Each hit shortens the reach for the rest, so the last one kept is the nearest: candidates at
    // 5, 8 and 3 give 5, a miss, then 3.
    if (const auto touch = placed->Volume().Cast(ball, along, nearest.travel)) {
      nearest = *touch;
      struck = placed;
    }
  }
  if (!struck) return {};
  return {.collider = struck->collider,
          .object = struck->collider.Owner(),
          .point = nearest.point,
          .normal = struck->Volume().FaceNormal(nearest, along),
          .distance = static_cast<float>(nearest.travel)};
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, QueryFilter filter) {
  std::vector<Ref<Collider>> overlapping;
  if (!IsFinite(centre)) return overlapping;
  const Probe ball = Probe::Ball(centre, radius);
  for (const PlacedCollider* placed : ColliderIndex::Search(
           {.bounds = ball.Bounds(), .filter = filter, .kinds = PlacedCollider::kAnyKind})) {
    // Mere touching counts here, whereas a trigger visit needs a real overlap.
    if (placed->Volume().GapTo(ball).width <= 0) overlapping.emplace_back(placed->collider);
  }
  return overlapping;
}

void Physics::SetLayersCollide(int layer, int otherLayer, bool collide) {
  // Both rows are written to keep the table symmetric: parting layers 3 and 5 sets bit 5 in row 3
  // and bit 3 in row 5.
  for (const auto& [row, column] : {std::pair(layer, otherLayer), std::pair(otherLayer, layer)}) {
    LayerMask& passed = passedLayers.at(row);
    passed = collide ? passed & ~MaskOf(column) : passed | MaskOf(column);
  }
}

// The table starts as zeros, so its complement lets every layer collide until told otherwise.
LayerMask Physics::LayersCollidingWith(int layer) { return ~passedLayers.at(layer); }

// Bodies go first, so that triggers are judged by where this step has left them.
void Physics::Step() {
  RigidBody::StepAll();
  RaiseTriggerContacts();
}

}  // namespace engine
