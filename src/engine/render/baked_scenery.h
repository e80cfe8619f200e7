#pragma once

#include "engine/render/light_grid.h"
#include "engine/render/view.h"

namespace engine {

// A plan made ready to draw: one mesh in runs that can be culled, one array of textures, and its light.
class BakedScenery {
 public:
  explicit BakedScenery(SceneryPlan plan);
  BakedScenery(const BakedScenery&) = delete;
  BakedScenery& operator=(const BakedScenery&) = delete;
  ~BakedScenery();

  const Atmosphere& Air() const { return air_; }
  const LightGrid& Light() const { return light_; }

  void DrawSolid(const View& view);
  void DrawSeeThrough(const View& view);

 private:
  struct Run {
    int firstIndex = 0, indexCount = 0;
    Extent bounds;
  };

  MeshData Arrange(MeshData solid, const MeshData& seeThrough);
  void UploadTextures(std::vector<Texture::Maker> makers);
  void UploadLight();
  void DrawShadowMap(int side);
  void Prepare(const View& view, bool seeThrough);

  Atmosphere air_;
  Extent area_;
  LightGrid light_;
  std::vector<Run> districts_;
  Run sprawling_;  // triangles too large for a district, such as the ground
  Run fromAbove_;  // once more, those that matter on a map
  Run seeThrough_;
  std::unique_ptr<Mesh> mesh_;
  unsigned textures_ = 0, lightCells_ = 0, shadowMap_ = 0;
  int shadowSide_ = 0;
  Mat4 worldToSun_{1};
};

}  // namespace engine
