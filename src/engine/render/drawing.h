#pragma once

#include <functional>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// Something flat that is painted on the window between the cameras, such as a canvas of widgets.
struct Overlay {
  // Compared with the cameras' depths: the lower is drawn first, and a camera before an equal overlay.
  float depth = 0;
  // Finds the window bound with a full viewport, and depth test, culling, blending and scissor off. It may
  // leave any state behind.
  std::function<void()> paint;
};

struct DrawCounts {
  int drawCalls = 0, triangles = 0;
};

struct Drawing {
  // Every camera and the overlays, into the window.
  static void DrawFrame(std::vector<Overlay> overlays = {});
  // What has been drawn, until the window's buffers are swapped.
  static Bitmap ReadWindow();

  // Since the latest frame began.
  static inline DrawCounts counts;
};

}  // namespace engine
