#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/widgets/font.h"

namespace engine {

// The one texture of glyphs, figures and corners, each made at the pixel size at which it is shown.
class Atlas {
 public:
  struct Cell {
    Rect region;                           // in fractions of the texture
    Vec2 size{0};                          // in pixels; 0 when there was no room
    Vec2 offset{0};                        // of a glyph's bottom left corner from the pen
    std::shared_ptr<const Figure> figure;  // held, so that no other gets its address
  };

  // The bottom left corner of a shape, in pixels.
  struct Corner {
    int side = 0, cut = 0;
    int edge = 0;  // if not 0, only a line of this width along the outline
    bool round = false;
  };

  // Glyphs are kept at this many positions within a pixel.
  static constexpr int kGlyphPhases = 3;

  Atlas() { Restart(1024); }

  const Cell& Of(const Font::Glyph& glyph, float pixelSize, int phase);
  const Cell& Of(const std::shared_ptr<const Figure>& figure, int width, int height);
  const Cell& Of(Corner corner);
  // A point that is opaque white.
  Vec2 White() const { return white_; }
  Texture& Picture() const { return *texture_; }

  // If something found no room, starts again empty, and tells that all cells handed out are void.
  bool RestartIfFull();

 private:
  using Key = std::pair<const void*, uint64_t>;
  struct KeyHash {
    size_t operator()(const Key& key) const { return std::hash<const void*>()(key.first) * 31 + key.second; }
  };
  struct Shelf {
    int y, height, used;
  };

  void Restart(int side);
  Cell Store(const Bitmap& bitmap);

  std::shared_ptr<Texture> texture_;
  std::unordered_map<Key, Cell, KeyHash> cells_;
  std::vector<Shelf> shelves_;
  Vec2 white_{0};
  bool full_ = false;
};

}  // namespace engine
