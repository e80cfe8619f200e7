#pragma once

#include "game/gameplay_ui/panel_base.h"
#include "game/match/match_events.h"

namespace Tamrick::Dunmere::GamePlayUI {

// What lies over the view: the banner, the blood, the badges, the points and the feed.
class GameInfoPanel : public PanelBase {
 public:
  void EnableGameObjs(GameDataType type);
  void ShowScore(int gainScore);
};

}  // namespace Tamrick::Dunmere::GamePlayUI
