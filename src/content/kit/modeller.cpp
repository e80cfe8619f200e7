#include "content/kit/modeller.h"

#include <map>

#include "content/kit/sketch.h"

namespace content {
namespace {

constexpr int kMostFlatSides = 6;

// Half a step off the axes, so that a few-sided shape rests on a side and not on an edge.
Ring Circle(Vec3 centre, Quat facing, float radius, int sides) {
  Ring ring;
  for (int side = 0; side < sides; ++side) {
    const float angle = 2 * kPi * (side + 0.5f) / sides;
    ring.push_back(centre + facing * Vec3(std::sin(angle), -std::cos(angle), 0) * radius);
  }
  return ring;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float depth) {
  const size_t count = outline.size();
  float area = 0;
  for (size_t i = 0; i < count; ++i) {
    area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
  }
  const auto inwards = [&](size_t edge) {
    const Vec2 along = Normalized(Vec3(outline[(edge + 1) % count] - outline[edge % count], 0));
    return Vec2(-along.y, along.x) * (area > 0 ? 1.f : -1.f);
  };
  std::vector<Vec2> inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = inwards(i + count - 1), after = inwards(i);
    inset.push_back(outline[i] + (before + after) * depth / std::max(1 + glm::dot(before, after), 0.4f));
  }
  return inset;
}

Ring AtX(const std::vector<Vec2>& outline, float x) {
  Ring ring;
  for (const Vec2 point : outline) ring.emplace_back(x, point.y, point.x);
  return ring;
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

Modeller Modeller::At(Vec3 position, Vec3 euler) const { return Placed({Compose(position, Euler(euler))}); }

Modeller Modeller::Scaled(Vec3 scale) const { return Placed({Compose(Vec3(0), kNoTurn, scale)}); }

Modeller Modeller::Mirrored() const { return Placed({Mat4(1), Compose(Vec3(0), kNoTurn, {-1, 1, 1})}); }

Modeller Modeller::Repeated(int count, Vec3 step) const {
  std::vector<Mat4> copies;
  for (int i = 0; i < count; ++i) copies.push_back(Compose(step * float(i), kNoTurn));
  return Placed(copies);
}

Modeller Modeller::Around(int count, Vec3 axis) const {
  std::vector<Mat4> copies;
  for (int i = 0; i < count; ++i) copies.push_back(Compose(Vec3(0), AxisAngle(axis, 360.f * i / count)));
  return Placed(copies);
}

Modeller Modeller::Placed(const std::vector<Mat4>& within) const {
  Modeller copy = *this;
  copy.placements_.clear();
  for (const Mat4& outer : placements_) {
    for (const Mat4& inner : within) copy.placements_.push_back(outer * inner);
  }
  return copy;
}

void Modeller::Add(MeshData shape) const {
  for (const Mat4& placement : placements_) {
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
    const bool mirrors = glm::determinant(normals) < 0;
    const auto first = static_cast<uint32_t>(target_->vertices.size());
    for (Vertex vertex : shape.vertices) {
      vertex.position = placement * Vec4(vertex.position, 1);
      vertex.normal = Normalized(normals * vertex.normal);
      target_->vertices.push_back(vertex);
    }
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
      for (const size_t corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) {
        target_->indices.push_back(first + shape.indices[i + corner]);
      }
    }
  }
}

void Modeller::Box(Vec3 centre, Vec3 size, BoxShape shape) const {
  if (!target_) return;
  const Vec3 half = glm::abs(size) / 2.f;
  const float bevel = std::min({shape.bevel, 0.9f * half.x, 0.9f * half.y, 0.9f * half.z});
  const auto bent = [&](Vec3 point) {
    const float height = half.y > 0 ? 0.5f + point.y / half.y / 2 : 0;
    const Vec2 level = Vec2(point.x, point.z) * Lerp(Vec2(1), shape.taper, height) + shape.lean * height;
    return centre + Vec3(level.x, point.y, level.y);
  };
  // Near the corner with those signs, on the side that faces along `axis`.
  const auto corner = [&](Vec3 signs, int axis) {
    Vec3 point = signs * (half - bevel);
    point[axis] = signs[axis] * half[axis];
    return bent(point);
  };
  Sketch sketch(finish_);
  const Vec3 inside = bent(Vec3(0));
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const auto signs = [&](float a, float b, float c) {
      Vec3 all;
      all[axis] = a, all[u] = b, all[v] = c;
      return all;
    };
    for (const float a : {-1.f, 1.f}) {
      sketch.FaceAwayFrom(inside, {corner(signs(a, -1, -1), axis), corner(signs(a, 1, -1), axis),
                                   corner(signs(a, 1, 1), axis), corner(signs(a, -1, 1), axis)});
      if (bevel <= 0) continue;
      for (const float b : {-1.f, 1.f}) {
        const Vec3 low = signs(a, b, -1), high = signs(a, b, 1);
        sketch.FaceAwayFrom(inside, {corner(low, axis), corner(low, u), corner(high, u), corner(high, axis)},
                            true);
        if (axis > 0) continue;
        for (const Vec3 tip : {low, high}) {
          sketch.FaceAwayFrom(inside, {corner(tip, 0), corner(tip, 1), corner(tip, 2)}, true);
        }
      }
    }
  }
  Add(std::move(sketch.data));
}

void Modeller::Bar(Vec3 from, Vec3 to, Vec2 size, float bevel) const {
  Placed({Compose((from + to) / 2.f, Facing(to - from))}).Box(Vec3(0), {size, Distance(from, to)}, {bevel});
}

