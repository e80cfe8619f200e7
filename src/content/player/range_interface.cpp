/*
 * Puts the test range's screens on one canvas: controls, timer, play button, pause and game over.
 * AddRangeInterface first makes the canvas objects and stores them in the CanvasManager, because
 * the helpers reach them through it. After that, events lead from screen to screen: the play
 * button calls the spawner and then the manager, pausing turns the controls off, and resuming or
 * closing goes through the manager again.
 */
#include "content/player/range_interface.h"

#include "content/input/touch_controls.h"
#include "content/player/player_readouts.h"
#include "content/theme/theme.h"
#include "game/data/data_manager.h"
#include "game/gameplay_ui/simple_canvases.h"

namespace content {

namespace {

using theme::kMargin;

Object& AddHidden(Object& canvas, std::string name) {
  Object& object = Area(canvas, std::move(name));
  object.SetActive(false);
  return object;
}

// Returns the pause key that comes with the controls, so that AddTimer can tie it to the pause
// button.
PauseKey& AddControls(Object& object) {
  auto& panel = object.Add<InputPanel>();
  const TouchControls controls = AddTouchControls(object, DataManager::instance()->currentHUDPosition);
  controls.grenadeButton->SetActive(false);
  panel.ammoText = controls.ammoText;
  AddHealthReadouts(panel);
  AddCrossHair(panel);
  return *controls.pauseKey;
}

void AddTimer(CanvasManager& manager, MultiplayerServer& rules, PauseKey& pauseKey) {
  Object& object = *manager.gameTimerCanvas;
  auto& timer = object.Add<GameTimerCanvas>();
  timer.canvasManager = manager;
  timer.mpServer = rules;
  Object& line = AsRow(theme::Panel(object, "score-line", At(kTop, {0, -14}, {0, 48}), theme::Surface::Glass),
                       {.gap = 24, .padding = Inset(20, 0)});
  timer.goodTeamScore = theme::Heading(line, "score-left", "0");
  timer.timerText = theme::Heading(line, "clock", "-:--");
  timer.badTeamScore = theme::Heading(line, "score-right", "0");
  auto& button = theme::IconButton(object, "pause", "pause", At(kTopRight, {-kMargin, -14}, {56, 56}),
                                   theme::Look::Touch);
  // Button and key must do the same, so both events get the same two listeners.
  for (Event<>* pause : {&button.onClick, &pauseKey.onPressed}) {
    pause->Add(&timer, &GameTimerCanvas::OnPausePressed);
    // The controls hold the mouse for as long as they are shown.
    pause->Add(&manager, [&manager] { manager.inputControlsCanvas->SetActive(false); });
  }
}

void AddPause(CanvasManager& manager) {
  Object& popup = theme::Popup(*manager.pauseSettingsCanvas, "paused", {.title = "PAUSED", .width = 400});
  // The popup has a PauseKey of its own, apart from the one among the controls, which are switched
  // off during a pause. Here too the button and the key share their listeners.
  for (Event<>* resume :
       {&theme::MainButton(popup, "resume", "RESUME").onClick, &popup.Add<PauseKey>().onPressed}) {
    resume->Add(&manager, &CanvasManager::HidePauseSettingsCanvas);
    resume->Add(&manager, &CanvasManager::ShowInputCanvas);
  }
}

void AddGameOver(CanvasManager& manager, MultiplayerServer& rules) {
  Object& popup = theme::Popup(*manager.gameOverCanvas, "game-over", {.title = "GAME OVER", .width = 400});
  auto& gameOver = popup.Add<GameOverCanvas>();
  gameOver.mpServer = rules;
  gameOver.gameRestartTimeText = theme::Heading(popup, "restart-timer", "", {.align = kCentre});
  theme::CloseButton(popup).onClick.Add(&manager, &CanvasManager::HideGameOverCanvas);
}

void AddReady(CanvasManager& manager, TestPlayerSpawner& spawner) {
  auto& info = manager.gameInfoCanvas->Add<GameInfoCanvas>();
  auto& play = theme::MainButton(*manager.gameInfoCanvas, "tap-to-play", "TAP TO PLAY",
                                 {.place = At(kBottom, {0, 64}, {320, 72})});
  // The spawner and the info canvas both hold the button's object, not the canvas around it, so
  // hiding it through either leaves the canvas in place.
  spawner.gameUI = info.readyScreeen = play.Owner();
  play.onClick.Add(&spawner, &TestPlayerSpawner::CreatePlayerObject);
  play.onClick.Add(&info, &GameInfoCanvas::OnGameReadyToPlay);
  play.onClick.Add(&info.Owner().Add<GamePanel>(), &GamePanel::OnJoinGameButtonClick);
  play.onClick.Add(&manager, &CanvasManager::ShowInputCanvas);
}

}  // namespace

void AddRangeInterface(Object& scene, TestPlayerSpawner& spawner) {
  Object& canvas = AddCanvas(scene, "canvas");
  // The server sits outside the canvas, and the timer and the game-over popup share this one.
  auto& rules = scene.Add<MultiplayerServer>();
  auto& manager = canvas.Add<CanvasManager>();
  spawner.inputControlls = manager.inputControlsCanvas = AddHidden(canvas, "input-panel");
  manager.gameTimerCanvas = AddHidden(canvas, "timer-canvas");
  // The one canvas object that starts shown, as it holds the play button; the other four start
  // hidden.
  manager.gameInfoCanvas = Area(canvas, "info-canvas");
  manager.pauseSettingsCanvas = AddHidden(canvas, "pause-canvas");
  manager.gameOverCanvas = AddHidden(canvas, "game-over-canvas");
  // AddControls runs before AddTimer, being its argument. So the InputPanel is in place before
  // PlayerHealthManager is added to the same object below.
  AddTimer(manager, rules, AddControls(*manager.inputControlsCanvas));
  AddPause(manager);
  AddGameOver(manager, rules);
  AddReady(manager, spawner);
  canvas.Add<MultiplayerUIManager>();
  manager.inputControlsCanvas->Add<PlayerHealthManager>();
  manager.gameInfoCanvas->Add<RotateInfoBase>();
  manager.gameOverCanvas->Add<KilledPanel>();
  canvas.Add<NetworkLatencyCounter>().m_GuiText = theme::Label(
      canvas, "frame-rate", "", {.place = At(kTopLeft, {kMargin, -kMargin}), .size = 18, .shadow = true});
}

}  // namespace content
