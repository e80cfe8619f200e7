/*
 * Fills the legend's rows from the gamepad maps of player 0 each time the legend is enabled, and
 * picks the panel to show by whether that player has a gamepad.
 */
#include "game/input/controls_legend.h"

#include "engine/input/input_mapping.h"

namespace Tamrick::inline Inputcontrol {
namespace {

std::string Describe(const Binding& binding) {
  const InputAction* const action = InputMapping::Action(binding.action);
  // An action that the mapping does not know is shown by its raw name.
  if (!action) return binding.action;
  if (action->kind == ActionKind::Button) return action->descriptiveName;
  // An axis binding stands for one direction, told by the sign: a scale of -1 takes the negative
  // name, 1 the positive.
  return binding.scale < 0 ? action->negativeName : action->positiveName;
}

}  // namespace

void ActionInfo::SetData(std::string action, std::string element) {
  actionName->text = std::move(action);
  mapElementName->text = std::move(element);
}

void ControalMapper::Enabled() {
  actionInfos = Owner().GetAllInChildren<ActionInfo>(Among::All);
  const bool hasGamepad = !InputMapping::Player(0)->Gamepads().empty();
  controller->SetActive(hasGamepad);
  sensitivity->SetActive(!hasGamepad);
  set2();
}

void ControalMapper::set2() {
  for (const auto& gamepad : InputMapping::Player(0)->Gamepads()) {
    for (const ControllerMap& map : gamepad->maps) {
      // Bounded by both sizes: with 12 bindings and 10 rows, the last two bindings are not shown.
      for (size_t row = 0; row < std::min(map.size(), actionInfos.size()); ++row) {
        actionInfos[row]->Owner().SetActive(true);
        actionInfos[row]->SetData(Describe(map[row]), map[row].element);
      }
    }
  }
}

}  // namespace Tamrick::inline Inputcontrol
