/*
 * Builds the props of a container port: mooring gear, a gantry crane, blocks of containers, a ship
 * and a lighthouse. GantryCrane makes the legs and cross beams and leaves everything above them to
 * CraneTop, which relies on the position and height of the legs. Freighter stacks three layers of
 * hull and sets its cargo, through ContainerBlock, and its bridge on the deck. ContainerBlock
 * varies its piles by Speckle, seeded with the size of the block.
 */
#include "content/maps/props/harbour.h"

#include "content/kit/patterns.h"
#include "content/maps/props/cargo.h"
#include "content/maps/props/structures.h"

namespace content {
namespace {

const Coat kDarkGlass{Surface::Vehicle, Rgb(0x26384A)};

void CraneTop(const Level& level, Color color) {
  const Modeller steel = level.Detail({Surface::PaintedMetal, color}), pair = steel.Mirrored();
  Truss(level.Mirrored(), {1.3f, 18.4f, -11}, {1.3f, 18.4f, 26}, 2, color);
  steel.Repeated(7, {0, 0, 6.1f}).Box({0, 18.4f, -10.8f}, {2.6f, 0.25f, 0.25f});
  // The stays start at the tops of the legs, at x = 4.5 and z = 3.25 and -3.25, and meet at (0.4,
  // 27, 2). The cables hang from that same point, so it has to change in all three places.
  pair.Bar({4.5f, 16, 3.25f}, {0.4f, 27, 2}, Vec2(0.45f));
  pair.Bar({4.5f, 16, -3.25f}, {0.4f, 27, 2}, Vec2(0.35f));
  const Modeller cables = level.Detail({Surface::Plastic, kSoot}).Mirrored();
  for (const float z : {-10.f, 14.f, 25.f}) cables.Bar({0.4f, 27, 2}, {1.3f, 18.5f, z}, Vec2(0.09f));
  // The ropes end at 11, which is the top of the yellow frame below: 10.8 and half of its 0.4.
  cables.Repeated(2, {0, 0, 1.2f}).Bar({1.2f, 16.4f, -0.4f}, {2, 11, -0.4f}, Vec2(0.05f));
  level.Detail({Surface::PaintedMetal, kSafetyYellow})
      .At({0, 10.8f, 0.25f}, {0, -6, 0})
      .Box(Vec3(0), {6, 0.4f, 1.7f});
  const Modeller house = level.Detail({Surface::MetalPanels, kChalk});
  house.Box({0, 19.9f, -7}, {4, 2.8f, 6}, {.bevel = 0.15f});
  house.Box({0, 15.2f, 6}, {2, 2.2f, 2.4f}, {.bevel = 0.15f});
  // Wider than the cabin by 5 cm and shifted forwards, so the glass shows in front and at the
  // sides but not at the back.
  level.Detail(kDarkGlass).Box({0, 15.3f, 6.2f}, {2.05f, 0.9f, 2.1f});
}

}  // namespace

void Bollard(const Level& level) {
  // A plain cylinder stands in for the curved outline, with a radius between that of its waist and
  // its head.
  level.Unseen().Cylinder(Surface::PaintedMetal, Vec3(0), {0, 0.6f, 0}, 0.24f, {.sides = 6});
  level.Detail({Surface::PaintedMetal, kSoot})
      .Lathe({{0.32f, 0}, {0.19f, 0.12f}, {0.19f, 0.42f}, {0.32f, 0.5f}, {0.22f, 0.62f}}, kUp, 8);
}

void Fender(const Level& level) {
  // The profile returns to its first point, which makes a closed ring with a hole of radius 0.3.
  level.Detail({Surface::Plastic, kSoot})
      .Lathe({{0.3f, 0}, {0.6f, 0}, {0.6f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0}}, kForward, 8);
}

void GantryCrane(const Level& level, Color color) {
  const Coat paint{Surface::PaintedMetal, color};
  // Mirrored and repeated, one description gives four legs. Each is a pile of blocks that overlap
  // or touch, from the ground to 1.05 + 15 = 16.05.
  const Level legs = level.Mirrored().Repeated(2, {0, 0, 6.5f}).At({4.5f, 0, -3.25f});
  legs.Block(Surface::Hazard, {0, 0.25f, 0}, {2.6f, 0.8f, 1}, {.bevel = 0.06f});
  legs.Block({Surface::PaintedMetal, kSoot}, Vec3(0), {2.3f, 0.3f, 0.7f}, {});
  legs.Block(paint, {0, 1.05f, 0}, {0.95f, 15, 0.85f}, {.bevel = 0.06f});
  const Modeller steel = level.Detail(paint), sides = steel.Mirrored();
  sides.Repeated(2, {0, 8.5f, 0}).Box({4.5f, 7, 0}, {0.6f, 0.8f, 6});
  // Runs from the lower beam at 7 to the upper one at 15.5.
  sides.Bar({4.5f, 7.2f, -3}, {4.5f, 15.3f, 3}, Vec2(0.4f));
  steel.Repeated(2, {0, 0, 6.5f}).Box({0, 15.6f, -3.25f}, {10.4f, 1.5f, 1}, {.bevel = 0.06f});
  // The cross beams reach out to 3.25 + 0.5 = 3.75, so the letters stand 1 cm in front of them.
  Lettering(level.Around(2).At({0, 15.6f, -3.76f}), {Surface::PaintedMetal, kChalk}, "TERMINAL", 0.95f);
  CraneTop(level, color);
}

void ContainerBlock(const Level& level, glm::ivec3 count) {
  constexpr uint32_t kColors[] = {0xB5482F, 0x2F6DA8, 0x3F8563, 0xD39A2E, 0xC5C6BE, 0x2E8B92, 0x8C4B35};
  // Slightly more than a container on each axis, so that gaps show between them.
  const Vec3 pitch = kContainerSize + Vec3(0.15f, 0.04f, 0.25f);
  for (int pile = 0; pile < count.x * count.z; ++pile) {
    // Takes 0, 1 or 2 storeys off the full height for a Speckle from 0 to 1, and the loop below
    // keeps at least one. The -1 stands where the colours pass a storey, so heights and colours
    // draw on different values.
    const int seed = count.x + 7 * count.z,
              height = count.y - static_cast<int>(Speckle(pile, -1, seed) * 2.4f), row = pile / count.x;
    for (int storey = 0; storey < std::max(height, 1); ++storey) {
      // Centred in x and z, with the block standing on its origin. For a count of (4, 3, 7), pile
      // 9 is column 1 of row 2, which gives (-0.5, -1) in cells and x = -1.325, z = -6.25 in
      // metres.
      const Vec3 cell(pile % count.x - (count.x - 1) / 2.f, storey + 0.5f, row - (count.z - 1) / 2.f);
      const uint32_t color =
          kColors[static_cast<int>(Speckle(pile, storey, seed) * 100) % std::size(kColors)];
      level.Detail({Surface::Container, Rgb(color)}).Box(cell * pitch, kContainerSize);
    }
  }
}

void Freighter(const Level& level) {
  constexpr float kDeck = 7;
  // Turned on its side, an extrusion takes the plan of the hull as (z, x) points.
  const auto hull = [&](Color color, float from, float to, float flare) {
    // More flare widens the sides a little and pushes the bow out by its full amount: 2.5 gives a
    // half width of 6.91 and a bow at 42.5.
    const float half = 6.6f + flare / 8;
    level.At({0, (from + to) / 2, 0}, {0, 0, 90})
        .Detail({Surface::MetalPanels, color})
        .Extrude({{-40, 2 - half},
                  {-36, -half},
                  {26, -half},
                  {34 + flare / 2, 2.5f - half},
                  {40 + flare, 0},
                  {34 + flare / 2, half - 2.5f},
                  {26, half},
                  {-36, half},
                  {-40, half - 2}},
                 to - from);
  };
  // Each layer starts where the last one ends, and with a growing flare it overhangs the one
  // beneath.
  hull(Rgb(0x96392C), -1, 1.6f, 0);
  hull(Rgb(0x24405C), 1.6f, kDeck - 0.6f, 1);
  hull(kChalk, kDeck - 0.6f, kDeck, 2.5f);
  // The middle layer has a half width of 6.725, so the name lies 2.5 cm outside it. At z = 18 it
  // is on the straight part of the side, which ends at 26.
  Lettering(level.At({-6.75f, 4.4f, 18}, 90), {Surface::PaintedMetal, kChalk}, "MARY DUNN", 1.3f);
  // Seven rows reach from z = -17.75 to 25.75. That keeps them off the bridge, whose front is at
  // -24.5, and behind the point where the bow narrows.
  ContainerBlock(level.At({0, kDeck, 4}), {4, 3, 7});
  const Level bridge = level.At({0, kDeck, -29});
  Building(bridge, {Surface::MetalPanels, kChalk}, {11, 10, 9});
  bridge.Detail({Surface::MetalPanels, kChalk}).Box({0, 11.5f, 1}, {15, 2.6f, 5});
  bridge.Detail(kDarkGlass).Box({0, 11.8f, 1.2f}, {15.1f, 1, 4.8f});
  bridge.Detail({Surface::PaintedMetal, kSignalRed}).Box({0, 13, -4}, {3, 6, 3}, {.bevel = 0.5f});
  level.Detail({Surface::PaintedMetal, kChalk})
      .Cylinder({0, kDeck, 34}, {0, kDeck + 9, 34}, 0.25f, {.sides = 6});
}

void Lighthouse(const Level& level) {
  level.Detail(Surface::Rock).Box({-40, 1, 0}, {92, 3, 12}, {.taper = {0.96f, 0.5f}});
  // Four bands of 4 m lead from 2 to 18, where the lamp starts. The foot is sunk half a metre into
  // the rock, whose top is at 2.5. Each band ends with the radius of the next.
  for (int band = 0; band < 4; ++band) {
    level.Detail({Surface::Plaster, band % 2 ? kSignalRed : kChalk})
        .Cylinder(kUp * (2 + 4.f * band), kUp * (6 + 4.f * band), 2.6f - 0.25f * band,
                  {.endRadius = 2.35f - 0.25f * band});
  }
  level.Detail(Surface::Light).Cylinder({0, 18, 0}, {0, 20, 0}, 1.1f);
  level.Detail({Surface::PaintedMetal, kSoot}).Cylinder({0, 20, 0}, {0, 21.5f, 0}, 1.8f, {.endRadius = 0});
}

}  // namespace content
