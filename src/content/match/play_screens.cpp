/*
 * Builds what is on screen during a round and between two lives, and hands the widgets to the
 * components that drive them. AddPlayPanels makes the input panel, with its sights, touch controls
 * and health readouts, and then the timer panel; AddRespawnPanel makes the respawn panel with the
 * killer's card inside it. Both store their panels in match.panelManager, which must therefore be
 * set beforehand. Texts start empty or with a stand-by figure, and the stored references are the
 * way to change them later.
 */
#include "content/input/touch_controls.h"
#include "content/match/match_screens.h"
#include "content/player/player_readouts.h"
#include "content/sounds/sounds.h"
#include "game/data/data_manager.h"
#include "game/gameplay_ui/game_play_ui_manager.h"
#include "game/gameplay_ui/game_timer_panel.h"
#include "game/gameplay_ui/respawn_panel.h"
#include "game/gameplay_ui/zoom_handler.h"

// What the player sees in play, and between two lives.
namespace content {

namespace {

using theme::kInk, theme::kMargin, theme::kMuted, theme::Surface;

// The handler stays on while the input panel is hidden, so that a scope is still there after a pause.
void AddSights(Object& canvas, InputPanel& panel) {
  auto& zoom = canvas.Add<ZoomHandler>();
  // Scope, cross hair and pointer hang below the input panel, so they vanish with it although the
  // handler itself sits on the canvas.
  zoom.uiScope = theme::Picture(AddCanvas(panel.Owner(), "scope-canvas", kScopeDepth), "scope");
  zoom.uiScope->fit = Image::Fit::Cover;
  zoom.crossHair = AddCrossHair(panel);
  // A radius of 3 on a block of 6 by 6 makes it a round dot.
  Image& pointer = theme::Block(panel.Owner(), "gun-pointer", At(kCentre, {0, 0}, {6, 6}), theme::kWhite,
                                {.size = 3, .round = true});
  pointer.edgeWidth = 1;
  pointer.edgeColor = kInk;
  zoom.gunPointer = pointer.Owner();
  zoom.gunPointer->SetActive(false);
}

// The manager gets references to widgets that already exist, so AddTouchControls has to run first.
// A new control reaches the manager only when it is copied here too; ammoText and pauseKey are
// passed on in AddPlayPanels instead.
GamePlayUIManager& AddControlsManager(Object& panel, const TouchControls& controls) {
  auto& manager = panel.Add<GamePlayUIManager>();
  manager.crouch = controls.crouch;
  manager.crouchDown = controls.crouchDown;
  manager.crouchUp = controls.crouchUp;
  manager.grenadeButton = controls.grenadeButton;
  manager.grenadeCount = controls.grenadeCount;
  manager.selectedGun = controls.selectedGun;
  manager.weapons = controls.weapons;
  manager.weaponSelected = controls.weaponSelected;
  manager.joyStick = controls.joyStick;
  return manager;
}

// Returns the large figure, the one part of the plate that changes later. The cut corner is the
// outer lower one: bottom left on the left plate, bottom right on the right.
Text& AddScorePlate(Object& line, const std::string& name, std::string caption, Color color, int cutCorner) {
  Object& plate = theme::Block(line, name + "-plate", Sized(112, 60), kInk.WithAlpha(0.65f),
                               {.size = 12, .which = cutCorner})
                      .Owner();
  theme::Block(plate, name + "-stripe", TopBand(3), color);
  // The caption takes the side's colour moved 35% towards white, so a channel of 0.2 becomes 0.48.
  theme::Caption(
      plate, name + "-name", std::move(caption),
      {.place = BottomBand(20, {.bottom = 1}), .color = Lerp(color, theme::kWhite, 0.35f), .align = kCentre});
  return theme::Heading(plate, name, "0", {.place = TopBand(38, Inset(6, 4)), .size = 38, .align = kCentre});
}

GameTimerPanel& AddTimerPanel(Object& canvas, MPGameType mode) {
  auto& panel = AddHiddenPanel<GameTimerPanel>(canvas, "timer-panel");
  const bool sides = HasSides(mode);
  Object& line = Row(panel.Owner(), {.gap = 3}, At(kTop, {0, -12}, {0, 60}));
  // Without sides the same two plates are captioned SCORE and PLAYERS, so teamBadScore then stands
  // under PLAYERS despite its name.
  panel.teamGoodSocre = AddScorePlate(line, "score-left", sides ? kProtectors.title : "SCORE",
                                      sides ? kProtectors.color : theme::kAccent, Corners::kBottomLeft);
  Object& clock = theme::Block(line, "clock-plate", Sized(124, 60), kInk.WithAlpha(0.8f)).Owner();
  panel.gameTimer = theme::Heading(clock, "clock", "-:--", {.place = Fill(), .size = 48, .align = kCentre});
  panel.teamBadScore = AddScorePlate(line, "score-right", sides ? kPredators.title : "PLAYERS",
                                     sides ? kPredators.color : kMuted, Corners::kBottomRight);

  // The score line ends 12 + 60 = 72 below the top edge, so an offset of 78 leaves a gap of 6.
  Object& hint = AsRow(theme::Panel(panel.Owner(), "waiting", At(kTop, {0, -78}, {0, 36}), Surface::Glass),
                       {.gap = 10, .padding = Inset(14, 0)});
  theme::Spinner(hint, "waiting-spinner", Sized(22, 22));
  theme::Label(hint, "waiting-hint", "The round starts when an opponent joins", {.size = 18});
  // The strip is stored rather than its label, so that spinner and words come and go together.
  panel.waitingHint = hint;

  theme::IconButton(panel.Owner(), "pause", "pause", At(kTopRight, {-kMargin, -14}, {56, 56}),
                    theme::Look::Touch)
      .onClick.Add(&panel, &GameTimerPanel::OnPausePressed);
  return panel;
}

// The component sits on the card's own object, which is switched off last, once its references are
// set.
KilledScreen& AddKillersCard(Object& panel) {
  // At the top, because the player whom the view goes on to follow fills the middle.
  Object& object = theme::Panel(panel, "killer-card", At(kTop, {0, -56}, {640, 128}));
  theme::PopIn(object);
  auto& card = object.Add<KilledScreen>();
  card.killerScreenDisableTime = 5;
  theme::Block(object, "killer-stripe", LeftBand(6), theme::kBad);
  AsRow(object, {.gap = 16, .padding = Inset(24, 14)});
  card.killerSign = theme::Picture(object, "killer-sign", Sized(84, 84));

  Object& who = Column(object, {.gap = 4, .along = Align::Centre}, Grow());
  theme::Heading(who, "killed-by", "KILLED BY", {.size = 26, .color = theme::kBad});
  Object& line = Row(who, {.gap = 8}, Sized(0, 40));
  card.killerName = theme::Label(line, "killer-name", "", {.place = Grow(), .size = 30});
  card.killerRank = theme::Picture(line, "killer-rank", Sized(40, 40));

  // Sign and well have fixed widths, and the middle column gets the rest: 640 less 48 of padding,
  // 32 of gaps, 84 and 190 leaves 286.
  Object& weapon = AsColumn(theme::Panel(object, "killer-weapon-well", Sized(190), Surface::Well),
                            {.padding = Inset(8, 4)});
  card.killerWeapon = theme::Picture(weapon, "killer-weapon", Grow());
  card.killerWeaponName = theme::Caption(weapon, "killer-weapon-name", "", {.align = kCentre});
  object.SetActive(false);
  return card;
}

}  // namespace

// The data manager must exist by now, because its HUD position is passed to the touch controls as
// they are built.
void AddPlayPanels(Object& canvas, GameManager& match) {
  auto& input = AddHiddenPanel<InputPanel>(canvas, "input-panel");
  AddSights(canvas, input);
  const TouchControls controls = AddTouchControls(input.Owner(), DataManager::instance()->currentHUDPosition);
  input.ammoText = controls.ammoText;
  AddHealthReadouts(input);
  // The sound hangs on a child of the input panel, so showing the panel sets it off and no other
  // call is needed.
  sounds::PlayWhenShown(input.Owner().AddChild("entry-sound"), sounds::Get(sounds::Cue::Respawn));
  match.gameUIManager = AddControlsManager(input.Owner(), controls);
  match.panelManager->inputPanel = input;

  GameTimerPanel& timer = AddTimerPanel(canvas, match.GameType);
  // The key belongs to the input panel and its handler to the timer panel, so it can be bound only
  // after both are built. It does the same as the pause button on the screen.
  controls.pauseKey->onPressed.Add(&timer, &GameTimerPanel::OnPausePressed);
  match.panelManager->gameTimerPanel = timer;
}

void AddRespawnPanel(Object& canvas, GameManager& match) {
  auto& panel = AddHiddenPanel<RespawnPanel>(canvas, "respawn-panel");
  match.panelManager->respawnPanel = panel;
  panel.startRespawnTimer = 3;
  panel.killedScreen = AddKillersCard(panel.Owner());

  // Countdown strip and button share this rectangle, so one takes the other's place without a
  // jump. They would overlap if both were active.
  const Place slot = At(kBottom, {0, 56}, {360, 72});
  Object& progress =
      AsRow(theme::Panel(panel.Owner(), "respawn-progress", slot), {.gap = 16, .along = Align::Centre});
  theme::Spinner(progress, "respawn-spinner", Sized(32, 32));
  theme::Heading(progress, "respawn-in", "RESPAWN IN", {.size = 36, .color = kMuted});
  // The fixed width keeps the caption still while the digit changes.
  panel.respawnTimer = theme::Heading(progress, "respawn-timer", "", {.place = Sized(28), .size = 52});
  panel.respawnProgress = progress;

  auto& button =
      theme::MainButton(panel.Owner(), "respawn", "TAP TO RESPAWN", {.place = slot, .textSize = 42});
  button.onClick.Add(&panel, &RespawnPanel::OnRespawnClick);
  // As a child of the button, the sound goes off when the button appears, which is when the player
  // may respawn.
  sounds::PlayWhenShown(button.Owner().AddChild("ready-sound"), sounds::Get(sounds::Cue::CountdownTick));
  button.Owner().SetActive(false);
  // The panel holds the button's object, not the button component, because it shows and hides the
  // whole of it.
  panel.tapToRespawnTextGameObj = button.Owner();
}

}  // namespace content
