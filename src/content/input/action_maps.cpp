/*
 * Builds the list of actions and one binding map for each kind of controller, then hands them to
 * the input mapping in a single call. Maps refer to actions by name, so a renamed action has to be
 * renamed in the maps as well. The look scales bring mouse pixels, stick deflection and touch
 * drags to a common measure, degrees per unit of sensitivity.
 */
#include "content/input/action_maps.h"

#include "engine/input/input_mapping.h"

namespace content {
namespace {

using namespace engine;

// The view turns by a look action's value times the sensitivity, in degrees. These speeds are at the default
// sensitivity.
constexpr float kDefaultSensitivity = 5;
// Comes to 0.022. Times the default sensitivity of 5 that is 0.11 degrees a pixel; at a
// sensitivity of 10 it would be 0.22.
constexpr float kMouseLook = 0.11f / kDefaultSensitivity;  // degrees a pixel
// A rate, unlike the mouse's scale, so its entries are marked PerSecond: a stick held right over
// gives 46 times 5, or 230 degrees in a second.
constexpr float kStickTurn = 230 / kDefaultSensitivity;    // degrees a second
constexpr float kStickPitch = 150 / kDefaultSensitivity;
// One pixel arrives as 0.1, which the scale of 0.5 makes 0.05 and a sensitivity of 5 brings to
// 0.25 degrees.
constexpr float kTouchLook = 0.25f * 10 / kDefaultSensitivity;  // degrees a pixel; a pad reports a tenth

std::vector<InputAction> Actions() {
  using enum ActionKind;
  return {
      {"Horizontal", Axis, "Move sideways", "Move right", "Move left"},
      {"Vertical", Axis, "Move", "Move forward", "Move back"},
      {"MoveX", Motion, "Turn", "Look right", "Look left"},
      {"MoveY", Motion, "Look", "Look up", "Look down"},
      {"Fire", Button, "Fire"},
      {"Zoom", Button, "Aim"},
      {"Jump", Button, "Jump"},
      {"Crouch", Button, "Crouch"},
      {"Reload", Button, "Reload"},
      {"Grenade", Button, "Grenade"},
      {"GunChange1", Button, "Main weapon"},
      {"GunChange2", Button, "Pistol"},
      {"GunChange3", Button, "Knife"},
      {"Next", Button, "Next weapon"},
      {"Previous", Button, "Previous weapon"},
      {"Pause", Button, "Pause"},
  };
}

// The legend writes a gamepad's entries over the keyboard's, so keep these two maps equally long.
ControllerMap KeyboardAndMouse() {
  // These 21 entries and the gamepad's name the same actions in the same order, so a legend row
  // keeps its action when the other device's control is written over it. Insert a new entry at the
  // same place in both.
  return {
      {"W", "Vertical"},
      {"S", "Vertical", -1},
      {"A", "Horizontal", -1},
      {"D", "Horizontal"},
      {"Mouse Move Up", "MoveY", kMouseLook},
      {"Mouse Move Down", "MoveY", -kMouseLook},
      {"Mouse Move Left", "MoveX", -kMouseLook},
      {"Mouse Move Right", "MoveX", kMouseLook},
      {"Space", "Jump"},
      {"Left Ctrl", "Crouch"},
      {"C", "Crouch"},
      {"Mouse Left", "Fire"},
      {"Mouse Right", "Zoom"},
      {"R", "Reload"},
      {"G", "Grenade"},
      {"1", "GunChange1"},
      {"2", "GunChange2"},
      {"3", "GunChange3"},
      {"Wheel Down", "Next"},
      {"Wheel Up", "Previous"},
      {"Escape", "Pause"},
  };
}

ControllerMap Gamepad() {
  return {
      {"Left Stick Up", "Vertical"},
      {"Left Stick Down", "Vertical", -1},
      {"Left Stick Left", "Horizontal", -1},
      {"Left Stick Right", "Horizontal"},
      {"Right Stick Up", "MoveY", kStickPitch, Response::PerSecond},
      {"Right Stick Down", "MoveY", -kStickPitch, Response::PerSecond},
      {"Right Stick Left", "MoveX", -kStickTurn, Response::PerSecond},
      {"Right Stick Right", "MoveX", kStickTurn, Response::PerSecond},
      {"A", "Jump"},
      {"B", "Crouch"},
      {"Right Stick Click", "Crouch"},
      {"Right Trigger", "Fire"},
      {"Left Trigger", "Zoom"},
      {"X", "Reload"},
      {"Right Bumper", "Grenade"},
      {"Pad Left", "GunChange1"},
      {"Pad Up", "GunChange2"},
      {"Pad Right", "GunChange3"},
      {"Y", "Next"},
      {"Left Bumper", "Previous"},
      {"Start", "Pause"},
  };
}

// A button's element is the name of its widget.
ControllerMap Touch() {
  // Spelling and case count: "zoom" or "slot-gun" has to equal the name the touch controls give
  // that widget.
  return {
      {"Horizontal", "Horizontal", -1},  // the stick arrives negated
      {"Vertical", "Vertical"},
      {"MoveX", "MoveX", kTouchLook, Response::Drag},
      {"MoveY", "MoveY", kTouchLook, Response::Drag},
      {"Fire", "Fire"},
      {"zoom", "Zoom"},
      {"jump", "Jump"},
      {"crouch", "Crouch"},
      {"reload", "Reload"},
      {"grenade", "Grenade"},
      {"next-weapon", "Next"},
      {"slot-gun", "GunChange1"},
      {"slot-pistol", "GunChange2"},
      {"slot-knife", "GunChange3"},
  };
}

}  // namespace

void RegisterActionMaps() {
  // The touch map is filed under a tag, and the touch controls' bridge carries the same constant;
  // the two have to go on sharing it.
  InputMapping::Configure({.actions = Actions(),
                           .keyboardAndMouse = {KeyboardAndMouse()},
                           .gamepad = {Gamepad()},
                           .customByTag = {{kTouchControllerTag, {Touch()}}},
                           .sticks = {{"Horizontal", "Vertical"}}});
}

}  // namespace content
