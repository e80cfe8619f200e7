/*
 * Builds four match panels: loading, choice of side, spawn and restart. Each function adds its
 * panel component, registers it with the match's panelManager and links the texts, buttons and
 * handlers to it, so panelManager must exist before any of them runs. The loading panel stands on
 * a full backdrop, while the others come from AddHiddenPanel. Spawn and restart share the exit
 * button and the invitation column. Loading, spawn and restart read match.GameType while they are
 * built, so the mode must be set by then.
 */
#include "content/match/emblems.h"
#include "content/match/match_screens.h"
#include "content/sounds/sounds.h"
#include "game/data/energy_manager.h"
#include "game/gameplay_ui/pre_match_panels.h"
#include "game/gameplay_ui/respawn_panel.h"

// The panels that lead into play.
namespace content {

namespace {

using theme::kInk, theme::kMargin, theme::kMuted;

// The rows start with no text, and missionText holds them from top to bottom, so its first entry
// is the top row.
void AddMissions(Object& parent, LoadingPanel& panel) {
  Object& list = Column(parent, {.gap = 6});
  theme::Caption(list, "missions-caption", "DAILY MISSIONS", {.color = theme::kText});
  for (int i = 0; i < 3; ++i) {
    Object& row = AsRow(theme::Panel(list, "mission-row", Sized(0, 48), theme::Surface::Card),
                        {.gap = 12, .padding = Inset(12, 0)});
    theme::Icon(row, "mission-icon", "medal", Sized(28, 28), theme::kGold);
    panel.missionText.emplace_back(theme::Label(row, "mission", "", {.place = Grow()}));
  }
}

// Fills one of the panel's two Team records along with its card. Any team but good gets the
// predators' look.
void AddSideCard(Object& row, SelectTeamPanel& panel, SelectTeamPanel::Team& side, Team team) {
  const SideLook& look = team == Team::good ? kProtectors : kPredators;
  const std::string name = std::string("team-") + look.id;
  auto& button = theme::Card(row, name, {.place = Sized(340, 360)});
  side.id = static_cast<int>(team);
  // The id is copied into the handler, so side.id has to be set before this line, and a later
  // change to it would not reach the button.
  button.onClick.Add(&panel, [&panel, id = side.id] { panel.OnSelectTeam(id); });

  Object& card = button.Owner();
  // The colour starts at 0.4 and fades out completely, so that the glow ends without a hard edge.
  theme::Block(card, name + "-glow", TopBand(240), look.color.WithAlpha(0.4f)).fade = Color().WithAlpha(0);
  theme::Block(card, name + "-stripe", TopBand(6), look.color);
  theme::Picture(card, name + "-crest", At(kTop, {0, -32}, {170, 170}), SideCrest(team));
  theme::Heading(card, name + "-title", look.title, {.place = At(kBottom, {0, 88}), .size = 54});
  side.noOfPlayersText =
      theme::Label(card, name + "-players", "", {.place = At(kBottom, {0, 58}), .size = 22, .color = kMuted});
  side.overPowerText = theme::Badge(card, name + "-over-powered", "", At(kBottom, {0, 16}), theme::kBad);
  // The badge around the text, so that it can be hidden whole and leave no empty plate.
  side.overPowerParentObj = side.overPowerText->Owner().Parent();
}

// A column at the foot of the screen, which leaves the view of the map free.
Object& AddInvitation(Object& panel, MPGameType mode) {
  Object& column = AsColumn(theme::Panel(panel, "invitation", At(kBottom, {0, 48}, {680, 0})),
                            {.gap = 12, .padding = Inset(32, 24)});
  // The mode heading is added first, so whatever the caller adds to the returned column comes
  // below it.
  AddModeHeading(column, mode);
  return column;
}

// Has no handler yet; each caller connects the exit of its own panel.
engine::Button& AddExitButton(Object& panel) {
  return theme::Button(panel, "exit", "EXIT",
                       {.place = At(kTopLeft, {kMargin, -kMargin}, {160, 56}), .icon = "chevron-left"});
}

}  // namespace

void AddLoadingPanel(Object& canvas, GameManager& match) {
  Object& screen = theme::Backdrop(canvas, "loading-panel");
  auto& panel = screen.Add<LoadingPanel>();
  match.panelManager->loadingPanel = panel;
  panel.mapLoadingBg = theme::Picture(screen, "map-picture");
  panel.mapLoadingBg->fit = Image::Fit::Cover;
  theme::Block(screen, "shade", LeftBand(480), kInk.WithAlpha(0.88f));
  // Starts at 480, where the solid shade ends, with the same 0.88, and fades to nothing over the
  // next 400, so that no seam shows between the two.
  Image& edge = theme::Block(screen, "shade-edge", LeftBand(400, {.left = 480}), kInk.WithAlpha(0.88f));
  edge.fade = Color().WithAlpha(0);
  edge.fadesRightward = true;

  Object& column = Column(screen, {.gap = 12}, LeftBand(520, Inset(56, 56)));
  const ModeLook& mode = LookOf(match.GameType);
  theme::Heading(column, "mode-title", mode.title, {.color = theme::kAccent});
  panel.mapName = theme::Heading(column, "map-name", "", {.place = Sized(0, 112), .size = 120});
  panel.mapDescription = theme::Paragraph(column, "map-description", "", {.size = 22});
  Spacer(column);
  AddMissions(column, panel);

  theme::MainButton(screen, "ready", "READY",
                    {.place = At(kBottomRight, {-56, 56}, {300, 80}), .textSize = 48})
      .onClick.Add(&panel, &LoadingPanel::OnReadyButtonClick);
}

void AddTeamPanel(Object& canvas, GameManager& match) {
  auto& panel = AddHiddenPanel<SelectTeamPanel>(canvas, "team-panel");
  match.panelManager->selectTeamPanel = panel;
  // The two cards of 340 and the VS of 112 need 792 of the 800.
  Object& column = Column(theme::Dimmer(panel.Owner()), {.gap = 20}, At(kCentre, {0, 0}, {800, 0}));
  theme::Heading(column, "team-title", "CHOOSE YOUR SIDE", {.size = 60, .align = kCentre});
  Object& sides = Row(column, {.along = Align::Centre}, Sized(0, 360));
  AddSideCard(sides, panel, panel.teamA, Team::good);
  theme::Heading(sides, "versus", "VS", {.place = Sized(112), .size = 56, .color = kMuted, .align = kCentre});
  AddSideCard(sides, panel, panel.teamB, Team::bad);
  panel.spectatorText = theme::Label(column, "spectators", "", {.align = kCentre});
  panel.serverFull =
      theme::Heading(column, "server-full", "BOTH SIDES ARE FULL", {.color = theme::kGold, .align = kCentre})
          .Owner();
}

void AddSpawnPanel(Object& canvas, GameManager& match) {
  auto& panel = AddHiddenPanel<SpawnPanel>(canvas, "spawn-panel");
  match.panelManager->spawnPanel = panel;
  AddExitButton(panel.Owner()).onClick.Add(&panel, &SpawnPanel::OnExitButtonClick);
  Object& column = AddInvitation(panel.Owner(), match.GameType);
  auto& play =
      theme::MainButton(column, "tap-to-play", "TAP TO PLAY", {.place = Sized(360, 72), .textSize = 42});
  play.onClick.Add(&panel, &SpawnPanel::OnTapToPlay);
  panel.tapToPlay = play.Owner();

  // As high as the play button, 72, so that one can replace the other without moving the rest of
  // the column. It starts hidden, which leaves TAP TO PLAY as the first state.
  Object& wait = Row(column, {.gap = 16, .along = Align::Centre}, Sized(0, 72));
  theme::Spinner(wait, "wait-spinner", Sized(40, 40));
  theme::Heading(wait, "please-wait", "PLEASE WAIT FOR THE NEXT ROUND");
  wait.SetActive(false);
  panel.pleaseWait = wait;
}

void AddRestartPanel(Object& canvas, GameManager& match) {
  auto& panel = AddHiddenPanel<RestartPanel>(canvas, "restart-panel");
  match.panelManager->restartPanel = panel;
  // Hangs on the canvas and not on the hidden panel, so that it is not switched off together with
  // the panel.
  panel.energyManager = canvas.AddChild("energy").Add<EnergyManager>();
  panel.energyManager->energyReduceAudioClip = sounds::Get(sounds::Cue::EnergySpent);
  AddExitButton(panel.Owner()).onClick.Add(&panel, &RestartPanel::OnExitButtonClick);

  Object& column = AddInvitation(panel.Owner(), match.GameType);
  theme::MainButton(column, "play-again", "PLAY AGAIN", {.place = Sized(360, 72), .textSize = 42})
      .onClick.Add(&panel, &RestartPanel::OnTapToPlay);
  Object& cost = Row(column, {.gap = 12, .along = Align::Centre}, Sized(0, 32));
  theme::Label(cost, "energy-note", "The new round costs", {.color = kMuted});
  panel.energyRequired = theme::Amount(cost, "energy-required", theme::Currency::Energy);
  theme::Label(column, "energy-warning", "If your energy is short, you return to the menu.",
               {.size = 18, .color = kMuted, .align = kCentre});
}

}  // namespace content
