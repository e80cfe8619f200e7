/*
 * Skins a stack of rings into a mesh, and supplies the helpers for making rings and outlines. Hull
 * joins neighbouring rings with side faces, closes the ends if asked, and last turns the mesh the
 * right way out, so a capped stack may be given in either direction. Side faces share vertices
 * where they meet at a shallow angle, while caps have their own, which keeps their rims sharp.
 */
#include "content/kit/hull.h"

#include <numeric>

namespace content {
namespace {

// Unlike Normalized, it also serves the tiny cross products of small parts.
Vec3 Unit(Vec3 vector) { return LengthSquared(vector) > 1e-24f ? glm::normalize(vector) : Vec3(0); }

// Sums the cross products of a fan from the first corner. Triangles that run backwards in a
// concave ring subtract, so the direction still comes out right. The length is twice the area, 2
// for a unit square; fewer than three corners give zero.
Vec3 AreaNormal(const Ring& ring) {
  Vec3 sum(0);
  for (size_t corner = 2; corner < ring.size(); ++corner)
    sum += glm::cross(ring[corner - 1] - ring[0], ring[corner] - ring[0]);
  return sum;
}

// Leaves out triangles with next to no area, such as those where a ring has shrunk to a point.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 first = mesh.vertices[a].position;
  if (LengthSquared(glm::cross(mesh.vertices[b].position - first, mesh.vertices[c].position - first)) >
      1e-18f)
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Clips ears, so the ring need not be convex.
void AddCap(MeshData& mesh, Ring ring) {
  ring.erase(std::unique(ring.begin(), ring.end(), Same), ring.end());
  // std::unique compares neighbours, so a ring closed by repeating its first corner needs this
  // second check.
  if (ring.size() > 1 && Same(ring.front(), ring.back())) ring.pop_back();
  const Vec3 normal = Unit(AreaNormal(ring));
  if (normal == Vec3(0)) return;
  std::vector<uint32_t> left(ring.size());
  // Has to come before the vertices are added, since the numbering starts at the mesh's current
  // size.
  std::iota(left.begin(), left.end(), mesh.vertices.size());
  for (const Vec3 corner : ring) mesh.vertices.push_back({corner, normal});

  const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 from = mesh.vertices[a].position;
    return glm::dot(glm::cross(mesh.vertices[b].position - from, mesh.vertices[c].position - from), normal);
  };
  for (size_t at = 0, misses = 0; left.size() >= 3;) {
    at %= left.size();
    const size_t tip = (at + 1) % left.size();
    const uint32_t a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
    // An ear doesn't turn backwards and has no other corner in its triangle. Corners in a straight
    // line pass as well and are cut off, but AddTriangle adds nothing for them.
    const bool isEar = turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](uint32_t other) {
                         return other != a && other != b && other != c && turn(a, b, other) >= 0 &&
                                turn(b, c, other) >= 0 && turn(c, a, other) >= 0;
                       });
    // With five corners left, five misses in a row have tried each start; the sixth clips
    // regardless, so the loop ends.
    if (!isEar && ++misses <= left.size()) {  // An outline that crosses itself may have no ear at all.
      ++at;
      continue;
    }
    AddTriangle(mesh, a, b, c);
    left.erase(left.begin() + tip);
    misses = 0;
  }
}

