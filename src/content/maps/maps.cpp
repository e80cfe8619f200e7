/*
 * Holds the table of playable maps and the half turn that derives one team's spawns from the
 * other's.
 */
#include "content/maps/maps.h"

#include "content/maps/places.h"

namespace content {

std::vector<Stand> Opposite(std::vector<Stand> stands) {
  // Half a turn about the origin: (-28, 0, 4) facing 90 becomes (28, 0, -4) facing 270.
  for (Stand& stand : stands) stand = {stand.position * Vec3(-1, 1, -1), stand.yaw + 180};
  return stands;
}

std::span<const MapDefinition> AllMaps() {
  static constexpr MapDefinition kMaps[] = {{"Terminal", BuildTerminal, TerminalLayout},
                                            {"Nuke", BuildNuke, NukeLayout},
                                            {"Inferno", BuildInferno, InfernoLayout},
                                            {"AirBase", BuildAirBase, AirBaseLayout}};
  return kMaps;
}

}  // namespace content
