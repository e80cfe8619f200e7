#pragma once

#include "engine/core/event.h"

namespace engine {

// Where the layers above the engine join a frame.
struct FrameHooks {
  static inline Event<> onReceive;  // with the web replies, after input
  static inline Event<> onSend;     // after AfterFrame
  static inline Event<> onDrawn;    // while the finished picture can still be read
};

// One whole frame that stands for `seconds` of real time. Tests step the world with it too.
void RunFrame(float seconds);

// The last frame's work without drawing.
float LastUpdateMilliseconds();

}  // namespace engine
