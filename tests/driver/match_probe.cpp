#include "driver/probes.h"

namespace driver {

World ReadWorld() {
  World world;
  return world;
}

void PlacePlayer(std::optional<engine::Vec3>, std::optional<engine::Vec3>) {
  throw std::runtime_error("there is no local player");
}

void HoldAction(const std::string& name, float) { throw std::runtime_error("there is no action " + name); }

void SetRoundLengths(float, float) {}

Traffic RoomTraffic() { return {}; }

}  // namespace driver
