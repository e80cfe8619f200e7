#pragma once

#include "content/layers.h"
#include "content/menu/menu_parts.h"
#include "engine/render/camera.h"

namespace content {

// Draws the menu's models over its backdrop, in studio light.
inline Camera& AddPreviewCamera(Object& object, float fieldOfView) {
  auto& camera = object.Add<Camera>();
  camera.depth = kMenuPreviewDepth;
  camera.fieldOfView = fieldOfView;
  camera.farthest = 30;
  camera.layers = MaskOf(layer::kPreview);
  camera.backdrop = Backdrop::Earlier;
  camera.studioLight = true;
  return camera;
}

}  // namespace content
