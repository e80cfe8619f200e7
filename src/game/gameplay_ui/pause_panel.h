/*
 * Turns button presses into UI events and shows the player list while the panel is up. The list's
 * object is switched with the panel, and enabling it refreshes the rows, so UpdatePlayerList
 * matters only while it is open.
 */
#pragma once

#include "game/gameplay_ui/panel_base.h"
#include "game/gameplay_ui/scoreboards.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

class PausePanel : public PanelBase {
 public:
  Ref<PlayerListBase> playerListBase;

  void OnResumePressed() const { InvokeEvent(UIActionType::RESUME); }
  void OnSettingsPressed() const { InvokeEvent(UIActionType::SETTINGS); }
  void OnExitPressed() const { InvokeEvent(UIActionType::EXIT); }
  void UpdatePlayerList() const { playerListBase->UpdatePausePlayersList(); }

  void Enabled() override { playerListBase->Owner().SetActive(true); }
  void Disabled() override { playerListBase->Owner().SetActive(false); }
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
