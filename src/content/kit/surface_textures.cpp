/*
 * Works out the colour of a surface at one point, from the point alone and with no state kept
 * between calls. Most patterns start from a lightness, add noise of several sizes and take away
 * joints, studs or cracks; the metal ones mostly pass the result on for streaks and rust. Grids
 * share one helper that tells where in its cell a point lies. Whole numbers of waves, cells and
 * features let the opposite edges meet, so changes to those counts must keep them whole.
 */
#include "content/kit/surface_textures.h"

#include "content/kit/patterns.h"
#include "engine/render/scenery.h"

namespace content::textures {
namespace {

// Turns distances across the texture into texels, in which joints, studs and frames are measured.
constexpr float kTexels = SceneryPlan::kTextureSide;
constexpr Color kRustStain{0.62f, 0.42f, 0.30f};

// These three run from -0.5 to 0.5.
float Grain(Vec2 point) { return Speckle(point.x * kTexels, point.y * kTexels) - 0.5f; }
float Patches(Vec2 point, int features, int seed) { return Mottle(point, features, seed) - 0.5f; }
// Many features across and only two up make tall, narrow streaks.
float Runs(Vec2 point, int seed) { return Blotches(point, {36, 2}, seed) - 0.5f; }

float Wave(float turns) { return std::sin(turns * 2 * kPi); }

// A point's place in a grid of slabs, bricks or panels.
struct Slab {
  Slab(Vec2 point, glm::ivec2 count, float stagger = 0) {
    Vec2 place = point * Vec2(count);
    // Row 3 at a stagger of 0.5 moves by 1.5 slabs. Rows times stagger must come to a whole number
    // for the texture to tile, as 16 * 0.5 = 8 does.
    place.x += std::floor(place.y) * stagger;
    const Vec2 size = kTexels / Vec2(count);
    within = glm::fract(place);
    // The distance to the nearer side on each axis, so one test serves all four sides or corners.
    inset = glm::min(within, 1.f - within) * size;
    edge = std::min(inset.x, inset.y);
    // The remainder gives both ends of a shifted row the same tone. In row 3 of 6 bricks, the
    // right end falls in column 7, which becomes 1, the column at the left end.
    tone = Speckle(static_cast<int>(place.x) % count.x, place.y, 9) - 0.5f;
  }

  // A dark joint, with a light lip below it.
  float Joint(float width, float depth) const {
    const float lip = within.y > 0.5f ? Fade(width + 2.5f, width + 0.5f, inset.y) : 0;
    // The edge is softened over 1.2 texels. A depth of 0 leaves just the lip.
    return 0.07f * lip - depth * Fade(width + 0.6f, width - 0.6f, edge);
  }

  // A round head at that distance from each corner.
  float Studs(float from, float radius) const {
    return Fade(radius + 0.7f, radius - 0.7f, glm::length(inset - from));
  }

