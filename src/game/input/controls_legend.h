#pragma once

#include "engine/widgets/text.h"
#include "game/prelude.h"

namespace Tamrick::inline Inputcontrol {

// One row of the legend.
class ActionInfo : public Component {
 public:
  Ref<Text> actionName, mapElementName;

  void SetData(std::string action, std::string element);
};

// Shows the legend of a gamepad's controls, or without a gamepad the sensitivity panel.
class ControalMapper : public Component {
 public:
  Ref<Object> sensitivity, controller;

  void Enabled() override;

 private:
  void set2();

  std::vector<Ref<ActionInfo>> actionInfos;
};

}  // namespace Tamrick::inline Inputcontrol
