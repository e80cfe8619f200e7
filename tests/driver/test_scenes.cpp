#include "driver/probes.h"
#include "engine/scene/scenes.h"

namespace driver {

void RegisterTestScenes() {
  engine::Scenes::Register("Empty", [](engine::Object&) {});
}

}  // namespace driver
