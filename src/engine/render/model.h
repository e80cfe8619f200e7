#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/coarse_mesh.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// Models that share a material change together.
struct Material {
  // Shows on the parts of a mesh that are textured, and multiplies their colour.
  std::shared_ptr<Texture> texture;
  Color color;
  // Blends by the alpha of the colour, the mesh and the texture.
  bool seeThrough = false;

  bool operator==(const Material&) const = default;
};

// A mesh that moves with its object, lit by the light of the place where it is.
class Model : public Drawable {
 public:
  explicit Model(std::shared_ptr<Mesh> mesh = nullptr) : mesh(std::move(mesh)) {}

  std::shared_ptr<Mesh> mesh;
  // Its own, until another is assigned.
  std::shared_ptr<Material> material = std::make_shared<Material>();

  // For this model alone, even if it shared its material.
  void SetOwnTexture(std::shared_ptr<Texture> texture);

  void Describe(DrawList& list) override;

 private:
  friend class PosedModels;
  uint64_t takenByFigureFor_ = 0;  // the number of a draw list
};

// Draws all the models on and below its object together, posed on the GPU: one draw call for each look of
// material, and one more for every 64 parts. Put one at the top of a character or a pair of arms, and hang
// ordinary models on the joints. They can be hidden, swapped, added and moved at any time.
// All of them are drawn on the layer of the figure's object. A figure within a figure joins the outer one.
class PosedModels : public Drawable {
 public:
  static constexpr size_t kPartsPerDraw = 64;

  void Describe(DrawList& list) override;

 private:
  struct Batch {
    Material material;
    std::vector<std::shared_ptr<Mesh>> parts;
    std::vector<const Object*> joints;
  };
  struct Merged {
    std::vector<std::shared_ptr<Mesh>> parts;
    std::shared_ptr<Mesh> mesh;
    std::array<std::shared_ptr<Mesh>, kCoarseLevels> coarse;
  };

  std::vector<Batch> TakeModels(const DrawList& list);

  std::vector<Merged> merged_;
};

}  // namespace engine
