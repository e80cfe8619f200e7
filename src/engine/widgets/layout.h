#pragma once

#include "engine/widgets/widget.h"

namespace engine {

// Gives the children of a widget their corner and size along x (0) or y (1). The widget's own size must be
// settled, and for y every width below it too.
void PlaceChildren(Widget& widget, int axis);

}  // namespace engine
