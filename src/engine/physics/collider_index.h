#pragma once

#include "engine/physics/convex.h"
#include "engine/physics/physics.h"

struct btDbvtNode;

// Where the live colliders are. For the physics' own use.
namespace engine {

struct PlacedCollider {
  enum Kind { kSolid = 1, kTrigger = 2, kCharacter = 4, kBody = 8, kAnyKind = 15 };

  PlacedCollider(Collider& collider, ColliderOptions options)
      : collider(collider), kind(options.isTrigger ? kTrigger : kSolid), isStatic(options.isStatic) {}

  void SetShape(Shape newShape);
  // These two follow the object, and work only when it has moved. The rough bounds cost much less.
  const Region& RoughBounds() const;
  const Convex& Volume() const;

  Collider& collider;
  Kind kind;
  const bool isStatic;
  Shape shape;
  btDbvtNode* leaf = nullptr;

 private:
  Mat4 Matrix() const;

  Vec3 middle_{0};
  float outerRadius_ = 0;
  mutable Region roughBounds_;
  mutable Convex volume_;
  mutable std::optional<uint32_t> roughPose_, volumePose_;
};

struct ColliderSearch {
  Region bounds;
  // The bounds are swept this far along the direction.
  Vec3d direction{0};
  double reach = 0;
  QueryFilter filter;
  int kinds = PlacedCollider::kSolid;
};

struct ColliderIndex {
  static void Add(PlacedCollider& placed);
  static void Remove(PlacedCollider& placed);
  // Every collider that the search may touch. The list lasts until the next search.
  static std::span<PlacedCollider* const> Search(const ColliderSearch& search);
  // Those that are not static.
  static std::span<PlacedCollider* const> Moving();
};

void ForgetTriggerContacts(const Collider& collider);

// Calls every live component of the object, which may change meanwhile.
template <class Call>
void TellComponents(const Object& object, const char* during, Call&& call) {
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.IsLive()) component.Guard(during, [&] { call(component); });
  }
}

}  // namespace engine
