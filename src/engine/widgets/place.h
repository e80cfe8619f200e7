#pragma once

#include "engine/core/math.h"

// Where a widget lies, and how it arranges its children. Lengths are canvas units, x right and y up.
namespace engine {

// Points of a rectangle, as fractions of it.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};
constexpr Insets Inset(float sides, float topAndBottom) { return {sides, topAndBottom, sides, topAndBottom}; }
constexpr Insets Inset(float all) { return Inset(all, all); }

// The default is centred in the parent and as large as its content; in a row, column or grid it is the next
// in line. Make others with the functions below.
struct Place {
  Vec2 anchorMin = kCentre, anchorMax = kCentre;  // in the parent
  Vec2 pivot = kCentre;                           // in the widget: it turns and scales about this point
  Vec2 position{0};                               // of the pivot from the anchors; in a line, a nudge
  // Added to the span between the anchors. Where they coincide, 0 means the size of the content, and
  // across a line the line's full breadth.
  Vec2 size{0};
  float grow = 0;         // its share of what is left over in a line
  bool anchored = false;  // keeps to its anchors even if the parent lines its children up
};

// Lined up in a row, column or grid, and centred anywhere else.
Place Sized(float width, float height = 0);
Place Grow(float share = 1, Vec2 size = Vec2(0));

// Anchored.   At(kTopRight, {-24, -24}, {56, 56})   Fill(Inset(24))   TopBand(72)   LeftBand(200, {.top =
// 72})
Place At(Vec2 point, Vec2 offset = Vec2(0), Vec2 size = Vec2(0));
Place Fill(Insets margin = {});
Place Between(Vec2 anchorMin, Vec2 anchorMax, Insets margin = {});
Place TopBand(float height, Insets margin = {});
Place BottomBand(float height, Insets margin = {});
Place LeftBand(float width, Insets margin = {});
Place RightBand(float width, Insets margin = {});

// Start is the left or the top.
enum class Align { Start, Centre, End };

// Lines up the active children that are not anchored.
struct Flow {
  enum class Kind { None, Row, Column, Grid };

  float gap = 0;
  Insets padding;
  Align along = Align::Start;    // where the line lies when it is shorter than the room
  Align across = Align::Centre;  // where a child lies that is narrower than the line
  bool stretch = true;           // children without a size across the line take its full breadth
  // A grid's. Without `columns` as many as fit; without a cell width the columns share the room.
  Vec2 cell{0};
  int columns = 0;
  Kind kind = Kind::None;
};

}  // namespace engine
