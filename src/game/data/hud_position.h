#pragma once

#include "engine/core/json.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

// The layout of the on-screen controls: each one's anchored position, with z 0.
struct HUDPosition {
  Vec3 joyStickPosition{0}, zoomPosition{0}, jumpPosition{0}, crouchPosition{0};
  Vec3 gunPosition{0}, firePosition{0}, grenadePosition{0};
  float opacity = 1;

  void Members(JsonMembers& json);
};

}  // namespace Tamrick::inline Dunmere
