/*
 * Drives the plain canvases from the state of a MultiplayerServer that is read every frame. When
 * the round is over, the timer canvas asks CanvasManager to swap play controls for the game over
 * canvas; the swap back is a separate call.
 */
#include "game/gameplay_ui/simple_canvases.h"

#include <fmt/format.h>

#include "engine/app/app.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

using online::Rooms;

void CanvasManager::ShowInputCanvas() const {
  for (const auto& canvas : {inputControlsCanvas, gameTimerCanvas, gameInfoCanvas}) canvas->SetActive(true);
}

void CanvasManager::HideGameOverCanvas() const {
  // Without this test, a call outside a game over would switch on the input and timer canvases.
  if (gameOverCanvas->IsActive()) SetGameOver(false);
}

void CanvasManager::SetGameOver(bool isOver) const {
  gameOverCanvas->SetActive(isOver);
  inputControlsCanvas->SetActive(!isOver);
  gameTimerCanvas->SetActive(!isOver);
}

void GameTimerCanvas::RefreshScores() {
  if (GameType != MPGameType::DeathMatch) return ShowSideScores(*goodTeamScore, *badTeamScore);
  badTeamScore->text = std::to_string(Rooms().Players().size());
}

void GameTimerCanvas::Frame() {
  if (mpServer->State() == GameState::Running) timerText->text = mpServer->TimeLeftString;
  if (mpServer->State() != GameState::GameOver) return;
  // Repeated on every frame of the game over state, which is harmless as it only sets the same
  // active flags.
  canvasManager->ShowGameOverCanvas();
  timerText->text = "00:00";
}

void GameOverCanvas::Frame() {
  gameRestartTimeText->text =
      mpServer->State() == GameState::GameOver ? GetTimeLeftToRestart(mpServer->m_EndRoundTime) : "00:00";
}

void NetworkLatencyCounter::Started() {
  App::framesPerSecond = 60;
  m_FpsNextPeriod = Clock::RealNow() + fpsMeasurePeriod;
}

void NetworkLatencyCounter::Frame() {
  ++m_FpsAccumulator;
  if (Clock::RealNow() <= m_FpsNextPeriod) return;
  // Frames divided by the period give a rate per second: 30 frames in 0.5 seconds make 60. The
  // exchange also restarts the count.
  const int rate = static_cast<int>(std::exchange(m_FpsAccumulator, 0) / fpsMeasurePeriod);
  m_FpsNextPeriod += fpsMeasurePeriod;
  m_GuiText->text = fmt::format("FPS : {} Network Ping {} Connected : {}", rate, Rooms().PingMs(),
                                Rooms().IsConnected() ? "True" : "False");
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
