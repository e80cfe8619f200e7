#pragma once

#include "engine/widgets/text.h"
#include "game/gameplay_ui/panel_base.h"
#include "online/rooms/room_types.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// A score that the room lacks leaves its text as it is.
void ShowSideScores(Text& good, Text& bad);

// Room reports after which a score line may be out of date.
class ScoreLine : public online::RoomReports {
 public:
  virtual void RefreshScores() = 0;

  void OnRoomPropertiesChanged(const online::Properties&) override { RefreshScores(); }
  void OnPlayerPropertiesChanged(const online::RoomPlayer&, const online::Properties&) override {
    RefreshScores();
  }
  void OnPlayerEntered(const online::RoomPlayer&) override { RefreshScores(); }
  void OnPlayerLeft(const online::RoomPlayer&) override { RefreshScores(); }

 protected:
  ~ScoreLine() = default;
};

// The round's clock, the score line and the pause button.
class GameTimerPanel : public PanelBase, public ScoreLine {
 public:
  Ref<Text> gameTimer;
  // In a death match, the local player's score and the number of players.
  Ref<Text> teamGoodSocre, teamBadScore;
  Ref<Object> waitingHint;  // shown until the first round starts
  int TotalNonePlayers = 0;

  void OnPausePressed() const { InvokeEvent(UIActionType::PAUSE); }
  void SetUpTotalPlayersItem();
  void ResetPanel() const { teamGoodSocre->text = teamBadScore->text = "0"; }
  void RefreshScores() override;

  void Enabled() override { RefreshScores(); }
  void Started() override { RefreshScores(); }
  void Frame() override;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
