#pragma once

#include "game/network/room_properties.h"

namespace content {

// In seconds, for the matches that begin from now on.
struct RoundLengths {
  static inline float round = 5 * 60;
  static inline float restart = 30;
};

// One scene for each map, named after it. It is built for the mode of the room.
void RegisterMatchScenes();

// Every map in every mode.
Tamrick::Network::MapsList MapCatalogue();

}  // namespace content
