#pragma once

#include <memory>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

struct Lamp {
  Vec3 position{0};  // keep it 0.3 m or more clear of walls and ceilings
  Color color = Rgb(0xFFD9A0);
  float range = 9;
  float strength = 1;
};

// Everything in a place that never moves, in world space.
struct SceneryPlan {
  static constexpr int kTextureSide = 256;

  Atmosphere atmosphere;
  // Where shadows, lamps and dark corners are worked out. What lies outside is lit as if in the open.
  Extent area{{-36, -3, -32}, {36, 15, 32}};
  MeshData solid, seeThrough;
  // Tiling, kTextureSide square; a vertex's slot is an index into them. Each runs on a thread of its own.
  std::vector<Texture::Maker> textures;
  std::vector<Lamp> lamps;
};

class BakedScenery;

// Draws a plan, wherever its own object stands. The first one that is live lights all that moves.
class Scenery : public Drawable {
 public:
  // Used up when it is first drawn.
  SceneryPlan plan;

  void Describe(DrawList& list) override;

 private:
  std::shared_ptr<BakedScenery> baked_;
};

}  // namespace engine
