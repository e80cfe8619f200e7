#pragma once

#include <vector>

#include "engine/render/scenery.h"

namespace engine {

struct LocalLight {
  Vec3 ambient;
  float sun;  // the part of it that arrives
};

// The light of sky and lamps at every point of a place, worked out once. A surface shows the cell in front of
// it; cells that hold a surface are darker, which shades the corners.
class LightGrid {
 public:
  static constexpr float kCell = 0.5f;
  // A face belongs to the cell this far behind it, since so many lie just on the border of two.
  static constexpr float kFaceDepth = 0.013f;
  // What a stored 1 stands for.
  static constexpr float kBrightest = 2;

  explicit LightGrid(const SceneryPlan& plan);

  // For something that moves in the open.
  LocalLight At(Vec3 point) const;

  Vec3 Origin() const { return origin_; }
  glm::ivec3 Size() const { return size_; }
  // Ambient light, with the sun in alpha; x runs fastest, then y.
  const std::vector<Pixel>& Cells() const { return cells_; }

 private:
  int Index(glm::ivec3 cell) const { return (cell.z * size_.y + cell.y) * size_.x + cell.x; }
  bool Contains(glm::ivec3 cell) const;
  template <class Visit>
  void ForInnerCells(Visit visit) const;

  void FindSurfaces(const MeshData& mesh);
  void AddArea(Vec3 a, Vec3 b, Vec3 c, std::vector<float>& areas) const;
  void AddLightFrom(Vec3 direction, float strength, std::vector<float>& total) const;
  std::vector<float> SkyShare() const;
  void AddLamp(const Lamp& lamp, std::vector<Vec3>& light) const;
  void Store(const std::vector<Vec3>& light, const std::vector<float>& sun, Vec3 open);

  Vec3 origin_;
  glm::ivec3 size_;
  std::vector<float> clear_;  // how much light passes through each cell
  std::vector<Pixel> cells_;
};

}  // namespace engine
