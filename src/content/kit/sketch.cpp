/*
 * Turns outlines and rings of points into the vertices and triangles of one mesh. A face is laid
 * flat in its own plane, given texture coordinates and cut into ears; a skin joins neighbouring
 * rings by quads, either as separate flat faces or with blended normals, and closes the ends with
 * faces. Both append to the same data, so indices count from the vertices already there. Winding
 * decides which side is the front, and so is settled before anything is added.
 */
#include "content/kit/sketch.h"

#include <array>
#include <numeric>

namespace content {
namespace {

constexpr float kWornBrightness = 1.16f;

uint8_t Byte(float fraction) { return static_cast<uint8_t>(Clamp01(fraction) * 255 + 0.5f); }

// Normalized gives up on the tiny cross products of small parts.
Vec3 Unit(Vec3 v) { return LengthSquared(v) > 1e-24f ? glm::normalize(v) : Vec3(0); }

// The normal, as long as twice the area.
Vec3 AreaOf(std::span<const Vec3> corners) {
  // Summing a fan from the first corner also holds for outlines that are not convex, as the parts
  // that turn backwards cancel out.
  Vec3 area(0);
  for (size_t i = 2; i < corners.size(); ++i)
    area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return area;
}

// Both rings are indexed by the size of the first, so every ring needs at least that many points.
std::array<Vec3, 4> QuadOf(const std::vector<Ring>& rings, size_t band, size_t side) {
  const size_t next = (side + 1) % rings[0].size();
  return {rings[band][side], rings[band][next], rings[band + 1][next], rings[band + 1][side]};
}

// Sums the signed volumes of pyramids from one point to each face, six times too large, but only
// the sign counts. The first ring's end is left out: when flat, it holds the origin and adds
// nothing.
bool IsInsideOut(const std::vector<Ring>& rings) {
  const Vec3 origin = rings[0][0];
  float volume = glm::dot(AreaOf(rings.back()), rings.back()[0] - origin);
  for (size_t band = 0; band + 1 < rings.size(); ++band) {
    for (size_t side = 0; side < rings[0].size(); ++side) {
      const auto quad = QuadOf(rings, band, side);
      volume += glm::dot(AreaOf(quad), quad[0] - origin);
    }
  }
  return volume < 0;
}

// Cuts one ear after another off an outline that runs counter-clockwise.
std::vector<std::array<int, 3>> Triangles(const std::vector<Vec2>& points) {
  const auto turn = [&](int a, int b, int c) {
    const Vec2 first = points[b] - points[a], second = points[c] - points[a];
    return first.x * second.y - first.y * second.x;
  };
  std::vector<int> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // Each cut leaves one point fewer, so n points give n - 2 triangles. `tried` counts the corners
  // passed over since the last cut; after a full round without an ear, one is cut regardless,
  // which ensures that the loop ends.
  for (size_t at = 0, tried = 0; left.size() >= 3; at %= left.size()) {
    const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
    // An ear turns left and has no other remaining point inside it or on its border.
    const bool isEar =
        turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int p) {
          return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        });
    if (isEar || ++tried > left.size()) {
      triangles.push_back({a, b, c});
      left.erase(left.begin() + static_cast<ptrdiff_t>(at));
      tried = 0;
    } else {
      ++at;
    }
  }
  return triangles;
}

}  // namespace

uint32_t Sketch::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, bool worn) {
  data.vertices.push_back({position, normal, uv, ToPixel(finish_.color.Scaled(worn ? kWornBrightness : 1)),
                           Byte(finish_.shine), Byte(finish_.glow), Byte(finish_.texturing),
                           static_cast<uint8_t>(finish_.slot)});
  return static_cast<uint32_t>(data.vertices.size() - 1);
}

void Sketch::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 corners[] = {data.vertices[a].position, data.vertices[b].position, data.vertices[c].position};
  // Drops slivers, such as half of a quad whose ring has shrunk to a point. Their vertices stay,
  // so indices already handed out hold.
  if (LengthSquared(AreaOf(corners)) > 1e-20f) data.indices.insert(data.indices.end(), {a, b, c});
}

