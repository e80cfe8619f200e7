#include "driver/gallery.h"
#include "driver/probes.h"
#include "engine/scene/scenes.h"

namespace driver {

void RegisterTestScenes() {
  engine::Scenes::Register("Empty", [](engine::Object&) {});
  engine::Scenes::Register("Gallery", BuildGallery);
}

}  // namespace driver