void AddSides(MeshData& mesh, const std::vector<Ring>& rings, const HullOptions& options) {
  // Corners are joined by index, so each ring must have as many as the first.
  const int bands = rings.size() - 1, count = rings[0].size();
  std::vector<Vec3> normals;
  for (int band = 0; band < bands; ++band) {
    for (int corner = 0; corner < count; ++corner) {
      const Ring &low = rings[band], &high = rings[band + 1];
      const int next = (corner + 1) % count;
      // The cross product of the diagonals suits a bent quad, and still gives a direction when one
      // end has shrunk to a point. A face without area gets zero and is skipped below.
      normals.push_back(Unit(glm::cross(high[next] - low[corner], high[corner] - low[next])));
    }
  }

  const float least = std::cos(Radians(options.smoothBelow)) - 1e-4f;
  std::vector<std::vector<uint32_t>> madeAt(rings.size() * count);
  // Averages the normals of up to four faces around a ring's corner, leaving out those at too
  // great an angle to this face. Faces that arrive at the same normal and bevel flag share a
  // vertex; across a hard edge each side gets its own.
  const auto vertexAt = [&](int ring, int corner, Vec3 faceNormal, bool bevel) {
    Vec3 sum(0);
    for (int band = std::max(ring - 1, 0); band <= std::min(ring, bands - 1); ++band) {
      // The face before corner 0 is the last one: with 8 corners, 0 + 8 - 1 gives 7, where a plain
      // -1 would leave the band.
      for (const int side : {corner + count - 1, corner}) {
        const Vec3 other = normals[band * count + side % count];
        if (glm::dot(other, faceNormal) >= least) sum += other;
      }
    }
    const Vertex vertex{.position = rings[ring][corner], .normal = Unit(sum), .shine = bevel};
    auto& made = madeAt[ring * count + corner];
    for (const uint32_t index : made) {
      if (mesh.vertices[index].shine == bevel && Same(mesh.vertices[index].normal, vertex.normal))
        return index;
    }
    mesh.vertices.push_back(vertex);
    return made.emplace_back(mesh.vertices.size() - 1);
  };
  for (int face = 0; face < bands * count; ++face) {
    const int band = face / count, corner = face % count, next = (corner + 1) % count;
    const Vec3 normal = normals[face];
    if (normal == Vec3(0)) continue;
    const bool bevel = options.isBevel && options.isBevel(band, corner);
    const uint32_t quad[] = {vertexAt(band, corner, normal, bevel), vertexAt(band, next, normal, bevel),
                             vertexAt(band + 1, next, normal, bevel),
                             vertexAt(band + 1, corner, normal, bevel)};
    AddTriangle(mesh, quad[0], quad[1], quad[2]);
    AddTriangle(mesh, quad[0], quad[2], quad[3]);
  }
}

// Adds up six times the signed volume between the first vertex and each triangle, which is
// positive for a closed hull that faces outwards. An empty mesh gives zero and is left as it is.
bool IsInsideOut(const MeshData& mesh) {
  float volume = 0;
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto corner = [&](int index) {
      return mesh.vertices[mesh.indices[first + index]].position - mesh.vertices[0].position;
    };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
  }
  return volume < 0;
}

}  // namespace

Quat Along(Vec3 direction) {
  // The up vector must not run parallel to the direction, so within about 2.6 degrees of the
  // vertical, forward takes its place.
  return Facing(direction, std::abs(Normalized(direction).y) > 0.999f ? kForward : kUp);
}

Vec2 OnCircle(int corner, int sides) {
  const float angle = 2 * kPi * (corner + 0.5f) / sides;  // Half a step puts flat sides on the axes.
  return {std::cos(angle), std::sin(angle)};
}

// The radius reaches the corners; flat sides lie nearer the centre, at 0.87 of it for six sides.
Ring Circle(Vec3 centre, Quat facing, float radius, int sides) {
  Ring ring;
  for (int corner = 0; corner < sides; ++corner)
    ring.push_back(centre + facing * Vec3(OnCircle(corner, sides) * radius, 0));
  return ring;
}

MeshData Hull(const std::vector<Ring>& rings, const HullOptions& options) {
  MeshData mesh;
  if (rings.size() < 2 || rings[0].size() < 3) return mesh;
  AddSides(mesh, rings, options);
  if (options.capped) {
    // Reversed, so that the two caps face away from each other.
    AddCap(mesh, {rings.front().rbegin(), rings.front().rend()});
    AddCap(mesh, rings.back());
  }
  if (IsInsideOut(mesh)) {
    // Indices come in threes, so reversing the whole list flips each triangle; the normals have to
    // follow.
    std::ranges::reverse(mesh.indices);
    for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
  }
  return mesh;
}

// Moves corners along their mitre so that the sides shift by `distance`: the corner (0, 0) of a
// square, inset by 0.1, goes to (0.1, 0.1).
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  Ring flat;
  for (const Vec2 point : outline) flat.emplace_back(point, 0);
  const Vec3 normal = Unit(AreaNormal(flat));
  std::vector<Vec2> inset;
  for (size_t corner = 0, count = flat.size(); corner < count; ++corner) {
    // Points inwards whichever way the outline winds, because the normal flips along with the
    // edges.
    const Vec3 before = Unit(glm::cross(normal, flat[corner] - flat[(corner + count - 1) % count]));
    const Vec3 after = Unit(glm::cross(normal, flat[(corner + 1) % count] - flat[corner]));
    // A sharp tip would otherwise be drawn in without limit.
    inset.push_back(flat[corner] +
                    (before + after) * distance / std::max(1 + glm::dot(before, after), 0.35f));
  }
  return inset;
}

}  // namespace content
