#pragma once

#include "engine/input/input_mapping.h"
#include "game/input/touch_widgets.h"

namespace Tamrick::inline Inputcontrol {

// Feeds the on-screen controls to the input mapping as one controller, and hides them while a gamepad is
// attached. A button's element is named like its object.
class TRCustomController : public Component {
 public:
  int playerId = 0;
  std::string controllerTag;
  Ref<TRJoystick> movementJoyStick;
  Ref<TRMousePad> lookStick, lookStickAndFire;
  std::vector<Ref<TRButton>> buttons;
  Ref<Object> uiButtons;

  void Created() override { Initialize(); }
  void Enabled() override;
  void Disabled() override;
  void Frame() override;

 private:
  void Initialize();
  void ShowButtonsWithoutGamepad();
  void OnControllerConnected(ControllerType type);
  void OnControllerDisconnected(ControllerType type);
  void OnInputSourceUpdate();
  void GatherSources();
  void WriteAxes();
  void WriteButtons();

  static constexpr int axisCount = 6;
  // x and y of the stick, the look pad and the fire pad
  std::array<float, axisCount> axisValues{};
  std::vector<bool> buttonValues;
  Ref<Controller> controller;
  bool initialized = false;
};

// The mouse steers the view while this is live, so it belongs on what is shown while the player is in
// control.
class MouseCapture : public Component {
 public:
  void Enabled() override;
  void Disabled() override;
};

// Reports Escape, which is also a phone's back key, and a gamepad's pause button.
class PauseKey : public Component {
 public:
  Event<> onPressed;

  void Frame() override;
};

}  // namespace Tamrick::inline Inputcontrol
