/*
 * Builds furnishings for mines and laboratories from blocks, cylinders, lathed profiles and flat
 * patches. A prop is drawn in the coordinates of the Level it is given, so the caller decides its
 * place and heading, and nothing is kept between calls. Copies come from chaining Mirrored,
 * Repeated and Around, where a step follows the turns made before it. Several props pair finely
 * drawn parts with one plain unseen solid, and the two have to be resized together.
 */
#include "content/maps/props/underground.h"

#include "content/kit/patterns.h"
#include "content/maps/props/structures.h"

namespace content {
namespace {

const Coat kCasing{Surface::PaintedMetal, kDarkSteel}, kEnamel{Surface::PaintedMetal, Rgb(0xD5DBDB)},
    kTimber{Surface::Planks, Rgb(0x8A6440)};

}  // namespace

void Bulkhead(const Level& level, Vec2 size, std::string_view ahead, std::string_view behind) {
  const Level jambs = level.Mirrored().At({size.x / 2, 0, 0});
  // The jambs are centred on the edges of `size`, so half of their 0.5 m stands in the passage. A
  // size of 4 by 3 leaves 3.5 m between them and 2.65 m under the lintel.
  jambs.Block(kCasing, Vec3(0), {0.5f, size.y - 0.3f, 1.3f}, {.bevel = 0.05f});
  // Wider than the jamb by 2 cm on its four sides, so that stripes and steel do not share a plane.
  jambs.Decor().Block(Surface::Hazard, {0, 0.1f, 0}, {0.54f, 1.1f, 1.34f}, {});
  level.Block(kCasing, {0, size.y - 0.35f, 0}, {size.x + 0.6f, 0.75f, 1.36f}, {.bevel = 0.05f});
  const Coat lit{Surface::Light, Rgb(0xF2E6C4)};
  // 0.68 is half the lintel's depth, which puts the signs on its two faces. `ahead` faces -z and
  // is read by someone walking towards +z.
  Lettering(level.At({0, size.y, -0.68f}), lit, ahead, 0.34f);
  Lettering(level.At({0, size.y, 0.68f}, 180), lit, behind, 0.34f);
  Patch(OnFloor(level, Vec3(0)), Surface::TreadPlate, {0, 0}, {size.x, 1.3f}, 4);
}

void PitProps(const Level& level) {
  // The posts reach from 1.69 to 2.01 m, just into the wall of a 4 m tunnel. The beam's underside
  // at 3.14 hides their tops at 3.2.
  level.Mirrored().Block(kTimber, {1.85f, 0, 0}, {0.32f, 3.2f, 0.32f}, {});
  const Modeller wood = level.Detail(kTimber);
  wood.Box({0, 3.3f, 0}, {4.3f, 0.32f, 0.38f});
  wood.Mirrored().Bar({1.8f, 2.4f, 0}, {1.05f, 3.2f, 0}, Vec2(0.18f));
  HangingLamp(level.At({0, 3.15f, 0}), 0.32f, {.color = Rgb(0xFFC27A), .range = 7, .strength = 0.8f});
}

void Track(const Level& level, Vec3 from, Vec3 to) {
  const Level line = Towards(level, from, to);
  const float length = Distance(from, to);
  line.Mirrored()
      .Detail({Surface::PaintedMetal, kSteel})
      .Box({0.45f, 0.08f, length / 2}, {0.07f, 0.08f, length});
  // Whole steps only: 10 m of track gets 11 sleepers, the last centred at 9.45, and a track
  // shorter than 0.9 m gets none.
  line.Repeated(static_cast<int>(length / 0.9f), {0, 0, 0.9f})
      .Detail({Surface::Planks, Rgb(0x5E4630)})
      .Box({0, 0.02f, 0.45f}, {1.4f, 0.05f, 0.22f});
}

void OreCart(const Level& level) {
  level.Unseen().Block(Surface::Rust, Vec3(0), {1.1f, 1.1f, 1.8f}, {});
  const Modeller iron = level.Detail(Surface::Rust);
  iron.Box({0, 0.72f, 0}, {0.9f, 0.7f, 1.5f}, {.taper = {1.25f, 1.2f}});
  iron.Box({0, 1.08f, 0}, {1.2f, 0.1f, 1.88f});
  // The wheels span x = 0.4 to 0.52 and so straddle the rails that Track lays at 0.45. Their
  // lowest point, 0.1, sinks 2 cm into the rail tops at 0.12.
  level.Mirrored()
      .Repeated(2, {0, 0, 1})
      .Detail(kCasing)
      .Cylinder({0.4f, 0.32f, -0.5f}, {0.52f, 0.32f, -0.5f}, 0.22f);
  level.Detail({Surface::Rock, Rgb(0x4A4440)}).Ellipsoid({0, 1.08f, 0}, {0.54f, 0.3f, 0.85f}, 6);
}

void Boulder(const Level& level, Vec3 size, Coat rock) {
  // Both blocks start 0.2 m underground to hide their flat bases. With a height of 2 they end at
  // 1.8 and 1.2, and the lower one, turned by 40 degrees, breaks up the box outline.
  level.Block(rock, {0, -0.2f, 0}, size, {.bevel = 0.18f, .taper = {0.75f, 0.7f}, .lean = {0.1f, 0.05f}});
  level.At(Vec3(0), 40)
      .Block(rock, {0, -0.2f, 0}, size * Vec3(0.95f, 0.7f, 0.9f), {.bevel = 0.15f, .taper = {0.8f, 0.85f}});
}

void Crystals(const Level& level, float height, Color glow) {
  level.Unseen().Cylinder(Surface::Glass, Vec3(0), kUp * height * 0.8f, 0.25f * height, {.sides = 6});
  for (int shard = 0; shard < 7; ++shard) {
    const float length = height * (shard == 0 ? 1 : 0.35f + 0.35f * Speckle(shard, 1));
    // Shard 0 is the tall one, nearly upright. Shards 1 to 6 lean further and go once round in
    // steps of 60 degrees.
    const Level tilted = level.At(Vec3(0), {shard == 0 ? 4 : 18 + 18 * Speckle(shard, 2), shard * 60, 0});
    const Modeller facets = tilted.Detail({Surface::Light, glow.Scaled(0.5f + 0.07f * shard)});
    facets.Cylinder(Vec3(0), kUp * length * 0.8f, length * 0.09f, {.sides = 5, .endRadius = length * 0.13f});
    // The tip starts with the radius at which the shaft ends, 0.13 of the length, so that they
    // join without a ledge.
    facets.Colored(Lerp(glow, Color{}, 0.4f))
        .Cylinder(kUp * length * 0.8f, kUp * length, length * 0.13f, {.sides = 5, .endRadius = 0});
  }
  level.Light({kUp * (height + 0.4f), glow, 8, 0.75f});
}

void Drill(const Level& level) {
  const Coat paint{Surface::PaintedMetal, kSafetyYellow};
  const RoundShape round{.sides = 12, .bevel = 0.1f};
  // The shaft runs 2 m below the origin and half a metre into the ceiling at 10 m.
  level.Cylinder({Surface::Pipe, kSteel}, {0, -2, 0}, {0, 10.5f, 0}, 0.7f);
  level.Cylinder(kCasing, Vec3(0), {0, 2.4f, 0}, 1, round);
  level.Detail({Surface::Light, Rgb(0xFF8A2A)})
      .Repeated(3, {0, 0.4f, 0})
      .Cylinder({0, 1, 0}, {0, 1.12f, 0}, 1.02f, {12});
  level.Detail(paint).Lathe({{0.8f, 4}, {1.7f, 4.9f}, {1.7f, 7}, {1.1f, 7.6f}}, kUp, 12);
  level.Detail(Surface::Hazard).Cylinder({0, 5.1f, 0}, {0, 5.6f, 0}, 1.76f, {12});
  const Level stays = level.At(Vec3(0), 45).Around(4);
  Truss(stays, {0, 7.2f, 1.6f}, {0, 9.6f, 12}, 0.8f, kDarkSteel);
  // Without the 45 degrees of the stays, the pipes rise in the gaps between the trusses. They
  // begin at 1.6, inside the 1.7 m housing, which hides their ends.
  PipeRun(level.Around(4), {{0, 6.4f, 1.6f}, {0, 6.4f, 2.4f}, {0, 10.5f, 2.4f}}, 0.2f, kSignalRed);
}

void LabBench(const Level& level) {
  level.Block(kEnamel, Vec3(0), {1.1f, 0.9f, 2.9f}, {});
  level.Block({Surface::Plastic, Rgb(0x2F4A52)}, {0, 0.9f, 0}, {1.25f, 0.08f, 3.05f}, {.bevel = 0.02f});
  // After the turn by -90 the local x runs along the bench, so the step of 0.92 sets three drawers
  // side by side, on both long sides.
  const Level drawers =
      level.Around(2).At({0.55f, 0, 0}, -90).Repeated(3, {0.92f, 0, 0}).Repeated(2, {0, 0.38f, 0});
  Patch(drawers, {Surface::PaintedMetal, Rgb(0xA9B8BA)}, {-0.92f, 0.28f}, {0.84f, 0.32f});
  Patch(drawers, kCasing, {-0.92f, 0.36f}, {0.3f, 0.03f}, 2);
  float z = -1.2f;
  for (const uint32_t liquid : {0x6BE07A, 0xE06BC8, 0xF0C04A}) {
    // Added before use, so the flasks stand at z = -0.9, -0.6 and -0.3, clear of the screen that
    // begins at 0.45. The sine only scatters them sideways.
    z += 0.3f;
    level.At({0.2f * std::sin(9 * z), 0.98f, z})
        .Detail({Surface::Light, Rgb(liquid).Scaled(0.8f)})
        .Lathe({{0.1f, 0}, {0.03f, 0.18f}, {0.03f, 0.28f}}, kUp, 6);
  }
  level.Detail(kCasing).Box({0, 1.25f, 0.8f}, {0.08f, 0.54f, 0.7f});
  Patch(level.At({0, 1.3f, 0.8f}).Around(2).At({0.04f, 0, 0}, -90), {Surface::Light, Rgb(0x4AA8D0)}, {0, 0},
        {0.6f, 0.36f});
}

void SpecimenTube(const Level& level, Color liquid) {
  const RoundShape round{.sides = 12, .bevel = 0.06f};
  level.Unseen().Cylinder(Surface::Glass, Vec3(0), {0, 3, 0}, 0.8f);
  level.Repeated(2, {0, 2.5f, 0}).Detail(kEnamel).Cylinder(Vec3(0), {0, 0.55f, 0}, 0.85f, round);
  // Four stacked slices fill the gap between the caps, from 0.5 to 2.5, and darken upwards from
  // 0.95 to 0.53 of the colour.
  for (int layer = 0; layer < 4; ++layer) {
    level.Detail({Surface::Light, liquid.Scaled(0.95f - 0.14f * layer)})
        .Cylinder(kUp * (0.5f + 0.5f * layer), kUp * (1 + 0.5f * layer), 0.66f, {12});
  }
  level.Around(6).Detail(kCasing).Box({0, 1.5f, 0.72f}, {0.08f, 2, 0.1f});
  level.Detail(kCasing).Cylinder({0, 3, 0}, {0, 5, 0}, 0.16f, {6});
  level.Around(2).Light({{0, 1.5f, 1.4f}, liquid, 4, 0.4f});
}

void ServerRacks(const Level& level) {
  level.Unseen().Block(kCasing, Vec3(0), {3.2f, 2.3f, 1}, {});
  const Level racks = level.At({-1.2f, 0, 0}).Repeated(4, {0.8f, 0, 0});
  racks.Detail(kCasing).Box({0, 1.15f, 0}, {0.77f, 2.3f, 1});
  // Around comes after Repeated, so a rack is turned about its own middle and gets units on its
  // front and back.
  const Level units = racks.Around(2).At({0, 0.35f, -0.5f}).Repeated(5, {0, 0.4f, 0});
  Patch(units, {Surface::Plastic, kSoot}, {0, 0}, {0.66f, 0.32f});
  Patch(units, {Surface::Light, Rgb(0x4AC8F0)}, {-0.12f, 0.06f}, {0.3f, 0.035f}, 2);
  Patch(units, {Surface::Light, Rgb(0x6BE07A)}, {0.23f, 0.06f}, Vec2(0.05f), 2);
}

void Lockers(const Level& level, Color color) {
  level.Block({Surface::PaintedMetal, color.Scaled(0.6f)}, {0, 0, -0.25f}, {2.5f, 2, 0.5f}, {});
  const Level doors = level.At({-0.9f, 0, -0.5f}).Repeated(4, {0.6f, 0, 0});
  Patch(doors, {Surface::PaintedMetal, color}, {0, 1.03f}, {0.54f, 1.8f});
  Patch(doors.Repeated(3, {0, 0.08f, 0}), kCasing, {0, 1.6f}, {0.34f, 0.03f}, 2);
  Patch(doors, kEnamel, {0.19f, 1.05f}, {0.04f, 0.16f}, 2);
}

void WallScreen(const Level& level, Vec2 size, Color color) {
  constexpr int kBars = 12;
  level.Detail(kCasing).Box({0, 0, -0.05f}, {size + 0.2f, 0.1f});
  const Level glass = level.At({0, 0, -0.1f});
  Patch(glass, {Surface::Light, color.Scaled(0.25f)}, {0, 0}, size);
  for (int bar = 0; bar < kBars; ++bar) {
    const float height = 0.1f + 0.6f * Speckle(bar, 3);
    // The centre is raised by half the bar's height, which keeps the feet level at -0.4 of the
    // screen: a bar of 0.3 spans -0.4 to -0.1.
    Patch(glass, {Surface::Light, color}, Vec2(0.04f * bar - 0.02f, height / 2 - 0.4f) * size,
          Vec2(0.025f, height) * size, 2);
  }
  const Level dial = glass.At({-0.27f * size.x, 0, 0});
  // Both radii scale with the height alone to keep the rings round. They stay on the glass while
  // the height is at most about 0.64 of the width.
  Arc(dial, {Surface::Light, color}, Vec2(0.3f, 0.36f) * size.y, 0, 285);
  Arc(dial, {Surface::Light, kChalk}, Vec2(0.16f, 0.2f) * size.y, 120, 330);
}

}  // namespace content
