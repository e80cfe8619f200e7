/*
 * Paints shapes into an RGB pixel buffer and encodes it as a PNG. Each shape gives Fill a bounding
 * box and a function that tells how much of a pixel it covers, mostly from the signed distance to
 * its edge. Fill blends the paint over what is there, so later shapes lie on top of earlier ones.
 */
#include "server/web/poster.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace server {
namespace {

using Point = Poster::Point;

constexpr int kChannels = 3;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }
float Distance(Point a, Point b) { return Length(a.x - b.x, a.y - b.y); }
Point Offset(Point point, float by) { return {point.x + by, point.y + by}; }

// Negative inside.
float DistanceToPolygon(Point p, const std::vector<Point>& corners) {
  float nearest = INFINITY;
  bool inside = false;
  for (Point a = corners.back(); const Point b : corners) {
    const float ex = b.x - a.x, ey = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
    // How far along the edge the nearest point lies, from 0 at `a` to 1 at `b`. Neighbouring
    // corners must differ, as the edge's squared length is the divisor.
    const float along = std::clamp((px * ex + py * ey) / (ex * ex + ey * ey), 0.f, 1.f);
    nearest = std::min(nearest, Length(px - ex * along, py - ey * along));
    // Each edge crossed to the right of the point flips the side, so an odd count means inside.
    // The first test also rules out level edges, for which `ey` would be 0.
    if ((a.y > p.y) != (b.y > p.y) && px < ex * py / ey) inside = !inside;
    a = b;
  }
  return inside ? -nearest : nearest;
}

}  // namespace

// The sheet starts black. A width of 400 gives 400 x 200 pixels and a scale of 2 pixels a unit.
Poster::Poster(int pixelWidth)
    : width_(pixelWidth),
      height_(pixelWidth / 2),
      scale_(pixelWidth / 200.f),
      pixels_(width_ * height_ * kChannels) {}

void Poster::Polygon(const std::vector<Point>& corners, const Paint& paint) {
  const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
  Fill({left.x, top.y}, {right.x, bottom.y}, paint,
       [&](Point p) { return Coverage(DistanceToPolygon(p, corners)); });
}

void Poster::Box(Point from, Point to, const Paint& paint) {
  Fill(from, to, paint, [&](Point p) {
    return Coverage(std::max({from.x - p.x, p.x - to.x, from.y - p.y, p.y - to.y}));
  });
}

// A ring of radius 0 whose line reaches `radius` outwards: for 10, a point 4 from the centre is at
// 4 - 10 = -6, inside.
void Poster::Disc(Point centre, float radius, const Paint& paint) { Ring(centre, 0, 2 * radius, paint); }

void Poster::Ring(Point centre, float radius, float thickness, const Paint& paint) {
  const float half = thickness / 2;
  Fill(Offset(centre, -radius - half), Offset(centre, radius + half), paint,
       [&](Point p) { return Coverage(std::abs(Distance(p, centre) - radius) - half); });
}

void Poster::Star(Point centre, float radius, const Paint& paint) {
  std::vector<Point> corners;
  for (int corner = 0; corner < 10; ++corner) {
    // Corners are 36 degrees apart, from the top clockwise, with the odd ones drawn in to make the
    // notches.
    const float angle = corner * std::numbers::pi_v<float> / 5, reach = corner % 2 ? radius * 0.42f : radius;
    corners.push_back({centre.x + reach * std::sin(angle), centre.y - reach * std::cos(angle)});
  }
  Polygon(corners, paint);
}

void Poster::Glow(Point centre, float radius, const Paint& paint) {
  Fill(Offset(centre, -radius), Offset(centre, radius), paint, [&](Point p) {
    const float strength = std::max(0.f, 1 - Distance(p, centre) / radius);
    return strength * strength;
  });
}

std::string Poster::Png() const {
  std::string png;
  const auto append = [](void* text, void* bytes, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
  };
  stbi_write_png_to_func(append, &png, width_, height_, kChannels, pixels_.data(), width_ * kChannels);
  return png;
}

// Turns units into pixels and fades over one pixel: 1 from half a pixel inside, 0.5 on the edge, 0
// from half a pixel outside.
float Poster::Coverage(float distance) const { return std::clamp(0.5f - distance * scale_, 0.f, 1.f); }

void Poster::Fill(Point from, Point to, const Paint& paint, const std::function<float(Point)>& coverage) {
  const auto pixel = [&](float units, int margin, int size) {
    // The margins take in the half-covered pixels around the shape, and the clamp keeps the loops
    // on the sheet. At scale 2, x from 10 to 20 gives columns 19 up to, but without, 42.
    return std::clamp(static_cast<int>(units * scale_) + margin, 0, size);
  };
  const int left = pixel(from.x, -1, width_), right = pixel(to.x, 2, width_);
  for (int row = pixel(from.y, -1, height_); row < pixel(to.y, 2, height_); ++row) {
    const float y = (row + 0.5f) / scale_;
    const float down = std::clamp((y - from.y) / (to.y - from.y), 0.f, 1.f);
    float colour[kChannels];
    for (int channel = 0, shift = 16; channel < kChannels; ++channel, shift -= 8) {
      colour[channel] = std::lerp(paint.top >> shift & 0xFF, paint.bottom >> shift & 0xFF, down);
    }
    for (int column = left; column < right; ++column) {
      const float opacity = paint.opacity * coverage({(column + 0.5f) / scale_, y});
      if (opacity <= 0) continue;
      std::uint8_t* value = &pixels_[(row * width_ + column) * kChannels];
      // Moves each channel towards the paint by the opacity: 100 towards 200 at 0.25 becomes 125.
      for (const float target : colour) {
        *value = static_cast<std::uint8_t>(std::lround(*value + (target - *value) * opacity));
        ++value;
      }
    }
  }
}

}  // namespace server
