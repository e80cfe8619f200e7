/*
 * Puts the interface of a match together and points the controller at it. AddMatchInterface calls
 * the panel builders in turn, and since later panels lie over earlier ones, the order of the calls
 * is the order of depth. The panel manager has to exist before the first builder runs, because
 * they store their panels in it. match.GameType has to be set too: it chooses the texts from
 * LookOf and whether there is a team panel.
 */
#include "content/match/match_interface.h"

#include "content/layers.h"
#include "content/match/match_screens.h"
#include "content/settings/settings.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "game/data/tag.h"
#include "game/gameplay_ui/spectrator_handler.h"

namespace content {

namespace {

// The tag and the handler sit on the rig, which stays active, while the camera and the listener
// sit on a child that starts inactive. The handler can thus switch the eye on and off without
// switching itself off.
void AddSpectator(Object& scene, const MapLayout& layout) {
  Object& rig = scene.AddChild("spectator", layout.overview);
  rig.tag = Tag::SPECTATOR;
  // Must come before the offset below, which is taken from rig.Forward(). Facing level along z, it
  // comes to {0, 1.6, -3}.
  rig.LookAt(layout.overviewTarget);

  Object& eye = rig.AddChild("spectator-camera");
  eye.SetActive(false);
  eye.Add<SoundListener>();
  auto& camera = eye.Add<Camera>();
  camera.depth = 2;
  camera.layers = layer::kSeenInMatch;

  auto& handler = rig.Add<SpectratorHandler>();
  handler.spectratorCamera = eye;
  // The rig never turns, so it stands back along its own line of sight, near enough to stay under a roof.
  handler.tragetOffecet = kUp * 1.6f - rig.Forward() * 3.f;
}

Object& AddLeavingScreen(Object& canvas) {
  Object& screen = theme::Backdrop(canvas, "leaving");
  theme::Spinner(screen, "leaving-spinner", At(kCentre, {0, 32}, {64, 64}));
  theme::Heading(screen, "leaving-note", "LEAVING THE MATCH", {.place = At(kCentre, {0, -40})});
  screen.SetActive(false);
  return screen;
}

}  // namespace

// The looks are static, so the returned reference stays valid. A mode without sides gets the death
// match's look, and one with sides other than TeamFlag gets the elimination's.
const ModeLook& LookOf(MPGameType mode) {
  static constexpr ModeLook kDeathMatch{"DEATH MATCH", "Everybody is your enemy. The highest score wins.",
                                        "skull"},
      kFlag{"CAPTURE THE FLAG", "Bring the enemy's flag to your base, and guard your own.", "flag"},
      kElimination{"TEAM ELIMINATION", "Every enemy who falls is a point for your side.", "aim"};
  if (!HasSides(mode)) return kDeathMatch;
  return mode == MPGameType::TeamFlag ? kFlag : kElimination;
}

void AddModeHeading(Object& column, MPGameType mode) {
  const ModeLook& look = LookOf(mode);
  Object& line = Row(column, {.gap = 16, .along = Align::Centre}, Sized(0, 60));
  theme::Icon(line, "mode-icon", look.icon, Sized(48, 48), theme::kAccent);
  theme::Heading(line, "mode-title", look.title, {.size = 60});
  theme::Label(column, "mode-goal", look.goal, {.align = kCentre});
}

void AddMatchInterface(Object& scene, GameManager& match, const MapLayout& layout) {
  AddSpectator(scene, layout);
  Object& canvas = AddCanvas(scene, "match-canvas");
  match.panelManager = canvas.Add<PanelManager>();
  AddPlayPanels(canvas, match);
  AddMiniMap(scene, canvas, match, layout);
  AddInfoPanel(canvas, match);
  AddRespawnPanel(canvas, match);
  AddPausePanel(canvas, match);
  // After the pause panel, whose button opens it, so that it lies on top.
  match.panelManager->settingsPanel = AddMatchSettings(canvas);
  AddGameOverPanel(canvas, match);
  AddRestartPanel(canvas, match);
  if (HasSides(match.GameType)) AddTeamPanel(canvas, match);
  AddSpawnPanel(canvas, match);
  AddLoadingPanel(canvas, match);
  // Added last to cover all panels. It goes to the controller itself and not to the panel manager.
  match.loadingObject = AddLeavingScreen(canvas);
}

}  // namespace content
