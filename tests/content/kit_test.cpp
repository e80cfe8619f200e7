/*
 * Tests the two builders of map geometry by measuring what they make. The first test adds up the
 * volume that each Modeller mesh encloses and compares it with a value worked out by hand. The
 * second builds a small level in a physics world and drops rays on chosen places, comparing the
 * height and tag of what they hit.
 */
#include "content/kit/level.h"
#include "content/layers.h"
#include "engine/physics/physics.h"
#include "engine/world_test.h"

namespace content {
namespace {

struct ShapeCase {
  const char* name;
  Shaper shape;
  float volume;
};

// A hole, a face turned inside out or a cap laid across a notch each change the volume enclosed.
TEST(ModellerTest, ShapesAreClosedAndFaceOutwards) {
  // An L with an area of 3 * 1 + 1 * 2 = 5, so an extrusion 2 deep holds 10.
  const std::vector<Vec2> hook{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  const ShapeCase cases[] = {
      {"box",
       [](const Modeller& m) {
         m.Box({1, 2, 3}, {1, 2, 3});
       },
       6},
      {"bevelled",
       [](const Modeller& m) {
         // The bevel cuts twelve edge prisms, 12 * 0.005 * 1.8 = 0.108, and eight corners of 5/6 *
         // 0.001 each, about 0.007. That leaves 7.885, and a plain cube of 8 would miss the
         // tolerance.
         m.Box({1, 2, 3}, Vec3(2), {.bevel = 0.1f});
       },
       7.885f},
      {"tiny",
       [](const Modeller& m) {
         m.Box({0, 0, 0}, Vec3(0.002f));
       },
       8e-9f},
      {"pyramid",
       [](const Modeller& m) {
         // A third of the 27 that the full box would hold.
         m.Box({0, 0, 0}, Vec3(3), {.taper = {0, 0}});
       },
       9},
      {"mirrored",
       [](const Modeller& m) {
         // Two unit boxes. Mirroring reverses the winding of triangles, so the copy needs its
         // order turned back to face outwards.
         m.Mirrored().At({2, 0, 0}, {10, 20, 30}).Box({0, 0, 0}, Vec3(1));
       },
       2},
      {"cone",
       [](const Modeller& m) {
         m.Cylinder({0, 3, 0}, {0, 0, 0}, 1, {.sides = 64, .endRadius = 0});
       },
       kPi},
      {"bent tube",
       [](const Modeller& m) {
         // Two legs of 5; the mitre at the bend adds outside what it takes away inside.
         m.Tube({{0, 0, 0}, {0, 5, 0}, {5, 5, 0}}, 1, 64);
       },
       10 * kPi},
      {"ellipsoid",
       [](const Modeller& m) {
         m.Ellipsoid({1, 1, 1}, {1, 2, 3}, 64);
       },
       8 * kPi},
      {"notched", [&](const Modeller& m) { m.Extrude(hook, 2); }, 10},
      {"notched, reversed",
       [&](const Modeller& m) {
         // The same outline wound the other way, which must not turn the faces inwards.
         m.Extrude({hook.rbegin(), hook.rend()}, 2, 0.01f);
       },
       10},
      {"ring",
       [](const Modeller& m) {
         // The section repeats its first point to close itself: pi * (4 - 1) * 1.
         m.Lathe({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, kForward, 64);
       },
       3 * kPi},
      {"loft",
       [](const Modeller& m) {
         // The section of 1 by 2 slides sideways over a height of 2, which leaves the volume at 4.
         m.Loft({{{0, 2, 0}, {1, 2}, 0}, {{1, 0, 0}, {1, 2}, 0}});
       },
       4},
  };
  for (const auto& [name, shape, expected] : cases) {
    const MeshData mesh = MakeMesh(shape)->Data();
    float volume = 0;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
      const Vertex &a = mesh.vertices[mesh.indices[first]], &b = mesh.vertices[mesh.indices[first + 1]],
                   &c = mesh.vertices[mesh.indices[first + 2]];
      const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
      // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
      // mesh the parts outside it cancel, wherever the origin lies.
      volume += glm::dot(a.position, front) / 6;
      // Strictly greater, so a triangle without area fails as well as one whose normal opposes its
      // winding.
      ASSERT_GT(glm::dot(front, a.normal), 0) << name;
    }
    // Relative, so that the tiny box is held to the same precision; 64 sides fall about 0.16 %
    // short of a circle.
    EXPECT_NEAR(volume, expected, expected * 0.01f) << name;
  }
}

using LevelTest = WorldTest;

TEST_F(LevelTest, ShapesCollideWhereTheyArePlacedAndCarryTheirTags) {
  const Object& map = Instantiate([](Object& parent) {
    const Level level(parent, {});
    level.Box(Surface::Asphalt, {-20, -1, -20}, {20, 0, 20});
    level.Mirrored().At({5, 0, 0}, 45).Block(Surface::Container, {0, 0, 2}, {1, 2, 4});
    level.At({0, 0, 10}, 90).Ramp(Surface::TreadPlate, {2, 2, 4});
    level.At({0, 0, -10}).Stairs(Surface::Planks, {2, 2, 3});
    level.Cylinder(Surface::Pipe, {10, 1, 8}, {14, 1, 8}, 0.5f);
    level.Wall(Surface::Tin, {-15, 0, 0}, {-15, 0, 10}, 3, 0.3f,
               {{.at = 5, .width = 2, .bottom = 1, .top = 3}});
    level.Decor().Block(Surface::Crate, {0, 0, 0}, Vec3(1));
    level.Blocker({14, 0, -1}, {16, 5, 1});
  });
  // `place` is x and z. At {-5, 2.5} a mirrored block that was moved but not turned would be hit.
  // The ramp has risen 2 * 1/4 = 0.5 after 1 of its 4. The pipe's top is 1.5, and 1.48 leaves room
  // for flat facets. The wall is 3 high, but 1 at the sill of its opening. {0, 0} and {15, 0} lie
  // under the decor and the blocker, which shots pass through.
  const struct {
    Vec2 place;
    float height;
    std::string tag;
  } cases[] = {{{7.5f, 2.5f}, 2, "Container"}, {{-7.5f, 2.5f}, 2, "Container"},
               {{-5, 2.5f}, 0, "Cement"},      {{1, 10}, 0.5f, "Metal"},
               {{0, -7.05f}, 2, "Wood"},       {{12, 8}, 1.48f, "Pipe"},
               {{-15, 2}, 3, "Tin"},           {{-15, 5}, 1, "Tin"},
               {{0, 0}, 0, "Cement"},          {{15, 0}, 0, "Cement"}};
  for (const auto& [place, height, tag] : cases) {
    const CastHit hit = Physics::CastRay({place.x, 10, place.y}, -kUp, 20, {.layers = layer::kShootable});
    ASSERT_TRUE(hit) << tag;
    EXPECT_NEAR(hit.point.y, height, 0.02f) << tag;
    EXPECT_EQ(hit.object->tag, tag);
  }
  // The same blocker does stop players, at its top of 5.
  EXPECT_NEAR(Physics::CastRay({15, 10, 0}, -kUp, 20, {.layers = layer::kSolidToPlayers}).point.y, 5, 0.02f);
  EXPECT_TRUE(map.GetInChildren<Scenery>()->plan.solid.vertices.empty()) << "there is no display";
}

}  // namespace
}  // namespace content
