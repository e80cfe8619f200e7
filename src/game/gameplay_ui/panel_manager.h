#pragma once

#include "game/gameplay_ui/panel_base.h"
#include "game/match/match_types.h"

namespace Tamrick::Dunmere::GamePlayUI {

class GameInfoPanel;
class InputPanel;
class PausePanel;

// clang-format off
enum class PanelType {
  LOADING, SPAWN, INPUT, TEAM_SELECT, PAUSE, TIMER, GAME_OVER, GAME_INFO, SETTINGS, RESPAWN, MINI_MAP, RESTART,
};
// clang-format on

// The kinds of line in the feed.
enum class MessageType {
  KilledType,    // with a WhoKilled
  Connected,     // with an online::RoomPlayer
  Disconnected,  // with an online::RoomPlayer
  Suicide,
  FlagMatch,  // with a FlagMessages
};

// Shows and hides the panels of a match.
class PanelManager : public Component {
 public:
  Ref<PanelBase> loadingPanel, selectTeamPanel, spawnPanel;
  Ref<PanelBase> gameTimerPanel, miniMapPanel, settingsPanel;
  Ref<PanelBase> respawnPanel, gameOverPanel, restartPanel;
  Ref<InputPanel> inputPanel;
  Ref<PausePanel> pausePanel;
  Ref<GameInfoPanel> gameInfoPanel;

  // For every panel but RESPAWN.
  void TogglePanel(PanelType panelType, bool isEnable);
  // For RESPAWN only. With a WhoKilled it also shows the killer's card.
  void TogglePanel(PanelType panelType, bool isEnable, const std::any& objectType);
  void ToggleGameInfoItem(ItemType itemType, bool isEnable);
  void UpdatePausePanelList();
  void SendMessageToGameInfo(MessageType messageType, const std::any& message);
};

}  // namespace Tamrick::Dunmere::GamePlayUI
