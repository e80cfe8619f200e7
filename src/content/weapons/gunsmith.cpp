/*
 * Turns side-view drawings in millimetres into solid parts. A (forward, up) point becomes z and y
 * of the model, and x runs across the gun. The simple shapes pass straight to the `Modeller`, and
 * the gun parts further down are put together from them. Calls such as `At`, `Row` or a change of
 * finish return an altered copy, so they can be chained and the gunsmith they started from can be
 * used again. The detail level travels with each copy and decides on bevels, side counts and
 * whether fine parts are drawn.
 */
#include "content/weapons/gunsmith.h"

namespace content {

using namespace stuff;

Gunsmith Gunsmith::Using(Modeller modeller) const {
  Gunsmith copy = *this;
  copy.m_ = std::move(modeller);
  return copy;
}

void Gunsmith::Plate(const std::vector<Vec2>& outline, float width, float bevel) const {
  m_.Extrude(outline, width, IsFull() ? bevel : 0);
}

// Both spans must run from low to high, or the size turns negative. For example, along {10, 30},
// up {0, 8} and width 6 give a box centred at (0, 4, 20) that measures (6, 8, 20).
void Gunsmith::Block(Vec2 along, Vec2 up, float width, float bevel) const {
  m_.Box({0, (up.x + up.y) / 2, (along.x + along.y) / 2}, {width, up.y - up.x, along.y - along.x},
         {.bevel = IsFull() ? bevel : 0});
}

void Gunsmith::Rod(Vec2 along, float height, float radius, float endRadius) const {
  m_.Cylinder({0, height, along.x}, {0, height, along.y}, radius,
              {.sides = Sides(radius), .bevel = IsFull() && radius > 12 ? 1.5f : 0, .endRadius = endRadius});
}

void Gunsmith::Post(float forward, Vec2 up, float radius) const {
  m_.Cylinder({0, up.x, forward}, {0, up.y, forward}, radius, {.sides = Sides(radius)});
}

void Gunsmith::Pin(Vec2 at, float radius, float width) const {
  m_.Cylinder({-width / 2, at.y, at.x}, {width / 2, at.y, at.x}, radius, {.sides = Sides(radius)});
}

void Gunsmith::Wire(const std::vector<Vec2>& path, float radius) const {
  std::vector<Vec3> points;
  points.reserve(path.size());
  for (const Vec2 point : path) points.emplace_back(0, point.y, point.x);
  m_.Tube(points, radius, IsFull() ? 7 : 3);
}

void Gunsmith::Hoop(Vec2 along, float height, float inner, float outer) const {
  // The profile is a rectangle of (radius, distance) points. Its first point is repeated at the
  // end to close the inner wall.
  At({0, height, 0})
      .Turned({{inner, along.x}, {outer, along.x}, {outer, along.y}, {inner, along.y}, {inner, along.x}},
              kForward);
}

void Gunsmith::Turned(const std::vector<Vec2>& profile, Vec3 axis) const {
  m_.Lathe(profile, axis, IsFull() ? 18 : 6);
}

void Gunsmith::Rail(Vec2 along, float top) const {
  constexpr float kPitch = 12;
  const Gunsmith steel = (*this)(kSteel);
  steel.Block(along, {top - 8, top - 3}, 17);
  // A tooth is 7 long with a gap of 5 after it, and the added 5 stands for the gap that the last
  // tooth doesn't need. A rail of 100 gets 105 / 12, so 8 teeth, and the last ends at 91. The
  // teeth reach half a millimetre into the base, so no seam shows.
  steel.Fine()
      .Row(static_cast<int>((along.y - along.x + 5) / kPitch), kPitch)
      .Block({along.x, along.x + 7}, {top - 3.5f, top}, 21);
}

void Gunsmith::Grip(float width) const {
  Plate({{22, 42}, {-30, 42}, {-24, 24}, {-48, -52}, {-42, -61}, {0, -62}, {0, -50}, {16, 8}}, width, 6);
  (*this)(kRubber).Fine().Plate({{8, 14}, {-19, 14}, {-38, -47}, {-8, -48}}, width + 1.5f, 1);
  (*this)(kSteel).Plate({{12, 8}, {58, 8}, {68, 18}, {68, 42}, {64, 42}, {64, 20}, {56, 12}, {12, 12}}, 11,
                        0);
  (*this)(kBright).Fine().Plate({{32, 42}, {33, 26}, {43, 16}, {38, 28}, {40, 42}}, 6, 0);
}

void Gunsmith::Port(Vec2 along, float height, float gunWidth) const {
  // The origin moves to the gun's right surface, so half of each block is sunk in. The dark
  // opening stands out 0.7 and the bright bolt 1.2, which keeps the bolt visible in front.
  const Gunsmith side = Fine().At({gunWidth / 2, height, 0});
  side(kGap).Block(along, {-7, 7}, 1.4f);
  side(kBright).Block({along.x + 3, along.y - 14}, {-4, 4}, 2.4f);
}

void Gunsmith::Brake(Vec2 along, float height, float radius, int slots) const {
  Rod(along, height, radius);
  const Gunsmith gap = (*this)(kGap).Fine();
  // For a length of 60 and 3 slots the pitch is 16: slots start at 9, 25 and 41 and the last ends
  // at 49.8. The `max` avoids a division by zero when there are no slots.
  const float pitch = (along.y - along.x - 12) / static_cast<float>(std::max(slots, 1));
  // The slots are dark boxes rather than holes. They stick out 0.2 on each side of the rod so that
  // they show.
  gap.Row(slots, pitch)
      .Block({along.x + 9, along.x + 9 + pitch * 0.55f}, {height - radius * 0.35f, height + radius * 0.35f},
             radius * 2 + 0.4f);
  gap.Rod({along.y - 1, along.y + 0.4f}, height, radius * 0.5f);
}

void Gunsmith::Box(const Magazine& magazine) const {
  const int steps = magazine.bend == 0 ? 1 : IsFull() ? 6 : 3;
  // The part between two depths, which run from -0.5 at the back to 0.5, and two shares of the length.
  const auto strip = [&](Vec2 depths, Vec2 shares, int pieces) {
    // The outline runs down the back edge and returns up the front, which is why the front points
    // are filled in from the end.
    std::vector<Vec2> outline(2 * pieces + 2);
    for (int step = 0; step <= pieces; ++step) {
      const float share = Lerp(shares.x, shares.y, static_cast<float>(step) / static_cast<float>(pieces));
      // The direction to a point on the curve is half the turn reached there. With a bend of 30
      // and a length of 100, the foot lies 15 degrees off straight down, about 26 forward and 97
      // below, while its cross-section is turned by the full 30.
      const float turn = Radians(magazine.bend) * share;
      const Vec2 middle =
          magazine.top + Vec2(std::sin(turn / 2), -std::cos(turn / 2)) * magazine.length * share;
      const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * magazine.depth;
      outline[step] = middle + across * depths.x;
      outline[outline.size() - 1 - step] = middle + across * depths.y;
    }
    return outline;
  };
  Plate(strip({-0.5f, 0.5f}, {0, 1}, steps), magazine.width, 2);
  for (int rib = 1; rib <= magazine.ribs; ++rib) {
    // Ribs divide the depth evenly: two of them lie at about -0.17 and 0.17.
    const float depth = static_cast<float>(rib) / static_cast<float>(magazine.ribs + 1) - 0.5f;
    Fine().Plate(strip({depth - 0.08f, depth + 0.08f}, {0.25f, 0.9f}, steps), magazine.width + 4, 1.5f);
  }
  (*this)(kRubber).Fine().Plate(strip({-0.55f, 0.55f}, {0.96f, 1.02f}, 1), magazine.width + 4, 1.5f);
  const float round = magazine.depth * 0.4f;
  (*this)(kBrass).Fine().Rod({magazine.top.x - round, magazine.top.x + round}, magazine.top.y + 2, 5, 3);
}

void Gunsmith::Peep(Vec2 foot, float line) const {
  Block({foot.x - 12, foot.x + 14}, {foot.y, foot.y + 8}, 24, 2);
  Fine().Pin({foot.x, foot.y + 6}, 4.5f, 30);
  // The post ends 7.5 below the line, between the ring's radii of 6.8 and 8.6, so it meets the
  // ring without blocking the hole.
  Block({foot.x - 2, foot.x + 2}, {foot.y, line - 7.5f}, 8);
  Fine().Hoop({foot.x - 1.5f, foot.x + 1.5f}, line, 6.8f, 8.6f);
}

void Gunsmith::Notch(Vec2 foot, float line) const {
  Block({foot.x - 4, foot.x + 8}, {foot.y, line - 5}, 21, 1);
  // The ears are 7 wide and centred 7 from the middle, so they leave a gap of 7 and end flush with
  // the base, which is 21 wide.
  Fine().Pair(7).Block({foot.x - 4, foot.x + 2}, {line - 7, line}, 7, 0.8f);
  (*this)(Lit(0xDDE6DA)).Fine().Pair(7).Rod({foot.x - 4.3f, foot.x}, line - 2.6f, 1.1f);
}

void Gunsmith::Blade(Vec2 foot, float line, bool guarded) const {
  if (guarded) {
    Plate({{foot.x - 14, foot.y}, {foot.x + 12, foot.y}, {foot.x + 6, line - 10}, {foot.x - 6, line - 10}},
          16, 2);
    // The guards start 2 below the top of their foot and rise past the line of sight, to either
    // side of the blade.
    Fine().Pair(7).At({0, line - 12, foot.x}, {0, 0, -12}).Block({-5, 5}, {0, 17}, 2);
  }
  Block({foot.x - 2, foot.x + 5}, {foot.y, line}, 3.6f);
  (*this)(Lit(0x9CFF6B)).Fine().Block({foot.x - 2.5f, foot.x}, {line - 4, line}, 3.8f);
}

}  // namespace content
