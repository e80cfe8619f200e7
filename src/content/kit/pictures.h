#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

// Pictures of templates, each rendered when it is first shown. The template is built but never woken, so
// what it shows is the pose it was built in. Keep the sprite: every call makes another picture.
namespace content {
using namespace engine;

struct ModelFraming {
  int width = 256, height = 256;
  // Euler angles of the camera. (0, -90, 0) shows a gun's right side, muzzle to the right; (0, 180, 0) a
  // face.
  Vec3 view{12, -105, 0};
  float margin = 0.05f;
  // What must fit, in the template's space; without it, the whole model.
  std::optional<Extent> focus;
  // Flat white, to be tinted.
  bool silhouette = false;
  // Lightens the dark tones and draws a black outline, so that a dark thing stands out on any card.
  bool lifted = false;
};

// In studio light on a transparent ground.
Sprite ModelPicture(Template model, ModelFraming framing = {});

struct PlaceFraming {
  int width = 512, height = 288;
  Vec3 position{0, 10, -20}, lookAt{0};
  float fieldOfView = 55;
};

// A level with its own light and sky, at once. It needs a display, and is as costly as loading the level.
Bitmap PhotographPlace(const Template& place, const PlaceFraming& framing);

}  // namespace content
