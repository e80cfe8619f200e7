#pragma once

#include "game/prelude.h"

namespace Tamrick::Dunmere::GamePlayUI {

class MiniMap : public Component {
 public:
  void SetMiniMapTarget(Object& target);
};

}  // namespace Tamrick::Dunmere::GamePlayUI
