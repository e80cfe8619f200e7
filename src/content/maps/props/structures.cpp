/*
 * Builds the walls, roofs, stairs, fittings and lamps that larger props are put together from.
 * Wall fittings such as Door, Window, Vent and SwitchBox take the wall as z = 0 and stand out
 * towards -z, with Patch laying their flat parts on the front face. Frames, railings and fences
 * turn a level with Towards and then measure along its z. The lamps share Bulb for the glowing
 * body and Shine for the light it gives.
 */
#include "content/maps/props/structures.h"

#include "content/layers.h"

namespace content {
namespace {

Coat Painted(Color color) { return {Surface::PaintedMetal, color}; }

void Shine(const Level& level, Lamp lamp, Vec3 position) {
  // `lamp` is a copy, so the caller's stays as it is, and a position set there is ignored. At
  // strength 0 the fixture still shows its bulb but adds no light.
  lamp.position = position;
  if (lamp.strength > 0) level.Light(lamp);
}

Modeller Bulb(const Level& level, const Lamp& lamp) {
  return level.Detail({Surface::Light, Lerp(lamp.color, Color{}, 0.45f)});
}

// `wall` has its origin at the wall's start and z along it.
void FrameOpening(const Level& wall, const WallStyle& style, const Level::Opening& opening) {
  const Modeller frame = wall.At({0, 0, opening.at}).Detail(Painted(style.frames));
  const float depth = style.thickness + 0.2f, height = opening.top - opening.bottom;
  // The jambs cover the cut edges: each reaches 0.04 into the opening and 0.16 past it. The depth
  // stands 0.1 out from the upper wall of BandedWall and 0.05 out from its thicker lower one.
  frame.Around(2, kUp).Box({0, opening.bottom + height / 2, opening.width / 2 + 0.06f},
                           {depth, height, 0.2f});
  frame.Box({0, opening.top + 0.08f, 0}, {depth + 0.04f, 0.24f, opening.width + 0.4f});
  // An opening that starts at the floor is a way through and gets no sill.
  if (opening.bottom > 0)
    frame.Box({0, opening.bottom - 0.03f, 0}, {depth + 0.04f, 0.1f, opening.width + 0.4f});
}

}  // namespace

void Enclose(const Level& level, Rect area) {
  constexpr float kTop = 24, kBottom = -8, kThickness = 2;
  const Level middle = level.At({area.Centre().x, 0, area.Centre().y}), both = middle.Around(2);
  const Vec2 inner = area.Size() / 2.f, outer = inner + kThickness;
  // The walls stand outside the area, so all of it stays in reach: for an area 100 by 60, the
  // first pair fills x from 50 to 52. Both pairs run to the outer corners, which leaves no gap
  // there.
  both.Blocker({inner.x, kBottom, -outer.y}, {outer.x, kTop, outer.y});
  both.Blocker({-outer.x, kBottom, inner.y}, {outer.x, kTop, outer.y});
  middle.Blocker({-outer.x, kTop, -outer.y}, {outer.x, kTop + kThickness, outer.y});
}

void BandedWall(const Level& level, const WallStyle& style, Vec3 from, Vec3 to,
                const std::vector<Level::Opening>& openings) {
  std::vector<Level::Opening> below, above;
  for (const Level::Opening& opening : openings) {
    if (opening.bottom <= 0) below.push_back({opening.at, opening.width, 0, style.band});
    // Openings are measured from the floor but the upper wall starts at `band`, so they are split
    // there. With a band of 1.2, a door 2.2 high becomes 0 to 1.2 below and 0 to 1 above, and a
    // window from 1.5 to 2.5 becomes 0.3 to 1.3 above.
    above.push_back(
        {opening.at, opening.width, std::max(opening.bottom - style.band, 0.f), opening.top - style.band});
    FrameOpening(Towards(level, from, to), style, opening);
  }
  level.Wall(style.lower, from, to, style.band, style.thickness + 0.1f, below);
  level.At({0, style.band, 0}).Wall(style.upper, from, to, style.height - style.band, style.thickness, above);
}

void Building(const Level& level, Coat walls, Vec3 size) {
  constexpr float kStorey = 3.2f, kBay = 3;
  level.Block(walls, Vec3(0), size, {});
  level.Block({Surface::Concrete, Rgb(0x77756F)}, Vec3(0), {size.x + 0.12f, 0.7f, size.z + 0.12f}, {});
  level.Block({Surface::Concrete, Rgb(0x8D8A84)}, {0, size.y, 0}, {size.x + 0.5f, 0.35f, size.z + 0.5f});
  level.Detail(Surface::Duct)
      .Box({size.x / 5, size.y + 0.8f, -size.z / 6}, {1.6f, 0.9f, 1.2f}, {.bevel = 0.05f});
  for (const bool across : {false, true}) {
    const Level face = level.Around(2).At(Vec3(0), across ? 90 : 0);
    const int bays = static_cast<int>((across ? size.z : size.x) / kBay);
    // Counts are rounded down and the row is centred: a front of 12 m has 4 bays, from -4.5 to
    // 4.5, and 10 m of height has 3 rows, at 1.9, 5.1 and 8.3.
    const Vec3 first((1 - bays) * kBay / 2, 1.9f, -(across ? size.x : size.z) / 2);
    const Level windows = face.At(first)
                              .Repeated(bays, {kBay, 0, 0})
                              .Repeated(static_cast<int>(size.y / kStorey), {0, kStorey, 0});
    Patch(windows, Painted(kChalk), {0, 0}, {1.9f, 1.4f}, 2);
    Patch(windows.Mirrored(), {Surface::Vehicle, Rgb(0x33485A)}, {0.45f, 0}, {0.82f, 1.22f}, 5);
  }
}

void GabledRoof(const Level& level, Coat roof, Coat gables, Vec3 size) {
  // `dip` carries the slope on past the walls: a roof 12 wide and 2 high falls 2 in 6, so the 0.6
  // of overhang ends 0.2 below the wall top. The underside then lies along the edges of the
  // gables.
  const float half = size.x / 2, eaves = half + 0.6f, dip = -0.6f * size.y / half;
  const Level across = level.At(Vec3(0), 90);
  level.Around(2)
      .At(Vec3(0), 90)
      .Prism(roof, {{0, size.y}, {eaves, dip}, {eaves, dip + 0.2f}, {0, size.y + 0.2f}}, size.z + 1.2f);
  across.Mirrored().At({size.z / 2, 0, 0}).Prism(gables, {{-half, 0}, {half, 0}, {0, size.y}}, 0.4f);
  level.Detail(Painted(kDarkSteel)).Box({0, size.y + 0.2f, 0}, {0.5f, 0.16f, size.z + 1.3f});
}

void Railing(const Level& level, const std::vector<Vec3>& path, Color color) {
  constexpr float kHeight = 1.05f;
  const Modeller steel = level.Detail(Painted(color));
  const auto post = [&](Vec3 foot) { steel.Box(foot + kUp * (kHeight / 2), {0.06f, kHeight, 0.06f}); };
  // `path` needs at least one point. Each leg adds posts after its start and up to its end, so a
  // bend gets one post and not two.
  post(path.front());
  for (size_t leg = 1; leg < path.size(); ++leg) {
    const Vec3 from = path[leg - 1], to = path[leg];
    // Posts stand at most 2 m apart: a leg of 5 m gets 3 spans of 1.67.
    const float spans = std::ceil(Distance(from, to) / 2), rise = to.y - from.y;
    for (float span = 1; span <= spans; ++span) post(Lerp(from, to, span / spans));
    steel.Bar(from + kUp * kHeight, to + kUp * kHeight, Vec2(0.075f));
    steel.Bar(from + kUp * 0.55f, to + kUp * 0.55f, Vec2(0.04f));
    const float run = Length(to - from - kUp * rise);
    // Towards stays level, so the slope has to come from the profile: a parallelogram whose far
    // end is `rise` higher. It is solid from the foot to the top rail, without the gaps that the
    // bars leave.
    Towards(level, from, to)
        .Unseen()
        .OnLayer(layer::kBarrier)
        .Prism(Surface::PaintedMetal, {{0, 0}, {run, rise}, {run, rise + kHeight}, {0, kHeight}}, 0.08f);
  }
}

void Fence(const Level& level, Vec3 from, Vec3 to) {
  constexpr float kHeight = 2.8f;
  const Level line = Towards(level, from, to);
  const float length = Distance(from, to);
  // Spans are at most 3 m: a fence of 10 m gets 4 of 2.5, and one post more than that closes the
  // far end.
  const int spans = static_cast<int>(std::ceil(length / 3));
  line.Blocker({-0.06f, 0, 0}, {0.06f, kHeight + 0.4f, length});
  line.Detail(Surface::NetFence).Box({0, kHeight / 2, length / 2}, {0.01f, kHeight, length});
  const Modeller steel = line.Detail(Painted(kSteel));
  steel.Repeated(spans + 1, {0, 0, length / spans})
      .Box({0, kHeight / 2 + 0.2f, 0}, {0.09f, kHeight + 0.4f, 0.09f});
  steel.Repeated(2, {0, kHeight - 0.1f, 0}).Box({0, 0.1f, length / 2}, {0.05f, 0.05f, length});
  steel.Repeated(2, {0, 0.17f, 0}).Box({0, kHeight + 0.18f, length / 2}, {0.02f, 0.02f, length});
}

void RailedStairs(const Level& level, Vec3 size, Color rails) {
  level.Stairs(Surface::TreadPlate, size);
  const Level sides = level.Mirrored().At({size.x / 2, 0, 0});
  sides.Detail({Surface::MetalPanels, Rgb(0x939A9E)}).Extrude({{0, 0}, {size.z, 0}, {size.z, size.y}}, 0.06f);
  sides.Detail(Painted(kDarkSteel)).Bar({0, 0.05f, 0}, {0, size.y - 0.05f, size.z - 0.1f}, {0.12f, 0.36f});
  Railing(sides, {{0, 0.1f, 0.2f}, {0, size.y, size.z}}, rails);
}

void Deck(const Level& level, Vec3 corner, Vec3 opposite) {
  const Vec3 low = glm::min(corner, opposite), high = glm::max(corner, opposite);
  // The walking surface is at the height of the higher corner, and the slab goes 0.15 below the
  // lower one. The trim ends 0.03 under that surface, so the two don't flicker.
  level.Box(Surface::TreadPlate, low - kUp * 0.15f, high);
  level.Decor().Box(Painted(kDarkSteel), low - Vec3(0.04f, 0.26f, 0.04f), high + Vec3(0.04f, -0.03f, 0.04f));
}

void Column(const Level& level, float height, Color color) {
  level.Block(Painted(color), Vec3(0), {0.3f, height, 0.3f}, {});
  level.Decor().Block(Surface::Hazard, Vec3(0), {0.34f, 0.9f, 0.34f}, {});
}

void Truss(const Level& level, Vec3 from, Vec3 to, float depth, Color color) {
  const Modeller steel = level.Detail(Painted(color));
  const Vec3 down = -kUp * depth;
  steel.Repeated(2, down).Bar(from, to, Vec2(0.16f * depth));
  // An even count makes the zigzag start and end at the upper chord, which is the line between
  // `from` and `to`. A span of 10 with a depth of 0.7 gets 12 braces.
  const int braces = 2 * static_cast<int>(std::ceil(Distance(from, to) / depth / 2.6f));
  for (int brace = 0; brace < braces; ++brace) {
    const Vec3 a = Lerp(from, to, brace / float(braces)), b = Lerp(from, to, (brace + 1.f) / braces);
    steel.Bar(brace % 2 ? a + down : a, brace % 2 ? b : b + down, Vec2(0.09f * depth));
  }
}

void PipeRun(const Level& level, const std::vector<Vec3>& path, float radius, Color color) {
  const Modeller pipe = level.Detail({Surface::Pipe, color}),
                 flange = level.Detail(Painted(color.Scaled(0.6f)));
  for (size_t leg = 1; leg < path.size(); ++leg) {
    const Vec3 from = path[leg - 1], to = path[leg], ahead = Normalized(to - from);
    pipe.Cylinder(from, to, radius, {.sides = 8});
    // A slightly wider ball fills the wedge that opens between two straight legs at a bend.
    if (leg > 1) pipe.Ball(from, radius * 1.08f, 8);
    // Each leg has at least one flange, in the middle of each of its equal parts: 16 m gives 3, at
    // about 2.7, 8 and 13.3.
    const int joints = static_cast<int>(Distance(from, to) / 7) + 1;
    for (int joint = 0; joint < joints; ++joint) {
      const Vec3 at = Lerp(from, to, (joint + 0.5f) / joints);
      flange.Cylinder(at - ahead * 0.07f, at + ahead * 0.07f, radius * 1.12f + 0.03f, {.sides = 8});
    }
  }
}

void Tank(const Level& level, float radius, float height, Color color) {
  const RoundShape round{.sides = 18};
  level.Cylinder(Surface::Concrete, Vec3(0), {0, 0.3f, 0}, radius + 0.08f, round);
  level.Cylinder({Surface::Pipe, color}, {0, 0.3f, 0}, {0, height, 0}, radius, round);
  level.At({0, height, 0})
      .Detail({Surface::Pipe, color})
      .Lathe({{radius, 0}, {radius * 0.8f, radius * 0.22f}, {radius * 0.2f, radius * 0.36f}}, kUp,
             round.sides);
  // The two hoops start at 0.42 and 0.97 of the height and stand 0.04 out from the shell.
  level.Detail(Painted(color.Scaled(0.6f)))
      .Repeated(2, {0, height * 0.55f, 0})
      .Cylinder({0, height * 0.42f, 0}, {0, height * 0.42f + 0.14f, 0}, radius + 0.04f, round);
}

void Door(const Level& level, Color color) {
  level.Detail(Painted(kDarkSteel)).Box({0, 1.15f, -0.04f}, {1.3f, 2.3f, 0.12f});
  const Level leaf = level.At({0, 0, -0.1f});
  Patch(leaf, Painted(color), {0, 1.1f}, {1.08f, 2.16f});
  Patch(leaf, {Surface::Vehicle, Rgb(0x33485A)}, {0, 1.65f}, {0.5f, 0.45f}, 2);
  Patch(leaf, Painted(kChalk), {0.38f, 1.05f}, {0.18f, 0.06f}, 2);
}

void RollerDoor(const Level& level, Vec2 size, Color color) {
  const Modeller frame = level.Detail(Painted(kDarkSteel));
  frame.Box({0, size.y + 0.2f, -0.18f}, {size.x + 0.5f, 0.45f, 0.36f}, {.bevel = 0.06f});
  level.Mirrored()
      .Detail(Surface::Hazard)
      .Box({size.x / 2 + 0.1f, size.y / 2, -0.09f}, {0.22f, size.y, 0.2f});
  const Level slats = level.At({0, 0, -0.08f});
  Patch(slats, Painted(color), {0, size.y / 2}, size);
  // Dark seams every 0.3 m, from 0.1 up, lie one coat over the door; a height of 3.2 gives 10.
  Patch(slats.Repeated(static_cast<int>(size.y / 0.3f), {0, 0.3f, 0}), Painted(color.Scaled(0.6f)), {0, 0.1f},
        {size.x, 0.05f}, 2);
}

void Window(const Level& level, Vec2 size, Coat pane) {
  level.Detail(Painted(kDarkSteel)).Box({0, 0, -0.03f}, {size + 0.16f, 0.08f});
  // Panes are at most 1.1 wide: 4 m gives 4 parts of 1 m, the first centred at -1.5. Each pane is
  // 0.07 narrower than its part, which lets the frame show as a bar.
  const int panes = static_cast<int>(std::ceil(size.x / 1.1f));
  const float width = size.x / panes;
  Patch(level.At({0, 0, -0.07f}).Repeated(panes, {width, 0, 0}), pane, {(width - size.x) / 2, 0},
        {width - 0.07f, size.y});
}

void Vent(const Level& level, Vec2 size) {
  level.Detail(Painted(kSteel)).Box({0, 0, -0.03f}, {size, 0.08f});
  // Slots are counted at 0.16 each but set 0.15 apart, so the row stays within the plate: 1 m
  // gives 6, from -0.375 to 0.375.
  const int slots = static_cast<int>(size.y / 0.16f);
  Patch(level.At({0, 0, -0.07f}).Repeated(slots, {0, 0.15f, 0}), Painted(kSoot), {0, (1 - slots) * 0.075f},
        {size.x - 0.14f, 0.08f});
}

void SwitchBox(const Level& level) {
  const Modeller steel = level.Detail(Painted(Rgb(0x9AA39E)));
  steel.Box({0, 1.6f, -0.12f}, {0.7f, 0.9f, 0.24f}, {.bevel = 0.03f});
  steel.Mirrored().Box({0.15f, 0.6f, -0.09f}, {0.05f, 1.2f, 0.05f});
  WarningSign(level.At({0, 1.55f, -0.24f}), 0.35f);
  Patch(level.At({0, 0, -0.24f}), {Surface::Light, Rgb(0x6BE07A)}, {0.22f, 1.92f}, Vec2(0.06f));
}

void Generator(const Level& level, Color color) {
  level.Block(Painted(color), {0, 0.15f, 0}, {1.2f, 1.35f, 2.4f}, {.bevel = 0.07f});
  level.Block(Painted(kSoot), Vec3(0), {1.24f, 0.18f, 2.44f}, {});
  // Turned to face out along x, so offsets in x below run along the length of the machine.
  const Level sides = level.Around(2).At({0.6f, 0, 0}, -90);
  Vent(sides.At({-0.45f, 0.85f, 0}), {1.1f, 0.85f});
  WarningSign(sides.At({0.65f, 0.9f, 0}), 0.45f);
  level.Detail(Surface::Rust).Cylinder({0.25f, 1.5f, 0.8f}, {0.25f, 1.95f, 0.8f}, 0.08f, {.sides = 6});
}

void WallLamp(const Level& level, Lamp lamp) {
  level.Detail(Painted(kSoot)).Box({0, 0.1f, -0.15f}, {0.5f, 0.1f, 0.34f});
  Bulb(level, lamp).Box({0, -0.02f, -0.12f}, {0.4f, 0.16f, 0.22f});
  // The light goes in front of the bulb and below it, outside the housing.
  Shine(level, lamp, {0, -0.2f, -0.7f});
}

void StripLamp(const Level& level, Lamp lamp) {
  level.Detail(Painted(kDarkSteel)).Box({0, -0.04f, 0}, {0.42f, 0.08f, 1.9f});
  Bulb(level, lamp).Box({0, -0.1f, 0}, {0.28f, 0.07f, 1.76f});
  Shine(level, lamp, {0, -0.9f, 0});
}

void HangingLamp(const Level& level, float drop, Lamp lamp) {
  // The origin is where the lamp hangs from: the level moves down by `drop`, and the rod goes the
  // same length back up.
  const Level shade = level.At({0, -drop, 0});
  const Modeller steel = shade.Detail(Painted(kDarkSteel));
  steel.Box({0, drop / 2, 0}, {0.03f, drop, 0.03f});
  steel.Cylinder(Vec3(0), {0, 0.3f, 0}, 0.45f, {.sides = 8, .endRadius = 0.1f});
  Bulb(shade, lamp).Cylinder({0, -0.12f, 0}, Vec3(0), 0.2f, {.sides = 8, .endRadius = 0.36f});
  Shine(shade, lamp, {0, -0.9f, 0});
}

void LampPost(const Level& level, Lamp lamp) {
  level.Block(Surface::Concrete, Vec3(0), {0.45f, 0.5f, 0.45f});
  level.Cylinder(Painted(kSteel), {0, 0.5f, 0}, {0, 6, 0}, 0.1f, {.sides = 6, .endRadius = 0.06f});
  const Modeller steel = level.Detail(Painted(kDarkSteel));
  steel.Bar({0, 5.95f, 0}, {0, 6.25f, 1.1f}, Vec2(0.08f));
  steel.Box({0, 6.28f, 1.45f}, {0.42f, 0.14f, 0.9f});
  Bulb(level, lamp).Box({0, 6.18f, 1.5f}, {0.32f, 0.1f, 0.66f});
  // About 1.6 m below the bulb, so the light starts clear of the head and the arm.
  Shine(level, lamp, {0, 4.6f, 1.6f});
}

}  // namespace content
