#pragma once

#include <any>

#include "game/prelude.h"

namespace Tamrick::Dunmere::GamePlayUI {

// What the panels, the round rules and the local player ask of the match controller.
enum class UIActionType {
  READY_BUTTON,
  TAP_TO_PLAY,
  EXIT,
  GAME_MODE_ANIMATION_OVER,
  SELECT_TEAM,  // with a Team
  PAUSE,
  RESUME,
  SETTINGS,
  SETTINGS_TO_PAUSE,
  GAME_OVER,
  GAME_RESTART,
  MISSION_COMPLETED,
  SPECTATE_VIEW,  // with a WhoKilled, or with nothing after a suicide
  RESPAWN_MASTER_CLIENT,
  RESPAWN,
  BLOOD_SPRITE,
};

enum class ItemType { GAME_MODE_SPRITE, RESPAWN_PROGRESS, TAP_TO_RESPAWN_TEXT, KILLED_SCREEN, BLOOD_SPRITE };

// A panel never acts on the match itself: it raises an action, and the match controller answers.
class PanelBase : public Component {
 public:
  static inline Event<UIActionType, const std::any&> SendMessageToGameManager;

  void InvokeEvent(UIActionType uiActionType, const std::any& objectType = {}) const {
    SendMessageToGameManager(uiActionType, objectType);
  }
  virtual void ToggleItem(ItemType /*itemType*/, bool /*isEnable*/, const std::any& /*objectType*/ = {}) {}
  void TooglePanel(bool value) const { Owner().SetActive(value); }
};

}  // namespace Tamrick::Dunmere::GamePlayUI
