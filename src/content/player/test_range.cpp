/*
 * Builds two scenes for trying things out and registers them. The range makes its yard and
 * overview camera at once, but its spawners and interface hang from an object that starts inactive
 * and is handed to TestRoom; the loading scene does the same with GameLoading. Both use kRange for
 * the level's name, so that the loading scene leads to the level registered here.
 */
#include "content/player/test_range.h"

#include "content/kit/level.h"
#include "content/layers.h"
#include "content/player/range_interface.h"
#include "content/sounds/sounds.h"
#include "content/theme/theme.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/match/test_scenes.h"
#include "online/rooms/rooms.h"

namespace content {
namespace {

constexpr char kRange[] = "TestRange";

// A walled yard. The lane along z through the origin is clear; what can be climbed is on the left, and
// something of each material to shoot at on the right.
void AddYard(Object& scene) {
  const Level level(scene, {});
  level.Box(Surface::Asphalt, {-16, -1, -10}, {16, 0, 30});
  level.Mirrored().Wall(Surface::ConcretePanels, {16, 0, -10}, {16, 0, 30}, 4);
  level.Repeated(2, {0, 0, 40}).Wall(Surface::Brick, {-16, 0, -10}, {16, 0, -10}, 4);
  // Stripes across the lane, centred on z = 5, 10, 15, 20 and 25, so that they show the distance
  // from the origin.
  level.Decor().Repeated(5, {0, 0, 5}).Box(Surface::RoadPaint, {-3, 0, 4.9f}, {3, 0.01f, 5.1f});

  // The stairs and the ramp both lead up to the concrete block, which starts at z = 7 and is 2.5 m
  // high: 2 + 5 = 7 and 1 + 6 = 7.
  level.At({-12, 0, 2}).Stairs(Surface::TreadPlate, {2.5f, 2.5f, 5});
  level.At({-8.5f, 0, 1}).Ramp(Surface::Planks, {2.5f, 2.5f, 6});
  level.Box(Surface::Concrete, {-14, 0, 7}, {-7, 2.5f, 12}, 0.04f);
  // At 0.25 m this is lower than the player's stepOffset of 0.35, so it can be walked onto.
  level.Box(Surface::Grass, {-14, 0, 15}, {-6, 0.25f, 24}, 0.04f);
  level.Repeated(2, {1.05f, 0, 0.3f}).Block(Surface::Crate, {-6, 0, 9}, Vec3(1));
  level.Wall(Surface::Plaster, {-15.8f, 0, -3}, {-7, 0, -3}, 3, 0.6f, {{2, 1.4f}, {6, 2, 0, 1.35f}});

  level.Block({Surface::Container, Rgb(0xB5482F)}, {11, 0, 22}, {2.4f, 2.6f, 6});
  // The five boards stand at x = 5, 7, 9, 11 and 13; each is 1.4 wide, which leaves gaps of 0.6.
  float x = 5;
  for (const Surface board :
       {Surface::Planks, Surface::PaintedMetal, Surface::Glass, Surface::Cardboard, Surface::Plastic}) {
    level.Block(board, {x, 0, 12}, {1.4f, 2, 0.2f});
    x += 2;
  }
}

Object& AddOverview(Object& scene) {
  Object& overview = scene.AddChild("overview", {10, 7, -7});
  overview.SetLocalEuler({20, -35, 0});
  overview.Add<Camera>().layers = layer::kSeenInMatch;
  return overview;
}

// Inactive until the client is in a room.
Object& WhenInRoom(Object& scene, const std::string& sharedLevel) {
  // TestRoom sits beside the object it is to wake, not inside it, where it would be inactive as
  // well.
  auto& room = scene.AddChild("room").Add<TestRoom>();
  room.sharedLevel = sharedLevel;
  room.inRoom = scene.AddChild("in-room");
  room.inRoom->SetActive(false);
  return *room.inRoom;
}

}  // namespace

void BuildTestRange(Object& scene) {
  PlayerData& playerData = DataManager::instance()->playerData;
  AddYard(scene);
  sounds::AddClickSource(scene);
  Object& inRoom = WhenInRoom(scene, "");
  inRoom.Add<TestWeaponSpawner>().playerData = &playerData;

  auto& spawner = inRoom.Add<TestPlayerSpawner>();
  spawner.playerData = &playerData;
  spawner.spawnTransform = scene.AddChild("spawn");
  spawner.spectateCamera = AddOverview(scene);
  AddRangeInterface(inRoom, spawner);
}

void BuildTestLoading(Object& scene, const std::string& level) {
  WhenInRoom(scene, level).Add<GameLoading>();
  // On the scene itself, so that it shows while the in-room object is inactive.
  theme::Spinner(theme::Backdrop(AddCanvas(scene, "canvas")), "joining");
}

void RegisterTestRange() {
  online::RegisterLevel(kRange, BuildTestRange);
  Scenes::Register("TestLoading", [](Object& scene) { BuildTestLoading(scene, kRange); });
}

}  // namespace content
