/*
 * Builds convex shapes, round ones from points and a radius, angular ones from corners and outward
 * face normals. Boxes and cylinders are laid out around the origin, then turned and moved into
 * place. For a hull, Bullet finds which of the given points are corners and which edges bound each
 * face.
 */
#include "engine/physics/shape.h"

#include <LinearMath/btConvexHullComputer.h>

#include <stdexcept>

namespace engine {
namespace {

Shape Moved(Shape shape, Vec3 centre, Quat rotation) {
  for (Vec3& point : shape.points) point = centre + rotation * point;
  for (Vec3& face : shape.faces) face = rotation * face;
  return shape;
}

}  // namespace

Shape Shape::Box(Vec3 size, Vec3 centre, Quat rotation) {
  Shape box{.faces = {kRight, -kRight, kUp, -kUp, kForward, -kForward}};
  // The bits of corner pick a side on each axis: 5 is binary 101, so it gives (1, 0, 1) - 0.5 =
  // (0.5, -0.5, 0.5) times the size.
  for (int corner = 0; corner < 8; ++corner)
    box.points.push_back(size * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
  return Moved(std::move(box), centre, rotation);
}

Shape Shape::Sphere(float radius, Vec3 centre) { return {.points = {centre}, .radius = radius}; }

Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) { return {.points = {from, to}, .radius = radius}; }

Shape Shape::Cylinder(float radius, float height, Vec3 centre, Quat rotation) {
  constexpr int kSides = 24;
  const auto outwards = [](float side) { return AxisAngle(kUp, side * 360 / kSides) * kForward; };
  Shape cylinder{.faces = {kUp, -kUp}};
  for (int side = 0; side < kSides; ++side) {
    for (const float end : {-0.5f, 0.5f})
      cylinder.points.push_back(outwards(side) * radius + kUp * height * end);
    // A flat side faces halfway between its corners: the first has them at 0 and 15 degrees, its
    // normal at 7.5.
    cylinder.faces.push_back(outwards(side + 0.5f));
  }
  return Moved(std::move(cylinder), centre, rotation);
}

Shape Shape::Hull(std::span<const Vec3> points) {
  btConvexHullComputer hull;
  if (!points.empty()) hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  // An empty span skips the computation, has no faces, and so ends here too.
  if (hull.faces.size() < 4) throw std::invalid_argument("a hull needs points that enclose a volume");

  // The computed vertices are rounded to a grid, so the given ones are used in their place.
  Shape shape;
  for (int i = 0; i < hull.vertices.size(); ++i)
    shape.points.push_back(points[hull.original_vertex_index[i]]);
  const auto corner = [&](int index) { return glm::dvec3(shape.points[index]); };
  for (int i = 0; i < hull.faces.size(); ++i) {
    const auto* const first = &hull.edges[hull.faces[i]];
    const auto* edge = first;
    glm::dvec3 area(0);
    do {
      // Around a closed loop these products add up to the normal times twice the area, wherever
      // the origin is.
      area += glm::cross(corner(edge->getSourceVertex()), corner(edge->getTargetVertex()));
      edge = edge->getNextEdgeOfFace();
    } while (edge != first);
    if (glm::length(area) > 0) shape.faces.emplace_back(glm::normalize(area));
  }
  return shape;
}

}  // namespace engine
