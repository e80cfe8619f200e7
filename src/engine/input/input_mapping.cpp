/*
 * Turns keys, mouse and gamepads into the values of named actions. Gather first writes the
 * devices' state into Controllers, then lets onGather's listeners write theirs, and last has the
 * player sum the bindings into actions and limit the totals. It does nothing until Configure has
 * stored a setup. The player owns the Controllers; the Refs kept here turn empty when one is
 * removed.
 */
#include "engine/input/input_mapping.h"

#include <cmath>
#include <optional>
#include <set>

#include "engine/app/display.h"
#include "engine/input/gamepads.h"
#include "engine/input/raw_input.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

// A trigger counts as pressed from here on.
constexpr float kPressPoint = 0.3f;

std::optional<InputSetup> setup;
InputPlayer player;
Ref<Controller> keyboardAndMouse;
// Kept apart from the Ref, so that a controller taken away by RemoveControllers is not connected
// again until the type changes.
std::optional<ControllerType> keyboardAndMouseType;
// By SDL instance id. An entry with an empty Ref is a pad that is still attached but whose
// controller was removed; it stays, so that the pad is not connected anew.
std::map<int, Ref<Controller>> gamepads;

float Shaped(float value, Response response) {
  switch (response) {
    case Response::PerSecond:
      // Half a push gives 0.5 * Lerp(0.3, 1, 0.25) = 0.2375 per second, a full push 1.
      return value * Lerp(0.3f, 1, value * value) * Clock::RealDelta();
    case Response::Drag:
      // In a window 1440 high, 10 pixels count as 5. The maximum guards against a height of 0.
      return value * 720 / std::max(Display::size.y, 1.f);
    case Response::Direct:
      break;
  }
  return value;
}

void ReadKeyboardAndMouse(Controller& controller) {
  Vec2 motion{0}, wheel{0};
  for (const InputEvent& event : RawInput::Events()) {
    if (const auto* moved = std::get_if<MouseMotionEvent>(&event)) motion += moved->pixels;
    if (const auto* turned = std::get_if<WheelEvent>(&event)) wheel += turned->notches;
  }
  for (const ControllerMap& map : controller.maps) {
    for (const Binding& binding : map) {
      const bool heard = binding.element.starts_with("Mouse") ? Display::captureMouse : !Display::takeText;
      // Values last until they are set again, so a key that is not heard is written as released.
      // Motion and wheel elements are no keys and become 0 here, which is why their real values
      // must be written after this loop.
      controller.SetButton(binding.element, heard && RawInput::IsKeyDown(binding.element));
    }
  }
  if (!Display::captureMouse) return;
  controller.SetDirections("Mouse Move", motion);
  // Several notches in one frame make one press.
  controller.SetButton("Wheel Up", wheel.y > 0);
  controller.SetButton("Wheel Down", wheel.y < 0);
}

}  // namespace

void Controller::SetAxis(std::string_view element, float value) {
  auto found = values_.find(element);
  if (found == values_.end()) found = values_.emplace(element, 0).first;
  // A NaN or infinity would spread through the sums of the action, so it counts as rest.
  found->second = std::isfinite(value) ? value : 0;
}

void Controller::SetDirections(const std::string& name, Vec2 value) {
  // Opposite sides are written together, so the side left behind returns to 0: (-0.5, 0.2) gives
  // Left 0.5, Up 0.2, and 0 for Right and Down.
  SetAxis(name + " Up", std::max(value.y, 0.f));
  SetAxis(name + " Down", std::max(-value.y, 0.f));
  SetAxis(name + " Left", std::max(-value.x, 0.f));
  SetAxis(name + " Right", std::max(value.x, 0.f));
}

float Controller::Value(std::string_view element) const {
  const auto found = values_.find(element);
  return found == values_.end() ? 0 : found->second;
}

void Controller::ReleaseAll() {
  for (auto& [element, value] : values_) value = 0;
}

InputPlayer::ActionState InputPlayer::StateOf(std::string_view action) const {
  const auto found = actions_.find(action);
  return found == actions_.end() ? ActionState{} : found->second;
}

float InputPlayer::Axis(std::string_view action) const { return StateOf(action).value; }

// Looks at the positive side only: an axis at -1 is not held.
bool InputPlayer::IsHeld(std::string_view action) const { return Axis(action) >= kPressPoint; }

bool InputPlayer::WentDown(std::string_view action) const {
  // A rise from 0.1 to 0.35 crosses the press point and counts; one from 0.35 to 1 does not.
  return IsHeld(action) && StateOf(action).previous < kPressPoint;
}

bool InputPlayer::WentUp(std::string_view action) const {
  return !IsHeld(action) && StateOf(action).previous >= kPressPoint;
}

Ref<Controller> InputPlayer::CustomController(std::string_view tag) const {
  for (const auto& controller : controllers_) {
    if (controller->type == ControllerType::Custom && controller->tag == tag) return *controller;
  }
  return nullptr;
}

std::vector<Ref<Controller>> InputPlayer::Gamepads() const {
  std::vector<Ref<Controller>> found;
  for (const auto& controller : controllers_) {
    if (controller->type == ControllerType::Gamepad) found.emplace_back(*controller);
  }
  return found;
}

void InputPlayer::RemoveControllers(ControllerType type) {
  std::erase_if(controllers_, [&](const auto& controller) { return controller->type == type; });
}