void Modeller::Cylinder(Vec3 from, Vec3 to, float radius, RoundShape shape) const {
  if (!target_) return;
  const float endRadius = shape.endRadius < 0 ? radius : shape.endRadius;
  const float bevel = std::min(shape.bevel, Distance(from, to) * 0.45f);
  const Vec3 step = Normalized(to - from) * bevel;
  const auto ring = [&](Vec3 at, float r) {
    return Circle(at, Facing(to - from), std::max(r, 0.f), shape.sides);
  };
  std::vector<Ring> rings{ring(from + step, radius), ring(to - step, endRadius)};
  if (bevel > 0) rings = {ring(from, radius - bevel), rings[0], rings[1], ring(to, endRadius - bevel)};
  Sketch sketch(finish_);
  sketch.Skin(std::move(rings), {.smoothAround = shape.sides > kMostFlatSides, .wornEnds = bevel > 0});
  Add(std::move(sketch.data));
}

void Modeller::Tube(const std::vector<Vec3>& path, float radius, int sides) const {
  if (!target_ || path.size() < 2) return;
  std::vector<Ring> rings;
  Quat facing = Facing(path[1] - path[0]);
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : 0]);
    const Vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
    facing = TurnBetween(facing * kForward, in + out) * facing;
    rings.push_back(Circle(path[i], facing, radius, sides));
  }
  Sketch sketch(finish_);
  sketch.Skin(std::move(rings), {.smoothAround = true, .crease = 65});
  Add(std::move(sketch.data));
}

void Modeller::Ellipsoid(Vec3 centre, Vec3 radii, int sides) const {
  if (!target_) return;
  const int bands = std::max(3, (sides + 2) / 2);
  std::vector<Ring> rings;
  for (int i = 0; i <= bands; ++i) {
    const float angle = kPi * i / bands;
    rings.push_back(
        Circle({0, -std::cos(angle), 0}, Facing(kUp), i % bands == 0 ? 0 : std::sin(angle), sides));
    for (Vec3& point : rings.back()) point = centre + point * radii;
  }
  Sketch sketch(finish_);
  sketch.Skin(std::move(rings), {.smoothAround = true, .crease = 120, .capped = false});
  Add(std::move(sketch.data));
}

void Modeller::Extrude(const std::vector<Vec2>& outline, float width, float bevel) const {
  if (!target_) return;
  bevel = std::min(bevel, width * 0.45f);
  std::vector<Ring> rings{AtX(outline, bevel - width / 2), AtX(outline, width / 2 - bevel)};
  if (bevel > 0) {
    const auto inset = Inset(outline, bevel);
    rings = {AtX(inset, -width / 2), rings[0], rings[1], AtX(inset, width / 2)};
  }
  Sketch sketch(finish_);
  sketch.Skin(std::move(rings), {.wornEnds = bevel > 0});
  Add(std::move(sketch.data));
}

void Modeller::Lathe(const std::vector<Vec2>& profile, Vec3 axis, int sides) const {
  if (!target_ || profile.empty()) return;
  std::vector<Ring> rings;
  for (const Vec2 point : profile)
    rings.push_back(Circle(Normalized(axis) * point.y, Facing(axis), point.x, sides));
  Sketch sketch(finish_);
  sketch.Skin(
      std::move(rings),
      {.smoothAround = sides > kMostFlatSides, .crease = 38, .capped = profile.front() != profile.back()});
  Add(std::move(sketch.data));
}

void Modeller::Loft(const std::vector<Section>& sections, int sides) const {
  if (!target_) return;
  // With a multiple of four sides, points fall on a rectangle's corners.
  const float firstAngle = sides % 4 == 0 ? kPi / 4 : 0;
  std::vector<Ring> rings;
  for (const Section& section : sections) {
    Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const float angle = firstAngle + 2 * kPi * side / sides;
      const Vec2 round(std::sin(angle), std::cos(angle));
      const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
      const Vec2 point = Lerp(square, round, section.round) * section.size / 2.f;
      ring.push_back(section.centre + Vec3(point.x, 0, point.y));
    }
  }
  Sketch sketch(finish_);
  sketch.Skin(std::move(rings), {.smoothAround = true, .crease = 65});
  Add(std::move(sketch.data));
}

void Modeller::Polygon(const std::vector<Vec3>& corners) const {
  if (!target_) return;
  Sketch sketch(finish_);
  sketch.Face(corners);
  Add(std::move(sketch.data));
}

void Modeller::Disc(Vec3 centre, float radius, int sides) const {
  Modeller fitted = *this;
  fitted.finish_.tile = 0;
  Ring corners = Circle(centre, kNoTurn, radius, sides);
  std::ranges::reverse(corners);
  fitted.Polygon(corners);
}

std::shared_ptr<Mesh> MakeMesh(Shaper shape) {
  return std::make_shared<Mesh>([shape = std::move(shape)] {
    MeshData data;
    shape(Modeller(&data));
    return data;
  });
}

std::shared_ptr<Mesh> SharedMesh(const std::string& key, Shaper shape) {
  static std::map<std::string, std::shared_ptr<Mesh>> meshes;
  auto& mesh = meshes[key];
  if (!mesh) mesh = MakeMesh(std::move(shape));
  return mesh;
}

Model& AddModel(Object& parent, std::string name, std::shared_ptr<Mesh> mesh, Vec3 position) {
  return parent.AddChild(std::move(name), position).Add<Model>(std::move(mesh));
}

}  // namespace content
