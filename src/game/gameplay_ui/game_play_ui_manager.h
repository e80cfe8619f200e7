#pragma once

#include "game/prelude.h"

namespace Tamrick::Dunmere::GamePlayUI {

// Keeps the controls' pictures in step with the local player.
class GamePlayUIManager : public Component {
 public:
  void SetCrouch(bool isCrouch);
  void WeaponChange(int index);
  void OnGrenadeThrough(int remainGrenadeCount);
};

}  // namespace Tamrick::Dunmere::GamePlayUI
