#pragma once

#include "engine/app/display.h"
#include "engine/render/coarse_mesh.h"

namespace engine {

struct Quality {
  float resolution;  // of the world, as a part of the window's
  int shadowSide;    // 0 takes blurred shadows from the light grid
  bool softShadows;
  int samples;  // for anti-aliasing; 0 for none
  // For a camera that draws over a canvas, which has little else to do.
  int previewSamples;
  // Figures are drawn with kCoarseCells[level] where the view is at least coarseFrom[level] tall, in metres,
  // and the coarsest such level wins. A coarse corner may stray by its cell: 7 cm is a pixel of a 720-pixel
  // window at 45 m of view. The lowest quality lets each level stray by some five of its 360 pixels.
  float coarseFrom[kCoarseLevels];

  // -1 for every triangle.
  int CoarseLevel(float viewHeight) const {
    int level = kCoarseLevels - 1;
    while (level >= 0 && viewHeight < coarseFrom[level]) --level;
    return level;
  }
};

inline constexpr float kNever = 1e9f;

inline constexpr Quality kQualities[Display::kQualityLevels] = {
    {0.5f, 0, false, 0, 0, {0.4f, 5, 10}},        {0.625f, 1024, false, 0, 0, {kNever, 10, 20}},
    {0.8f, 1024, false, 0, 0, {kNever, 16, 32}},  {1, 2048, false, 0, 4, {kNever, 45, kNever}},
    {1, 2048, false, 4, 4, {kNever, 45, kNever}}, {1, 3072, true, 4, 4, {kNever, 45, kNever}},
};

}  // namespace engine