void Sketch::Face(const Ring& corners, bool worn) {
  const Vec3 normal = Unit(AreaOf(corners));
  if (normal == Vec3(0)) return;
  // Up is no guide for a face that is nearly level, as the cross product would vanish; forward
  // takes over within about 8 degrees.
  const Vec3 across = Unit(glm::cross(normal, std::abs(normal.y) > 0.99f ? kForward : kUp));
  const Vec3 upwards = glm::cross(across, normal);
  std::vector<Vec2> flat;
  Vec2 least(1e9f), most(-1e9f);
  for (const Vec3 corner : corners) {
    flat.emplace_back(glm::dot(corner, across), glm::dot(corner, upwards));
    least = glm::min(least, flat.back());
    most = glm::max(most, flat.back());
  }
  const auto first = static_cast<uint32_t>(data.vertices.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    // With a tile the texture keeps its scale: at tile 2, a face 4 wide shows two repeats. With
    // none it is stretched once over the face's bounds, which is why they are measured in a pass
    // of their own.
    AddVertex(corners[i], normal,
              finish_.tile > 0 ? flat[i] / finish_.tile : (flat[i] - least) / (most - least), worn);
    flat[i].x = -flat[i].x;  // A front's corners run clockwise.
  }
  for (const auto& [a, b, c] : Triangles(flat)) AddTriangle(first + a, first + b, first + c);
}

void Sketch::FaceAwayFrom(Vec3 inside, Ring corners, bool worn) {
  if (glm::dot(AreaOf(corners), corners[0] - inside) < 0) std::ranges::reverse(corners);
  Face(corners, worn);
}

void Sketch::Skin(std::vector<Ring> rings, SkinShape shape) {
  if (rings.size() < 2 || rings[0].size() < 3) return;
  // Reversing each ring turns all the bands and both ends about together, while the rings keep
  // their order.
  if (IsInsideOut(rings)) std::ranges::for_each(rings, std::ranges::reverse);
  const size_t bands = rings.size() - 1, sides = rings[0].size();
  const auto normalOf = [&](size_t band, size_t side) {
    return Unit(AreaOf(QuadOf(rings, band, side % sides)));
  };
  // A bend is smooth when its cosine is above this one: at a crease of 30 the limit is 0.87, so a
  // bend of 20 degrees, at 0.94, is blended.
  const float creaseCosine = std::cos(Radians(shape.crease));

  float along = 0;
  for (size_t band = 0; band < bands; ++band) {
    const bool worn = shape.wornEnds && (band == 0 || band + 1 == bands);
    const float height = Distance(rings[band][0], rings[band + 1][0]);
    float around = 0;
    for (size_t side = 0; side < sides; ++side) {
      const auto quad = QuadOf(rings, band, side);
      if (!shape.smoothAround) {
        Face({quad.begin(), quad.end()}, worn);
        continue;
      }
      // The longer of the two edges, so that a band narrowing to a point still has a width for its
      // texture.
      const float width = std::max(Distance(quad[0], quad[1]), Distance(quad[2], quad[3]));
      uint32_t corners[4];
      for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner == 1 || corner == 2, top = corner >= 2;
        // For the first band, `band - 1` wraps round to a huge number, which the test against
        // `bands` below turns away just as it does the band past the last.
        const size_t beside = right ? side + 1 : side + sides - 1, beyond = top ? band + 1 : band - 1;
        // Quads share no vertices; they look smooth because corners that meet get the same blended
        // normal.
        Vec3 normal = normalOf(band, side) + normalOf(band, beside);
        if (beyond < bands && glm::dot(normalOf(band, side), normalOf(beyond, side)) > creaseCosine) {
          normal += normalOf(beyond, side) + normalOf(beyond, beside);
        }
        // The side is not wrapped here, so the last of 8 runs from 7/8 to 1 instead of back to 0.
        const Vec2 uv = finish_.tile > 0 ? Vec2(around + right * width, along + top * height) / finish_.tile
                                         : Vec2(float(side + right) / sides, float(band + top) / bands);
        corners[corner] = AddVertex(quad[corner], Unit(normal), uv, worn);
      }
      AddTriangle(corners[0], corners[1], corners[2]);
      AddTriangle(corners[0], corners[2], corners[3]);
      around += width;
    }
    along += height;
  }
  if (!shape.capped) return;
  // All rings run the same way round, so the first is reversed to look outwards, away from the
  // last.
  Face({rings.front().rbegin(), rings.front().rend()});
  Face(rings.back());
}

}  // namespace content
