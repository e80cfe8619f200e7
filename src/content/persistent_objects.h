#pragma once

#include "game/prelude.h"

namespace Tamrick::inline Dunmere {
class DataManager;
}

namespace content {

// Creates the objects that outlive scene changes. Once, after RegisterContent and before the first scene.
void CreatePersistentObjects();

// The first of them, with its tables and sprite lists filled. It synchronises when it starts.
Tamrick::DataManager& CreateDataHub();

}  // namespace content
