#pragma once

#include "engine/core/math.h"

namespace engine {

// A finger or the mouse. Positions are window pixels from the bottom left; see Widget::FromScreen and
// Canvas::PixelsPerUnit.
struct Pointer {
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};  // since this pointer's previous event
  Vec2 pressedAt{0};
};

// A second base for a component on a widget. A press lands on the topmost widget that is solid or has a
// receiver, and goes to the receivers of the nearest object from there up the tree. They keep that pointer
// wherever it moves.
class PointerReceiver {
 public:
  virtual void OnPointerDown(const Pointer& /*pointer*/) {}
  virtual void OnDrag(const Pointer& /*pointer*/) {}
  // Follows every OnPointerDown, also when the receiver was hidden or a scroll view took the pointer over.
  virtual void OnPointerUp(const Pointer& /*pointer*/) {}
  // After OnPointerUp, when the pointer was lifted over the widget that it pressed.
  virtual void OnTap(const Pointer& /*pointer*/) {}

  virtual bool TakesPresses() const { return true; }
  // Otherwise a scroll view around it takes over a pointer that drags.
  virtual bool KeepsDrags() const { return true; }

 protected:
  ~PointerReceiver() = default;
};

}  // namespace engine
