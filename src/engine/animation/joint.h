/*
 * Finds joints by name and converts between an object's local pose and its change from a
 * remembered rest pose. Apply and Change undo each other, so what Change records on one rig can be
 * applied to another.
 */
#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace engine {

inline Ref<Object> FindJoint(Object& rig, std::string_view name) {
  return name.empty() ? Ref<Object>(rig) : rig.FindChild(name);
}

// An object, with the pose it had when it was found as its rest pose.
struct Joint {
  Joint() = default;
  explicit Joint(Object& found)
      : object(found),
        position(found.LocalPosition()),
        rotation(found.LocalRotation()),
        scale(found.LocalScale()) {}

  void Apply(const JointChange& change) const {
    object->SetLocalPosition(position + change.shift)
        .SetLocalRotation(rotation * change.turn)
        .SetLocalScale(scale * change.scale);
  }
  JointChange Change() const {
    // The conjugate is the inverse of a unit rotation. Scale is read from x alone, as a change has
    // a single factor, and a rest scale of 0 there gives 1 instead of a division by zero.
    return {glm::conjugate(rotation) * object->LocalRotation(), object->LocalPosition() - position,
            scale.x == 0 ? 1 : object->LocalScale().x / scale.x};
  }

  Ref<Object> object;
  Vec3 position{0};
  Quat rotation = kNoTurn;
  Vec3 scale{1};
};

}  // namespace engine
