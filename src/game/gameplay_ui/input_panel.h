#pragma once

#include "game/gameplay_ui/panel_base.h"

namespace engine {
class Text;
}

namespace Tamrick::inline Dunmere::inline GamePlayUI {

class CrossHair;

// The controls and the displays of a player who is in play. The player's parts write to the widgets.
class InputPanel : public PanelBase {
 public:
  Ref<CrossHair> crossHair;
  Ref<Text> ammoText;  // the magazine, a line break, the reserve
  Ref<Text> healthText, armorText;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
