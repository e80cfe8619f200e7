#pragma once

#include "game/gameplay_ui/input_panel.h"

// Both add widgets to the panel's own, and link them to the panel.
namespace content {

// The texts "health" and "armour", in the bottom left corner.
void AddHealthReadouts(Tamrick::InputPanel& panel);
// Its middle dot is the object "cross-hair-dot".
Tamrick::CrossHair& AddCrossHair(Tamrick::InputPanel& panel);

}  // namespace content
