#include "content/maps/map_pictures.h"

#include "content/kit/pictures.h"
#include "content/maps/maps.h"
#include "engine/scene/resources.h"

namespace content {

void RegisterMapPictures() {
  for (const MapDefinition& map : AllMaps()) {
    Resources::Register<Sprite>("Sprites/LoadingScreen/" + std::string(map.name), [&map] {
      const MapLayout layout = map.layout();
      return std::make_shared<Sprite>(PlacePicture(
          map.build,
          {.width = 1280, .height = 720, .position = layout.overview, .lookAt = layout.overviewTarget}));
    });
  }
}

}  // namespace content
