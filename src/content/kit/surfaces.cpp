#include "content/kit/surfaces.h"

#include "content/kit/patterns.h"
#include "engine/render/scenery.h"
#include "game/data/tag.h"

// The textures are nearly grey and nearly white, since a coat's colour multiplies them.
namespace content {
namespace {

namespace Tag = Tamrick::Tag;

constexpr int kSide = SceneryPlan::kTextureSide;

template <Color (*pattern)(Vec2)>
Bitmap Made() {
  return Painted(kSide, pattern);
}

Color Grey(float tone, float alpha = 1) { return {tone, tone, tone, alpha}; }

// These three swing about 0.
float Grain(Vec2 at) { return Speckle(int(at.x * kSide), int(at.y * kSide)) - 0.5f; }
float Stains(Vec2 at, int features, int seed) { return Mottle(at, features, seed) - 0.5f; }
float Runs(Vec2 at) { return Blotches(at, {23, 2}, 7) * Blotches(at, {5, 3}, 8) - 0.25f; }

// 1 on each of `count` lines, falling to 0 at `width` texels from it.
float Lines(float at, float count, float width) {
  return Clamp01(1.4f - 1.4f * std::abs(at * count - std::round(at * count)) / count * kSide / width);
}

float Joints(Vec2 at, Vec2 count, float width) {
  return std::max(Lines(at.x, count.x, width), Lines(at.y, count.y, width));
}

float ToneOfCell(Vec2 at, Vec2 count) {
  return Speckle(int(at.x * count.x) % int(count.x), int(at.y * count.y), 3) - 0.5f;
}

// Rust where the paint has worn through.
Color Worn(float tone, Vec2 at, float from) {
  const float wear =
      InverseLerp(from, from + 0.08f, Mottle(at, 6, 21) + 0.25f * Runs(at) + 0.06f * Grain(at));
  return Lerp(Grey(tone), {0.72f, 0.55f, 0.43f}, 0.6f * wear);
}

Color Plain(Vec2) { return Grey(1); }

Color Smooth(Vec2 at) { return Grey(0.93f + 0.09f * Stains(at, 4, 1) + 0.02f * Grain(at)); }

Color Concrete(Vec2 at) {
  return Grey(0.88f + 0.19f * Stains(at, 4, 2) + 0.06f * Grain(at) - 0.07f * Runs(at));
}

Color ConcretePanels(Vec2 at) {
  const float ties = Lines(at.x + 0.125f, 4, 3) * Lines(at.y + 0.125f, 4, 3);
  return Concrete(at).Scaled(1 + 0.07f * ToneOfCell(at, {2, 2}) -
                             0.3f * std::max(Joints(at, {2, 2}, 1.6f), ties));
}

Color Paving(Vec2 at) {
  return Grey(0.88f + 0.16f * Stains(at, 3, 3) + 0.06f * Grain(at) + 0.08f * ToneOfCell(at, {2, 2}) -
              0.28f * Joints(at, {2, 2}, 1.4f));
}

Color Asphalt(Vec2 at) {
  const float crack = Clamp01(1 - std::abs(Stains(at, 3, 5)) * 130) * (Blotches(at, {3, 3}, 6) > 0.6f);
  return Grey(0.86f + 0.17f * Stains(at, 3, 4) + 0.14f * Grain(at) - 0.2f * crack);
}

Color Brick(Vec2 at) {
  const Vec2 laid(at.x + (int(at.y * 16) % 2) / 12.f, at.y);
  const float brick = 0.78f + 0.2f * ToneOfCell(laid, {6, 16}) + 0.16f * Stains(at, 4, 9) + 0.07f * Grain(at);
  return Lerp(Color{brick, brick * 0.92f, brick * 0.9f}, {0.84f, 1, 1}, 0.85f * Joints(laid, {6, 16}, 1.5f));
}

Color Tiles(Vec2 at) {
  return Smooth(at).Scaled(1.02f + 0.07f * ToneOfCell(at, {4, 4}) - 0.3f * Joints(at, {4, 4}, 1.5f));
}

Color Rock(Vec2 at) {
  const float strata = Blotches(at + Vec2(0, 0.12f * Stains(at, 3, 11)), {3, 14}, 10);
  return Grey(0.68f + 0.24f * std::round(strata * 4) / 4 + 0.28f * Stains(at, 5, 12) + 0.06f * Grain(at));
}

Color Grass(Vec2 at) {
  const float tone = 0.82f + 0.22f * Stains(at, 9, 13) + 0.2f * Grain(at);
  return Lerp(Color{tone * 0.88f, tone, tone * 0.9f}, {tone * 1.18f, tone, tone * 0.9f}, Mottle(at, 3, 14));
}

Color Sand(Vec2 at) { return Grey(0.9f + 0.15f * Stains(at, 5, 15) + 0.1f * Grain(at)); }

Color RoadPaint(Vec2 at) {
  return Grey(0.96f - 0.4f * InverseLerp(0.1f, 0.3f, Stains(at, 9, 16) + 0.25f * Grain(at)));
}

Color Water(Vec2 at) {
  const float swell = Blotches(at + 0.06f * Stains(at, 4, 18), {7, 13}, 17);
  return Grey(0.72f + 0.1f * Stains(at, 3, 19) + 0.28f * std::pow(1 - std::abs(2 * swell - 1), 6.f));
}

Color PaintedMetal(Vec2 at) { return Worn(0.92f + 0.08f * Stains(at, 3, 20) - 0.07f * Runs(at), at, 0.74f); }

Color MetalPanels(Vec2 at) {
  const float rivets = Lines(at.x + 0.03f, 2, 2) * Lines(at.y + 1 / 24.f, 12, 2);
  return PaintedMetal(at).Scaled(1 + 0.07f * ToneOfCell(at, {2, 2}) - 0.33f * Joints(at, {2, 2}, 1.5f) -
                                 0.25f * rivets);
}

Color TreadPlate(Vec2 at) {
  const Vec2 cell = glm::floor(at * 10.f), within = at * 10.f - cell - 0.5f;
  const float slant = int(cell.x + cell.y) % 2 ? 1 : -1;
  const float stud =
      glm::length(Vec2((within.x + slant * within.y) * 1.7f, (within.x - slant * within.y) * 6));
  return Worn(0.78f + 0.13f * Stains(at, 4, 22) + 0.2f * InverseLerp(1.05f, 0.8f, stud), at, 0.7f);
}

Color Grating(Vec2 at) { return Grey(0.36f + 0.12f * Stains(at, 3, 23) + 0.56f * Joints(at, {16, 6}, 3.5f)); }

Color Rust(Vec2 at) {
  return Lerp(Color{0.62f, 0.6f, 0.62f}, Grey(1),
              Mottle(at, 6, 24) + 0.2f * Grain(at) - 0.3f * Runs(at) + 0.1f);
}

Color Hazard(Vec2 at) {
  return PaintedMetal(at).Scaled(Lerp(0.17f, 1, 0.5f + 9 * std::sin((at.x + at.y) * 4 * kPi)));
}

float Boards(Vec2 at, int count) {
  const float tone = Speckle(int(at.x * count), 0, 25);
  return 0.74f + 0.14f * tone + 0.17f * Blotches(at + Vec2(0, tone), {70, 3}, 26) + 0.04f * Grain(at) -
         0.4f * Lines(at.x, count, 1.6f);
}

Color Planks(Vec2 at) { return Grey(Boards(at, 8)); }

Color Crate(Vec2 at) {
  const Vec2 toEdge = 0.5f - glm::abs(at - 0.5f);
  const float frame = std::min(toEdge.x, toEdge.y) - 0.12f, brace = std::abs(at.x - at.y) - 0.08f;
  const float outside = std::min(frame, brace);
  if (outside > 0) return Grey(Boards(at, 6) * Lerp(0.55f, 0.88f, outside * 35));
  const Vec2 along = toEdge.x < toEdge.y ? at : Vec2(at.y, at.x);
  return Grey(0.84f + 0.15f * Blotches(along, {60, 3}, 27) - 0.25f * (std::abs(frame) < 0.005f));
}

Color Glass(Vec2 at) { return Grey(1, 0.24f + 0.12f * SmoothStep(std::sin((at.x + at.y) * 2 * kPi) * 2)); }

Color Windows(Vec2 at) {
  const float pane = 0.42f + 0.2f * ToneOfCell(at, {4, 2}) + 0.2f * (at.y * 2 - std::floor(at.y * 2));
  return Lerp(Color{pane * 0.8f, pane * 0.95f, pane * 1.12f}, Concrete(at),
              Clamp01(3 * std::max(Lines(at.x, 4, 5), Lines(at.y, 2, 26))));
}

Color Corrugated(Vec2 at) {
  return Worn(0.85f + 0.11f * std::sin(at.x * 32 * kPi) + 0.1f * Stains(at, 3, 28) - 0.13f * Runs(at), at,
              0.68f);
}

Color Ribbed(Vec2 at) {
  const float phase = at.x * 8 - std::floor(at.x * 8);
  const float rib = phase < 0.36f ? 0.94f : phase < 0.5f ? 0.66f : phase < 0.86f ? 0.84f : 1;
  return Worn(rib + 0.1f * Stains(at, 3, 29) - 0.13f * Runs(at), at, 0.7f);
}

Color Cardboard(Vec2 at) {
  return Smooth(at).Scaled(std::abs(at.x - 0.5f) < 0.06f ? 1.08f - 0.25f * Lines(at.x, 2, 1) : 0.93f);
}

Color Duct(Vec2 at) { return Smooth(at).Scaled(1 - 0.25f * Joints(at, {1, 1}, 4) - 0.08f * Runs(at)); }

Color Net(Vec2 at) { return Grey(0.9f, std::max(Lines(at.x + at.y, 8, 2.6f), Lines(at.x - at.y, 8, 2.6f))); }

Color Cloth(Vec2 at) {
  return Grey(0.8f + 0.17f * Blotches(at + 0.1f * Stains(at, 2, 31), {3, 9}, 30) + 0.08f * Grain(at));
}

const SurfaceKind kKinds[] = {
    {Surface::Concrete, Tag::CEMENT, Rgb(0xB9B5AC), 4, Made<Concrete>},
    {Surface::ConcretePanels, Tag::CEMENT, Rgb(0xBDB9B0), 4, Made<ConcretePanels>},
    {Surface::Paving, Tag::CEMENT, Rgb(0xADA9A0), 5, Made<Paving>},
    {Surface::Plaster, Tag::CEMENT, Rgb(0xDDD3BF), 3, Made<Smooth>},
    {Surface::Asphalt, Tag::CEMENT, Rgb(0x717276), 6, Made<Asphalt>},
    {Surface::Brick, Tag::CEMENT, Rgb(0xBC8068), 2, Made<Brick>},
    {Surface::Tiles, Tag::CEMENT, Rgb(0xCFD8D6), 2, Made<Tiles>},
    {Surface::Rock, Tag::CEMENT, Rgb(0x968A7C), 5, Made<Rock>},
    {Surface::Grass, Tag::CEMENT, Rgb(0x7D9650), 5, Made<Grass>},
    {Surface::Sand, Tag::CEMENT, Rgb(0xD3BC90), 5, Made<Sand>},
    {Surface::RoadPaint, Tag::CEMENT, Rgb(0xE8E2CF), 3, Made<RoadPaint>},
    {.surface = Surface::Water,
     .tag = Tag::CEMENT,
     .color = Rgb(0x3E7F94),
     .tile = 12,
     .texture = Made<Water>,
     .drift = 0.5f},
    {Surface::PaintedMetal, Tag::METAL, Rgb(0x7C8893), 2.5f, Made<PaintedMetal>},
    {Surface::MetalPanels, Tag::METAL, Rgb(0x98A3AB), 3, Made<MetalPanels>},
    {Surface::TreadPlate, Tag::METAL, Rgb(0x9A9FA3), 1.2f, Made<TreadPlate>},
    {Surface::Grating, Tag::METAL, Rgb(0x969CA1), 1.2f, Made<Grating>},
    {Surface::Rust, Tag::METAL, Rgb(0xA3653F), 2.5f, Made<Rust>},
    {Surface::Hazard, Tag::METAL, Rgb(0xF0BE2C), 1, Made<Hazard>},
    {Surface::Planks, Tag::WOOD, Rgb(0xB58D5E), 1.8f, Made<Planks>},
    {Surface::Crate, Tag::WOOD, Rgb(0xC69C63), 0, Made<Crate>},
    {Surface::Glass, Tag::GLASS, Rgb(0xB4DCE6), 3, Made<Glass>, true},
    {Surface::Windows, Tag::GLASS, Rgb(0xC5C8C8), 6.4f, Made<Windows>},
    {.surface = Surface::Light,
     .tag = Tag::GLASS,
     .color = Rgb(0xFFEFC8),
     .tile = 1,
     .texture = Made<Plain>,
     .glow = 1},
    {Surface::Tin, Tag::TIN, Rgb(0xA9B2B5), 3, Made<Corrugated>},
    {Surface::Container, Tag::CONTAINER, Rgb(0x3C76A3), 2.6f, Made<Ribbed>},
    {Surface::Vehicle, Tag::VEHICLE, Rgb(0x707C58), 3, Made<Smooth>},
    {Surface::Cardboard, Tag::CARDBOARD, Rgb(0xC2A070), 0, Made<Cardboard>},
    {Surface::Pipe, Tag::PIPE, Rgb(0x9BA4A8), 2.5f, Made<PaintedMetal>},
    {Surface::Duct, Tag::AC_DUCT, Rgb(0xBCC3C7), 1.2f, Made<Duct>},
    {Surface::NetFence, Tag::NET_FENCE, Rgb(0xA5ACB0), 1.2f, Made<Net>, true},
    {Surface::Plastic, Tag::PLASTIC, Rgb(0x3D6FB0), 2, Made<Smooth>},
    {Surface::Tarpaulin, Tag::POLYTHENE, Rgb(0x8C8A66), 2, Made<Cloth>},
};

}  // namespace

const SurfaceKind& KindOf(Surface surface) {
  return *std::ranges::find(kKinds, surface, &SurfaceKind::surface);
}

}  // namespace content
