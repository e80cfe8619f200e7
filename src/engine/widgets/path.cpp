/*
 * Builds shapes as outlines, lists of points joined by straight lines, from path commands or from
 * simple measurements. CommandReader splits the text, and the Path constructor runs the commands
 * with the last point of the last outline as its pen, flattening curves as it reads them. Circles,
 * boxes and strokes build on Arc, Star and Polygon. Here y points down, and angles run clockwise
 * from straight up. Moved, Scaled and Turned return changed copies.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/widgets/figure.h"

namespace engine {
namespace {

constexpr int kCurveSteps = 12;
constexpr float kDegreesPerStep = 5;

Vec2 Towards(float clockwiseDegrees) {
  return {std::sin(Radians(clockwiseDegrees)), -std::cos(Radians(clockwiseDegrees))};
}

template <class Change>
Path Changed(Path path, Change change) {
  for (auto& outline : path.outlines) std::ranges::transform(outline, outline.begin(), change);
  return path;
}

class CommandReader {
 public:
  explicit CommandReader(std::string_view text) : whole_(text), rest_(text) {}

  bool AtEnd() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n"), rest_.size()));
    return rest_.empty();
  }

  // Further numbers repeat the previous command, and after a move they draw lines.
  char Command(char previous) {
    const char next = rest_.front();
    if (std::isalpha(static_cast<unsigned char>(next))) {
      rest_.remove_prefix(1);
      return next;
    }
    // Z reads no numbers, so repeating it would never get past this one.
    if (std::toupper(previous) == 'Z') Fail();
    return previous == 'M' ? 'L' : previous == 'm' ? 'l' : previous;
  }

  float Number() {
    float number = 0;
    if (AtEnd()) Fail();
    // from_chars stops at the first character that cannot belong to the number, so "10-5" reads as
    // 10 and then -5. It takes no leading plus sign.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc()) Fail();
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  // Braces fix the order of evaluation, so x is read before y; parentheses would leave the order
  // open.
  Vec2 Point() { return Vec2{Number(), Number()}; }

  [[noreturn]] void Fail() const {
    throw std::invalid_argument(fmt::format("cannot read the path \"{}\" at \"{}\"", whole_, rest_));
  }

 private:
  std::string_view whole_, rest_;
};

}  // namespace

Path::Path(const char* commands) {
  CommandReader reader(commands);
  // Starting from Z makes a text that opens with a number fail in Command.
  for (char command = 'Z'; !reader.AtEnd();) {
    command = reader.Command(command);
    const char kind = static_cast<char>(std::toupper(command));
    if (outlines.empty() && kind != 'M') reader.Fail();
    const Vec2 pen = outlines.empty() ? Vec2(0) : outlines.back().back();
    // Capital letters count from the origin, small ones from the pen: with the pen at (10, 0), "l5
    // 5" goes to (15, 5) and "L5 5" to (5, 5).
    const Vec2 base = kind == command ? Vec2(0) : pen;
    if (kind == 'M') outlines.emplace_back();
    // Taken after emplace_back, which may move the outlines.
    auto& outline = outlines.back();
    if (kind == 'M' || kind == 'L') {
      outline.push_back(base + reader.Point());
    } else if (kind == 'H') {
      outline.emplace_back(base.x + reader.Number(), pen.y);
    } else if (kind == 'V') {
      outline.emplace_back(pen.x, base.y + reader.Number());
    } else if (kind == 'Q' || kind == 'C') {
      const Vec2 first = base + reader.Point(), second = base + reader.Point();
      kind == 'Q' ? CurveTo(first, second) : CurveTo(first, second, base + reader.Point());
    } else if (kind == 'Z') {
      outline.push_back(outline.front());
    } else {
      reader.Fail();
    }
  }
}

void Path::CurveTo(Vec2 control, Vec2 end) {
  // The cubic with these control points is the same curve: along one axis, start 0, control 3 and
  // end 6 give controls 2 and 4.
  CurveTo(Lerp(outlines.back().back(), control, 2 / 3.f), Lerp(end, control, 2 / 3.f), end);
}

void Path::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
  const Vec2 start = outlines.back().back();
  // Step 0 is left out because the start is already in the outline. At the last step u is 0, so
  // the curve finishes on the end point.
  for (int step = 1; step <= kCurveSteps; ++step) {
    const float t = static_cast<float>(step) / kCurveSteps, u = 1 - t;
    outlines.back().push_back(u * u * u * start + 3 * u * t * (u * firstControl + t * secondControl) +
                              t * t * t * end);
  }
}

Path Path::Polygon(std::vector<Vec2> points) {
  Path path;
  if (points.empty()) return path;
  points.push_back(points.front());
  path.outlines.push_back(std::move(points));
  return path;
}

Path Path::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
  // The added 1 keeps the division below from zero when both angles are equal. 90 degrees give 19
  // steps, so 20 points.
  const int steps = 1 + static_cast<int>(std::abs(toDegrees - fromDegrees) / kDegreesPerStep);
  Path path;
  auto& outline = path.outlines.emplace_back();
  for (int step = 0; step <= steps; ++step) {
    outline.push_back(centre +
                      radius * Towards(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps)));
  }
  return path;
}

Path Path::Circle(Vec2 centre, float radius) { return Arc(centre, radius, 0, 360); }

Path Path::Ellipse(Vec2 centre, Vec2 radii) { return Circle(centre, 1).Scaled(radii, centre); }

Path Path::Box(Vec2 topLeft, Vec2 size, float cornerRadius) {
  const Vec2 low = topLeft + cornerRadius, high = topLeft + size - cornerRadius;
  // Centres of the corner arcs, clockwise from the top right: a box of 100 by 40 at the origin
  // with radius 8 has (92, 8), (92, 32), (8, 32) and (8, 8). With radius 0 they are the corners
  // themselves.
  const Vec2 centres[] = {{high.x, low.y}, high, {low.x, high.y}, low};
  if (cornerRadius <= 0) return Polygon({std::begin(centres), std::end(centres)});
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    const Path arc = Arc(centres[corner], cornerRadius, corner * 90, corner * 90 + 90);
    std::ranges::copy(arc.outlines[0], std::back_inserter(points));
  }
  return Polygon(std::move(points));
}

Path Path::Star(Vec2 centre, int tips, float radius, float innerRadius) {
  std::vector<Vec2> points;
  // A negative count would turn into a huge size here. Without tips the loop adds nothing and the
  // path stays empty.
  points.reserve(std::max(2 * tips, 0));
  for (int i = 0; i < 2 * tips; ++i) {
    points.push_back(centre + Towards(180.f * i / tips) * (i % 2 ? innerRadius : radius));
  }
  return Polygon(std::move(points));
}

// A disc at every point and a bar between neighbours. All run clockwise, so overlaps do not cancel.
Path Path::Stroked(float width) const {
  Path pen;
  for (const auto& outline : outlines) {
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 to = outline[i], from = outline[i > 0 ? i - 1 : 0];
      pen.outlines.push_back(Star(to, 8, width / 2, width / 2).outlines[0]);
      // The first point has no neighbour before it, and for equal points normalize would divide by
      // zero.
      if (from == to) continue;
      // From (0, 0) to (10, 0) with width 4, side is (0, -2) and the bar runs (0, -2), (10, -2),
      // (10, 2), (0, 2), which is clockwise with y down.
      const Vec2 along = glm::normalize(to - from) * (width / 2), side{along.y, -along.x};
      pen.outlines.push_back({from + side, to + side, to - side, from - side});
    }
  }
  return pen;
}

Path Path::Moved(Vec2 by) const {
  return Changed(*this, [=](Vec2 point) { return point + by; });
}

Path Path::Scaled(Vec2 factor, Vec2 about) const {
  return Changed(*this, [=](Vec2 point) { return about + (point - about) * factor; });
}

Path Path::Turned(float clockwiseDegrees, Vec2 about) const {
  const Vec2 x = Towards(clockwiseDegrees + 90), y = Towards(clockwiseDegrees + 180);
  return Changed(*this,
                 [=](Vec2 point) { return about + x * (point.x - about.x) + y * (point.y - about.y); });
}

}  // namespace engine
