#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/model.h"

namespace content {
using namespace engine;

struct Finish {
  Color color;
  float shine = 0.1f;  // 0 cloth, 0.3 plastic, 0.6 gun steel, 1 chrome or glass
  float glow = 0;      // 1 ignores the light: lamps, screens, sight dots
  // How much of the material's texture multiplies the colour: 1 on the parts that a skin covers.
  float texturing = 0;
  float tile = 0.25f;  // metres to one repeat of the texture; 0 fits it to each side of the shape
  int slot = 0;        // for the level builder
};

struct BoxShape {
  float bevel = 0;
  Vec2 taper{1};  // the top's x and z size over the bottom's
  Vec2 lean{0};   // the top's shift along x and z
};

struct RoundShape {
  int sides = 10;  // 6 or fewer are shaded flat
  float bevel = 0;
  float endRadius = -1;  // for a cone; negative keeps the radius
};

// A cross-section of a lofted shape, level at the height of its centre.
struct Section {
  Vec3 centre;
  Vec2 size;           // along x and z
  float round = 0.6f;  // 0 a rectangle, 1 an ellipse
};

// Adds shapes to a mesh. It is a small value: With, At and the like give a changed copy that adds to the same
// mesh, and a part that is used twice is a function that takes a Modeller. Bevels are lighter, as if worn.
//
//   static const auto mesh = MakeMesh([](Modeller m) {
//     const Modeller steel = m.With({Rgb(0x3A3F45), 0.6f});
//     steel.Box({0, 0, 0.1f}, {0.04f, 0.06f, 0.3f}, {.bevel = 0.004f});
//     steel.Cylinder({0, 0.01f, 0.25f}, {0, 0.01f, 0.6f}, 0.01f);
//     steel.Mirrored().At({0.02f, 0, 0}, {0, 0, 15}).Ball({0, 0, 0}, 0.005f);
//   });
class Modeller {
 public:
  // Without a target it does nothing.
  explicit Modeller(MeshData* target) : target_(target) {}

  [[nodiscard]] Modeller With(Finish finish) const;
  [[nodiscard]] Modeller Colored(Color color) const;
  // Moves the origin, then turns about it.
  [[nodiscard]] Modeller At(Vec3 position, Vec3 euler = Vec3(0)) const;
  [[nodiscard]] Modeller Scaled(Vec3 scale) const;
  // Every shape is added several times: also at -x; at steps; evenly about an axis through the origin.
  [[nodiscard]] Modeller Mirrored() const;
  [[nodiscard]] Modeller Repeated(int count, Vec3 step) const;
  [[nodiscard]] Modeller Around(int count, Vec3 axis) const;

  // 12 triangles, or 44 with a bevel.
  void Box(Vec3 centre, Vec3 size, BoxShape shape = {}) const;
  // A box of that width and height whose length runs between two points.
  void Bar(Vec3 from, Vec3 to, Vec2 size, float bevel = 0) const;
  void Cylinder(Vec3 from, Vec3 to, float radius, RoundShape shape = {}) const;
  void Tube(const std::vector<Vec3>& path, float radius, int sides = 8) const;
  void Ball(Vec3 centre, float radius, int sides = 10) const { Ellipsoid(centre, Vec3(radius), sides); }
  void Ellipsoid(Vec3 centre, Vec3 radii, int sides = 10) const;
  // A side view, as (z, y) points in either order round any outline that does not cross itself, made `width`
  // thick about x = 0.
  void Extrude(const std::vector<Vec2>& outline, float width, float bevel = 0) const;
  // (radius, distance along the axis) points turned about an axis through the origin. The ends are closed,
  // unless the last point repeats the first, which makes a ring.
  void Lathe(const std::vector<Vec2>& profile, Vec3 axis = kUp, int sides = 12) const;
  // A smooth skin over the sections, closed at both ends: limbs, torsos, helmets, fuselages.
  void Loft(const std::vector<Section>& sections, int sides = 12) const;
  // Flat and convex, seen only from the side on which its corners run clockwise.
  void Polygon(const std::vector<Vec3>& corners) const;
  // Flat and round, facing -z, with the whole texture on it: a scope's picture.
  void Disc(Vec3 centre, float radius, int sides = 20) const;

  // Where the copies of a shape go.
  const std::vector<Mat4>& Placements() const { return placements_; }
  // The same placements and finish, for another mesh.
  [[nodiscard]] Modeller Into(MeshData* target) const;

 private:
  Modeller Placed(const std::vector<Mat4>& within) const;
  void Add(MeshData shape) const;

  MeshData* target_;
  Finish finish_;
  std::vector<Mat4> placements_{Mat4(1)};
};

using Shaper = std::function<void(Modeller)>;

// `shape` runs when the mesh is first drawn, so it must capture by value.
std::shared_ptr<Mesh> MakeMesh(Shaper shape);
// The same mesh for every call with that key, so that a template does not model it anew for each copy.
std::shared_ptr<Mesh> SharedMesh(const std::string& key, Shaper shape);
// A new child of that name with a model of the mesh.
Model& AddModel(Object& parent, std::string name, std::shared_ptr<Mesh> mesh, Vec3 position = Vec3(0));

}  // namespace content
