#pragma once

#include "engine/scene/object.h"

namespace engine {

// Turns `upper` and `lower` (shoulder and elbow, or hip and knee) so that `end` lies at `target`, or as near
// as it can reach, with the limb bent towards the point `bendTowards`. Both points are in world space.
// `end` keeps its local rotation: set its world rotation afterwards for a level foot or a hand on a grip.
void ReachWithLimb(Object& upper, Object& lower, Object& end, Vec3 target, Vec3 bendTowards);

}  // namespace engine
