#pragma once

#include "engine/widgets/controls.h"
#include "game/data/hud_position.h"

namespace Tamrick::inline Dunmere::inline UI {

// A control in the layout editor. It follows the finger, but never leaves its parent.
class UIDrager : public WidgetPart, public PointerReceiver {
 public:
  HUDPosition* hUDCurrentPosition = nullptr;
  UIEnum uIType = UIEnum::JOYSTICK;

  void Load();
  void Save();

  void Enabled() override { Load(); }
  void OnDrag(const Pointer& pointer) override;
};

// The layout editor. Only Save and Reset change the stored layout.
class HUDSetting : public Component {
 public:
  Ref<Object> settingPanel;  // shown again when the editor closes
  Ref<Slider> opacitySlider;
  std::vector<Ref<Image>> listOfImages;
  HUDPosition* currentHUDPosition = nullptr;

  void OnOpacityChange();
  void Save();
  void Cancel();
  void Reset();

  void Enabled() override;

 private:
  void ShowLayout();

  std::vector<Ref<UIDrager>> uIDrager;
};

}  // namespace Tamrick::inline Dunmere::inline UI
