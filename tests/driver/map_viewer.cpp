/*
 * Registers a viewing scene for each map and moves the camera of the one built last; `viewed` and
 * `viewer` carry that map's layout and camera from the scene builder to later moves.
 */
#include "content/maps/maps.h"
#include "driver/probes.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace driver {

using namespace engine;

namespace {

Ref<Camera> viewer;
content::MapLayout viewed;

}  // namespace

void RegisterMapViews() {
  for (const content::MapDefinition& map : content::AllMaps()) {
    Scenes::Register("View" + std::string(map.name), [&map](Object& scene) {
      map.build(scene);
      viewed = map.layout();
      viewer = scene.AddChild("viewer").Add<Camera>();
      MoveMapViewer(viewed.overview, viewed.overviewTarget);
    });
  }
}

void MoveMapViewer(std::optional<Vec3> position, std::optional<Vec3> lookAt) {
  if (!viewer) throw std::runtime_error("no map is being viewed");
  Object& camera = viewer->Owner();
  viewer->orthographic = !position;
  // Half the area's height plus a margin of 1: an area 40 high gives 21.
  viewer->orthographicSize = viewed.area.height / 2 + 1;
  const Vec2 middle = viewed.area.Centre();
  // The area's y is the world's z, so the middle's y goes third.
  camera.SetPosition(position.value_or(Vec3(middle.x, viewed.miniMapCeiling, middle.y)));
  camera.SetRotation(position ? Facing(lookAt.value_or(viewed.overviewTarget) - *position) : Euler(90, 0, 0));
}

}  // namespace driver
