#pragma once

#include <string>
#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

struct WidgetInfo {
  Ref<Object> object;
  std::string name;
  std::string kind;  // text, image, button, toggle, slider, field or pad
  std::string text;  // without tags; a control's is its label, or else the first text within it
  Rect rect;         // the part that is not clipped away, in window pixels from the bottom left
  bool enabled = true;
  bool on = false;
  bool cut = false;  // the text ends in an ellipsis
};

// Every widget that shows something or takes presses, in drawing order.
std::vector<WidgetInfo> VisibleWidgets();
// Whether a press at the centre of its rectangle goes to it or, for a text or an image, to what it lies in.
bool CanBePressed(const WidgetInfo& widget);

}  // namespace engine
