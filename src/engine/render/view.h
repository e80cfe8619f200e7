#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality.h"

namespace engine {

class Program;

// One look at the world.
struct View {
  View(const Lens& lens, Vec3 position, Quat rotation, float aspect, const Quality& quality);

  bool Sees(int layer) const { return lens.layers & MaskOf(layer); }
  bool Sees(const Extent& bounds) const;
  // The uniforms that every shader of the world has.
  void Apply(Program& program, const Atmosphere& atmosphere) const;

  const Lens& lens;
  const Quality& quality;
  Vec3 position;
  Quat rotation;
  Mat4 projection, worldToClip;
};

// Into the bound frame buffer and viewport, with premultiplied alpha.
void DrawView(const DrawList& list, const View& view);

}  // namespace engine
