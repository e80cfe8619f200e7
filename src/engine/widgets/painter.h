#pragma once

#include <span>
#include <vector>

#include "engine/widgets/atlas.h"
#include "engine/widgets/widget.h"

namespace engine {

// Collects a canvas's triangles and draws them in as few calls as their textures allow. A graphic paints
// in its widget's frame: pixels from its bottom left corner. Whole numbers there fall on the window's pixels
// unless the widget is turned or scaled.
class Painter {
 public:
  // A colour that changes evenly across the frame.
  struct Ink {
    Color color;
    Color far = color;
    Vec2 direction{0};  // its dot product with a point is 0 at `color` and 1 at `far`
    float start = 0;    // added to that product
  };
  // Keeps the points whose dot product with `normal` is `least` or more.
  struct Limit {
    Vec2 normal;
    float least;
  };
  struct Point {
    Vec2 position, texel;
  };

  void Draw(Canvas& canvas);

  Vec2 Size() const { return size_; }
  float PixelsPerUnit() const { return scale_; }
  Atlas& Cells() { return atlas_; }

  // In the frame; they hold until the graphic is done.
  std::vector<Limit> limits;

  void Solid(const Rect& rect, const Ink& ink);
  // A negative width or height mirrors it.
  void Cell(const Rect& rect, const Atlas::Cell& cell, const Ink& ink);
  void Quad(const Rect& rect, const Rect& region, Texture* texture, const Ink& ink);
  // Convex. Without a texture it is plain.
  void Polygon(std::span<const Point> points, Texture* texture, const Ink& ink);

 private:
  struct Vertex {
    Vec2 position, texel;
    Pixel color;
  };
  struct Batch {
    Texture* texture;
    bool blends;
    int count;
  };

  void Collect(Canvas& canvas);
  bool Enter(const Widget& widget);
  void Cut(const Limit& limit);
  void Submit();

  Atlas atlas_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<Point> polygon_, spare_;
  unsigned buffer_ = 0, layout_ = 0;

  Mapping toScreen_;
  Vec2 size_{0}, clipMin_{0}, clipMax_{0};
  float scale_ = 1, opacity_ = 1;
};

}  // namespace engine
