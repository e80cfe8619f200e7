#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

class Figure;

struct TextureOptions {
  bool repeat = false;
  // For a picture that is also shown much smaller than it is.
  bool mipmaps = false;
};

// A picture for drawing. It costs nothing until it is first drawn. Coordinates start at its bottom left.
class Texture {
 public:
  using Maker = std::function<Bitmap()>;

  static std::shared_ptr<Texture> From(Bitmap bitmap, TextureOptions options = {});
  // `make` runs when the texture is first drawn, so never without a display.
  static std::shared_ptr<Texture> Lazy(int width, int height, Maker make, TextureOptions options = {});
  // Transparent until it is updated, or a camera draws into it.
  static std::shared_ptr<Texture> Blank(int width, int height);
  static const std::shared_ptr<Texture>& White();

  Texture(int width, int height, Maker make, TextureOptions options);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }

  // Replaces the pixels from (x, y) on. Without a display it does nothing.
  void Update(int x, int y, const Bitmap& patch);

  // For the engine's drawing code. Bind leaves `unit` the active one.
  void Bind(int unit = 0);
  unsigned Handle();

 private:
  int width_, height_;
  Maker make_;
  TextureOptions options_;
  unsigned handle_ = 0;
};

// Widths in texels of the edges that keep their size when a sprite is stretched.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const SliceBorder&) const = default;
};

// A part of a texture, as widgets show it. Cheap to copy; without a texture it is empty.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect region{0, 0, 1, 1};  // in fractions of the texture
  SliceBorder border;
  std::string name;
  std::shared_ptr<const Figure> figure;  // the same picture as paths, which widgets prefer

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
  // In texels.
  Vec2 Size() const { return texture ? texture->Size() * region.Size() : Vec2(0); }
};

}  // namespace engine
