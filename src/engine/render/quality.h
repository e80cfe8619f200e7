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
  // Figures are drawn coarse where the view is at least this tall, in metres. A coarse corner may stray by
  // kCoarseCell: at 45 m of view that is a pixel of a 720-pixel window, at 5 m four of the lowest picture's.
  float coarseFrom;

  bool DrawsCoarse(float viewHeight) const { return viewHeight >= coarseFrom; }
};

inline constexpr float kCoarseCell = 0.07f;

inline constexpr Quality kQualities[Display::kQualityLevels] = {
    {0.5f, 0, false, 0, 0, 5},  {0.625f, 1024, false, 0, 0, 10}, {0.8f, 1024, false, 0, 0, 16},
    {1, 2048, false, 0, 4, 45}, {1, 2048, false, 4, 4, 45},      {1, 3072, true, 4, 4, 45},
};

}  // namespace engine
