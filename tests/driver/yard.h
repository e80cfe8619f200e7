#pragma once

#include "engine/scene/object.h"

namespace driver {

// A little of everything that the level builder and the renderer can do, for looking at.
void BuildYard(engine::Object& scene);

}  // namespace driver
