#pragma once

#include "engine/core/math.h"

// The patterns of the surfaces. Most are light and nearly grey, so that a coat's colour decides their hue.
namespace content::textures {
using engine::Color, engine::Vec2;

Color Concrete(Vec2 point);
Color ConcretePanels(Vec2 point);
Color Paving(Vec2 point);
Color Plaster(Vec2 point);
Color Asphalt(Vec2 point);
Color Brick(Vec2 point);
Color Tiles(Vec2 point);
Color Rock(Vec2 point);
Color Grass(Vec2 point);
Color Sand(Vec2 point);
Color Water(Vec2 point);
Color Lava(Vec2 point);
Color Paint(Vec2 point);
Color MetalPanels(Vec2 point);
Color TreadPlate(Vec2 point);
Color Grating(Vec2 point);
Color Rust(Vec2 point);
Color Hazard(Vec2 point);
Color Planks(Vec2 point);
Color Crate(Vec2 point);
Color Glass(Vec2 point);
Color Windows(Vec2 point);
Color Smooth(Vec2 point);
Color Corrugated(Vec2 point);
Color Ribbed(Vec2 point);
Color Cardboard(Vec2 point);
Color Net(Vec2 point);
Color Cloth(Vec2 point);

}  // namespace content::textures
