/*
 * Assembles parked vehicles from side profiles, given as (z, y) points and widened along x, with
 * wheels, glass and trim added on top. Axle, Windscreen and GrilleAndLamps are shared, and take
 * their measures from the body they are fitted to, so a changed profile means changing those
 * arguments too. Tanker is a Lorry with a tank put on its FlatBed. Plain unseen blocks close the
 * space under the bodies down to the ground.
 */
#include "content/maps/props/vehicles.h"

namespace content {
namespace {

const Coat kTinted{Surface::Vehicle, Rgb(0x22323F)}, kChassis{Surface::Vehicle, kSoot};

// `front` faces -z, as a sign does.
void GrilleAndLamps(const Level& front, float width, float height) {
  Patch(front.Repeated(3, {0, 0.12f, 0}), kChassis, {0, height - 0.1f}, {width * 0.45f, 0.07f});
  Patch(front.Mirrored(), {Surface::Light, Rgb(0xD9D2B0)}, {width * 0.36f, height}, {0.3f, 0.18f});
  front.Detail(kChassis).Box({0, height - 0.42f, -0.04f}, {width + 0.04f, 0.28f, 0.24f}, {.bevel = 0.04f});
}

// Between two (z, y) points of a side view, the lower one first.
void Windscreen(const Level& level, Vec2 low, Vec2 high, float width) {
  const float x = width / 2;
  // The small shift up and forward lifts the glass off the sloping body. The callers pass points
  // that lie on that slope, such as (4.22, 1.9) on the lorry's edge from (4.25, 1.8) to (3.95,
  // 2.85).
  level.At({0, 0.01f, 0.015f})
      .Detail(kTinted)
      .Polygon({{x, low.y, low.x}, {x, high.y, high.x}, {-x, high.y, high.x}, {-x, low.y, low.x}});
}

}  // namespace

void Axle(const Level& level, float track, float radius) {
  // `track` is measured between the outer faces of the tyres, which grow inwards from there by 0.7
  // of the radius. Raising the hubs by the radius sets the wheels on the ground.
  const Level hubs = level.Mirrored().At({track / 2, radius, 0});
  hubs.Detail({Surface::Plastic, Rgb(0x1E1F21)})
      .Cylinder({-0.7f * radius, 0, 0}, Vec3(0), radius, {.sides = 12, .bevel = 0.12f * radius});
  hubs.Detail({Surface::Vehicle, Rgb(0xA5A9A8)})
      .Cylinder({-0.02f, 0, 0}, {0.02f, 0, 0}, radius / 2, {.sides = 8});
}

void Lorry(const Level& level, Color cab) {
  level.Block(kChassis, {0, 0.3f, 0}, {2.1f, 0.6f, 8.2f}, {});
  // The drawn chassis starts 0.3 m up; this wider block fills the space below it and between the
  // wheels.
  level.Unseen().Block(kChassis, Vec3(0), {2.3f, 0.9f, 8.2f}, {});
  level.Box(Surface::Planks, {-1.25f, 0.9f, -4.25f}, {1.25f, 1.1f, 2.05f}, 0.03f);
  for (const float z : {-3.1f, -2.05f, 3.05f}) Axle(level.At({0, 0, z}), 2.44f, 0.45f);
  level.Prism({Surface::Vehicle, cab},
              {{2.05f, 0.75f}, {4.25f, 0.75f}, {4.25f, 1.8f}, {3.95f, 2.85f}, {2.05f, 2.85f}}, 2.35f, 0.09f);
  // 3 cm wider than the cab, so one piece shows as a window on both sides.
  level.Detail(kTinted).Extrude({{2.9f, 1.85f}, {4.05f, 1.85f}, {3.83f, 2.6f}, {2.9f, 2.6f}}, 2.38f);
  Windscreen(level, {4.22f, 1.9f}, {4, 2.68f}, 2.05f);
  GrilleAndLamps(level.At({0, 0, 4.25f}, 180), 2.35f, 1.15f);
  level.Mirrored().Detail(kChassis).Box({1.33f, 2.15f, 3.95f}, {0.2f, 0.42f, 0.07f});
  level.Detail({Surface::Light, Rgb(0xF09A2A)}).Box({0, 2.9f, 3.4f}, {0.9f, 0.12f, 0.2f});
  Patch(level.At({0, 0, -4.1f}), Surface::Hazard, {0, 0.62f}, {2.05f, 0.3f});
}

// The middle of the planks, which run from z = -4.25 to 2.05 with their top at 1.1. A load of 6 m
// ends at 1.9, short of the cab at 2.05. Pass the same Level as to Lorry, so that the load turns
// with it.
Level FlatBed(const Level& lorry) { return lorry.At({0, 1.1f, -1.1f}); }

void Tanker(const Level& level, Color color, std::string_view contents) {
  Lorry(level, color);
  const Level bed = FlatBed(level);
  bed.Block({Surface::Vehicle, Rgb(0xCFD2CE)}, Vec3(0), {2.3f, 1.9f, 6}, {.bevel = 0.45f});
  bed.Detail(kChassis).Repeated(2, {0, 0, 2.6f}).Cylinder({0, 1.9f, -1.3f}, {0, 2.08f, -1.3f}, 0.35f);
  // 1.15 is half the tank's width and 0.95 half its height, so stripe and lettering are centred on
  // its flanks.
  const Level sides = bed.Around(2).At({1.15f, 0.95f, 0}, -90);
  Patch(sides, {Surface::Vehicle, color}, {0, 0}, {5, 0.9f});
  Lettering(sides, {Surface::Vehicle, kChalk}, contents, 0.55f);
}

void Van(const Level& level, Color color) {
  const Coat paint{Surface::Vehicle, color};
  level.Unseen().Block(paint, Vec3(0), {1.9f, 0.4f, 4.7f}, {});
  level.Prism(paint, {{-2.4f, 0.35f}, {2.4f, 0.35f}, {2.4f, 1.05f}, {1.6f, 1.3f}, {-2.4f, 1.3f}}, 1.95f,
              0.08f);
  // Sinks 0.15 m into the lower body, and is slightly narrower and shorter so that no faces
  // coincide.
  level.Prism(paint, {{-2.39f, 1.15f}, {1.7f, 1.15f}, {1, 2.2f}, {-2.39f, 2.2f}}, 1.9f, 0.08f);
  level.Detail(kTinted).Extrude({{0.1f, 1.4f}, {1.35f, 1.4f}, {0.95f, 2}, {0.1f, 2}}, 1.93f);
  Windscreen(level, {1.55f, 1.38f}, {1.09f, 2.07f}, 1.62f);
  // The wheels stand out 3.5 cm beyond the sides, since the body has no arches cut into it.
  for (const float z : {-1.45f, 1.5f}) Axle(level.At({0, 0, z}), 2.02f, 0.38f);
  GrilleAndLamps(level.At({0, 0, 2.4f}, 180), 1.95f, 0.85f);
  Patch(level.Around(2).At({0.975f, 0, 0}, -90), {Surface::Vehicle, Rgb(0xE0762A)}, {0, 1}, {4.2f, 0.16f});
  const Level back = level.At({0, 0, -2.4f}).Mirrored();
  Patch(back, kTinted, {0.42f, 1.7f}, {0.68f, 0.5f});
  Patch(back, {Surface::Light, Rgb(0xA82A20)}, {0.76f, 0.85f}, {0.16f, 0.35f});
}

void Forklift(const Level& level) {
  // The two solids cover body and cab. The forks reach on to z = 2.33, beyond both.
  level.Unseen().Block(Surface::Vehicle, Vec3(0), {1.25f, 1.1f, 2.3f}, {});
  level.Blocker({-0.6f, 1.1f, -0.6f}, {0.6f, 2.2f, 1.2f});
  level.Detail({Surface::Vehicle, kSafetyYellow})
      .Extrude({{-1.15f, 0.25f},
                {1, 0.25f},
                {1, 1},
                {0.65f, 1},
                {0.5f, 0.65f},
                {0, 0.65f},
                {-0.1f, 1.05f},
                {-0.95f, 1.2f},
                {-1.15f, 1}},
               1.2f, 0.06f);
  for (const float z : {-0.7f, 0.65f}) Axle(level.At({0, 0, z}), 1.3f, 0.32f);
  const Modeller dark = level.Detail(kChassis), pair = dark.Mirrored();
  pair.Bar({0.52f, 1.1f, -0.6f}, {0.52f, 2.15f, -0.55f}, Vec2(0.07f));
  pair.Bar({0.52f, 1, 0.85f}, {0.52f, 2.15f, 0.55f}, Vec2(0.07f));
  pair.Box({0.33f, 1.3f, 1.12f}, {0.11f, 2.5f, 0.14f});
  pair.Box({0.3f, 0.09f, 1.75f}, {0.13f, 0.05f, 1.15f});
  dark.Box({0, 2.17f, 0}, {1.15f, 0.06f, 1.25f});
  // Crossbars at 0.5, 1.45 and 2.4 m tie the two mast rails together.
  dark.Repeated(3, {0, 0.95f, 0}).Box({0, 0.5f, 1.16f}, {0.85f, 0.12f, 0.1f});
  dark.Box({0, 1.35f, -0.35f}, {0.55f, 0.55f, 0.14f}, {.bevel = 0.04f});
}

}  // namespace content
