#pragma once

#include <memory>

#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace engine {

struct PlacedCollider;

struct ColliderOptions {
  // For level geometry, which then costs nothing per frame: its pose is read once, at the first query after
  // it wakes. Any other collider is wherever its object is at the moment of a query.
  bool isStatic = false;
  // Stops nothing. When a character controller or a rigid body comes in or leaves, the components of both
  // objects get TriggerEntered or TriggerLeft. Switching either off ends the visit without a call.
  bool isTrigger = false;
};

// Gives its object a volume, with that object's tag, layer and scale. An object may have many.
//   wall.Add<Collider>(Shape::Box({4, 3, 0.2f}), ColliderOptions{.isStatic = true});
class Collider : public Component {
 public:
  explicit Collider(Shape shape, ColliderOptions options = {});
  ~Collider() override;

  const std::string& Tag() const { return Owner().tag; }
  bool IsTrigger() const;
  const Shape& GetShape() const;
  void SetShape(Shape shape);

  void Enabled() override;
  void Disabled() override;

  // For the physics' own use.
  PlacedCollider& Placed() const { return *placed_; }

 private:
  std::unique_ptr<PlacedCollider> placed_;
};

}  // namespace engine
