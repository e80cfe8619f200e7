#pragma once

#include "game/prelude.h"

namespace Tamrick::Dunmere::GamePlayUI {

// The camera that shows the map while the local player is out of play. Its object is tagged "Spectator".
class SpectratorHandler : public Component {
 public:
  void SetSpectrator(const Ref<Object>& target, bool isCameraActive, bool isOtherPlayerSpectat);
};

}  // namespace Tamrick::Dunmere::GamePlayUI
