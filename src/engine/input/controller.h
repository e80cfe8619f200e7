#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

// Without a touch screen, the keyboard and mouse together are one controller of the type Gamepad.
enum class ControllerType { Keyboard, Mouse, Gamepad, Custom };

// How an element's value enters its action.
enum class Response {
  Direct,
  PerSecond,  // a stick that turns the view: finer near the centre, and scaled by the frame time
  Drag,       // a finger's way in pixels, scaled as if the window were 720 high
};

struct Binding {
  std::string element;
  std::string action;
  float scale = 1;  // its sign is the side of an axis that the element pushes towards
  Response response = Response::Direct;
};

using ControllerMap = std::vector<Binding>;

// A set of named elements, each with a value that stays until it is set again.
//
// A gamepad's elements are "A", "B", "X", "Y", "Start", "Back", "Left Bumper", "Left Trigger", "Left Stick
// Click", "Left Stick Up" (Down, Left, Right), the same with "Right", and "Pad Up" (Down, Left, Right), all
// from 0 to 1. The keyboard and mouse have every key by its name, "Wheel Up" and "Wheel Down", and the
// frame's motion in pixels as "Mouse Move Up" (Down, Left, Right).
class Controller : public Referable {
 public:
  Controller(ControllerType type, std::string tag, std::vector<ControllerMap> maps)
      : type(type), tag(std::move(tag)), maps(std::move(maps)) {}

  const ControllerType type;
  const std::string tag;
  const std::vector<ControllerMap> maps;

  void SetAxis(std::string_view element, float value);
  void SetButton(std::string_view element, bool pressed) { SetAxis(element, pressed ? 1 : 0); }
  // Sets the four elements that are called `name` with " Up", " Down", " Left" and " Right".
  void SetDirections(const std::string& name, Vec2 value);
  float Value(std::string_view element) const;
  void ReleaseAll();

 private:
  std::map<std::string, float, std::less<>> values_;
};

}  // namespace engine
