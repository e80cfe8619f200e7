#include "engine/render/drawing.h"

#include "engine/app/display.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

void BindWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, Display::size.x, Display::size.y);
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST}) glDisable(feature);
}

}  // namespace

void Drawing::DrawFrame(std::vector<Overlay> overlays) {
  counts = {};
  BindWindow();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  std::ranges::stable_sort(overlays, {}, &Overlay::depth);
  for (const Overlay& overlay : overlays) {
    BindWindow();
    overlay.paint();
  }
}

Bitmap Drawing::ReadWindow() {
  Bitmap bitmap(Display::size.x, Display::size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace engine
