/*
 * Copies the state of the touch widgets into arrays at each gather of the input mapping, then
 * writes it to the custom controller found by tag, so touch reaches the game through the same
 * mapping as other devices. Setup is tried at creation and repeated every frame until the mapping
 * is ready. The event subscriptions last from enabling to disabling. Two small components for
 * mouse capture and the pause key follow.
 */
#include "game/input/custom_controller.h"

#include "engine/app/display.h"
#include "engine/input/raw_input.h"

namespace Tamrick::inline Inputcontrol {

void TRCustomController::Initialize() {
  if (!InputMapping::IsReady()) return;
  const Ref<InputPlayer> player = InputMapping::Player(playerId);
  controller = player->CustomController(controllerTag);
  ShowButtonsWithoutGamepad();
  player->RemoveControllers(ControllerType::Mouse);
  player->RemoveControllers(ControllerType::Keyboard);
  if (!controller) LogError("A matching controller was not found for tag \"{}\"", controllerTag);
  // Set even when no controller matched, so that the error is logged once and not in every frame.
  // OnInputSourceUpdate then gathers but writes nothing.
  initialized = true;
}

void TRCustomController::ShowButtonsWithoutGamepad() {
  uiButtons->SetActive(InputMapping::Player(playerId)->Gamepads().empty());
}

void TRCustomController::Enabled() {
  InputMapping::onControllerConnected.Add(this, &TRCustomController::OnControllerConnected);
  InputMapping::onControllerDisconnected.Add(this, &TRCustomController::OnControllerDisconnected);
  InputMapping::onGather.Add(this, &TRCustomController::OnInputSourceUpdate);
  // A gamepad may have come or gone during the pause.
  if (initialized) ShowButtonsWithoutGamepad();
}

void TRCustomController::Disabled() {
  InputMapping::onControllerConnected.RemoveAll(this);
  InputMapping::onControllerDisconnected.RemoveAll(this);
  InputMapping::onGather.RemoveAll(this);
  // Otherwise the soldier would run and fire on behind the pause panel.
  if (controller) controller->ReleaseAll();
}

void TRCustomController::Frame() {
  if (!initialized) Initialize();
}

void TRCustomController::OnControllerConnected(ControllerType type) {
  if (type == ControllerType::Gamepad) uiButtons->SetActive(false);
}

void TRCustomController::OnControllerDisconnected(ControllerType type) {
  // Where keyboard and mouse are in use, the loss of a gamepad does not bring the touch buttons
  // up.
  if (type == ControllerType::Gamepad && !InputMapping::UsesKeyboardAndMouse()) uiButtons->SetActive(true);
}

void TRCustomController::OnInputSourceUpdate() {
  GatherSources();
  if (!controller) return;
  WriteAxes();
  WriteButtons();
}

void TRCustomController::GatherSources() {
  if (movementJoyStick) {
    // A stick that was hidden under the finger no longer updates its axes.
    const bool live = movementJoyStick->IsLive();
    axisValues[0] = live ? movementJoyStick->axisX.axisValue : 0;
    axisValues[1] = live ? movementJoyStick->axisY.axisValue : 0;
  }
  // Takes a pad's step and leaves zero behind. The pad writes its step only on a drag, so a step
  // left in place would turn the view again at each gather while the finger rests.
  const auto takeStep = [this](const Ref<TRMousePad>& pad, int slot) {
    if (!pad) return;
    axisValues[slot] = std::exchange(pad->moveX, 0);
    axisValues[slot + 1] = std::exchange(pad->moveY, 0);
  };
  takeStep(lookStick, 2);
  takeStep(lookStickAndFire, 4);
  // Rebuilt with one entry per button, false for an empty reference, because WriteButtons reads
  // both lists with the same index.
  buttonValues.clear();
  for (const auto& button : buttons) buttonValues.push_back(button && button->isPressed());
}

void TRCustomController::WriteAxes() {
  if (movementJoyStick) {
    controller->SetAxis("Horizontal", -axisValues[0]);
    controller->SetAxis("Vertical", axisValues[1]);
  }
  if (!lookStick) return;
  // Decides for x and y separately. The look pad's step counts in full if it is the larger;
  // otherwise the fire pad's counts at half. Steps of 4 and 3 give 4, steps of 2 and 3 give 1.5,
  // and a tie goes to the fire pad.
  const auto look = [this](float plain, float firing) {
    return !lookStickAndFire || std::abs(plain) > std::abs(firing) ? plain : 0.5f * firing;
  };
  controller->SetAxis("MoveX", look(axisValues[2], axisValues[4]));
  controller->SetAxis("MoveY", look(axisValues[3], axisValues[5]));
}

void TRCustomController::WriteButtons() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]) controller->SetButton(buttons[i]->Owner().name, buttonValues[i]);
  }
  if (lookStickAndFire) controller->SetButton("Fire", lookStickAndFire->isPressed);
}

// Decided at enabling, so a later change of device counts from the next enabling.
void MouseCapture::Enabled() { Display::captureMouse = InputMapping::UsesKeyboardAndMouse(); }

void MouseCapture::Disabled() { Display::captureMouse = false; }

void PauseKey::Frame() {
  // The panel that a press opens must not take the same press for closing it.
  static int64_t takenInFrame = -1;
  if (!RawInput::WentDown("Escape") && !InputMapping::Player(0)->WentDown("Pause")) return;
  // The static number is shared by all PauseKey objects. In frame 120 the first one swaps 120 in,
  // gets an older number back and reports; a second one gets 120 back and stays silent.
  if (std::exchange(takenInFrame, Clock::FrameNumber()) != Clock::FrameNumber()) onPressed();
}

}  // namespace Tamrick::inline Inputcontrol
