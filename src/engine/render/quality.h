#pragma once

#include "engine/app/display.h"

namespace engine {

struct Quality {
  float resolution;  // of the world, as a part of the window's
  int shadowSide;    // 0 takes blurred shadows from the light grid
  bool softShadows;
  int samples;  // for anti-aliasing; 0 for none
  // For a camera that draws over a canvas, which has little else to do.
  int previewSamples;
};

inline constexpr Quality kQualities[Display::kQualityLevels] = {
    {0.5f, 0, false, 0, 0}, {0.625f, 1024, false, 0, 0}, {0.8f, 1024, false, 0, 0},
    {1, 2048, false, 0, 4}, {1, 2048, false, 4, 4},      {1, 3072, true, 4, 4},
};

}  // namespace engine
