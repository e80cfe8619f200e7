#pragma once

#include "content/soldiers/body_rig.h"
#include "engine/animation/animation_controller.h"

namespace content {

// Adds the joints that all characters share, standing straight with the arms hanging and no joint turned:
//   hips > spine > ribs > chest > head
//   chest > left-shoulder > left-elbow > left-wrist, hips > left-hip > left-knee > left-ankle, and right-...
// A wrist is in the middle of the fist.
BodyRig AddSkeleton(Object& body);

// Lets the layers below show until the int "AnimationType" names a dance, from 1 to 8. It is baked on `rig`.
AnimationLayer Dances(Object& root, const BodyRig& rig);

// Everything that a body does.
SharedAnimationController BodyMotions();

}  // namespace content
