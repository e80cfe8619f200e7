#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"

namespace content {
using namespace engine;

// What a piece of a level is made of: its texture, its usual colour and the tag that bullets and feet find.
enum class Surface {
  // "Cement"
  Concrete,
  ConcretePanels,
  Paving,
  Plaster,
  Asphalt,
  Brick,
  Tiles,
  Rock,
  Grass,
  Sand,
  RoadPaint,
  Water,
  Lava,
  // "Metal"
  PaintedMetal,
  MetalPanels,
  TreadPlate,
  Grating,
  Rust,
  Hazard,
  // "Wood"; a crate's framed face is fitted to each side of a box
  Planks,
  Crate,
  Glass,      // see-through
  Windows,    // "Glass": rows of opaque panes, for buildings that cannot be entered
  Light,      // "Glass": glows in its colour
  Tin,        // corrugated sheet
  Container,  // ribbed steel
  Vehicle,
  Cardboard,
  Pipe,
  Duct,
  NetFence,  // see-through
  Plastic,
  Tarpaulin,  // "Polythene"; also cloth and sandbags
};

struct SurfaceKind {
  Surface surface;
  const char* tag;
  Color color;
  float tile;  // metres to one repeat; 0 for a texture that is fitted
  Bitmap (*texture)();
  bool seeThrough = false;
  float glow = 0, drift = 0;
};

const SurfaceKind& KindOf(Surface surface);

// A surface in its usual colour or in another: `Surface::Brick` or `{Surface::Container, Rgb(0xB5482F)}`.
struct Coat {
  Coat(Surface surface, std::optional<Color> color = {}) : surface(surface), color(color) {}

  Surface surface;
  std::optional<Color> color;
};

}  // namespace content
