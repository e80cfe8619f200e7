#pragma once

#include "content/maps/maps.h"
#include "content/theme/theme.h"
#include "game/match/game_manager.h"

// The pieces of a match's interface. Each Add function adds a panel to the canvas, over those added before,
// and hands it to the controller's panel manager.
namespace content {

using namespace Tamrick;

// Of the canvases between the view and the panels, which leave the controls and the readouts legible.
inline constexpr float kScopeDepth = 80, kFlagMarkerDepth = 85, kBloodDepth = 90;

struct ModeLook {
  const char *title, *goal, *icon;
};
const ModeLook& LookOf(MPGameType mode);

struct SideLook {
  const char *id, *title;
  Color color;
};
inline constexpr SideLook kProtectors{"good", "PROTECTORS", theme::kProtector};
inline constexpr SideLook kPredators{"bad", "PREDATORS", theme::kPredator};

// A panel over the whole canvas that waits for the controller to show it.
template <class Panel>
Panel& AddHiddenPanel(Object& canvas, std::string name) {
  Object& object = Area(canvas, std::move(name));
  object.SetActive(false);
  return object.Add<Panel>();
}

// The mode's icon and title over its goal, centred in a column.
void AddModeHeading(Object& column, MPGameType mode);

void AddLoadingPanel(Object& canvas, GameManager& match);
void AddTeamPanel(Object& canvas, GameManager& match);
void AddSpawnPanel(Object& canvas, GameManager& match);

// The input panel and the timer panel.
void AddPlayPanels(Object& canvas, GameManager& match);
void AddMiniMap(Object& scene, Object& canvas, GameManager& match, const MapLayout& layout);
void AddInfoPanel(Object& canvas, GameManager& match);
void AddRespawnPanel(Object& canvas, GameManager& match);

void AddPausePanel(Object& canvas, GameManager& match);
void AddGameOverPanel(Object& canvas, GameManager& match);
void AddRestartPanel(Object& canvas, GameManager& match);

}  // namespace content
