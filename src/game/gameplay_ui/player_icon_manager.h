#pragma once

#include "game/player/player_base.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// On a player object: its icon on the mini-map and its name tag.
class PlayerIconManager : public PlayerBaseNetwork {
 public:
  // The third-person body calls this at each shot.
  void OnStartFireReaction() override;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