  Vec2 within;
  Vec2 inset;  // texels from the nearest sides
  float edge, tone;
};

float Cracks(Vec2 point, int seed) {
  // Bends the lines by up to 0.03 of the texture each way, so that they do not show as straight
  // diagonals.
  const Vec2 jagged = point + Vec2(Patches(point, 14, seed), Patches(point, 11, seed + 2)) * 0.06f;
  // A crack lies where either wave passes through zero. The line below keeps it only where the
  // blotches are strong, which breaks the lines into pieces.
  const float line = std::min(std::abs(Wave(jagged.x + jagged.y)), std::abs(Wave(jagged.x - jagged.y * 2)));
  return Fade(0.04f, 0, line) * Fade(0.62f, 0.85f, Blotches(point, {4, 4}, seed + 1));
}

Color Weathered(float lightness, Vec2 point, float rust) {
  const float runs = Runs(point, 3);
  // Rust runs down in thin streaks: round stains would show every repeat of the texture.
  const float streaks = Blotches(point, {53, 3}, 4) * Blotches(point, {7, 4}, 6);
  const float stain = Fade(0.36f, 0.9f, streaks + Grain(point) * 0.1f) * rust;
  // The stain is scaled by the lightness too, so joints and studs still show through the rust.
  return Lerp(Grey(lightness + runs * 0.03f + Patches(point, 3, 5) * 0.07f), kRustStain.Scaled(lightness),
              stain);
}

// The grain runs along x, with 90 features up against 3 across. Adding the tone to the point gives
// each plank a grain of its own.
float Wood(Vec2 point, float tone) {
  return 0.84f + tone * 0.16f + (Blotches(point + tone, {3, 90}, 6) - 0.5f) * 0.15f +
         Patches(point, 4, 7) * 0.1f;
}

}  // namespace

Color Concrete(Vec2 point) {
  // Only speckles below 0.012 make a pit.
  const float pits = Grain(point) < -0.488f ? 0.1f : 0;
  return Grey(0.89f + Patches(point, 4, 1) * 0.16f + Grain(point) * 0.05f - pits - Cracks(point, 2) * 0.16f);
}

Color ConcretePanels(Vec2 point) {
  const Slab slab(point, {1, 2});
  // Strongest at the top of each panel, as if running down from the joint above. Concrete is grey,
  // so its red channel below stands for its lightness.
  const float drips = Fade(0.3f, 1, slab.within.y) * Fade(-0.1f, 0.5f, Runs(point, 8)) * 0.08f;
  return Grey(Concrete(point).r + slab.tone * 0.05f + slab.Joint(1, 0.3f) - slab.Studs(20, 2.2f) * 0.3f -
              drips);
}

Color Paving(Vec2 point) {
  const Slab slab(point, {2, 2});
  const float dirt = Fade(12, 0, slab.edge) * (0.05f + Patches(point, 8, 2) * 0.14f);
  return Grey(Concrete(point).r + slab.tone * 0.09f + slab.Joint(0.9f, 0.28f) - dirt);
}

Color Plaster(Vec2 point) {
  return Grey(0.93f + Patches(point, 3, 10) * 0.11f + Runs(point, 11) * 0.025f + Grain(point) * 0.03f);
}

Color Asphalt(Vec2 point) {
  return Grey(0.86f + Patches(point, 3, 12) * 0.17f + Grain(point) * 0.15f - Cracks(point, 13) * 0.26f);
}

Color Brick(Vec2 point) {
  const Slab brick(point, {6, 16}, 0.5f);
  const float face = 0.82f + brick.tone * 0.2f + Patches(point, 4, 14) * 0.18f + Grain(point) * 0.07f;
  // The mortar is mixed in by colour instead of darkened, hence the joint without depth that adds
  // its lip alone.
  return Lerp(Grey(face + brick.Joint(1, 0)), Color{0.62f, 0.78f, 0.84f}, Fade(1.6f, 0.6f, brick.edge));
}

Color Tiles(Vec2 point) {
  const Slab tile(point, {4, 4});
  return Grey(0.92f + tile.tone * 0.07f + Patches(point, 3, 15) * 0.09f + tile.Joint(1.1f, 0.33f));
}

Color Rock(Vec2 point) {
  // Six layers to the height, bent by the noise. The lightness climbs through each layer and drops
  // at the next, with a dark line where it starts again.
  const float layers = point.y * 6 + Mottle(point, 3, 16) * 3, ledge = layers - std::floor(layers);
  return Grey(0.76f + ledge * 0.13f - Fade(0.12f, 0, ledge) * 0.1f + Patches(point, 9, 17) * 0.24f +
              Grain(point) * 0.07f);
}

Color Grass(Vec2 point) {
  const float blades = 0.8f + (Blotches(point, {110, 48}, 18) - 0.5f) * 0.2f + Patches(point, 12, 19) * 0.22f;
  // The dry tone goes above 1 because the blades scale it down: at their middle value of 0.8, 1.2
  // becomes 0.96.
  return Lerp(Color{0.88f, 1, 0.9f}, Color{1.2f, 1.06f, 0.85f}, Fade(-0.15f, 0.3f, Patches(point, 3, 20)))
      .Scaled(blades);
}

Color Sand(Vec2 point) {
  const float drift = Patches(point, 3, 21);
  return Grey(0.9f + Wave(point.y * 9 + drift * 3) * 0.025f + drift * 0.1f + Grain(point) * 0.08f);
}

Color Water(Vec2 point) {
  const float swell = Patches(point, 4, 22);
  // Crests follow the line where the noise passes 0.5. The swell brightens them on high water and
  // makes them slightly dark in the deepest troughs.
  const float crest = Fade(0.09f, 0, std::abs(Blotches(point + swell * 0.15f, {5, 14}, 23) - 0.5f));
  return Grey(0.74f + swell * 0.22f + crest * (0.1f + swell * 0.3f));
}

// In its own colours: crust with glowing seams.
Color Lava(Vec2 point) {
  const float heat = Fade(0.2f, 0, std::abs(Patches(point, 5, 31)));
  // Orange comes in with any heat, but the yellow share is 0 at a heat of 0.75 and 1 at full heat,
  // so it keeps to the middle of a seam.
  return Lerp(Lerp(Rgb(0x5A1206), Rgb(0xF0540C), heat * 1.5f), Rgb(0xFFD45A), heat * 4 - 3);
}

Color Paint(Vec2 point) { return Weathered(0.92f + Grain(point) * 0.02f, point, 0.3f); }

Color MetalPanels(Vec2 point) {
  const Slab panel(point, {2, 2});
  return Weathered(0.9f + panel.tone * 0.07f + panel.Joint(1, 0.36f) - panel.Studs(8, 1.8f) * 0.28f, point,
                   0.18f);
}

Color TreadPlate(Vec2 point) {
  const Vec2 place = point * 12.f, at = glm::fract(place) - 0.5f;
  // Lugs lean by turns like the squares of a chessboard; the 12 cells are an even number, so the
  // turns also hold across the texture's edge.
  const float slant = (static_cast<int>(place.x) + static_cast<int>(place.y)) % 2 ? 1 : -1;
  const auto lug = [&](Vec2 from) {
    return Fade(1.1f, 0.7f,
                glm::length(Vec2((from.x + from.y * slant) / 0.6f, (from.x - from.y * slant) / 0.17f)));
  };
  // The second lug sits a little lower and darkens, as a shadow under the first.
  return Weathered(0.8f + lug(at) * 0.26f - lug(at + Vec2(0, 0.09f)) * 0.14f, point, 0.25f);
}

Color Grating(Vec2 point) {
  const Slab hole(point, {16, 8});
  // The second factor keeps a solid rim round the whole texture. The holes are a dark tone, not
  // transparent as in the net.
  const float open = Fade(1.8f, 3.2f, hole.edge) * Fade(5, 6, Slab(point, {1, 1}).edge);
  return Weathered(Lerp(0.92f, 0.28f, open), point, 0.2f);
}

Color Rust(Vec2 point) {
  const float flaking = Fade(-0.15f, 0.15f, Patches(point, 6, 24) + Grain(point) * 0.15f);
  return Lerp(Color{1, 0.92f, 0.8f}, Color{0.7f, 0.68f, 0.72f}, flaking)
      .Scaled(0.92f + Runs(point, 25) * 0.12f);
}

Color Hazard(Vec2 point) {
  // The narrow fade squares the wave off into stripes. The dark one is mostly blue to cancel a
  // yellow coat: times 0xE3B22E it comes to about (34, 34, 32), nearly black.
  const Color stripe =
      Lerp(Grey(0.95f), Color{0.15f, 0.19f, 0.7f}, Fade(-0.08f, 0.08f, Wave((point.x + point.y) * 2)));
  const float wear = Fade(0.12f, 0.3f, Patches(point, 7, 26) + Grain(point) * 0.2f);
  return Lerp(stripe, Color{0.5f, 0.58f, 1}, wear * 0.5f);
}

Color Planks(Vec2 point) {
  // Eight rows at 0.375 shift by 3 in all, a whole number, so the ends of the planks meet across
  // the edge.
  const Slab plank(point, {1, 8}, 0.375f);
  return Grey(Wood(point, plank.tone) + plank.Joint(1, 0.42f) - plank.Studs(7, 1.1f) * 0.35f);
}

Color Crate(Vec2 point) {
  constexpr float kFrame = 30, kBrace = 22;
  const Slab side(point, {1, 1}), plank(point, {1, 6});
  // Measured along x, not square to the brace, and negative on the brace itself.
  const float fromBrace = std::abs(point.x - point.y) * kTexels - kBrace;
  const float clear = std::min(side.edge - kFrame, fromBrace);  // of the battens
  // Between the battens lie the planks, darkest right beside a batten and full light 7 texels
  // away.
  if (clear > 0)
    return Grey((Wood(point, plank.tone * 0.6f) + plank.Joint(1, 0.35f)) * Lerp(0.55f, 0.88f, clear / 7));

  // Turns the grain to run along each batten: slanting on the brace, upright at the left and
  // right, level at the top and bottom.
  const Vec2 grain = side.edge > kFrame      ? Vec2(point.x + point.y, point.x - point.y)
                     : side.inset.y > kFrame ? Vec2(point.y, point.x)
                                             : point;
  const float seam = Fade(1.6f, 0.4f, std::abs(side.edge - kFrame));
  return Grey(Wood(grain, 0.5f) - seam * 0.3f - side.Studs(15, 3) * 0.45f);
}

Color Glass(Vec2 point) { return Grey(1, 0.24f + Fade(0.5f, 0.9f, Wave(point.x + point.y)) * 0.1f); }

Color Windows(Vec2 point) {
  const Slab pane(point, {2, 2});
  const float sky = 0.55f + pane.within.y * 0.25f + pane.tone * 0.25f +
                    Fade(0.4f, 0.8f, Wave(point.x * 2 + point.y)) * 0.1f;
  return Lerp(Grey(sky), Color{0.34f, 0.28f, 0.25f}, Fade(6, 4.5f, pane.edge));
}

Color Smooth(Vec2 point) { return Grey(0.95f + Patches(point, 3, 27) * 0.07f); }

Color Corrugated(Vec2 point) {
  const Slab sheet(point, {2, 1});
  return Weathered(0.85f + Wave(point.x * 16) * 0.1f + sheet.tone * 0.07f + sheet.Joint(0.7f, 0.18f), point,
                   0.4f);
}

Color Ribbed(Vec2 point) {
  const float across = Wrap(point.x * 8, 1);
  // Rises at one end and falls at the other. The three bands below make a dark slope, a dim floor
  // and a light slope in each of 8 ribs.
  const auto band = [&](float from, float to) {
    return Fade(from - 0.03f, from + 0.03f, across) * Fade(to + 0.03f, to - 0.03f, across);
  };
  return Weathered(0.9f - band(0.4f, 0.55f) * 0.28f - band(0.55f, 0.82f) * 0.09f + band(0.82f, 0.96f) * 0.1f,
                   point, 0.5f);
}

Color Cardboard(Vec2 point) {
  // Two strips, each reaching 0.3 in from an edge, with the middle left bare.
  const bool tape = std::abs(point.x - 0.5f) < 0.07f && std::abs(point.y - 0.5f) > 0.2f;
  const bool label = Rect{0.64f, 0.16f, 0.24f, 0.16f}.Contains(point);
  if (label) return Color{0.85f, 1, 1}.Scaled(Wave(point.y * 22) > 0.5f ? 0.6f : 1);
  return Grey(0.86f + Patches(point, 3, 28) * 0.1f + (tape ? 0.11f : 0) -
              Fade(8, 0, Slab(point, {1, 1}).edge) * 0.12f);
}

Color Net(Vec2 point) {
  // Two sets of diagonal wires; the smaller distance decides, so a point on either is opaque.
  // Everything else fades to an alpha of 0.
  const Vec2 wires = glm::abs(glm::fract(Vec2(point.x + point.y, point.x - point.y) * 6.f) - 0.5f);
  return Grey(0.95f, Fade(0.085f, 0.04f, std::min(wires.x, wires.y)));
}

Color Cloth(Vec2 point) {
  const float folds = Blotches(point + Patches(point, 2, 29) * 0.25f, {9, 2}, 30) - 0.5f;
  // The product of two fine waves gives the chequered weave of threads.
  return Grey(0.88f + folds * 0.17f + Wave(point.x * 64) * Wave(point.y * 64) * 0.05f);
}

}  // namespace content::textures
