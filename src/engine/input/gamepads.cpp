/*
 * Opens game controllers through SDL and copies their state into engine Controllers. PollGamepads
 * updates SDL, drops detached pads and opens new ones, which `opened` keeps by instance id.
 * ReadGamepad looks a pad up there, so poll first in a frame and pass only ids from that poll: any
 * other id makes `at` throw.
 */
#include "engine/input/gamepads.h"

#include <SDL.h>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kDeadZone = 0.18f;

constexpr std::pair<SDL_GameControllerButton, const char*> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "A"},
    {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_X, "X"},
    {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Left Bumper"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Right Bumper"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "Left Stick Click"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "Right Stick Click"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Pad Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Pad Down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Pad Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Pad Right"},
};

std::map<int, SDL_GameController*> opened;

// Without a window, only when something else has started the subsystem.
bool IsStarted() {
  static bool tried = false;
  // The exchange allows a single attempt, so a failure is logged once and not in each frame.
  if (!App::headless && !std::exchange(tried, true) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogWarning("Gamepads cannot be used: {}", SDL_GetError());
  }
  return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
}

// The dead zone is round, and what lies outside it is spread over the whole range.
Vec2 WithoutDeadZone(Vec2 stick) {
  const float length = glm::length(stick);
  // Keeps the direction and rescales the length: 0.59 becomes (0.59 - 0.18) / (1 - 0.18) = 0.5. A
  // centred stick takes the first branch, which also avoids dividing by zero.
  return length <= kDeadZone ? Vec2(0) : stick / length * InverseLerp(kDeadZone, 1, length);
}

}  // namespace

std::vector<int> PollGamepads() {
  std::vector<int> ids;
  if (!IsStarted()) {
    // Handles do not outlive the subsystem, so they are forgotten instead of closed.
    opened.clear();
    return ids;
  }
  SDL_GameControllerUpdate();
  std::erase_if(opened, [](const auto& entry) {
    if (SDL_GameControllerGetAttached(entry.second)) return false;
    SDL_GameControllerClose(entry.second);
    return true;
  });
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    // An index shifts when devices come and go, while the instance id stays, so the id is the key.
    const int id = SDL_JoystickGetDeviceInstanceID(index);
    if (opened.contains(id) || !SDL_IsGameController(index)) continue;
    // A pad that fails to open is not stored, and is tried again at the next poll.
    if (SDL_GameController* const pad = SDL_GameControllerOpen(index)) opened[id] = pad;
  }
  for (const auto& [id, pad] : opened) ids.push_back(id);
  return ids;
}

void ReadGamepad(int id, Controller& controller) {
  SDL_GameController* const pad = opened.at(id);
  const auto axis = [&](SDL_GameControllerAxis which) {
    return SDL_GameControllerGetAxis(pad, which) / 32767.f;
  };
  const auto stick = [&](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
    // SDL's vertical axis grows downwards, and here up is positive.
    return WithoutDeadZone({axis(x), -axis(y)});
  };
  for (const auto& [button, name] : kButtons)
    controller.SetButton(name, SDL_GameControllerGetButton(pad, button));
  controller.SetAxis("Left Trigger", axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  controller.SetAxis("Right Trigger", axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  controller.SetDirections("Left Stick", stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
  controller.SetDirections("Right Stick", stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
}

}  // namespace engine
