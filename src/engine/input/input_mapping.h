#pragma once

#include <deque>
#include <memory>

#include "engine/core/event.h"
#include "engine/input/controller.h"

namespace engine {

enum class ActionKind {
  Button,
  Axis,    // from -1 to 1
  Motion,  // an axis without bounds: how far something moved in this frame
};

struct InputAction {
  std::string name;
  ActionKind kind = ActionKind::Button;
  // As the player reads them: a button's name, and the names of an axis's two sides.
  std::string descriptiveName{}, positiveName{}, negativeName{};
};

struct InputSetup {
  std::vector<InputAction> actions;
  std::vector<ControllerMap> keyboardAndMouse, gamepad;
  std::map<std::string, std::vector<ControllerMap>> customByTag;
  // Two axes that are the two directions of one stick. Together they reach at most 1, as a stick does, also
  // when keys push both.
  std::vector<std::pair<std::string, std::string>> sticks;
};

// Somebody's controllers, and the actions they add up to in this frame. An unknown action is at rest.
class InputPlayer : public Referable {
 public:
  float Axis(std::string_view action) const;
  bool IsHeld(std::string_view action) const;
  bool WentDown(std::string_view action) const;
  bool WentUp(std::string_view action) const;

  Ref<Controller> CustomController(std::string_view tag) const;
  // In the order of connection, the keyboard and mouse first.
  std::vector<Ref<Controller>> Gamepads() const;
  void RemoveControllers(ControllerType type);

  // A controller without a map, for remote control: holds the action at the value until it is set again.
  // Each value lasts at least a frame. False for an unknown action.
  bool Hold(std::string_view action, float value);

 private:
  friend struct InputMapping;
  struct ActionState {
    float value = 0, previous = 0, held = 0;
  };

  ActionState StateOf(std::string_view action) const;
  void TakeHolds();
  void AddUpActions();

  std::vector<std::unique_ptr<Controller>> controllers_;
  std::map<std::string, ActionState, std::less<>> actions_;
  std::deque<std::pair<std::string, float>> holds_;
};

// Named actions, fed by controllers through maps.
struct InputMapping {
  // Replaces the actions and every controller.
  static void Configure(InputSetup setup);
  static bool IsReady();

  // There is one player, number 0, who gets every controller. Empty for any other number.
  static Ref<InputPlayer> Player(int id);
  // Null when unknown.
  static const InputAction* Action(std::string_view name);

  // Whether the keyboard and mouse count as a gamepad, as they do without a touch screen. The mouse feeds
  // actions only while it is captured, and the keys only while no text is being typed.
  static bool UsesKeyboardAndMouse();

  static inline Event<ControllerType> onControllerConnected, onControllerDisconnected;
  // Once a frame, before the actions are added up: the moment to write custom controllers.
  static inline Event<> onGather;

  // For the frame loop.
  static void Gather();

 private:
  static Controller& Connect(ControllerType type, std::string tag, std::vector<ControllerMap> maps);
  static void Disconnect(const Controller& controller);
  static void FollowKeyboardAndMouse();
  static void FollowGamepads();
};

}  // namespace engine
