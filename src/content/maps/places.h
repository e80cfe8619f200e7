#pragma once

#include "content/maps/maps.h"

namespace content {

// A container dock in the late afternoon.
void BuildTerminal(Object& parent);
MapLayout TerminalLayout();

}  // namespace content
