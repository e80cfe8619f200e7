#pragma once

#include "engine/core/math.h"

namespace engine {

// The window as the game sees it. Without a window it still has a size, so that widgets lay out.
struct Display {
  // In pixels.
  static inline Vec2 size{1280, 720};
  // Whether there is a GL context. Without one nothing may be drawn, and no picture needs making.
  static inline bool canDraw = false;
  static inline bool hasTouch = false;
  static inline bool hasFocus = true;

  // Wishes, which the window follows from the next frame on.
  static inline bool captureMouse = false;
  static inline bool takeText = false;  // brings up the on-screen keyboard
  static inline bool keepAwake = false;
  // Off screen, each frame may still be drawing while the next is worked out, as it would on a phone.
  static inline bool paintsAhead = false;
  // A wish: this many frames from now on are finished before the next begins.
  static inline int framesToFinish = 0;

  static constexpr int kQualityLevels = 6;
  static constexpr const char* kQualityNames[kQualityLevels] = {"Lowest", "Low",       "Medium",
                                                                "High",   "Very High", "Ultra"};
  // From 0, the cheapest to draw.
  static int Quality() { return quality_; }
  static void SetQuality(int level) { quality_ = std::clamp(level, 0, kQualityLevels - 1); }

 private:
  static inline int quality_ = 3;
};

}  // namespace engine
