/*
 * Turns a stack of filled outlines into pixels. Each drawing call adds layers, and Rasterise
 * paints them in that order, so a later one covers or erases what lies before it. For each layer
 * it finds where the outlines cross the sampling lines, adds up the covered width of each pixel
 * and mixes in the paint by that coverage. It works down the page with premultiplied colour, while
 * the bitmap it returns has its bottom row first and the alpha divided out.
 */
#include "engine/widgets/figure.h"

namespace engine {
namespace {

// Each row of pixels is sampled along this many lines; along a line the coverage is exact.
constexpr int kLinesPerRow = 8;
constexpr float kTextureSide = 256;

struct Crossing {
  float x;
  int winding;
};

// For each sampling line, where the path crosses it.
std::vector<std::vector<Crossing>> Crossings(const Path& path, Vec2 scale, int rows) {
  const int count = rows * kLinesPerRow;
  std::vector<std::vector<Crossing>> lines(count);
  scale.y *= kLinesPerRow;
  const auto lineBelow = [count](float y) { return static_cast<int>(Clamp(std::ceil(y - 0.5f), 0, count)); };
  for (const auto& outline : path.outlines) {
    for (size_t i = 0; i < outline.size(); ++i) {
      Vec2 top = outline[i] * scale, bottom = outline[(i + 1) % outline.size()] * scale;
      const int winding = top.y < bottom.y ? 1 : -1;
      if (winding < 0) std::swap(top, bottom);
      for (int line = lineBelow(top.y), end = lineBelow(bottom.y); line < end; ++line) {
        lines[line].push_back({Lerp(top.x, bottom.x, (line + 0.5f - top.y) / (bottom.y - top.y)), winding});
      }
    }
  }
  return lines;
}

void AddCoverage(std::vector<Crossing>& line, std::vector<float>& row) {
  std::ranges::sort(line, {}, &Crossing::x);
  int winding = 0;
  float from = 0;
  for (const Crossing& crossing : line) {
    const float to = Clamp(crossing.x, 0, row.size());
    // A span opens here and lasts until the winding is back at 0, so outlines that overlap in one
    // direction count once. A span from 1.25 to 3 gives pixel 1 a share of 0.75 / 8 and pixel 2
    // one of 1 / 8.
    if (winding == 0) from = to;
    winding += crossing.winding;
    if (winding != 0) continue;
    for (int x = static_cast<int>(from); x < to; ++x) {
      row[x] += (std::min(to, x + 1.f) - std::max<float>(from, x)) / kLinesPerRow;
    }
  }
}

// The top left and the bottom right corner of its bounds.
std::pair<Vec2, Vec2> Bounds(const Path& path) {
  Vec2 least(INFINITY), most(-INFINITY);
  for (const auto& outline : path.outlines) {
    for (const Vec2 point : outline) {
      least = glm::min(least, point);
      most = glm::max(most, point);
    }
  }
  return {least, most};
}

}  // namespace

Figure Figure::Plain(Color color) {
  Figure figure;
  // Fill clears plain_, so the colour has to be set after it.
  figure.Fill(Path::Box(Vec2(0), figure.size_), color).plain_ = color;
  return figure;
}

Figure& Figure::Fill(Path path, Color color, std::optional<Color> below) {
  layers_.push_back({std::move(path), color, below.value_or(color)});
  plain_.reset();
  return *this;
}

Figure& Figure::Stroke(const Path& path, float width, Color color) {
  return Fill(path.Stroked(width), color);
}

Figure& Figure::Erase(Path path) {
  Fill(std::move(path)).layers_.back().erases = true;
  return *this;
}

Figure& Figure::Stamp(const Figure& other, float scale, Color color, Color ground) {
  for (const Layer& layer : other.layers_) {
    Fill(layer.path.Scaled(Vec2(scale), other.size_ / 2.f), layer.erases ? ground : color);
  }
  return *this;
}

Bitmap Figure::Rasterise(int width, int height) const {
  const Vec2 scale = Vec2(width, height) / size_;
  std::vector<Vec4> premultiplied(static_cast<size_t>(width) * height, Vec4(0));
  std::vector<float> row;
  for (const Layer& layer : layers_) {
    auto lines = Crossings(layer.path, scale, height);
    // A path without points has infinite bounds, which makes the loop below skip every row.
    const auto [least, most] = Bounds(layer.path);
    const float top = least.y, bottom = most.y;
    const int left = static_cast<int>(Clamp(least.x * scale.x, 0, width));
    const int right = static_cast<int>(Clamp(most.x * scale.x + 1, 0, width));
    for (int y = 0; y < height; ++y) {
      if (y + 1 < top * scale.y || y > bottom * scale.y) continue;
      row.assign(width, 0);
      for (int line = 0; line < kLinesPerRow; ++line) AddCoverage(lines[y * kLinesPerRow + line], row);
      const Color color = Lerp(layer.top, layer.bottom, InverseLerp(top, bottom, (y + 0.5f) / scale.y));
      // Mixing towards all zeros lowers colour and alpha together, which is how a layer erases.
      // Otherwise the colour's own alpha is left to the weight of the mix.
      const Vec4 paint = layer.erases ? Vec4(0) : Vec4(color.r, color.g, color.b, 1);
      Vec4* const pixels = &premultiplied[static_cast<size_t>(height - 1 - y) * width];
      for (int x = left; x < right; ++x) pixels[x] = glm::mix(pixels[x], paint, Clamp01(row[x]) * color.a);
    }
  }
  // Clear pixels get a colour too, since filtering mixes it into the edges.
  Bitmap bitmap(width, height, ToPixel((layers_.empty() ? Color() : layers_[0].top).WithAlpha(0)));
  for (size_t i = 0; i < premultiplied.size(); ++i) {
    const Vec4 sum = premultiplied[i];
    // Undoes the premultiplying. An alpha near zero would blow up rounding errors, so such pixels
    // keep the clear colour.
    if (sum.a > 0.002f) bitmap.pixels[i] = ToPixel({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a});
  }
  return bitmap;
}

Sprite Figure::ToSprite() const {
  // The texture is made later, perhaps after this figure is gone, so the maker holds a copy of its
  // own.
  const auto figure = std::make_shared<const Figure>(*this);
  // The longer side gets 256 pixels and the other keeps the proportions: a page of 24 by 12
  // becomes 256 by 128.
  const glm::ivec2 size = glm::ceil(size_ * kTextureSide / std::max(size_.x, size_.y));
  const auto make = [figure, size] { return figure->Rasterise(size.x, size.y); };
  return {.texture = Texture::Lazy(size.x, size.y, make, {.mipmaps = true}), .figure = figure};
}

}  // namespace engine
