#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace server {

// A small anti-aliased painter of flat shapes. At any resolution the sheet is 200 x 100 units, with y down.
class Poster {
 public:
  struct Point {
    float x, y;
  };
  // 0xRRGGBB, blending from `top` to `bottom` over the height of the shape.
  struct Paint {
    std::uint32_t top;
    std::uint32_t bottom = top;
    float opacity = 1;
  };

  explicit Poster(int pixelWidth);

  void Polygon(const std::vector<Point>& corners, const Paint& paint);
  void Box(Point from, Point to, const Paint& paint);
  void Disc(Point centre, float radius, const Paint& paint);
  void Ring(Point centre, float radius, float thickness, const Paint& paint);
  void Star(Point centre, float radius, const Paint& paint);
  // A disc that fades out towards its edge.
  void Glow(Point centre, float radius, const Paint& paint);

  std::string Png() const;

 private:
  void Fill(Point from, Point to, const Paint& paint, const std::function<float(Point)>& coverage);
  // Of a pixel that lies this far outside an edge.
  float Coverage(float distance) const;

  int width_;
  int height_;
  float scale_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace server
