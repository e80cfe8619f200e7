#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace engine {

struct Shot {
  int width = 256, height = 256;
  Lens lens;
  Vec3 position{0};
  Quat rotation = kNoTurn;
};

// An anti-aliased picture of the subject's tree alone, which need not be awake. It needs a display, and may
// be taken in the middle of other drawing.
Bitmap Photograph(const Object& subject, const Shot& shot);

// Calls `visit` with the world position of every vertex of the models that a photograph would show.
void VisitModelPoints(const Object& subject, const std::function<void(Vec3)>& visit);

}  // namespace engine
