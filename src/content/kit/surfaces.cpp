/*
 * Holds the table of surfaces: for each its tag, coat colour, texture scale and a function that
 * paints its pattern. A lookup uses the surface's number as the index, so the table has to follow
 * the order of the enum, which is checked at compile time. The table holds functions instead of
 * pictures, so nothing is painted until one of them is called.
 */
#include "content/kit/surfaces.h"

#include "content/kit/patterns.h"
#include "content/kit/surface_textures.h"
#include "engine/render/scenery.h"
#include "game/data/tag.h"

namespace content {
namespace {

namespace Tag = Tamrick::Tag;

// The pattern is a template argument, not a captured value, so each instance is a plain function
// whose address can stand in a constant table. Nothing is kept: every call paints a new bitmap.
template <Color (*kPattern)(Vec2)>
Bitmap Of() {
  // The patterns measure joints and studs in texels of this same side; another size here would
  // make them thicker or thinner than their numbers say.
  return Painted(SceneryPlan::kTextureSide, kPattern);
}

// A new row goes at its enumerator's place, not at the end. Patterns may be shared: road paint is
// asphalt under another colour. Lava's coat is white because its pattern brings its own colours.
// Crate and Cardboard have a tile of 0, which a Sketch takes as one picture stretched over each
// face; their patterns draw the border of a whole side, so they would look wrong if repeated.
constexpr SurfaceKind kKinds[] = {
    {Surface::Concrete, Tag::CEMENT, Rgb(0xB4B0A6), 4, Of<textures::Concrete>},
    {Surface::ConcretePanels, Tag::CEMENT, Rgb(0xB8B4AA), 3, Of<textures::ConcretePanels>},
    {Surface::Paving, Tag::CEMENT, Rgb(0xA6A298), 4, Of<textures::Paving>},
    {Surface::Plaster, Tag::CEMENT, Rgb(0xCBC0A8), 4, Of<textures::Plaster>},
    {Surface::Asphalt, Tag::CEMENT, Rgb(0x6C6E73), 5, Of<textures::Asphalt>},
    {Surface::Brick, Tag::CEMENT, Rgb(0xB8765A), 2.4f, Of<textures::Brick>},
    {Surface::Tiles, Tag::CEMENT, Rgb(0xC4CDCC), 2, Of<textures::Tiles>},
    {Surface::Rock, Tag::CEMENT, Rgb(0x8F8478), 5, Of<textures::Rock>},
    {Surface::Grass, Tag::CEMENT, Rgb(0x7A9552), 5, Of<textures::Grass>},
    {Surface::Sand, Tag::CEMENT, Rgb(0xC4AC80), 5, Of<textures::Sand>},
    {Surface::RoadPaint, Tag::CEMENT, Rgb(0xE0BC4A), 3, Of<textures::Asphalt>},
    {.surface = Surface::Water,
     .tag = Tag::CEMENT,
     .color = Rgb(0x3F8794),
     .tile = 9,
     .texture = Of<textures::Water>,
     .glow = 0.3f,
     .drift = 1},
    {.surface = Surface::Lava,
     .tag = Tag::CEMENT,
     .color = Rgb(0xFFFFFF),
     .tile = 7,
     .texture = Of<textures::Lava>,
     .glow = 1,
     .drift = 0.4f},
    {Surface::PaintedMetal, Tag::METAL, Rgb(0x66747F), 2, Of<textures::Paint>},
    {Surface::MetalPanels, Tag::METAL, Rgb(0x96A0A8), 3, Of<textures::MetalPanels>},
    {Surface::TreadPlate, Tag::METAL, Rgb(0x8F959B), 1.2f, Of<textures::TreadPlate>},
    {Surface::Grating, Tag::METAL, Rgb(0x8A9096), 1, Of<textures::Grating>},
    {Surface::Rust, Tag::METAL, Rgb(0x96603F), 2.5f, Of<textures::Rust>},
    {Surface::Hazard, Tag::METAL, Rgb(0xE3B22E), 1, Of<textures::Hazard>},
    {Surface::Planks, Tag::WOOD, Rgb(0xB08A5C), 2, Of<textures::Planks>},
    {Surface::Crate, Tag::WOOD, Rgb(0xC0975F), 0, Of<textures::Crate>},
    {.surface = Surface::Glass,
     .tag = Tag::GLASS,
     .color = Rgb(0xA8D4E0),
     .tile = 3,
     .texture = Of<textures::Glass>,
     .seeThrough = true},
    {.surface = Surface::Windows,
     .tag = Tag::GLASS,
     .color = Rgb(0x7FA3BA),
     .tile = 2,
     .texture = Of<textures::Windows>,
     .glow = 0.35f},
    {.surface = Surface::Light,
     .tag = Tag::GLASS,
     .color = Rgb(0xFFF0CC),
     .tile = 2,
     .texture = Of<textures::Smooth>,
     .glow = 1},
    {Surface::Tin, Tag::TIN, Rgb(0x9AA5A8), 2.5f, Of<textures::Corrugated>},
    {Surface::Container, Tag::CONTAINER, Rgb(0xB5523A), 2.6f, Of<textures::Ribbed>},
    {Surface::Vehicle, Tag::VEHICLE, Rgb(0x69744E), 3, Of<textures::Paint>},
    {Surface::Cardboard, Tag::CARDBOARD, Rgb(0xC29E6E), 0, Of<textures::Cardboard>},
    {Surface::Pipe, Tag::PIPE, Rgb(0x8C979C), 2, Of<textures::Paint>},
    {Surface::Duct, Tag::AC_DUCT, Rgb(0xB3BABF), 2, Of<textures::MetalPanels>},
    {.surface = Surface::NetFence,
     .tag = Tag::NET_FENCE,
     .color = Rgb(0xA0A8AD),
     .tile = 1,
     .texture = Of<textures::Net>,
     .seeThrough = true},
    {Surface::Plastic, Tag::PLASTIC, Rgb(0x3C6FA8), 2, Of<textures::Smooth>},
    {Surface::Tarpaulin, Tag::POLYTHENE, Rgb(0x77805C), 2, Of<textures::Cloth>},
};

// Tarpaulin stands for the last surface. When another is added after it, that one has to be named
// here, or the count no longer covers the whole enum.
static_assert(std::size(kKinds) == static_cast<size_t>(Surface::Tarpaulin) + 1);
// Catches a row out of order, which would give one surface the looks and tag of another.
static_assert(std::ranges::is_sorted(kKinds, {}, &SurfaceKind::surface));

}  // namespace

// No search and no range check, so the value must be one of the enumerators. The reference is into
// a constant table and stays valid for as long as the program runs.
const SurfaceKind& KindOf(Surface surface) { return kKinds[static_cast<size_t>(surface)]; }

}  // namespace content
