#pragma once

#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

class DataManager;

// Fills an empty hub from the game's own copy of assets/: the catalogue, with the values that no download
// sets, and a starter player. Throws std::runtime_error, naming the file, when a table cannot be read.
void LoadTables(DataManager& hub);

}  // namespace Tamrick::inline Dunmere
