#include "driver/probes.h"
#include "engine/input/input_mapping.h"
#include "online/rooms/rooms.h"

namespace driver {

World ReadWorld() {
  World world;
  world.room = online::Rooms().Room().name;
  world.master = online::Rooms().MasterId();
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

Traffic RoomTraffic() {
  const auto traffic = online::Rooms().Traffic();
  return {static_cast<int64_t>(traffic.bytesIn), static_cast<int64_t>(traffic.bytesOut)};
}

}  // namespace driver
