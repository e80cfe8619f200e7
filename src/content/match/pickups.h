#pragma once

#include "game/match/match_types.h"
#include "game/match/object_pools.h"
#include "game/match/pick_up_intel.h"

namespace content {

using namespace Tamrick;

// The four rewards that a kill can leave.
void AddRewardPools(ObjectPoolScriptable& pools);

// A side's flag at its home, on a marked base. `viewId` is the same on every client.
PickUpIntel& AddFlag(Object& scene, Team team, Vec3 home, int viewId);

}  // namespace content
