/*
 * Sets out distant scenery from cheap shapes, drawn as detail or decor. Hills, Town and Scrub step
 * round the origin by bearing and place something at a distance, while Trees follows a straight
 * line. The variation comes from Speckle and Blotches, fed with indices and seeds rather than
 * drawn from a running generator, so a point or a house can be worked out again from its index
 * alone.
 */
#include "content/maps/props/skyline.h"

#include "content/kit/patterns.h"
#include "content/maps/props/structures.h"

namespace content {

void Hills(const Level& level, const Range& range) {
  constexpr float kStep = 6;
  const Modeller ground = level.Detail(range.coat);
  const int steps = static_cast<int>((range.to - range.from) / kStep),
            seed = static_cast<int>(range.distance);
  const bool closed = range.to - range.from >= 360;
  // Rows 0 to 2 are the foot, the shoulder and the crest.
  const auto point = [&](int step, int row) {
    // On a full circle the last step wraps to the first, so both ends share their points and no
    // seam shows.
    if (closed) step %= steps;
    // An open chain sinks away over three steps at both ends: 0, 1/3, 2/3, then full height.
    const float ends = closed ? 1 : Clamp01(std::min(step, steps - step) / 3.f);
    const float swell = Blotches({step * kStep / 360, 0}, {11, 1}, seed), chance = Speckle(step, row, seed);
    const float height = range.height * ends * row / 2 * (0.25f + 0.75f * swell + 0.25f * chance);
    const float reach = range.distance + (row + 0.6f * chance) * range.height;
    // The foot lies 2 m below the origin, which buries the edge where the hills begin.
    return Euler(0, range.from + step * kStep, 0) * Vec3(0, height - 2, reach);
  };
  for (int step = 0; step < steps; ++step) {
    for (int row = 0; row < 2; ++row) {
      ground.Polygon({point(step, row), point(step, row + 1), point(step + 1, row + 1)});
      ground.Polygon({point(step, row), point(step + 1, row + 1), point(step + 1, row)});
    }
  }
}

void Town(const Level& level, const Range& range) {
  // The angle that spans 17 m at this distance: about 3.2 degrees at 300 m. A house is 9 m wide
  // plus 7 times its chance, so while that chance stays within 1 there is a gap to the next.
  const float step = Degrees(17 / range.distance);
  for (int block = 0; range.from + block * step < range.to; ++block) {
    const auto chance = [&](int of) { return Speckle(block, of, static_cast<int>(range.distance)); };
    const Vec3 size(9 + 7 * chance(0), range.height * (0.35f + 0.65f * chance(1)), 9 + 6 * chance(2));
    const float bearing = range.from + block * step;
    const Level plot = level.At(Euler(0, bearing, 0) * kForward * (range.distance + 22 * chance(3)));
    const Color walls = range.coat.color.value_or(kChalk).Scaled(0.75f + 0.35f * chance(4));
    const Modeller house = plot.Detail({range.coat.surface, walls});
    house.Box({0, size.y / 2, 0}, size);
    house.Box({1, size.y + 1, 0}, {4, 2, 5});
    // Bands every 3.6 m stand 0.15 out from the walls and pass for rows of windows; a house 20 m
    // high gets 5.
    plot.Detail({Surface::Vehicle, Lerp(walls, Rgb(0x26384A), 0.7f)})
        .Repeated(static_cast<int>(size.y / 3.6f), {0, 3.6f, 0})
        .Box({0, 2, 0}, {size.x + 0.3f, 1.3f, size.z + 0.3f});
  }
}

void Scrub(const Level& level, const Range& range) {
  for (int bush = 0; range.from + 4 * bush < range.to; ++bush) {
    const float size = range.height * (0.5f + Speckle(bush, 0));
    const Vec3 place =
        Euler(0, range.from + 4 * bush, 0) * kForward * range.distance * (1 + Speckle(bush, 1));
    level.Detail(range.coat).Ellipsoid(place, {size, 0.7f * size, size}, 5);
  }
}

void Trees(const Level& level, Vec3 from, Vec3 to, int count, Color leaves) {
  for (int tree = 0; tree < count; ++tree) {
    const auto chance = [&](int of) { return Speckle(tree, of, static_cast<int>(from.x + 3 * from.z)); };
    const Level spot =
        level.At(Lerp(from, to, tree / (count - 1.f)) + Vec3(chance(0) - 0.5f, 0, chance(1) - 0.5f) * 5.f);
    const float height = 7 + 6 * chance(2);
    spot.Detail({Surface::Planks, Rgb(0x4A3628)}).Box({0, 1, 0}, {0.35f, 2, 0.35f});
    const Modeller crown = spot.Detail({Surface::Grass, leaves.Scaled(0.8f + 0.4f * chance(3))});
    // The three cones overlap: they start at 0.15, 0.39 and 0.63 of the height and end at 0.6, 0.8
    // and 1.
    for (const float tier : {0.f, 1.f, 2.f}) {
      crown.Cylinder(kUp * height * (0.15f + 0.24f * tier), kUp * height * (0.6f + 0.2f * tier),
                     height * (0.25f - 0.055f * tier), {.sides = 6, .endRadius = 0});
    }
  }
}

void Chimney(const Level& level, float height) {
  constexpr int kBands = 7;
  for (int band = 0; band < kBands; ++band) {
    // `at` counts joints and not bands, so each band ends with the radius at which the next
    // begins.
    const auto radius = [&](int at) { return height * (0.05f - 0.003f * at); };
    level.Detail({Surface::Concrete, band >= 4 && band % 2 == 0 ? kSignalRed : kChalk})
        .Cylinder(kUp * (height * band / kBands), kUp * (height * (band + 1) / kBands), radius(band),
                  {.endRadius = radius(band + 1)});
  }
  level.Detail({Surface::Light, kBadSide}).Box(kUp * (height + 0.3f), Vec3(0.6f));
}

void Pylon(const Level& level, float height) {
  constexpr int kStages = 5;
  const Modeller steel = level.Detail({Surface::PaintedMetal, kDarkSteel}), sides = steel.Around(4, kUp);
  const auto corner = [&](int stage, float side) {
    // Linear in `stage`, so the one straight leg below passes through every corner that the braces
    // use. A pylon of 40 m is 9.6 m wide at the foot and about 0.6 m at the top.
    const float half = height * 0.12f * (1 - 0.94f * stage / kStages);
    return Vec3(side * half, height * stage / kStages, half);
  };
  sides.Bar(corner(0, 1), corner(kStages, 1), Vec2(0.25f));
  // The side flips with each stage, so every brace starts where the one before it ended.
  for (int stage = 0; stage < kStages - 1; ++stage)
    sides.Bar(corner(stage, stage % 2 ? 1 : -1), corner(stage + 1, stage % 2 ? -1 : 1), Vec2(0.16f));
  for (const float up : {0.7f, 0.85f})
    steel.Box(kUp * height * up, {height * (1.1f - up), 0.5f, 0.4f}, {.taper = {0.3f, 1}});
}

void Warehouse(const Level& level, Vec3 size, Color color) {
  const Level far = level.Decor();
  const Coat walls{Surface::Tin, color};
  far.Block(walls, Vec3(0), size, {});
  // The gables are 0.4 thick, and taking that off the length brings their outer faces flush with
  // the end walls.
  GabledRoof(far.At({0, size.y, 0}), {Surface::Tin, kSteel}, walls, {size.x, size.x / 6, size.z - 0.4f});
  const int bays = static_cast<int>(size.z / 6);
  // Centres the row of bays: 30 m gives 5, from z = -12 to 12.
  const Level sides = far.Around(2).At({size.x / 2, 0, (1 - bays) * 3.f}, -90).Repeated(bays, {6, 0, 0});
  Window(sides.At({0, size.y - 1.6f, 0}), {4, 1.2f}, {Surface::Vehicle, Rgb(0x33485A)});
}

}  // namespace content
