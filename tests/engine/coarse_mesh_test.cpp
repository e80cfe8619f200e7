#include "engine/render/coarse_mesh.h"

#include <gtest/gtest.h>

#include "engine/render/quality.h"

namespace engine {
namespace {

// A flat square of `side` metres, in `steps` x `steps` squares, facing along cross(up, right).
void AddSheet(MeshData& mesh, Vec3 centre, Vec3 right, Vec3 up, float side, int steps, uint8_t slot = 0) {
  const uint32_t first = mesh.vertices.size();
  for (int row = 0; row <= steps; ++row) {
    for (int column = 0; column <= steps; ++column) {
      const Vec2 at = Vec2(column, row) / static_cast<float>(steps) - 0.5f;
      mesh.vertices.push_back({.position = centre + (right * at.x + up * at.y) * side,
                               .normal = glm::cross(up, right),
                               .slot = slot});
    }
  }
  for (int row = 0; row < steps; ++row) {
    for (int column = 0; column < steps; ++column) {
      const uint32_t corner = first + row * (steps + 1) + column, above = corner + steps + 1;
      mesh.indices.insert(mesh.indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
    }
  }
}

Extent BoundsOf(const MeshData& mesh) {
  Extent bounds;
  for (const Vertex& vertex : mesh.vertices) bounds.Include(vertex.position);
  return bounds;
}

TEST(CoarseMeshTest, AFineSheetLosesMostOfItsTrianglesButNotItsSize) {
  MeshData sheet;
  AddSheet(sheet, Vec3(0.01f), kRight, kUp, 1, 50);
  const MeshData coarse = Coarsened(sheet, 0.1f);

  EXPECT_LT(coarse.indices.size(), sheet.indices.size() / 10);
  EXPECT_GT(coarse.indices.size(), 0u);
  const Extent before = BoundsOf(sheet), after = BoundsOf(coarse);
  for (int axis : {0, 1}) {
    EXPECT_NEAR(after.min[axis], before.min[axis], 0.1f);
    EXPECT_NEAR(after.max[axis], before.max[axis], 0.1f);
  }
  for (const uint32_t index : coarse.indices) ASSERT_LT(index, coarse.vertices.size());
}

TEST(CoarseMeshTest, PartsAndFacesThatPointApartKeepTheirOwnCorners) {
  MeshData mesh;
  // Two parts in one place, and a face of the first that turns away from it.
  AddSheet(mesh, Vec3(0.5f), kRight, kUp, 0.5f, 1, 0);
  AddSheet(mesh, Vec3(0.5f), kRight, kUp, 0.5f, 1, 1);
  AddSheet(mesh, Vec3(0.5f), kUp, kRight, 0.5f, 1, 0);
  const MeshData coarse = Coarsened(mesh, 1);

  EXPECT_EQ(coarse.vertices.size(), 3u);
  EXPECT_TRUE(coarse.indices.empty()) << "each part's sheet falls to a point";

  const MeshData fine = Coarsened(mesh, 0.01f);
  EXPECT_EQ(fine.vertices.size(), mesh.vertices.size());
  EXPECT_EQ(fine.indices, mesh.indices);
}

TEST(CoarseMeshTest, TheLowerTheQualityTheNearerFiguresTurnCoarseAndTheCoarser) {
  struct Case {
    int quality;
    float viewHeight;  // in metres
    int level;         // -1 for every triangle
  };
  for (const auto& [quality, viewHeight, level] : std::vector<Case>{
           {0, 0.2f, -1},  // a hand close before the eyes
           {0, 0.5f, 0},   // the weapon held
           {0, 6, 1},      // a player a few metres off
           {0, 15, 2},     // across the open ground
           {2, 6, -1},     // the same player, better drawn
           {2, 20, 1},
           {3, 0.5f, -1},  // the weapon at the default quality
           {3, 30, -1},    // across a map
           {3, 60, 1},     // smaller than the coarse corners stray
           {3, 500, 1},    // the default leaves the coarsest cells to lower qualities
           {5, 30, -1},
       }) {
    EXPECT_EQ(kQualities[quality].CoarseLevel(viewHeight), level) << quality << " at " << viewHeight << " m";
  }
}

}  // namespace
}  // namespace engine
