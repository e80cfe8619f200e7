#pragma once

#include "game/data/hud_position.h"

namespace content {

// The controls' centres: the stick's from the bottom left corner, the weapon bar's from the middle of the
// bottom edge, and the others' from the bottom right corner.
inline constexpr Tamrick::HUDPosition kDefaultControlLayout{.joyStickPosition = {180, 220, 0},
                                                            .zoomPosition = {-190, 340, 0},
                                                            .jumpPosition = {-72, 316, 0},
                                                            .crouchPosition = {-72, 70, 0},
                                                            .gunPosition = {0, 54, 0},
                                                            .firePosition = {-172, 190, 0},
                                                            .grenadePosition = {-308, 110, 0},
                                                            .opacity = 0.9f};

}  // namespace content
