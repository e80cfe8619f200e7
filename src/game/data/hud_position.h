#pragma once

#include "engine/core/json.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

enum class UIEnum { JOYSTICK, ZOOM, JUMP, CROUCH, GUN, FIRE, GRENADE };

// The layout of the on-screen controls: each one's anchored position, with z 0.
struct HUDPosition {
  Vec3 joyStickPosition{0}, zoomPosition{0}, jumpPosition{0}, crouchPosition{0};
  Vec3 gunPosition{0}, firePosition{0}, grenadePosition{0};
  float opacity = 1;

  // Null for a value that is no control.
  static Vec3 HUDPosition::*FieldOf(UIEnum control) {
    constexpr std::array kFields = {&HUDPosition::joyStickPosition, &HUDPosition::zoomPosition,
                                    &HUDPosition::jumpPosition,     &HUDPosition::crouchPosition,
                                    &HUDPosition::gunPosition,      &HUDPosition::firePosition,
                                    &HUDPosition::grenadePosition};
    const auto index = static_cast<size_t>(control);
    return index < kFields.size() ? kFields[index] : nullptr;
  }

  void Members(JsonMembers& json);
};

}  // namespace Tamrick::inline Dunmere
