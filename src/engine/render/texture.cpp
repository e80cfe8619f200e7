/*
 * Creates GL textures at the last moment: the factories merely store a size and a maker, and the
 * first Handle call runs the maker, uploads its pixels and lets it go. Bind and Update both go
 * through Handle, so either may trigger that work and needs a GL context.
 */
#include "engine/render/texture.h"

#include "engine/app/display.h"
#include "engine/render/gl.h"

namespace engine {

std::shared_ptr<Texture> Texture::From(Bitmap bitmap, TextureOptions options) {
  // Read before the call, since the order in which arguments are evaluated is unspecified and the
  // lambda's capture moves the bitmap away.
  const int width = bitmap.width, height = bitmap.height;
  // Gives its pixels away, so it works for a single run, which is all that Handle asks of it.
  return Lazy(
      width, height, [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); }, options);
}

std::shared_ptr<Texture> Texture::Lazy(int width, int height, Maker make, TextureOptions options) {
  return std::make_shared<Texture>(width, height, std::move(make), options);
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
  return Lazy(width, height, [=] { return Bitmap(width, height); });
}

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = From(Bitmap(1, 1, {255, 255, 255, 255}), {.repeat = true, .mipmaps = true});
  return white;
}

Texture::Texture(int width, int height, Maker make, TextureOptions options)
    : width_(width), height_(height), make_(std::move(make)), options_(options) {}

Texture::~Texture() {
  if (handle_ && Display::canDraw) glDeleteTextures(1, &handle_);
}

void Texture::Update(int x, int y, const Bitmap& patch) {
  // Returning this early also keeps an empty patch from creating the texture.
  if (!Display::canDraw || patch.pixels.empty()) return;
  glBindTexture(GL_TEXTURE_2D, Handle());
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  patch.pixels.data());
  if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) {
  // Fetched before the unit is switched, so that a maker which uses GL itself cannot leave another
  // unit active.
  const unsigned handle = Handle();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, handle);
}

unsigned Texture::Handle() {
  if (handle_) return handle_;
  // Emptying make_ frees the maker and the pixels it captured once the upload is done.
  const Maker make = std::exchange(make_, nullptr);
  const Bitmap bitmap = make ? make() : Bitmap(1, 1);

  // A texture may come into being in the middle of other drawing, so the binding it displaces is
  // put back.
  GLint boundBefore = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundBefore);
  glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  // A software driver is many times slower at making the mipmaps itself.
  int level = 0;
  for (const Bitmap& each : options_.mipmaps ? bitmap.Mipmaps() : std::vector{bitmap}) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, each.width, each.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 each.pixels.data());
  }
  // Blending between mipmaps would double the cost of every sample in software.
  SetSampling(options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
              options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, boundBefore);
  return handle_;
}

}  // namespace engine
