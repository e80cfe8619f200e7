#pragma once

#include "engine/core/math.h"

namespace engine {

// The light and the air of a place. Lights multiply a surface's colour and add up, so a sunlit floor shows
// about sun + skyLight times its own. The defaults are a clear afternoon.
struct Atmosphere {
  // Degrees: clockwise from +z seen from above, and over the horizon.
  float sunBearing = 215, sunHeight = 40;
  Color sun{0.72f, 0.58f, 0.37f};
  Color skyLight{0.60f, 0.66f, 0.78f};     // in open shade
  Color indoorLight{0.30f, 0.30f, 0.34f};  // where neither sky nor lamp reaches

  Color zenith = Rgb(0x3F7CC4), horizon = Rgb(0xD3DCE0), clouds = Rgb(0xFFF6E8, 0.85f);
  // Fog has the horizon's colour. It begins and is complete at these distances.
  float fogStart = 18, fogEnd = 210;
  // How much distant figures are lit up, from 0 to 1. In a bright place they show best if they stay dark.
  float figureLift = 0;

  Vec3 TowardsSun() const { return Euler(-sunHeight, sunBearing, 0) * kForward; }
};

}  // namespace engine
