#pragma once

#include <optional>

#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace engine {

// Moves `content`, a child that is larger than this widget, by drag, fling and wheel.
class ScrollView : public WidgetPart, public PointerReceiver {
 public:
  Ref<Object> content;  // the parent of the entries
  bool horizontal = false;
  Ref<Widget> thumb;  // a child that is made to show the visible stretch; optional

  // From 0 at the top or left to 1 at the far end. What is set takes effect in the next layout, so it
  // allows for entries that were just added.
  float Fraction() const;
  void SetFraction(float fraction);
  // Scrolls as little as will show all of an entry.
  void Reveal(Object& entry);
  bool CanScroll() const { return range_ > 0; }
  // Whether the player is dragging it or has flung it.
  bool IsMoving() const { return pointer_ || velocity_ != 0; }

  // For the input routing; positive goes towards the far end.
  void Wheel(float notches);

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void Disabled() override;
  void Frame() override;
  void ChildrenPlaced() override;

 private:
  void PlaceThumb(int axis);

  // In units from the start. The offset leaves the range while the content is pulled past an end.
  float offset_ = 0, range_ = 0, velocity_ = 0, dragged_ = 0;
  std::optional<float> wantedFraction_;
  std::optional<int> pointer_;
  Ref<Object> toReveal_;
};

}  // namespace engine
