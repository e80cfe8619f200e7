#include "driver/probes.h"
#include "engine/input/input_mapping.h"

namespace driver {

World ReadWorld() {
  World world;
  return world;
}

void PlacePlayer(std::optional<engine::Vec3>, std::optional<engine::Vec3>) {
  throw std::runtime_error("there is no local player");
}

void HoldAction(const std::string& name, float value) {
  if (!engine::InputMapping::Player(0)->Hold(name, value))
    throw std::runtime_error("there is no action " + name);
}

void SetRoundLengths(float, float) {}

Traffic RoomTraffic() { return {}; }

}  // namespace driver
