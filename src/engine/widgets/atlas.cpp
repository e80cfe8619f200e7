/*
 * Draws glyphs, figures and corners on demand and packs them into one square texture. Each Of
 * looks its key up in cells_ and, if it is new, makes a bitmap and passes it to Store, which finds
 * a place on a shelf, a row of equally high entries. When there is no room, Store sets full_ and
 * gives an empty cell, which stays cached until RestartIfFull clears everything.
 */
#include "engine/widgets/atlas.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kLargestSide = 2048;
constexpr Pixel kClear{255, 255, 255, 0};

// Each part gets 16 bits, so each must be below 65536 or it would spill into its neighbour and mix
// up keys.
uint64_t Packed(uint64_t a, uint64_t b, uint64_t c = 0, uint64_t d = 0) {
  return a << 48 | b << 32 | c << 16 | d;
}

// With its outermost pixels repeated once around it, so that filtering takes nothing from a neighbour.
Bitmap Framed(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < framed.height; ++y) {
    for (int x = 0; x < framed.width; ++x) {
      framed.At(x, y) =
          bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
    }
  }
  return framed;
}

// How far a point lies inside the outline, negative outside. With a cut of 4, the point (1, 1)
// gives about -0.24 for a round corner, whose circle is centred on (4, 4), and about -1.41 for a
// straight cut.
float DepthInside(const Atlas::Corner& corner, Vec2 point) {
  const float cut = corner.cut, straight = std::min(point.x, point.y);
  if (corner.cut == 0) return straight;
  if (!corner.round) return std::min(straight, (point.x + point.y - cut) / std::sqrt(2.f));
  return point.x < cut && point.y < cut ? cut - glm::distance(point, Vec2(cut)) : straight;
}

}  // namespace

void Atlas::Restart(int side) {
  if (!texture_ || texture_->Width() != side) texture_ = Texture::Blank(side, side);
  cells_.clear();
  shelves_.clear();
  full_ = false;
  // The centre of a 2 by 2 block, so filtering there blends only white. It needs the emptied
  // shelves above to be sure of room.
  white_ = Store(Bitmap(2, 2, ToPixel({}))).region.Centre();
}

bool Atlas::RestartIfFull() {
  if (!full_) return false;
  // The side doubles up to the limit; at the limit the same texture is used again from empty.
  Restart(std::min(texture_->Width() * 2, kLargestSide));
  return true;
}

Atlas::Cell Atlas::Store(const Bitmap& bitmap) {
  const Bitmap framed = Framed(bitmap);
  // Heights are rounded up to a multiple of 8, so 13 becomes 16 and bitmaps of similar height
  // share a shelf.
  const int side = texture_->Width(), height = (framed.height + 7) / 8 * 8;
  auto shelf = std::ranges::find_if(
      shelves_, [&](const Shelf& one) { return one.height == height && one.used + framed.width <= side; });
  if (shelf == shelves_.end()) {
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + height > side || framed.width > side) {
      full_ = true;
      return {};
    }
    shelf = shelves_.insert(shelves_.end(), {y, height, 0});
  }
  const int x = std::exchange(shelf->used, shelf->used + framed.width);
  texture_->Update(x, shelf->y, framed);
  const float texel = 1.f / side;
  // The added frame is left out of the region, hence the 1 on each axis.
  return {{(x + 1) * texel, (shelf->y + 1) * texel, bitmap.width * texel, bitmap.height * texel},
          {bitmap.width, bitmap.height}};
}

const Atlas::Cell& Atlas::Of(const Font::Glyph& glyph, float pixelSize, int phase) {
  // Sizes are kept in half pixels, from 1 to 500 pixels: 12.3 gives 25 and is rendered at 12.5.
  const int halfPixels = std::clamp(static_cast<int>(std::lround(pixelSize * 2)), 2, 1000);
  const auto [entry, isNew] = cells_.try_emplace({glyph.font, Packed(0, halfPixels, phase, glyph.index)});
  if (!isNew) return entry->second;
  const auto coverage =
      glyph.font->Render(glyph.index, halfPixels / 2.f, static_cast<float>(phase) / kGlyphPhases);
  // A glyph without pixels, such as a space, keeps its empty cell, so it is not rendered again.
  if (coverage.pixels.empty()) return entry->second;
  Bitmap bitmap(coverage.width + 2, coverage.height + 2, kClear);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      // Coverage has its top row first while the bitmap starts at the bottom, so rows are flipped.
      // The clear border around them lets the glyph's edges fade out.
      bitmap.At(x + 1, coverage.height - y).a = coverage.pixels[y * coverage.width + x];
    }
  }
  entry->second = Store(bitmap);
  entry->second.offset = {coverage.left - 1, coverage.top - coverage.height - 1};
  return entry->second;
}

const Atlas::Cell& Atlas::Of(const std::shared_ptr<const Figure>& figure, int width, int height) {
  const auto [entry, isNew] = cells_.try_emplace({figure.get(), Packed(width, height)});
  if (!isNew) return entry->second;
  entry->second = Store(figure->Rasterise(width, height));
  entry->second.figure = figure;
  return entry->second;
}

const Atlas::Cell& Atlas::Of(Corner corner) {
  const auto [entry, isNew] =
      cells_.try_emplace({nullptr, Packed(corner.side, corner.cut, corner.edge, corner.round)});
  if (!isNew) return entry->second;
  Bitmap bitmap(corner.side, corner.side);
  for (int y = 0; y < corner.side; ++y) {
    for (int x = 0; x < corner.side; ++x) {
      // Measured at the pixel's centre; the added half makes a pixel whose centre is on the
      // outline half covered.
      const float depth = DepthInside(corner, Vec2(x, y) + 0.5f) + 0.5f;
      // With an edge of 2, centres 0.5 and 1.5 inside stay opaque, and at 2.5 hollow reaches 1 and
      // clears the pixel.
      const float hollow = corner.edge > 0 ? Clamp01(depth - corner.edge) : 0;
      bitmap.At(x, y) = ToPixel(Color().WithAlpha(Clamp01(depth) - hollow));
    }
  }
  return entry->second = Store(bitmap);
}

}  // namespace engine
