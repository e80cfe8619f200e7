#pragma once

#include "game/gameplay_ui/game_timer_panel.h"
#include "game/match/multiplayer_server.h"

// A plainer interface for developers' scenes, which have no match controller.
namespace Tamrick::inline Dunmere::inline GamePlayUI {

class CanvasManager : public Component {
 public:
  Ref<Object> gameTimerCanvas, pauseSettingsCanvas, gameOverCanvas, gameInfoCanvas, inputControlsCanvas;

  void ShowInputCanvas() const;
  void HideInputCanvas() const {}
  void ShowGameOverCanvas() const { SetGameOver(true); }
  void HideGameOverCanvas() const;
  void ShowPauseSettingsCanvas() const { pauseSettingsCanvas->SetActive(true); }
  void HidePauseSettingsCanvas() const { pauseSettingsCanvas->SetActive(false); }

 private:
  void SetGameOver(bool isOver) const;
};

class GameTimerCanvas : public Component, public ScoreLine {
 public:
  Ref<Text> timerText, goodTeamScore;
  Ref<Text> badTeamScore;  // in a death match, the number of players in the room
  Ref<CanvasManager> canvasManager;
  Ref<MultiplayerServer> mpServer;
  MPGameType GameType = MPGameType::DeathMatch;

  void OnPausePressed() const { canvasManager->ShowPauseSettingsCanvas(); }
  void RefreshScores() override;

  void Started() override { RefreshScores(); }
  void Frame() override;
};

class GameInfoCanvas : public Component {
 public:
  Ref<Object> readyScreeen;

  void OnGameReadyToPlay() const { readyScreeen->SetActive(false); }
  // For join buttons. Without a match controller there is no match to join.
  void OnJoinGameForDeathMatch(int /*index*/ = 0) const {}
  void OnJoinGameForTeamEliminationMatch(int /*team*/) const {}
  void OnJoinGameForTeamIntelMatch(int /*team*/) const {}
};

class GameOverCanvas : public Component {
 public:
  Ref<Text> gameRestartTimeText;
  Ref<MultiplayerServer> mpServer;
  double gameOverTime = 30;  // seconds from a game over to the restart

  std::string GetTimeLeftToRestart(double timePassed) const {
    return MinutesAndSeconds(gameOverTime - timePassed);
  }

  void Frame() override;
};

// These only mark a part of an interface.
class RotateInfoBase : public Component {};
class MultiplayerUIManager : public Component {};
class PlayerHealthManager : public Component {};
class KilledPanel : public PanelBase {};
class GamePanel : public Component {
 public:
  Ref<Object> joinGame, serverFull, gameRestart;

  void OnJoinGameButtonClick() const {}
};

// Shows the frame rate and the round trip to the room service.
class NetworkLatencyCounter : public Component {
 public:
  static constexpr double fpsMeasurePeriod = 0.5;  // seconds

  Ref<Text> m_GuiText;

  void Started() override;
  void Frame() override;

 private:
  int m_FpsAccumulator = 0;
  double m_FpsNextPeriod = 0;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
