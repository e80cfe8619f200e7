#pragma once

#include <array>
#include <vector>

#include "engine/render/coarse_mesh.h"
#include "engine/render/model.h"

namespace engine {

class BakedScenery;

struct MeshDraw {
  Mesh* mesh;
  // The same figure with fewer triangles, for where it is small on screen, by kCoarseCells. Only figures
  // have them.
  std::array<Mesh*, kCoarseLevels> coarse{};
  Material material;
  int layer;
  Extent bounds;  // in the world
  // The top three rows of each part's matrix.
  std::vector<Vec4> poses;
  bool isFigure = false;

  void AddPart(const Mat4& pose, const Extent& localBounds);
};

// A see-through rectangle.
struct FlatDraw {
  // In the order of drawing; the last two are sorted together by distance.
  enum Kind { kShadow, kLaid, kFacing, kRibbon };

  Kind kind;
  const Sprite* sprite;
  Color color;
  float glow;
  int layer;
  Vec3 centre;
  // From the centre to the middles of two sides. Facing ones give both in the camera's space, and a ribbon
  // gives only the length of `right`.
  Vec3 right, up;
};

// What there is to see at one moment. It points into the components that described themselves.
struct DrawList {
  struct SceneryDraw {
    BakedScenery* baked;
    int layer;
  };

  explicit DrawList(const std::vector<Drawable*>& drawables);

  const uint64_t number;  // from 1
  std::vector<SceneryDraw> sceneries;
  std::vector<MeshDraw> meshes;
  std::vector<FlatDraw> flats;
};

}  // namespace engine
