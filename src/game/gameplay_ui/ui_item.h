#pragma once

#include "engine/widgets/image.h"
#include "game/data/hud_position.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// Puts an on-screen control where the player's layout has it, at the layout's opacity.
class UIItem : public Component {
 public:
  const HUDPosition* hUDCurrentPosition = nullptr;
  UIEnum uIType = UIEnum::JOYSTICK;

  void Created() override;
  void Enabled() override;

 private:
  Ref<Widget> rectTransform;
  std::vector<Ref<Image>> listOfImages;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
