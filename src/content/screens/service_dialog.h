#pragma once

#include "engine/input/raw_input.h"
#include "game/ui/shell/top_menu.h"

namespace content {

using namespace Tamrick;

// A sandbox's dialog. It takes the back key from the menu for as long as it is open.
class ServiceDialog : public Component {
 public:
  void Close() { Owner().Destroy(); }

  void Created() override { ++TopMenu::serviceDialogs; }
  void AfterFrame() override {
    if (RawInput::WentDown("Escape")) Close();
  }
  void Destroyed() override {
    --TopMenu::serviceDialogs;
    Answer();
  }

 private:
  // However the dialog goes, its service hears of it.
  virtual void Answer() = 0;
};

}  // namespace content
