#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace content {

using namespace engine;

// A place for a player's feet, and the way to face: 0 along z, 90 along x.
struct Stand {
  Vec3 position{0};
  float yaw = 0;
};

struct Volume {
  Vec3 corner{0}, opposite{0};
};

// What the rules and the interface need to know of a map.
struct MapLayout {
  std::vector<Stand> spawns;  // for death match
  std::vector<Stand> goodSpawns, badSpawns;
  Vec3 goodFlag{0}, badFlag{0};  // on the ground
  std::vector<Volume> killVolumes;
  // Where the spectator camera rests, and what it looks at.
  Vec3 overview{0}, overviewTarget{0};
  // All that can be walked: x and y of this are x and z of the world.
  Rect area;
  // The mini-map shows what lies below this height, so that roofs do not hide the rooms.
  float miniMapCeiling = 20;
};

struct MapDefinition {
  std::string_view name;  // also its scene's
  // Adds the scenery with its colliders below `parent`.
  void (*build)(Object& parent);
  MapLayout (*layout)();
};

// Each can be played in every mode.
std::span<const MapDefinition> AllMaps();

}  // namespace content
