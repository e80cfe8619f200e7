/*
 * Puts together power plant machinery from simple shapes. The reactor, transformer, pump and
 * console pair an unseen solid of plain outline with finer detail drawn over it, so a change of
 * size has to be made in both. Signs and vents from the shared helpers face -z: they are placed on
 * a front face, and Around or a turn brings them to the other sides.
 */
#include "content/maps/props/power.h"

#include "content/maps/props/structures.h"

namespace content {
namespace {

constexpr Color kCoreGlow = Rgb(0x5FE3F0);

void Insulator(const Level& level) {
  // Each pair is a radius and a height, which makes three ribs on a stem 1 m tall. LineGantry
  // counts on that height.
  level.Detail({Surface::Plastic, Rgb(0x8A4630)})
      .Lathe({{0.16f, 0}, {0.07f, 0.25f}, {0.16f, 0.3f}, {0.07f, 0.55f}, {0.16f, 0.6f}, {0.03f, 1}}, kUp, 6);
}

}  // namespace

void RadiationSign(const Level& level, float radius) {
  level.Detail({Surface::Plastic, kSafetyYellow}).Disc({0, 0, -0.008f}, radius);
  const Coat black{Surface::Plastic, kSoot};
  // These angles leave the top free and point one blade straight down. Arc puts the blades at
  // 0.018, in front of the disc at 0.008.
  for (const float from : {30.f, 150.f, 270.f})
    Arc(level, black, Vec2(0.25f, 0.85f) * radius, from, from + 60);
  level.Detail(black).Disc({0, 0, -0.018f}, 0.15f * radius, 10);
}

void Reactor(const Level& level) {
  const RoundShape round{.sides = 16, .bevel = 0.08f};
  const Coat steel{Surface::Pipe, Rgb(0xA9B4BA)}, dark{Surface::PaintedMetal, kDarkSteel};
  level.Unseen().Cylinder(steel, Vec3(0), {0, 8, 0}, 2.5f, round);
  level.Cylinder(Surface::Hazard, Vec3(0), {0, 0.3f, 0}, 2.9f, round);
  // The glow shows between the steel bands, from 1 to 2.3 m and from 3.9 to 5.2 m, because its
  // radius of 2.2 lies inside their 2.5.
  level.Detail({Surface::Light, kCoreGlow}).Cylinder({0, 0.3f, 0}, {0, 6, 0}, 2.2f, {.sides = 16});
  for (const Vec2 band : {Vec2(0.3f, 1), Vec2(2.3f, 3.9f), Vec2(5.2f, 6.2f)})
    level.Detail(steel).Cylinder(kUp * band.x, kUp * band.y, 2.5f, round);
  level.Detail(steel).Lathe({{2.4f, 6.2f}, {2, 7}, {1, 7.5f}}, kUp, 16);
  level.Around(16).Detail(dark).Box({0, 3.2f, 2.4f}, {0.26f, 5.8f, 0.34f});
  level.Around(6).Detail(dark).Cylinder({0, 7, 1.2f}, {0, 12, 1.2f}, 0.14f, {.sides = 6});
  PipeRun(level.At(Vec3(0), 45).Around(4), {{0, 5.7f, 2.4f}, {0, 5.7f, 4}, {0, 7.6f, 6}, {0, 7.6f, 11}},
          0.32f, Rgb(0xC9CDD0));
  // Eight lights, four at 1.5 m and four at 4.8 m, next to the two glowing gaps. They are about
  // 3.7 m from the axis, outside the steel.
  level.Around(4).Repeated(2, {0, 3.3f, 0}).Light({{2.6f, 1.5f, 2.6f}, kCoreGlow, 8, 0.4f});
}

void Transformer(const Level& level) {
  const Coat paint{Surface::PaintedMetal, Rgb(0x70867C)};
  level.Block(Surface::Concrete, Vec3(0), {3.8f, 0.25f, 3.2f});
  level.Unseen().Block(paint, {0, 0.25f, 0}, {3.2f, 2.2f, 2.6f}, {});
  const Modeller steel = level.Detail(paint);
  steel.Box({0, 1.4f, 0}, {2.2f, 2.3f, 2.6f}, {.bevel = 0.08f});
  steel.Mirrored().Repeated(7, {0, 0, 0.36f}).Box({1.35f, 1.35f, -1.08f}, {0.5f, 1.8f, 0.12f});
  steel.Cylinder({-0.9f, 3, 0.85f}, {0.9f, 3, 0.85f}, 0.4f);
  steel.Mirrored().Box({0.6f, 2.6f, 0.85f}, {0.1f, 0.3f, 0.4f});
  Insulator(level.At({-0.7f, 2.55f, -0.5f}).Repeated(3, {0.7f, 0, 0}));
  const Level ends = level.Around(2).At({0, 0, -1.3f});
  WarningSign(ends.At({-0.45f, 1.6f, 0}), 0.7f);
  Vent(ends.At({0.5f, 1.2f, 0}), {0.7f, 1});
}

void LineGantry(const Level& level, float span) {
  Column(level.Mirrored().At({span / 2, 0, 0}), 7.6f, kSteel);
  Truss(level, {-span / 2, 7.5f, 0}, {span / 2, 7.5f, 0}, 0.7f, kSteel);
  // The insulators stand from 5.8 to 6.8 m, where the truss has its lower chord: 7.5 less its
  // depth of 0.7. Move one and the other has to follow.
  const Level lines = level.At({-span / 4, 5.8f, 0}).Repeated(3, {span / 4, 0, 0});
  Insulator(lines);
  lines.Detail({Surface::Plastic, kSoot})
      .Tube({{0, -2.3f, -4}, {0, -0.9f, -1.5f}, Vec3(0), {0, 1, 12}, {0, 9, 34}}, 0.03f, 3);
}

void Pump(const Level& level, Color color) {
  const Coat paint{Surface::PaintedMetal, color};
  level.Block(Surface::Concrete, Vec3(0), {1.8f, 0.3f, 3.4f});
  level.Unseen().Block(paint, {0, 0.3f, 0}, {1.3f, 1.3f, 3}, {});
  const Modeller steel = level.Detail(paint), dark = level.Detail({Surface::PaintedMetal, kDarkSteel});
  steel.Cylinder({0, 0.95f, -1.5f}, {0, 0.95f, 0.1f}, 0.62f, {.sides = 12, .bevel = 0.1f});
  steel.Cylinder({0, 1, 0.6f}, {0, 1, 1.45f}, 0.76f, {.sides = 12, .bevel = 0.16f});
  dark.Cylinder({0, 0.95f, 0}, {0, 0.95f, 0.7f}, 0.4f);
  dark.Repeated(3, {0, 0, 0.4f}).Cylinder({0, 0.95f, -1.15f}, {0, 0.95f, -1.05f}, 0.67f, {.sides = 12});
  dark.Box({0, 0.42f, 0}, {1.1f, 0.25f, 2.7f});
  level.At({0, 1, 1.55f})
      .Detail({Surface::PaintedMetal, kSignalRed})
      .Lathe({{0.24f, 0}, {0.32f, -0.1f}, {0.32f, 0.05f}, {0.24f, 0}}, kForward, 8);
}

void WasteCask(const Level& level) {
  level.Cylinder({Surface::PaintedMetal, Rgb(0xCFCBB8)}, Vec3(0), {0, 2.3f, 0}, 0.85f,
                 {.sides = 12, .bevel = 0.1f});
  level.Detail({Surface::PaintedMetal, kSafetyYellow})
      .Repeated(2, {0, 1.7f, 0})
      .Cylinder({0, 0.15f, 0}, {0, 0.42f, 0}, 0.91f, {.sides = 12});
  // At 1.2 m the sign fits between the collars, the lower of which ends at 0.42 and the upper of
  // which starts at 1.85.
  RadiationSign(level.Around(2).At({0, 1.2f, -0.85f}), 0.28f);
}

void Console(const Level& level, Color screens) {
  const Coat steel{Surface::PaintedMetal, Rgb(0x8B959B)};
  level.Unseen().Block(steel, Vec3(0), {2, 1.5f, 0.9f}, {});
  level.Detail(steel).Extrude({{-0.3f, 0},
                               {0.45f, 0},
                               {0.45f, 1.55f},
                               {0.15f, 1.55f},
                               {0.15f, 0.98f},
                               {-0.5f, 0.85f},
                               {-0.5f, 0.72f}},
                              2, 0.02f);
  const Level panel = level.At({-0.62f, 1.27f, 0.15f}).Repeated(3, {0.62f, 0, 0});
  Patch(panel, {Surface::Plastic, kSoot}, {0, 0}, {0.56f, 0.44f});
  Patch(panel, {Surface::Light, screens.Scaled(0.4f)}, {0, 0}, {0.5f, 0.38f}, 2);
  // Each line is 0.1 shorter than the last and its centre 0.05 further left, so all three start at
  // x = -0.2, like lines of text.
  for (int line = 0; line < 3; ++line)
    Patch(panel, {Surface::Light, screens}, {-0.05f * line, 0.1f - 0.1f * line}, {0.4f - 0.1f * line, 0.04f},
          3);
  // The desk top in the profile rises 0.13 over 0.65, about 11.3 degrees, so a tilt of 90 - 11.3
  // lays the patches along it. The origin is the middle of that slope; both depend on the profile.
  const Level desk = level.At({0, 0.915f, -0.175f}, {78.7f, 0, 0});
  Patch(desk, {Surface::Plastic, kSoot}, {0, 0}, {1.8f, 0.45f});
  Patch(desk.Repeated(6, {0.28f, 0, 0}), {Surface::Light, kSafetyYellow}, {-0.7f, 0.08f}, {0.1f, 0.07f}, 2);
  Vent(level.At({0, 0.8f, 0.45f}, 180), {1.4f, 0.7f});
}

void CoolingTower(const Level& level, float height) {
  const Modeller shell = level.Detail({Surface::Concrete, Rgb(0xC2BDB8)}).Scaled(Vec3(height));
  std::vector<Vec2> profile;
  // A hyperbola in units of the height: a radius of 0.36 at the foot, 0.2 at the waist three
  // quarters up, and 0.22 at the top. The step of 0.125 is exact in binary, so the loop does reach
  // 1.
  for (float up = 0; up <= 1; up += 0.125f) profile.emplace_back(std::hypot(0.2f, 0.4f * (up - 0.75f)), up);
  shell.Lathe(profile, kUp, 24);
  // Slightly wider than the shell, which has a radius of about 0.21 at 0.9, or the band would sink
  // into it.
  shell.Colored(kSignalRed).Lathe({{0.213f, 0.9f}, {0.223f, 0.96f}}, kUp, 24);
  level.Around(6).Detail({Surface::Light, kBadSide}).Box({0, height, 0.225f * height}, Vec3(0.7f));
}

}  // namespace content
