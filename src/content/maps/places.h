#pragma once

#include "content/maps/maps.h"

namespace content {

// A container dock in the late afternoon.
void BuildTerminal(Object& parent);
MapLayout TerminalLayout();

// A power plant at dusk.
void BuildNuke(Object& parent);
MapLayout NukeLayout();

// A mine and laboratories round a lava pit.
void BuildInferno(Object& parent);
MapLayout InfernoLayout();

// A desert airfield at noon.
void BuildAirBase(Object& parent);
MapLayout AirBaseLayout();

// The same stands for the other side: turned half round about the middle of the map.
std::vector<Stand> Opposite(std::vector<Stand> stands);

}  // namespace content
