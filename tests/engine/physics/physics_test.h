#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/world_test.h"

namespace engine {

// A scene with a floor whose top is at height 0.
class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest() { Block({-100, -1, -100}, {100, 0, 100}); }

  static Object& Solid(Shape shape) {
    Object& object = NewObject("solid");
    object.Add<Collider>(std::move(shape), ColliderOptions{.isStatic = true});
    return object;
  }
  static Object& Block(Vec3 low, Vec3 high) { return Solid(Shape::Box(high - low, (low + high) / 2.f)); }
};

}  // namespace engine
