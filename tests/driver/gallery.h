#pragma once

#include "engine/scene/object.h"

namespace driver {

// Every themed widget on two pages and a popup.
void BuildGallery(engine::Object& scene);

}  // namespace driver
