/*
 * Paints a widget's picture or plain shape into its frame, in pixels with y up. Paint handles
 * partial amounts by setting limits, half planes that bound what is drawn, and passes on to
 * PaintWhole. That draws either the sprite, limited to the corners, or a shape put together from
 * corner cells and solid bars, and then the edge on top. Limits add up in the painter, so the
 * order in which they are set and dropped matters.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/painter.h"

namespace engine {
namespace {

using Ink = Painter::Ink;

constexpr float kLargestCell = 512;
// In the order of the bits of Corners::Which.
constexpr Vec2 kCornerPoints[] = {kBottomLeft, kBottomRight, kTopRight, kTopLeft};

// Which way leads into the frame from a corner: 1 from coordinate 0, -1 from coordinate 1.
float Inwards(float cornerPoint) { return 1 - 2 * cornerPoint; }

// A corner of 10 units at 2 pixels per unit is 20 pixels, but in a frame of 100 by 30 it is held
// to 15. Whole pixels keep the cells and bars flush.
float CutInPixels(const Painter& painter, const Corners& corners, Vec2 size) {
  const float most = std::floor(std::min(size.x, size.y) / 2);
  return corners.which ? std::min({std::round(corners.size * painter.PixelsPerUnit()), most, kLargestCell})
                       : 0;
}

// The whole frame, or with an `edge` only that many pixels along its outline.
void PaintShape(Painter& painter, const Corners& corners, float edge, const Ink& ink) {
  const Vec2 size = painter.Size();
  const float cut = CutInPixels(painter, corners, size);
  // The square that each corner cell takes up. It has to hold the cut and the edge, yet two of
  // them must fit along the shorter side.
  const float side = std::min(cut + edge, std::floor(std::min(size.x, size.y) / 2));
  for (int i = 0; i < 4 && side > 0; ++i) {
    const Vec2 point = kCornerPoints[i];
    const Atlas::Corner corner{static_cast<int>(side), corners.which >> i & 1 ? static_cast<int>(cut) : 0,
                               static_cast<int>(edge), corners.round};
    // At the right and the top the width or height is negative, which mirrors the cell, so one
    // cell serves all four corners.
    painter.Cell({point.x * size.x, point.y * size.y, Inwards(point.x) * side, Inwards(point.y) * side},
                 painter.Cells().Of(corner), ink);
  }
  const Vec2 inner = size - 2 * side;
  // For a fill the bars are as thick as the corners and the third spans the full width: 100 by 40
  // with a cut of 10 gives two bars of 80 by 10 and one of 100 by 20. With no corners at all, that
  // third bar is the whole frame.
  const float band = edge > 0 ? std::min(edge, side) : side;
  painter.Solid({side, 0, inner.x, band}, ink);
  painter.Solid({side, size.y - band, inner.x, band}, ink);
  painter.Solid({0, side, edge > 0 ? band : size.x, inner.y}, ink);
  if (edge > 0) painter.Solid({size.x - band, side, band, inner.y}, ink);
}

// Keeps what is painted next within the corners. Their steps are left for an edge to cover.
void LimitToCorners(Painter& painter, const Corners& corners) {
  const float cut = CutInPixels(painter, corners, painter.Size());
  const int steps = corners.round ? 12 : 1;
  for (int i = 0; i < 4 && cut > 0; ++i) {
    if (!(corners.which >> i & 1)) continue;
    const Vec2 inwards{Inwards(kCornerPoints[i].x), Inwards(kCornerPoints[i].y)};
    const Vec2 centre = kCornerPoints[i] * painter.Size() + inwards * cut;
    // Each step is a chord of the quarter circle, 12 of 7.5 degrees for a round corner. The normal
    // points at the inside through the chord's middle, and cut * cos(half) is the chord's distance
    // from the centre. A single step of 90 degrees gives exactly the straight cut. The half pixel
    // moves the limit further in.
    for (int step = 0; step < steps; ++step) {
      const float half = kPi / 4 / steps, angle = (2 * step + 1) * half;
      const Vec2 normal = inwards * Vec2(std::cos(angle), std::sin(angle));
      painter.limits.push_back({normal, glm::dot(normal, centre) - cut * std::cos(half) + 0.5f});
    }
  }
}

void PaintSliced(Painter& painter, const Sprite& sprite, const Ink& ink) {
  const Vec2 size = painter.Size(), texels = sprite.Size();
  const Vec2 low{sprite.border.left, sprite.border.bottom}, high{sprite.border.right, sprite.border.top};
  // Borders shrink when they do not fit: two of 16 texels in 20 pixels get a scale of 0.625, so
  // each takes 10 and the middle none. The 1 avoids dividing by zero on an axis without borders.
  const Vec2 scale = glm::min(Vec2(painter.PixelsPerUnit()), size / glm::max(low + high, Vec2(1)));
  const Vec2 at[] = {Vec2(0), glm::round(low * scale), size - glm::round(high * scale), size};
  Vec2 in[] = {Vec2(0), low / texels, 1.f - high / texels, Vec2(1)};
  for (Vec2& point : in) point = sprite.region.Min() + point * sprite.region.Size();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.Quad({at[x].x, at[y].y, at[x + 1].x - at[x].x, at[y + 1].y - at[y].y},
                   {in[x].x, in[y].y, in[x + 1].x - in[x].x, in[y + 1].y - in[y].y}, sprite.texture.get(),
                   ink);
    }
  }
}

void PaintSprite(Painter& painter, const Sprite& sprite, Image::Fit fit, const Ink& ink) {
  if (sprite.border != SliceBorder()) return PaintSliced(painter, sprite, ink);
  const Vec2 room = painter.Size(), natural = sprite.figure ? sprite.figure->Size() : glm::abs(sprite.Size());
  const Vec2 ratio = room / natural;
  Vec2 size = room;
  // In a room of 100 by 50 a square sprite becomes 50 by 50 here, but 100 by 100 with Cover, whose
  // overhang the four limits cut off.
  if (fit == Image::Fit::Inside) size = glm::round(natural * std::min(ratio.x, ratio.y));
  if (fit == Image::Fit::Cover) {
    size = glm::round(natural * std::max(ratio.x, ratio.y));
    painter.limits.insert(painter.limits.end(),
                          {{{1, 0}, 0}, {{0, 1}, 0}, {{-1, 0}, -room.x}, {{0, -1}, -room.y}});
  }
  // Written with a negation so that a NaN, which a sprite without size can lead to, also ends
  // here.
  if (!(size.x >= 1 && size.y >= 1)) return;
  const Vec2 corner = glm::floor((room - size) / 2.f);
  const Rect rect{corner.x, corner.y, size.x, size.y};
  if (!sprite.figure) return painter.Quad(rect, sprite.region, sprite.texture.get(), ink);
  // Above 512 pixels the cell stops growing and is stretched over the rectangle.
  const glm::ivec2 pixels = glm::min(size, Vec2(kLargestCell));
  painter.Cell(rect, painter.Cells().Of(sprite.figure, pixels.x, pixels.y), ink);
}

void PaintWhole(Painter& painter, const Image& image) {
  const Vec2 size = painter.Size();
  const auto plain = image.sprite.figure ? image.sprite.figure->PlainColor() : std::nullopt;
  const Color color = image.color * image.tint * plain.value_or(Color());
  // The last values place the gradient: it runs from 0 at the left to 1 at the right, or from 1 -
  // y / height, which is 0 at the top and 1 at the bottom.
  const Ink ink = image.fadesRightward ? Ink{color, color * image.fade, {1 / size.x, 0}}
                                       : Ink{color, color * image.fade, {0, -1 / size.y}, 1};
  if (image.sprite && !plain) {
    const size_t before = painter.limits.size();
    LimitToCorners(painter, image.corners);
    PaintSprite(painter, image.sprite, image.fit, ink);
    // Drops the limits of the corners and of Cover, which would cut into the edge, but keeps those
    // that Paint set for the amount.
    painter.limits.resize(before);
  } else {
    PaintShape(painter, image.corners, 0, ink);
  }
  if (image.edgeWidth <= 0) return;
  const float edge = std::max(std::round(image.edgeWidth * painter.PixelsPerUnit()), 1.f);
  PaintShape(painter, image.corners, edge, {image.edgeColor});
}

// Half a turn at most, so that the wedge is convex.
void PaintWedge(Painter& painter, const Image& image, float fromTurn, float toTurn) {
  // Turns run clockwise from the top. From 0 to 0.25 the first limit keeps the right half and the
  // second the upper half, which leaves the top right quarter.
  const auto limit = [&](float turn, float side) {
    const Vec2 normal = Vec2(std::cos(2 * kPi * turn), -std::sin(2 * kPi * turn)) * side;
    return Painter::Limit{normal, glm::dot(normal, painter.Size() / 2.f)};
  };
  painter.limits = {limit(fromTurn, 1), limit(toTurn, -1)};
  PaintWhole(painter, image);
}

}  // namespace

void Image::Paint(Painter& painter) {
  const Vec2 size = painter.Size();
  // Written as !(amount > 0) so that a NaN shows nothing as well.
  if (size.x < 1 || size.y < 1 || !(amount > 0) || (needsSprite && !sprite)) return;
  if (amount >= 1) return PaintWhole(painter, *this);
  if (sweep == Sweep::Clockwise) {
    PaintWedge(painter, *this, 0, std::min(amount, 0.5f));
    if (amount > 0.5f) PaintWedge(painter, *this, 0.5f, amount);
    return;
  }
  // In the order of Sweep, which indexes it; Clockwise has returned by now. Rightward at 0.25 of
  // 200 pixels keeps x up to 50.
  const Painter::Limit limits[] = {{{-1, 0}, -size.x * amount},
                                   {{1, 0}, size.x * (1 - amount)},
                                   {{0, -1}, -size.y * amount},
                                   {{0, 1}, size.y * (1 - amount)}};
  painter.limits = {limits[static_cast<int>(sweep)]};
  PaintWhole(painter, *this);
}

}  // namespace engine
