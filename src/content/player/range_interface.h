#pragma once

#include "game/match/test_scenes.h"

namespace content {

using namespace Tamrick;

// The test range's interface: the simple canvases, the controls and the frame-rate readout. Its play button
// has the spawner drop the player in.
void AddRangeInterface(Object& scene, TestPlayerSpawner& spawner);

}  // namespace content
