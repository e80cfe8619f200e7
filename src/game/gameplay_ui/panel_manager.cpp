/*
 * Routes requests from the match to the panels, so callers name a panel type instead of holding
 * the panel. Most types only switch a panel on or off. Respawn has its own overload, because it
 * also passes on data and resets the panel's items.
 */
#include "game/gameplay_ui/panel_manager.h"

#include "game/gameplay_ui/game_info_panel.h"
#include "game/gameplay_ui/input_panel.h"
#include "game/gameplay_ui/pause_panel.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

void PanelManager::TogglePanel(PanelType panelType, bool isEnable) {
  const std::pair<PanelType, Ref<PanelBase>> panels[] = {
      {PanelType::LOADING, loadingPanel},    {PanelType::SPAWN, spawnPanel},
      {PanelType::INPUT, inputPanel},        {PanelType::TEAM_SELECT, selectTeamPanel},
      {PanelType::PAUSE, pausePanel},        {PanelType::TIMER, gameTimerPanel},
      {PanelType::GAME_OVER, gameOverPanel}, {PanelType::GAME_INFO, gameInfoPanel},
      {PanelType::SETTINGS, settingsPanel},  {PanelType::MINI_MAP, miniMapPanel},
      {PanelType::RESTART, restartPanel}};
  for (const auto& [type, panel] : panels) {
    // A panel that isn't set is skipped, and a type absent from the table, such as RESPAWN, does
    // nothing.
    if (type == panelType && panel) panel->TooglePanel(isEnable);
  }
}

void PanelManager::TogglePanel(PanelType panelType, bool isEnable, const std::any& objectType) {
  if (panelType != PanelType::RESPAWN) return;
  respawnPanel->TooglePanel(isEnable);
  // The items are set whatever isEnable is: progress and the killed screen on, the tap text off.
  // objectType goes to the killed screen alone.
  respawnPanel->ToggleItem(ItemType::RESPAWN_PROGRESS, true);
  respawnPanel->ToggleItem(ItemType::KILLED_SCREEN, true, objectType);
  respawnPanel->ToggleItem(ItemType::TAP_TO_RESPAWN_TEXT, false);
}

void PanelManager::ToggleGameInfoItem(ItemType itemType, bool isEnable) {
  gameInfoPanel->ToggleItem(itemType, isEnable);
}

void PanelManager::UpdatePausePanelList() { pausePanel->UpdatePlayerList(); }

void PanelManager::SendMessageToGameInfo(MessageType messageType, const std::any& message) {
  gameInfoPanel->OnMessageReceved(messageType, message);
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
