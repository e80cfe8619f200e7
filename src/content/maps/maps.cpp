#include "content/maps/maps.h"

#include "content/maps/places.h"

namespace content {

std::span<const MapDefinition> AllMaps() {
  static constexpr MapDefinition kMaps[] = {{"Terminal", BuildTerminal, TerminalLayout},
                                            {"Nuke", BuildTerminal, TerminalLayout},
                                            {"Inferno", BuildTerminal, TerminalLayout},
                                            {"AirBase", BuildTerminal, TerminalLayout}};
  return kMaps;
}

}  // namespace content
