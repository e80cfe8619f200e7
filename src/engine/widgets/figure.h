#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

// Vector pictures. Unlike everything else they are measured as on a page: from the top left, y down.
namespace engine {

// Outlines, filled by the non-zero rule.
struct Path {
  Path() = default;
  // "M2 2 L22 2 V22 Q12 12 2 22 Z": the commands M, L, H, V, Q, C and Z, relative in lower case.
  // Throws on anything else.
  Path(const char* commands);

  static Path Polygon(std::vector<Vec2> points);
  static Path Circle(Vec2 centre, float radius);
  static Path Ellipse(Vec2 centre, Vec2 radii);
  static Path Box(Vec2 topLeft, Vec2 size, float cornerRadius = 0);
  // Open. Degrees run clockwise from the top.
  static Path Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
  // With a tip at the top.
  static Path Star(Vec2 centre, int tips, float radius, float innerRadius);

  // The area that a round pen covers along it.
  Path Stroked(float width) const;
  Path Moved(Vec2 by) const;
  Path Scaled(Vec2 factor, Vec2 about) const;
  Path Turned(float clockwiseDegrees, Vec2 about) const;

  // These extend the last outline.
  void CurveTo(Vec2 control, Vec2 end);
  void CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);

  std::vector<std::vector<Vec2>> outlines;
};

// Filled paths, one over another. Leave it white to colour it by the image that shows it.
//   Figure().Fill(Path::Circle({12, 12}, 10), kGold).Erase("M8 8 H16 V16 Z").ToSprite()
class Figure {
 public:
  explicit Figure(Vec2 size = Vec2(24)) : size_(size) {}

  // One colour all over. An image that shows it keeps its own shape.
  static Figure Plain(Color color);
  const std::optional<Color>& PlainColor() const { return plain_; }

  // With `below`, a gradient from the path's top to its bottom.
  Figure& Fill(Path path, Color color = {}, std::optional<Color> below = {});
  Figure& Stroke(const Path& path, float width, Color color = {});
  Figure& Erase(Path path);
  // Another figure, scaled about the middle of its page, in one colour; what it erases becomes `ground`.
  Figure& Stamp(const Figure& other, float scale, Color color, Color ground);

  Vec2 Size() const { return size_; }
  Bitmap Rasterise(int width, int height) const;
  // Widgets draw it sharp at any size up to some 500 pixels, and in one batch with text and shapes.
  Sprite ToSprite() const;

 private:
  struct Layer {
    Path path;
    Color top, bottom;
    bool erases = false;
  };

  Vec2 size_;
  std::vector<Layer> layers_;
  std::optional<Color> plain_;
};

}  // namespace engine
