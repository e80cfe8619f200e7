/*
 * Attaches a virtual game controller to SDL on construction and detaches it on destruction, so
 * that a test can feed axis and button input through SDL's own joystick path.
 */
#pragma once

#include <SDL.h>

namespace Tamrick {

// Plugged in while it lives.
class VirtualGamepad {
 public:
  VirtualGamepad() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualGamepad() {
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index_);
  }

  void Push(SDL_GameControllerAxis axis, float value) {
    // Maps -1 to 1 onto -32767 to 32767, dropping the fraction: 0.5 gives 16383.
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value * 32767));
  }
  void Press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, 1); }

 private:
  int index_;
  SDL_Joystick* joystick_;
};

}  // namespace Tamrick
