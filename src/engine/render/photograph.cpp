/*
 * Renders an object's tree into an off-screen texture, reads it back and averages it down to the
 * size asked for, which smooths the edges. The enabled drawables found here also supply the models
 * whose vertices VisitModelPoints reports.
 */
#include "engine/render/photograph.h"

#include "engine/render/drawing.h"
#include "engine/render/off_screen.h"
#include "engine/render/view.h"

namespace engine {
namespace {

std::vector<Drawable*> DrawablesOf(const Object& subject) {
  std::vector<Drawable*> drawables;
  for (const auto& drawable : subject.GetAllInChildren<Drawable>()) {
    if (drawable->IsEnabled()) drawables.push_back(drawable.Get());
  }
  return drawables;
}

// From premultiplied alpha to straight.
Bitmap Shrunk(const Bitmap& large, int factor) {
  Bitmap small(large.width / factor, large.height / factor);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      Vec4 sum(0);
      for (int sample = 0; sample < factor * factor; ++sample) {
        const Pixel pixel = large.At(x * factor + sample % factor, y * factor + sample / factor);
        sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
      }
      // Nothing was drawn here, and the division below would be by zero.
      if (sum.a == 0) continue;
      // With a factor of 2, one opaque red pixel and three empty ones give full red at an alpha of
      // 0.25.
      small.At(x, y) =
          ToPixel({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 255 / (factor * factor)});
    }
  }
  return small;
}

}  // namespace

Bitmap Photograph(const Object& subject, const Shot& shot) {
  // Declared first so that it is destroyed last, after the film has deleted its buffers.
  const KeptGlState kept;
  const DrawCounts counts = Drawing::counts;  // This is part of loading, not of a frame.
  // 256 by 256 is drawn three times as large, 500 by 500 twice, and anything above a million
  // pixels at its own size.
  const int factor = shot.width * shot.height > 1'000'000 ? 1 : shot.width * shot.height > 140'000 ? 2 : 3;
  Bitmap large(shot.width * factor, shot.height * factor);
  const DrawList list(DrawablesOf(subject));
  const OffScreen film(Texture::Blank(large.width, large.height), 0);
  const float aspect = static_cast<float>(shot.width) / shot.height;
  DrawView(list, View(shot.lens, shot.position, shot.rotation, aspect, kQualities[3]));
  // Leaves the picture bound for glReadPixels.
  film.Finish();
  glReadPixels(0, 0, large.width, large.height, GL_RGBA, GL_UNSIGNED_BYTE, large.pixels.data());
  Drawing::counts = counts;
  return Shrunk(large, factor);
}

void VisitModelPoints(const Object& subject, const std::function<void(Vec3)>& visit) {
  for (const Drawable* drawable : DrawablesOf(subject)) {
    const auto* model = dynamic_cast<const Model*>(drawable);
    if (!model || !model->mesh) continue;
    // Makes the mesh if need be. One that has moved to the GPU has no vertices left to visit.
    for (const Vertex& vertex : model->mesh->Data().vertices) visit(model->Owner().ToWorld(vertex.position));
  }
}

}  // namespace engine
