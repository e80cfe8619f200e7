/*
 * Assembles a scene to look at from the level kit: helpers place the ground, a shed, a platform
 * and barrels through a Level, then BuildYard adds a soldier, smoke, a decal and a camera. Each
 * helper works in the coordinates of the Level it is given, so Grounds can set a whole structure
 * down elsewhere by passing one moved with At. BuildYard instead writes positions in the scene's
 * own coordinates, so the smoke and the hole have to be moved by hand when the barrels or the shed
 * move.
 */
#include "driver/yard.h"

#include "content/kit/level.h"
#include "content/kit/patterns.h"
#include "content/soldiers/body_rig.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"

namespace driver {
namespace {

using namespace content;

void Barrel(const Level& level, Color color) {
  level.Cylinder({Surface::PaintedMetal, color}, {0, 0, 0}, {0, 0.9f, 0}, 0.3f,
                 {.sides = 12, .bevel = 0.02f});
  // The radius of 0.315 stands 1.5 cm proud of the barrel's 0.3, so the two bands show, at heights
  // 0.28 and 0.58.
  level.Detail({Surface::PaintedMetal, color})
      .Repeated(2, {0, 0.3f, 0})
      .Cylinder({0, 0.28f, 0}, {0, 0.32f, 0}, 0.315f, {12});
}

void Shed(const Level& level) {
  // The second opening is centred 5.8 along a wall that starts at x = -4, so at x = 1.8. Two wide
  // and from 1 to 2.3 high, it spans x 0.8 to 2.8, the same rectangle as the glass below; change
  // them together.
  level.Wall(Surface::Brick, {-4, 0, 0}, {4, 0, 0}, 3, 0.3f, {{2, 2}, {5.8f, 2, 1, 2.3f}});
  level.Mirrored().Wall(Surface::Brick, {3.85f, 0, 0.15f}, {3.85f, 0, 7}, 3);
  level.Wall(Surface::Tiles, {-3.7f, 0, 6.85f}, {3.7f, 0, 6.85f}, 3);
  level.Box(Surface::Glass, {0.8f, 1, -0.02f}, {2.8f, 2.3f, 0.02f});
  level.Box(Surface::Concrete, {-4.3f, 3, -0.4f}, {4.3f, 3.3f, 7.3f}, 0.04f);
  level.Box(Surface::Duct, {-3.7f, 1.4f, 5}, {0, 2, 6.7f}, 0.03f);  // a ceiling to crouch under
  level.Decor().Block(Surface::Light, {0, 2.9f, 3.5f}, {1.2f, 0.1f, 0.3f});
  level.Light({.position = {0, 2.4f, 3.5f}, .range = 7});
  level.Detail(Surface::Pipe).Tube({{4.2f, 0, 1}, {4.2f, 2.5f, 1}, {4.2f, 2.5f, 6}}, 0.12f);
}

void Platform(const Level& level) {
  level.Box(Surface::ConcretePanels, {-3, 0, 0}, {3, 2, 5});
  level.Box(Surface::Hazard, {-3.02f, 1.8f, 1}, {-3, 2, 5});
  // Stairs and ramp start 3 and 5 before the platform and are as deep as that, and both rise 2, so
  // they meet its front edge level with its top.
  level.At({-1.8f, 0, -3}).Stairs(Surface::Concrete, {2.4f, 2, 3});
  level.At({1.8f, 0, -5}).Ramp(Surface::TreadPlate, {2.4f, 2, 5});
  level.Box(Surface::NetFence, {-3, 2, 4.9f}, {3, 4, 4.92f});
  level.Repeated(4, {2, 0, 0}).Cylinder(Surface::Pipe, {-3, 2, 4.9f}, {-3, 4.1f, 4.9f}, 0.04f, {6});
  level.Block(Surface::Cardboard, {0, 2, 3}, {0.8f, 0.6f, 0.6f});
}

void Grounds(const Level& level) {
  // The grass stops 5 cm below zero, so it never shares a plane with the asphalt and paving laid
  // over it.
  level.Box(Surface::Grass, {-300, -1, -300}, {300, -0.05f, 300});
  level.Box(Surface::Asphalt, {-18, -1, -12}, {18, 0, 4});
  level.Repeated(3, {12, 0, 0}).Box(Surface::Paving, {-18, -1, 4}, {-6, 0, 20});  // with seams
  level.Decor().Repeated(8, {4, 0, 0}).Box(Surface::RoadPaint, {-15, 0, -1}, {-13, 0.01f, -0.8f});
  level.Wall(Surface::Tin, {-18, 0, 20}, {18, 0, 20}, 3.5f);
  level.At({-1, 0, 15}, 80).Block(Surface::Container, {0, 0, 0}, {2.5f, 2.6f, 6});
  // 2.6 is the height of the container beneath, which this one rests on.
  level.At({0, 2.6f, 15}, 95).Block({Surface::Container, Rgb(0x3E7391)}, {0, 0, 0}, {2.5f, 2.6f, 6});
  level.At({-3.5f, 0, 3}, 20).Repeated(2, {1.25f, 0, 0.2f}).Block(Surface::Crate, {0, 0, 0}, Vec3(1.2f));
  level.Block(Surface::Concrete, {2.6f, 0, 0.5f}, {2.4f, 0.9f, 0.6f}, {.bevel = 0.04f, .taper = {1, 0.4f}});
  Barrel(level.At({1.5f, 0, 7}).Repeated(2, {0.7f, 0, 0.2f}), Rgb(0xB8452F));
  Shed(level.At({-7.5f, 0, 7}));
  Platform(level.At({7, 0, 8}));
}

}  // namespace

void BuildYard(Object& scene) {
  Grounds(Level(scene, {.sunBearing = 120}));

  Object& soldier = scene.AddChild("soldier", {0, 0, 0}).SetLocalEuler({0, 160, 0});
  BuildBodyRig(soldier, CharacterAccessories::LiuetenantBody);

  const ParticleStyle smoke{.sprite = SpeckSprite(Speck::Smoke),
                            .rate = 8,
                            .duration = -1,
                            .life = {2, 3},
                            .speed = {0.6f, 1},
                            .cone = 12,
                            .size = {0.5f},
                            .growth = 3,
                            .color = Grey(0.5f, 0.7f)};
  scene.AddChild("smoke", {1.5f, 1, 7}).SetLocalEuler({-90, 0, 0}).Add<Particles>(std::vector{smoke});
  // The hole lies on the shed's front face: the shed stands at z = 7 and half its 0.3 wall gives
  // 6.85. At the shed's middle it falls on brick between the openings, and the half turn faces it
  // towards the camera.
  scene.AddChild("hole", {-7.5f, 1.5f, 6.85f}).SetLocalEuler({0, 180, 0}).Add<Decal>().sprite =
      SpeckSprite(Speck::Hole);

  scene.AddChild("camera", {0, 1.7f, -5}).Add<Camera>();
}

}  // namespace driver
