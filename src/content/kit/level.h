#pragma once

#include <memory>
#include <vector>

#include "content/kit/modeller.h"
#include "content/kit/surfaces.h"
#include "engine/render/scenery.h"

namespace content {

// Builds a map: each shape gives its mesh, its texture at true scale, its collider and its surface tag. Like
// a Modeller it is a small value, and a prop is a function that takes one and builds about the origin.
//
//   Level level(scene, {.sunHeight = 25});
//   level.Box(Surface::Asphalt, {-30, -1, -25}, {30, 0, 25});
//   level.At({4, 0, 2}, 90).Stairs(Surface::Concrete, {2, 3, 5});
//   Barrel(level.At({1, 0, 7}).Repeated(3, {0.7f, 0, 0}));
//
// A map has about 45,000 triangles to spend. Light is worked out in cells of half a metre.
class Level {
 public:
  // Adds a child "Level" to `parent`, which must stand at the origin. Shadows, lamps and dark corners reach
  // as far as `area`.
  Level(Object& parent, const Atmosphere& atmosphere, const Extent& area = SceneryPlan().area);

  // Moves the origin, then turns about it: to the right by `yaw`, or by Euler angles.
  [[nodiscard]] Level At(Vec3 position, float yaw = 0) const { return At(position, Vec3(0, yaw, 0)); }
  [[nodiscard]] Level At(Vec3 position, Vec3 euler) const;
  // Every shape is added several times: also at -x; at steps; evenly about the y axis.
  [[nodiscard]] Level Mirrored() const;
  [[nodiscard]] Level Repeated(int count, Vec3 step) const;
  [[nodiscard]] Level Around(int count) const;
  // Shapes without colliders: trim, and what is out of reach.
  [[nodiscard]] Level Decor() const;
  // Colliders without shapes, for what is modelled in Detail.
  [[nodiscard]] Level Unseen() const;
  // The layer of the colliders.
  [[nodiscard]] Level OnLayer(int layer) const;

  // Between two opposite corners.
  void Box(Coat coat, Vec3 corner, Vec3 opposite, float bevel = 0) const;
  // Standing on the middle of its base.
  void Block(Coat coat, Vec3 base, Vec3 size, BoxShape shape = {.bevel = 0.03f}) const;
  void Bar(Coat coat, Vec3 from, Vec3 to, Vec2 size) const;
  void Cylinder(Coat coat, Vec3 from, Vec3 to, float radius, RoundShape shape = {.sides = 12}) const;
  // As Modeller::Extrude. It collides as its convex hull.
  void Prism(Coat coat, const std::vector<Vec2>& outline, float width, float bevel = 0) const;
  // Both start at the origin, in the middle of their width, and climb along +z; `size` is width, rise and
  // run. Stairs collide as a ramp, so that the view does not jolt.
  void Ramp(Coat coat, Vec3 size) const;
  void Stairs(Coat coat, Vec3 size) const;

  struct Opening {
    float at, width;  // its middle, as a distance along the wall
    float bottom = 0, top = 2.6f;
  };
  // Standing on the level line between two points, with doors and windows in order along it.
  void Wall(Coat coat, Vec3 from, Vec3 to, float height, float thickness = 0.3f,
            const std::vector<Opening>& openings = {}) const;

  // An invisible box that stops players, on the layer that shots and sight ignore.
  void Blocker(Vec3 corner, Vec3 opposite) const;
  // The light alone: model its fitting from Surface::Light.
  void Light(Lamp lamp) const;
  // Any shape of the modeller's in that coat, without a collider.
  [[nodiscard]] Modeller Detail(Coat coat) const;

  // The object that holds the scenery, and the colliders below it.
  Object& Root() const;

 private:
  struct Site;

  Level Placed(Modeller placed) const;
  void AddBox(const char* tag, const Mat4& pose, Vec3 size) const;
  void AddHull(const char* tag, const std::vector<Vec3>& points) const;

  std::shared_ptr<Site> site_;
  Modeller placed_{nullptr};
  bool seen_ = true, solid_ = true;
  int layer_ = 0;
};

}  // namespace content