bool InputPlayer::Hold(std::string_view action, float value) {
  if (!actions_.contains(action) || !std::isfinite(value)) return false;
  holds_.emplace_back(action, value);
  return true;
}

// Applies queued values up to the first action that comes a second time, which waits for the next
// frame with all behind it. From Jump 1, Fire 1, Jump 0, this frame takes the first two, so the
// press of Jump is seen before its release.
void InputPlayer::TakeHolds() {
  std::set<std::string> changed;
  for (; !holds_.empty() && changed.insert(holds_.front().first).second; holds_.pop_front()) {
    actions_[holds_.front().first].held = holds_.front().second;
  }
}

void InputPlayer::AddUpActions() {
  TakeHolds();
  // Last frame's sum becomes `previous`, and the new sum starts from the held value. This must
  // precede the bindings, which add to it.
  for (auto& [name, state] : actions_) state.previous = std::exchange(state.value, state.held);
  for (const auto& controller : controllers_) {
    for (const ControllerMap& map : controller->maps) {
      for (const Binding& binding : map) {
        const float value = controller->Value(binding.element);
        if (value != 0) actions_[binding.action].value += Shaped(value, binding.response) * binding.scale;
      }
    }
  }
  for (const InputAction& action : setup->actions) {
    float& value = actions_[action.name].value;
    // Limited after the sum, so opposite keys cancel out and two sources of 0.7 give 1.
    if (action.kind != ActionKind::Motion) value = Clamp(value, -1, 1);
  }
  for (const auto& [across, along] : setup->sticks) {
    float &x = actions_[across].value, &y = actions_[along].value;
    // Runs after the limit on each axis: two keys at (1, 1) have length 1.41 and become about
    // (0.71, 0.71). Shorter pushes stay as they are.
    if (const float length = std::hypot(x, y); length > 1) {
      x /= length;
      y /= length;
    }
  }
}

void InputMapping::Configure(InputSetup newSetup) {
  setup = std::move(newSetup);
  // The old controllers go without onControllerDisconnected, and Refs to them turn empty. Clearing
  // `gamepads` and the type makes the devices connect again, the gamepads at the next Gather.
  player.controllers_.clear();
  player.actions_.clear();
  player.holds_.clear();
  gamepads.clear();
  keyboardAndMouseType.reset();
  // Entered before anything connects, so that listeners already find the actions, and Hold accepts
  // only known names.
  for (const InputAction& action : setup->actions) player.actions_[action.name] = {};
  for (const auto& [tag, maps] : setup->customByTag) Connect(ControllerType::Custom, tag, maps);
  FollowKeyboardAndMouse();
}

bool InputMapping::IsReady() { return setup.has_value(); }

Ref<InputPlayer> InputMapping::Player(int id) {
  // The first scene asks before the first frame, when the touch screen has only just become known.
  if (setup) FollowKeyboardAndMouse();
  return id == 0 ? &player : nullptr;
}

// The pointer leads into the setup and holds until the next Configure.
const InputAction* InputMapping::Action(std::string_view name) {
  if (!setup) return nullptr;
  const auto found = std::ranges::find(setup->actions, name, &InputAction::name);
  return found == setup->actions.end() ? nullptr : &*found;
}

bool InputMapping::UsesKeyboardAndMouse() { return !Display::hasTouch; }

Controller& InputMapping::Connect(ControllerType type, std::string tag, std::vector<ControllerMap> maps) {
  Controller& controller =
      *player.controllers_.emplace_back(std::make_unique<Controller>(type, std::move(tag), std::move(maps)));
  // Told after the controller has joined the list, so a listener can find it.
  onControllerConnected(type);
  return controller;
}

void InputMapping::Disconnect(const Controller& controller) {
  // Copied first, because erasing destroys the controller that the reference names.
  const ControllerType type = controller.type;
  std::erase_if(player.controllers_, [&](const auto& other) { return other.get() == &controller; });
  onControllerDisconnected(type);
}

// A touch screen may show itself only with its first touch.
void InputMapping::FollowKeyboardAndMouse() {
  const auto type = UsesKeyboardAndMouse() ? ControllerType::Gamepad : ControllerType::Keyboard;
  // The new type is stored before any event is raised: a listener that calls Player comes back
  // here and must return at once. After Configure the stored type is empty, so the first call
  // connects.
  if (std::exchange(keyboardAndMouseType, type) == type) return;
  if (keyboardAndMouse) Disconnect(*keyboardAndMouse);
  keyboardAndMouse = Connect(type, "", setup->keyboardAndMouse);
}

void InputMapping::FollowGamepads() {
  const std::vector<int> attached = PollGamepads();
  std::erase_if(gamepads, [&](const auto& entry) {
    if (std::ranges::count(attached, entry.first) > 0) return false;
    if (entry.second) Disconnect(*entry.second);
    return true;
  });
  for (const int id : attached) {
    if (!gamepads.contains(id)) gamepads[id] = Connect(ControllerType::Gamepad, "", setup->gamepad);
    // Empty when the pad's controller was removed; the pad is then not read.
    if (gamepads[id]) ReadGamepad(id, *gamepads[id]);
  }
}

void InputMapping::Gather() {
  if (!setup) return;
  FollowKeyboardAndMouse();
  if (keyboardAndMouse) ReadKeyboardAndMouse(*keyboardAndMouse);
  FollowGamepads();
  onGather();
  player.AddUpActions();
}

}  // namespace engine
