/*
 * Models solids as stacks of corner rings, lets Hull skin them, and appends the result to a target
 * mesh once for each placement. Polygon, and Disc through it, makes its triangles directly
 * instead. Both ways end in Add, which sets uv, colour and material bytes in the shape's own space
 * before placing the copies. Add writes through the target unchecked, so the shape methods
 * themselves return early when there is none. Below the class, meshes are wrapped so that
 * modelling can wait, and are shared by key.
 */
#include "content/kit/modeller.h"

#include <cmath>
#include <map>

#include "content/kit/hull.h"

namespace content {
namespace {

constexpr float kBevelLightness = 1.16f;

uint8_t Byte(float fraction) { return static_cast<uint8_t>(std::lround(Clamp01(fraction) * 255)); }

// Neighbouring sides of a round shape meet at 360 / sides degrees, so the limit is kept above
// that: 8 sides meet at 45 and get 49, while 12 meet at 30 and get the minimum of 40. An end cap
// at 90 degrees keeps its hard edge.
float SmoothingFor(int sides) { return sides <= 6 ? 0 : std::max(40.f, 360.f / sides + 4); }

// Projects along whichever axis a triangle faces most, so a vertex on the border of two is doubled.
MeshData Textured(const MeshData& shape, float tile) {
  Extent bounds;
  for (const Vertex& vertex : shape.vertices) bounds.Include(vertex.position);
  MeshData textured;
  // Three entries for each source vertex, one for each projection axis, with -1 for not copied
  // yet. Triangles that share a vertex and an axis go on sharing it.
  std::vector<int> copies(shape.vertices.size() * 3, -1);
  for (size_t first = 0; first < shape.indices.size(); first += 3) {
    const uint32_t* corners = &shape.indices[first];
    Vec3 facing(0);
    for (int corner = 0; corner < 3; ++corner) facing += shape.vertices[corners[corner]].normal;
    facing = glm::abs(facing);
    // The margin of 1% settles near ties the same way each time. Without it, rounding could give
    // the two triangles of a 45 degree face different axes and break the texture across it.
    const int axis = facing.y > std::max(facing.x, facing.z) * 1.01f ? 1
                     : facing.x > facing.z * 1.01f                   ? 0
                                                                     : 2;
    for (int corner = 0; corner < 3; ++corner) {
      int& copy = copies[corners[corner] * 3 + axis];
      if (copy < 0) {
        copy = textured.vertices.size();
        Vertex& vertex = textured.vertices.emplace_back(shape.vertices[corners[corner]]);
        // With a tile of 0.25, one metre spans four repeats. A tile of 0 stretches the texture
        // over the bounds instead, and the lower limit avoids dividing by zero on a flat shape.
        const Vec3 at = tile > 0 ? vertex.position / tile
                                 : (vertex.position - bounds.min) / glm::max(bounds.Size(), 1e-6f);
        vertex.uv = {axis == 0 ? at.z : at.x, axis == 1 ? at.z : at.y};
      }
      textured.indices.push_back(copy);
    }
  }
  return textured;
}

}  // namespace

Modeller Modeller::With(Finish finish) const {
  Modeller copy = *this;
  copy.finish_ = finish;
  return copy;
}

Modeller Modeller::Colored(Color color) const {
  Modeller copy = *this;
  copy.finish_.color = color;
  return copy;
}

Modeller Modeller::Into(MeshData* target) const {
  Modeller copy = *this;
  copy.target_ = target;
  return copy;
}

Modeller Modeller::Placed(const std::vector<Mat4>& within) const {
  Modeller copy = *this;
  copy.placements_.clear();
  for (const Mat4& outer : placements_) {
    // The new transform is applied first, inside the space of the old one. So Mirrored and then At
    // gives a part on both sides, while At and then Mirrored flips it about the moved origin. The
    // counts multiply: mirrored and repeated 3 times makes 6 copies.
    for (const Mat4& inner : within) copy.placements_.push_back(outer * inner);
  }
  return copy;
}

Modeller Modeller::At(Vec3 position, Vec3 euler) const { return Placed({Compose(position, Euler(euler))}); }

Modeller Modeller::Scaled(Vec3 scale) const { return Placed({Compose(Vec3(0), kNoTurn, scale)}); }

Modeller Modeller::Mirrored() const { return Placed({Mat4(1), Compose(Vec3(0), kNoTurn, {-1, 1, 1})}); }

Modeller Modeller::Repeated(int count, Vec3 step) const {
  std::vector<Mat4> within;
  // A negative count would turn into a huge unsigned size here. With a count of 0 or less no
  // placements are left, and later shapes add nothing.
  within.reserve(std::max(count, 0));
  for (int copy = 0; copy < count; ++copy)
    within.push_back(Compose(step * static_cast<float>(copy), kNoTurn));
  return Placed(within);
}

Modeller Modeller::Around(int count, Vec3 axis) const {
  std::vector<Mat4> within;
  within.reserve(std::max(count, 0));
  for (int copy = 0; copy < count; ++copy)
    within.push_back(Compose(Vec3(0), AxisAngle(axis, 360.f * copy / count)));
  return Placed(within);
}

void Modeller::Add(MeshData shape) const {
  shape = Textured(shape, finish_.tile);
  for (Vertex& vertex : shape.vertices) {
    // A nonzero shine is still Hull's bevel mark at this point, so it must be read before the
    // finish overwrites it below. The small step towards white lets even a black bevel show.
    vertex.color =
        ToPixel(vertex.shine ? Lerp(finish_.color.Scaled(kBevelLightness), {1, 1, 1, finish_.color.a}, 0.03f)
                             : finish_.color);
    vertex.shine = Byte(finish_.shine);
    vertex.glow = Byte(finish_.glow);
    vertex.texturing = Byte(finish_.texturing);
    vertex.slot = finish_.slot;
  }
  for (const Mat4& placement : placements_) {
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    // It needs a placement that can be inverted, so no axis may be scaled to zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    const size_t firstIndex = target_->indices.size();
    // The offset is the vertex count before this copy, so the indices have to go in ahead of its
    // vertices.
    for (const uint32_t index : shape.indices) target_->indices.push_back(index + target_->vertices.size());
    // A mirrored placement turns the triangles inside out. Reversing the whole new range flips
    // each of them: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(forNormals) < 0)
      std::reverse(target_->indices.begin() + firstIndex, target_->indices.end());
    for (Vertex vertex : shape.vertices) {
      vertex.position = placement * Vec4(vertex.position, 1);
      vertex.normal = Normalized(forNormals * vertex.normal);
      target_->vertices.push_back(vertex);
    }
  }
}

void Modeller::Box(Vec3 centre, Vec3 size, BoxShape shape) const {
  if (!target_) return;
  const Vec3 half = glm::max(glm::abs(size) / 2.f, 1e-5f);
  // Kept below half of the smallest side, so that the two middle rings stay apart and in order.
  const float bevel = std::min({shape.bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
  // A rectangle drawn in by the bevel, with its sides pushed out again by `bulge`.
  const auto ring = [&](float y, float bulge) {
    // Runs from 0 at the bottom to 1 at the top, to blend the taper and the lean.
    const float height = (y / half.y + 1) / 2;
    const Vec2 inner = glm::max(Vec2(half.x, half.z) * Lerp(Vec2(1), shape.taper, height) - bevel, 0.f);
    Ring corners;
    for (const Vec2 sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      // Each corner of the rectangle becomes two points, one pushed out along x and one along z.
      // Their order alternates so that the ring runs round without crossing itself. With no bulge
      // the two coincide.
      const Vec2 first = sign.x == sign.y ? Vec2(bulge, 0) : Vec2(0, bulge);
      for (const Vec2 out : {first, Vec2(first.y, first.x)}) {
        const Vec2 at = (inner + out) * sign + shape.lean * height;
        corners.push_back(centre + Vec3(at.x, y, at.y));
      }
    }
    return corners;
  };
  if (bevel <= 0) return Add(Hull({ring(-half.y, 0), ring(half.y, 0)}, {}));
  // Band 1 is the upright sides. In it, the faces after even corners join the two points of one
  // rectangle corner and are bevels; those after odd corners are the flat sides. The bands above
  // and below are all bevel.
  Add(Hull({ring(-half.y, 0), ring(bevel - half.y, bevel), ring(half.y - bevel, bevel), ring(half.y, 0)},
           {.isBevel = [](size_t band, size_t corner) { return band != 1 || corner % 2 == 0; }}));
}

void Modeller::Bar(Vec3 from, Vec3 to, Vec2 size, float bevel) const {
  Placed({Compose((from + to) / 2.f, Along(to - from))}).Box(Vec3(0), {size, Distance(from, to)}, {bevel});
}

void Modeller::Cylinder(Vec3 from, Vec3 to, float radius, RoundShape shape) const {
  if (!target_) return;
  const float endRadius = shape.endRadius < 0 ? radius : shape.endRadius;
  // At most 45% of the length, so that the bevels of the two ends cannot meet.
  const float bevel = std::min({shape.bevel, Distance(from, to) * 0.45f, radius * 0.9f});
  const Vec3 step = Normalized(to - from) * bevel;
  const auto ring = [&](Vec3 centre, float size) {
    return Circle(centre, Along(to - from), std::max(size, 0.f), shape.sides);
  };
  if (bevel <= 0) return Add(Hull({ring(from, radius), ring(to, endRadius)}, {SmoothingFor(shape.sides)}));
  Add(Hull(
      {ring(from, radius - bevel), ring(from + step, radius), ring(to - step, endRadius),
       ring(to, endRadius - bevel)},
      {.smoothBelow = SmoothingFor(shape.sides), .isBevel = [](size_t band, size_t) { return band != 1; }}));
}

void Modeller::Tube(const std::vector<Vec3>& path, float radius, int sides) const {
  if (!target_ || path.size() < 2) return;
  std::vector<Ring> rings;
  // Carried from point to point by small turns. Asking Along afresh at each point could roll a
  // ring against the one before it and twist the tube.
  Quat facing = Along(path[1] - path[0]);
  for (size_t point = 0; point < path.size(); ++point) {
    const Vec3 in = facing * kForward;
    const Vec3 out = point + 1 < path.size() ? Normalized(path[point + 1] - path[point]) : in;
    // Mitred, so that it keeps its thickness through a bend.
    const Vec3 mitre = Normalized(in + out);
    // Slides each corner along the incoming direction onto the mitre plane. In a right-angled bend
    // the outermost corner moves by one radius. The floor of 0.3 takes hold at bends sharper than
    // about 145 degrees and keeps the corner from shooting far out.
    for (Vec3& corner : rings.emplace_back(Circle(path[point], facing, radius, sides)))
      corner -= in * glm::dot(corner - path[point], mitre) / std::max(glm::dot(in, mitre), 0.3f);
    // Comes last, because the ring above needs the direction in which the path arrives.
    facing = TurnBetween(in, out) * facing;
  }
  // Bends of up to 65 degrees are smoothed too. This also rounds a tube of 6 sides, which meet at
  // 60, but leaves one of 4 sides square.
  Add(Hull(rings, {std::max(SmoothingFor(sides), 65.f)}));
}

void Modeller::Ellipsoid(Vec3 centre, Vec3 radii, int sides) const {
  if (!target_) return;
  const int bands = std::max(sides / 2 + 1, 3);
  std::vector<Ring> rings;
  for (int band = 0; band <= bands; ++band) {
    // The radius is set to exactly 0 at both poles, since the sine of a rounded pi is not quite 0.
    // The end rings are then points and need no caps.
    const float angle = kPi * band / bands, radius = band % bands ? std::sin(angle) : 0;
    for (Vec3& corner : rings.emplace_back(Circle(kUp * std::cos(angle), Along(kUp), radius, sides)))
      corner = centre + corner * radii;
  }
  Add(Hull(rings, {.smoothBelow = 85, .capped = false}));
}

void Modeller::Extrude(const std::vector<Vec2>& outline, float width, float bevel) const {
  if (!target_) return;
  const auto ring = [](const std::vector<Vec2>& points, float x) {
    Ring corners;
    for (const Vec2 point : points) corners.emplace_back(x, point.y, point.x);
    return corners;
  };
  // A curve in the outline looks round if its edges turn by less than this: 16 to the circle turn
  // by 22.5 degrees and are smoothed, 12 turn by 30 and stay faceted.
  constexpr float kGentleCurve = 24;
  const float half = width / 2;
  if (bevel <= 0) return Add(Hull({ring(outline, -half), ring(outline, half)}, {kGentleCurve}));
  bevel = std::min(bevel, half * 0.95f);
  const std::vector<Vec2> inner = Inset(outline, bevel);
  Add(Hull({ring(inner, -half), ring(outline, bevel - half), ring(outline, half - bevel), ring(inner, half)},
           {.smoothBelow = kGentleCurve, .isBevel = [](size_t band, size_t) { return band != 1; }}));
}

void Modeller::Lathe(const std::vector<Vec2>& profile, Vec3 axis, int sides) const {
  if (!target_ || profile.empty()) return;
  std::vector<Ring> rings;
  rings.reserve(profile.size());
  for (const Vec2 point : profile)
    rings.push_back(Circle(Normalized(axis) * point.y, Along(axis), point.x, sides));
  // The test for a ring is exact, so its last point must repeat the first to the bit.
  Add(Hull(rings, {.smoothBelow = SmoothingFor(sides), .capped = profile.front() != profile.back()}));
}

void Modeller::Loft(const std::vector<Section>& sections, int sides) const {
  if (!target_) return;
  std::vector<Ring> rings;
  for (const auto& [centre, size, round] : sections) {
    Ring& ring = rings.emplace_back();
    for (int corner = 0; corner < sides; ++corner) {
      const Vec2 circle = OnCircle(corner, sides);
      // Dividing by the larger coordinate pushes the circle out to a square: (0.71, 0.71) becomes
      // (1, 1). At a roundness of 0.6 that corner ends near 0.82 of the half size.
      const Vec2 square = circle / std::max(std::abs(circle.x), std::abs(circle.y));
      const Vec2 at = Lerp(square, circle, round) * size / 2.f;
      ring.push_back(centre + Vec3(at.x, 0, at.y));
    }
  }
  Add(Hull(rings, {.smoothBelow = 80}));
}

void Modeller::Polygon(const std::vector<Vec3>& corners) const {
  if (!target_ || corners.size() < 3) return;
  // Taken from the first three corners, which therefore must not lie on one line.
  const Vec3 normal =
      Normalized(glm::cross(Normalized(corners[1] - corners[0]), Normalized(corners[2] - corners[0])));
  MeshData shape;
  for (const Vec3 corner : corners) shape.vertices.push_back({corner, normal});
  // A fan from the first corner, which covers the outline properly only when it is convex: four
  // corners give 0 1 2 and 0 2 3.
  for (uint32_t corner = 2; corner < corners.size(); ++corner)
    shape.indices.insert(shape.indices.end(), {0, corner - 1, corner});
  Add(std::move(shape));
}

void Modeller::Disc(Vec3 centre, float radius, int sides) const {
  Finish fitted = finish_;
  fitted.tile = 0;
  Ring corners = Circle(centre, kNoTurn, radius, sides);
  // The order of the corners decides the normal, so reversing them turns the disc to face -z.
  std::ranges::reverse(corners);
  With(fitted).Polygon(corners);
}

std::shared_ptr<Mesh> MakeMesh(Shaper shape) {
  // The modeller points at a local mesh that is moved out when the shaper returns, so a shaper
  // must not keep it for later.
  return std::make_shared<Mesh>([shape = std::move(shape)] {
    MeshData data;
    shape(Modeller(&data));
    return data;
  });
}

std::shared_ptr<Mesh> SharedMesh(const std::string& key, Shaper shape) {
  static std::map<std::string, std::shared_ptr<Mesh>> meshes;
  auto& mesh = meshes[key];
  // The first shape given for a key wins and later ones are ignored, so the key has to name
  // everything that changes the model. The map keeps its meshes until the program ends.
  if (!mesh) mesh = MakeMesh(std::move(shape));
  return mesh;
}

Model& AddModel(Object& parent, std::string name, std::shared_ptr<Mesh> mesh, Vec3 position) {
  Object& object = parent.AddChild(std::move(name), position);
  object.layer = parent.layer;
  return object.Add<Model>(std::move(mesh));
}

}  // namespace content
