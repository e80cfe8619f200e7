/*
 * Builds paint and signs from flat polygons. Shapes are drawn upright in x and y, and each is
 * lifted towards -z by a number of coats, so that layers which overlap don't share a plane and
 * flicker. Floor marks go through OnFloor, which tips the upright plane flat, so the same lift
 * then points up. Lettering looks up pen strokes in Strokes and draws them with PenLine, while
 * floor lines, frames and rings are put together from Patch and Arc.
 */
#include "content/maps/props/markings.h"

#include <map>

#include "content/kit/patterns.h"

namespace content {
namespace {

constexpr float kCoatDepth = 0.006f;
// In heights of a letter.
constexpr float kAdvance = 0.8f, kPen = 0.17f;

// Pen strokes through a grid of 5 by 7 points: two digits to a point, a space between strokes.
std::string_view Strokes(char letter) {
  // x runs from 0 to 4 and y from 0 to 6, upwards. The L is 060040: from the top left (0, 6) down
  // to (0, 0), then right to (4, 0).
  static const std::map<char, std::string_view> kLetters = {{'A', "000516364540 0242"},
                                                            {'B', "00063645443342413000 0333"},
                                                            {'C', "4616050110 1040"},
                                                            {'D', "00063645413000"},
                                                            {'E', "46060040 0333"},
                                                            {'F', "460600 0333"},
                                                            {'G', "4616050110404323"},
                                                            {'H', "0006 4046 0343"},
                                                            {'I', "2026 1030 1636"},
                                                            {'J', "4641301001"},
                                                            {'K', "0006 461340"},
                                                            {'L', "060040"},
                                                            {'M', "0006234640"},
                                                            {'N', "00064046"},
                                                            {'O', "100105163645413010"},
                                                            {'P', "00063645443303"},
                                                            {'Q', "100105163645413010 2240"},
                                                            {'R', "00063645443303 2340"},
                                                            {'S', "46160504133342413000"},
                                                            {'T', "2026 0646"},
                                                            {'U', "060110304146"},
                                                            {'V', "062046"},
                                                            {'W', "0600234046"},
                                                            {'X', "0046 0640"},
                                                            {'Y', "062346 2320"},
                                                            {'Z', "06460040"},
                                                            {'0', "100105163645413010"},
                                                            {'1', "152620 1030"},
                                                            {'2', "0636454433130200 0040"},
                                                            {'3', "063645443342413000 1333"},
                                                            {'4', "060242 3630"},
                                                            {'5', "4606033342413000"},
                                                            {'6', "36160501103041423303"},
                                                            {'7', "064610"},
                                                            {'8', "13040516364544334241301001021333"},
                                                            {'9', "10304145361605041343"},
                                                            {'-', "1333"},
                                                            {'<', "360330"},
                                                            {'>', "164310"},
                                                            {'^', "2026 042644"}};
  const auto found = kLetters.find(letter);
  // A letter without an entry, a space included, gives an empty path: Lettering draws nothing for
  // it but still moves on by one advance.
  return found == kLetters.end() ? "" : found->second;
}

void PenLine(const Modeller& pen, Vec2 from, Vec2 to, float width) {
  const Vec2 ahead = glm::normalize(to - from) * (width / 2), left(-ahead.y, ahead.x);
  // Running 0.6 of a half width past both ends makes strokes overlap where they meet at a bend;
  // blunt ends would leave a notch.
  from -= ahead * 0.6f;
  to += ahead * 0.6f;
  const float z = -3 * kCoatDepth;
  pen.Polygon({{from - left, z}, {from + left, z}, {to + left, z}, {to - left, z}});
}

Vec2 OnDial(float degrees) { return {std::sin(Radians(degrees)), std::cos(Radians(degrees))}; }

}  // namespace

Level Towards(const Level& level, Vec3 from, Vec3 to) {
  return level.At(from, Degrees(std::atan2(to.x - from.x, to.z - from.z)));
}

// The pitch of 90 turns y into the heading and -z into up, so a shape with more coats lies higher
// above the floor.
Level OnFloor(const Level& level, Vec3 place, float yaw) { return level.At(place, Vec3(90, yaw, 0)); }

void Patch(const Level& level, Coat coat, Vec2 centre, Vec2 size, int coats) {
  const Vec2 low = centre - size / 2.f, high = centre + size / 2.f;
  const float z = -kCoatDepth * coats;
  // The corners go clockwise as read from -z, the order that PenLine, WarningSign and Arc keep
  // too.
  level.Detail(coat).Polygon({{low, z}, {low.x, high.y, z}, {high, z}, {high.x, low.y, z}});
}

void Lettering(const Level& level, Coat coat, std::string_view text, float height) {
  const Modeller pen = level.Detail(coat);
  // A letter is four steps wide and six high. The pen adds half its width at the top and at the
  // bottom, so steps of (1 - 0.17) / 6 make the drawn height come to `height`.
  const Vec2 grid = Vec2(0.125f, (1 - kPen) / 6) * height;
  float middle = -(text.size() - 1.f) * kAdvance * height / 2;
  for (const char letter : text) {
    const std::string_view path = Strokes(letter);
    const auto point = [&](size_t at) {
      return Vec2(middle, 0) + Vec2(path[at] - '2', path[at + 1] - '3') * grid;
    };
    for (size_t at = 0; at + 2 < path.size(); at += 2) {
      if (path[at + 2] == ' ') {
        // The stroke ends at this point. One extra step plus the loop's two skip the point and the
        // space: in 0006 4046, `at` goes from 2 to 5, and no line joins 06 to 40.
        ++at;
      } else {
        PenLine(pen, point(at), point(at + 2), kPen * height);
      }
    }
    middle += kAdvance * height;
  }
}

void Signboard(const Level& level, std::string_view text, float height, Color board, Color ink) {
  constexpr float kThickness = 0.06f;
  // The board reaches from z = 0 to -0.06, and the letters go on that front face. Four letters of
  // height 0.5 get (3.2 + 0.7) * 0.5 = 1.95 m of width.
  level.Detail({Surface::PaintedMetal, board})
      .Box({0, 0, -kThickness / 2}, {(text.size() * kAdvance + 0.7f) * height, 1.7f * height, kThickness});
  Lettering(level.At({0, 0, -kThickness}), {Surface::Plastic, ink}, text, height);
}

void WarningSign(const Level& level, float size) {
  const auto triangle = [&](Color color, float radius, float z) {
    level.Detail({Surface::Plastic, color})
        .Polygon({{OnDial(0) * radius, z}, {OnDial(120) * radius, z}, {OnDial(240) * radius, z}});
  };
  // Soot, yellow and the mark take one, two and three coats. Both triangles share a centre, so the
  // soot shows as an even border.
  triangle(kSoot, 0.6f * size, -kCoatDepth);
  triangle(kSafetyYellow, 0.48f * size, -2 * kCoatDepth);
  Patch(level, {Surface::Plastic, kSoot}, Vec2(0, 0.09f) * size, Vec2(0.08f, 0.28f) * size, 3);
  Patch(level, {Surface::Plastic, kSoot}, Vec2(0, -0.14f) * size, Vec2(0.08f) * size, 3);
}

void Arc(const Level& level, Coat coat, Vec2 radii, float from, float to) {
  const Modeller paint = level.Detail(coat);
  // Straight pieces of at most 15 degrees stand in for the curve: 60 degrees take 4, and 100 take
  // 7 of about 14.3. Nothing is drawn unless `to` exceeds `from`.
  const int pieces = static_cast<int>(std::ceil((to - from) / 15));
  const float turn = (to - from) / pieces, z = -3 * kCoatDepth;
  for (int piece = 0; piece < pieces; ++piece) {
    const Vec2 a = OnDial(from + piece * turn), b = OnDial(from + (piece + 1) * turn);
    paint.Polygon({{a * radii.x, z}, {a * radii.y, z}, {b * radii.y, z}, {b * radii.x, z}});
  }
}

void FloorLine(const Level& level, Vec3 from, Vec3 to, Stroke stroke) {
  const Level floor = OnFloor(Towards(level, from, to), Vec3(0));
  const float length = Distance(from, to), dash = stroke.dash > 0 ? stroke.dash : length;
  // Only whole dashes are painted, and the 0.01 forgives rounding at the end. Dashes of 2 m on a
  // line of 10 m start at 0, 4 and 8; on 9 m the third doesn't fit and is left out.
  for (float start = 0; start + dash <= length + 0.01f; start += 2 * dash)
    Patch(floor, {Surface::RoadPaint, stroke.color}, {0, start + dash / 2}, {stroke.width, dash}, 2);
}

void FloorFrame(const Level& level, Vec3 centre, Vec2 size, Stroke stroke) {
  const Level both = level.At(centre).Around(2);
  const float x = size.x / 2, z = size.y / 2, rim = stroke.width / 2;
  // This pair runs past the corners by half a width and the other pair stops short by as much, so
  // no paint overlaps in one plane. `size` is measured between the middles of the strokes.
  FloorLine(both, {-x - rim, 0, z}, {x + rim, 0, z}, stroke);
  FloorLine(both, {x, 0, rim - z}, {x, 0, z - rim}, stroke);
}

void Stain(const Level& level, Coat coat, Vec3 centre, float radius) {
  constexpr int kCorners = 14;
  // Taken from the place, so a stain keeps its shape from run to run without a seed from the
  // caller.
  const int seed = static_cast<int>(centre.x * 7 + centre.z * 131);
  const auto corner = [&](int index) {
    const float reach = 0.55f + 0.7f * Blotches({index % kCorners / float{kCorners}, 0}, {5, 1}, seed);
    return Vec3(OnDial(index * 360.f / kCorners) * Vec2(1, 0.7f) * reach * radius, -kCoatDepth);
  };
  // One coat keeps a stain below floor lines, which have two. Each blot is flattened to 0.7 along
  // one axis, and the turn by the seed varies where that axis points.
  const Modeller paint = OnFloor(level, centre, seed * 37.f).Detail(coat);
  for (int index = 0; index < kCorners; ++index)
    paint.Polygon({{0, 0, -kCoatDepth}, corner(index), corner(index + 1)});
}

void HomeMark(const Level& level, Vec3 centre, Color side) {
  const Level floor = OnFloor(level, centre);
  Arc(floor, {Surface::RoadPaint, side}, {1.5f, 1.85f});
  // Arcs of 60 degrees every 90 leave gaps of 30, centred on 0, 90, 180 and 270.
  for (const float from : {15.f, 105.f, 195.f, 285.f})
    Arc(floor, {Surface::RoadPaint, kChalk}, {2.1f, 2.25f}, from, from + 60);
}

}  // namespace content
