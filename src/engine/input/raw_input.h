#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace engine {

// The mouse's left button is a pointer too, except while the mouse is captured.
inline constexpr int kMousePointer = -1;

// Positions are window pixels from the bottom left.
struct PointerEvent {
  enum Phase { Down, Move, Up };
  int id = 0;
  Phase phase = Down;
  Vec2 position{0};
};

// Keys go by name: "W", "Space", "Escape", "Left Shift", "Return". A name tells where the key lies on a US
// keyboard, whatever the layout. The mouse's buttons are "Mouse Left", "Mouse Right" and "Mouse Middle".
struct KeyEvent {
  std::string name;
  bool down = false;
  bool repeat = false;
};

struct TextEvent {
  std::string text;  // UTF-8, typed or pasted
};

struct WheelEvent {
  Vec2 notches{0};  // up and right are positive
  Vec2 position{0};
};

struct MouseMotionEvent {
  Vec2 pixels{0};  // up and right are positive
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent, MouseMotionEvent>;

// The one queue that the window's events enter, read by the widgets and the input mapping.
struct RawInput {
  static void Push(InputEvent event);

  // This frame's events. A pointer's moves are merged into one, and a release that came in the same frame
  // as its press is held back until the next.
  static std::span<const InputEvent> Events();
  static bool IsKeyDown(std::string_view name);
  static bool WentDown(std::string_view name);

  // For the frame loop.
  static void BeginFrame();
  static bool IsDrained();
  // When the window loses the focus it hears of no further release.
  static void ReleaseAllKeys();
};

}  // namespace engine
