#pragma once

#include "driver/messages.h"

// What the driver sees of the running game and does to it. Each throws when it cannot be done.
namespace driver {

// screen_probe.cpp
Screen ReadScreen();
// Where a finger must land to press the widget that the command names, in pixels from the bottom left.
engine::Vec2 TapPoint(const Command& command);

// player_probe.cpp
std::vector<Player> ReadPlayers();
void PlacePlayer(std::optional<engine::Vec3> position, std::optional<engine::Vec3> lookAt);

// match_probe.cpp
World ReadWorld();
void HoldAction(const std::string& name, float value);
// For every match from now on; 0 leaves a length as it is.
void SetRoundLengths(float roundSeconds, float restartSeconds);

struct Traffic {
  int64_t in = 0, out = 0;
};
Traffic RoomTraffic();

// map_viewer.cpp: the scenes "View<map>" hold a map's scenery and a camera.
void RegisterMapViews();
// Without a position, the camera looks straight down as the mini-map does.
void MoveMapViewer(std::optional<engine::Vec3> position, std::optional<engine::Vec3> lookAt);

// test_scenes.cpp: scenes that only the driver has.
void RegisterTestScenes();

}  // namespace driver
