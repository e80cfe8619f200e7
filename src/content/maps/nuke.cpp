// The bases lie in the south-west and the north-east. Between them are the reactor hall, the switchyard to
// its north-west, and the sunken spillway and the pumps to its south-east.
#include "content/maps/places.h"
#include "content/maps/props/cargo.h"
#include "content/maps/props/power.h"
#include "content/maps/props/skyline.h"
#include "content/maps/props/structures.h"
#include "content/maps/props/vehicles.h"

namespace content {
namespace {

// Corner and size: x from -30 to 30, z from -25 to 25. Enclose and the layout share it.
constexpr Rect kArea{-30, -25, 60, 50};
// Half a turn apart, as in AddBase, which marks kBadFlag in both of its calls.
constexpr Vec3 kGoodFlag{-24.5f, 0, -13}, kBadFlag = {24.5f, 0, 13};
// Heights against the yard at 0. The bed is negative, so the ramps and stairs that climb out of it
// use -kSpillwayBed, 2, as their rise.
constexpr float kCatwalk = 3, kSpillwayBed = -2;
// From the middle of the eight-sided hall to a wall, and half of that wall's length.
constexpr float kHallReach = 11, kHallSide = 4.556f, kHallHeight = 9;

constexpr Color kPlantTeal = Rgb(0x2F7F86), kCoolant = Rgb(0x3F7FB8), kPale = Rgb(0xC8C6C0);
constexpr Lamp kSodium{.color = Rgb(0xFFB35C), .range = 11, .strength = 0.95f};
constexpr Lamp kDoorLamp{.color = Rgb(0xFFC983), .range = 7, .strength = 0.7f};

constexpr Atmosphere kDusk{.sunBearing = 250,
                           .sunHeight = 13,
                           .sun = {0.70f, 0.40f, 0.10f},
                           .skyLight = {0.56f, 0.61f, 0.78f},
                           .indoorLight = {0.36f, 0.39f, 0.46f},
                           .zenith = Rgb(0x2A3470),
                           .horizon = Rgb(0xDC9A7E),
                           .clouds = Rgb(0xF2A58C, 0.7f),
                           .fogStart = 35,
                           .fogEnd = 330,
                           .figureLift = 1};

void AddGround(const Level& level) {
  const Coat slabs{Surface::Paving, Rgb(0x9B9A98)}, grass{Surface::Grass, Rgb(0x55693F)};
  // Three slabs with their tops at 0 leave a gap from x = -16 to 22 and z = -26 to -19.
  // AddSpillway fills exactly this with its bed, so the numbers there and here belong together.
  level.Box(slabs, {-31, -3, -19}, {31, 0, 26});
  level.Box(slabs, {-31, -3, -26}, {-16, 0, -19});
  level.Box(slabs, {22, -3, -26}, {31, 0, -19});
  // Two boxes and their turned twins surround the yard on all four sides.
  const Level fields = level.Decor().Around(2);
  fields.Box(grass, {-300, -1, 26}, {300, 0, 300});
  fields.Box(grass, {31, -1, -26}, {300, 0, 26});

  const Level floor = OnFloor(level, Vec3(0));
  // The switchyard's grass is raised by 0.08; the spawn on it in NukeLayout has the same height.
  level.Box(grass, {-30, 0, 6.5f}, {-19.5f, 0.08f, 25});
  FloorFrame(level, {26, 0, -4.5f}, {7.6f, 7}, {kSafetyYellow});
  // Centre and size in the plane of the floor: the road covers x from -19 to 30 and z from 18.5 to
  // 24.5, and the dashed line runs down its middle at 21.5.
  Patch(floor, {Surface::Asphalt, Rgb(0x5C5D63)}, {5.5f, 21.5f}, {49, 6});
  FloorLine(level, {-18, 0, 21.5f}, {30, 0, 21.5f}, {.dash = 2});
  Arc(OnFloor(level, Vec3(0)), {Surface::RoadPaint, kSafetyYellow}, {13.1f, 13.3f});
  Lettering(OnFloor(level.Around(2), {-15.5f, 0, 0}, 90), {Surface::RoadPaint, kChalk}, "CORE", 1.2f);
  for (const Vec3 place : {Vec3(-13, 0, -14), Vec3(17, 0, -5), Vec3(-9, 0, 15), Vec3(13, 0, 12)})
    Stain(level, {Surface::Paving, Rgb(0x7B7C80)}, place, 1.8f);
}

void AddHallWalls(const Level& level) {
  const WallStyle style{.upper = {Surface::ConcretePanels, kPale},
                        .lower = {Surface::Plaster, kPlantTeal},
                        .height = kHallHeight,
                        .frames = kSafetyYellow,
                        .thickness = 0.6f};
  // Builds one wall of the hall together with the one opposite, so the bearings 0, 45, 90 and 135
  // make all eight. The half length fits the reach, 11 × tan 22.5° = 4.556, so neighbouring walls
  // meet at their ends; changing one constant means working out the other. Returns a frame on the
  // outer face, half the thickness of 0.6 further out, with z pointing into the wall for hanging
  // things on it.
  const auto side = [&](float bearing, const std::vector<Level::Opening>& openings) {
    const Level wall = level.Around(2).At(Vec3(0), bearing);
    BandedWall(wall, style, {-kHallSide, 0, kHallReach}, {kHallSide, 0, kHallReach}, openings);
    // One post at one end of each wall covers all eight corners. It is turned by 22.5, halfway
    // between the two walls that meet there.
    wall.At({kHallSide, 0, kHallReach}, 22.5f).Block(Surface::Concrete, Vec3(0), {1.2f, kHallHeight, 1.3f});
    Window(wall.At({0, 7.2f, kHallReach + 0.3f}, 180), {5.4f, 0.8f}, {Surface::Light, Rgb(0x7FD8E0)});
    return wall.At({0, 0, kHallReach + 0.3f}, 180);
  };
  // An opening is its middle measured from the wall's start, its width, its bottom and its top.
  // This one sits in the middle, is as wide as the catwalk, 2.2, and starts 0.1 below its surface
  // so that no sill stands up.
  const Level catwalkSide = side(0, {{kHallSide, 2.2f, kCatwalk - 0.1f, kCatwalk + 2.6f}});
  Vent(catwalkSide.Mirrored().At({2.7f, 2, 0}), {1.6f, 1.2f});
  RadiationSign(side(45, {}).At({0, 4, 0}), 2);
  // With their twins these make four entrances at ground level. The walls at 0 have only the
  // catwalk's opening, and those at 45 are closed.
  for (const float bearing : {90.f, 135.f}) {
    const Level entrance = side(bearing, {{kHallSide, 3.4f, 0, 3.2f}});
    Signboard(entrance.At({0, 4.9f, 0}), "REACTOR 2", 0.6f, kPlantTeal);
    WallLamp(entrance.At({0, 3.85f, 0}), kDoorLamp);
    RadiationSign(entrance.At({-2.9f, 2, 0}), 0.45f);
  }
  const Level roof = level.At({0, kHallHeight, 0});
  // The radius of 12.7 covers the corner posts, which reach out to about 12.6: the corners are at
  // 11 / cos 22.5° = 11.9, and half a post's depth adds 0.65.
  roof.Cylinder({Surface::Plaster, kPlantTeal}, Vec3(0), {0, 1.1f, 0}, 12.7f, {.sides = 32, .bevel = 0.15f});
  // Radius and height pairs above the roof, from the foot of the dome to the rim of its tip at
  // 11.4. The red light, 0.6 high around 11.7, sits right on that.
  roof.Detail({Surface::Concrete, Rgb(0xDAD6D0)})
      .Lathe({{11, 1}, {10.8f, 3.2f}, {9.7f, 5.8f}, {7.7f, 8.1f}, {4.9f, 9.7f}, {1.6f, 10.5f}, {1.6f, 11.4f}},
             kUp, 32);
  roof.Detail({Surface::Light, kBadSide}).Box({0, 11.7f, 0}, Vec3(0.6f));
}

void AddHallInside(const Level& level) {
  // The rails stand 0.05 inside the edge of the platform.
  constexpr float kRing = 4.6f, kRail = kRing - 0.05f;
  Reactor(level);
  OnFloor(level, Vec3(0))
      .Detail({Surface::Tiles, Rgb(0x8E9CA0)})
      .Disc({0, 0, -0.006f}, kHallReach + 0.2f, 24);
  Arc(OnFloor(level, Vec3(0)), {Surface::RoadPaint, kSafetyYellow}, {5.6f, 5.85f});
  Deck(level, {-kRing, kCatwalk, -kRing}, {kRing, kCatwalk, kRing});
  Column(level.Around(4).At({4.3f, 0, 4.3f}), kCatwalk - 0.2f);

  const Level both = level.Around(2);
  // Half the railing; the twin closes the other side of the platform and of both catwalks. On the
  // side with stairs it stops at z = 5.4 and the next call resumes at 7.2. That gap is the
  // landing: the stairs are 1.8 wide around 6.3 and climb from x = 5.9 over 4.8 to 1.1, the
  // catwalk's edge.
  Railing(both, {{1.05f, kCatwalk, 5.4f},
                 {1.05f, kCatwalk, kRail},
                 {kRail, kCatwalk, kRail},
                 {kRail, kCatwalk, -kRail},
                 {1.05f, kCatwalk, -kRail},
                 {1.05f, kCatwalk, -10.7f}});
  Railing(both, {{1.05f, kCatwalk, 7.2f}, {1.05f, kCatwalk, 10.7f}});
  RailedStairs(both.At({5.9f, 0, 6.3f}, -90), {1.8f, kCatwalk, 4.8f});
  Console(both.At({-3, 0, 10.2f}), Rgb(0x6BE0A0));
  Console(both.At({7.3f, 0, -1.6f}, -75), Rgb(0x6BC8F0));
  Barrels(both.At({3.1f, 0, 9.8f}), kSafetyYellow);
  Case(both.At({-3.6f, 0, 6.6f}, 70), {1, 1.05f, 1.8f}, kPlantTeal);
  // Eight lights, four below the platform at 2.2 and four above it at 5.2, so that its underside
  // is not left dark.
  level.Around(4).Repeated(2, {0, 3, 0}).Light({{0, 2.2f, 8.3f}, Rgb(0xFFEBD0), 8, 0.45f});
  // Starting from 45, the quarter turns reach the four slanting walls; 0.3 less than the reach is
  // their inner face.
  WallLamp(level.At(Vec3(0), 45).Around(4).At({0, 4.5f, kHallReach - 0.3f}), kDoorLamp);
}

// From the reactor out through the wall to a lookout, and down towards the nearer base.
void AddCatwalk(const Level& level) {
  // Begins at z = 4.6, where the platform in the hall ends, and passes through the opening that
  // AddHallWalls leaves at bearing 0. The rails here start at 11.4, outside the wall;
  // AddHallInside has those within.
  Deck(level, {-1.1f, kCatwalk, 4.6f}, {1.1f, kCatwalk, 14.5f});
  Deck(level, {-3, kCatwalk, 14.5f}, {3, kCatwalk, 18});
  Column(level.Mirrored().Repeated(2, {0, 0, 3}).At({2.7f, 0, 14.75f}), kCatwalk - 0.2f);
  Railing(level.Mirrored(), {{1.05f, kCatwalk, 11.4f},
                             {1.05f, kCatwalk, 14.55f},
                             {2.95f, kCatwalk, 14.55f},
                             {2.95f, kCatwalk, 15.9f}});
  Railing(level, {{-2.95f, kCatwalk, 17.95f}, {2.95f, kCatwalk, 17.95f}});
  // A metal parapet closes this side of the lookout from z = 15.9 on. The opposite side stays open
  // there for the stairs, which are 2 wide around 16.95 and climb from x = 8 over 5 to the deck's
  // edge at 3.
  level.Box({Surface::MetalPanels, kPlantTeal}, {-3, kCatwalk, 15.9f}, {-2.85f, kCatwalk + 1.1f, 18});
  RailedStairs(level.At({8, 0, 16.95f}, -90), {2, kCatwalk, 5});
  Generator(level.At({0, 0, 16.2f}, 90), Rgb(0xB9772E));
}

// Built as the north-eastern base; the caller turns the level by 180 for the other one.
void AddBase(const Level& level, Color side, std::string_view name) {
  HomeMark(level, kBadFlag, side);
  // Covers x from 20 to 30 and z from -0.5 to 5.5. It also fills the gap between wall and fence in
  // AddSurroundings, and the pump yard's pipes end at its back, so moving it affects both.
  const Level house = level.At({25, 0, 2.5f});
  Building(house, {Surface::Brick, Rgb(0x9C6B58)}, {10, 6.6f, 6});
  const Level front = house.At({0, 0, 3}, 180);
  Signboard(front.At({0, 3.45f, 0}), name, 0.45f, side.Scaled(0.7f));
  WallLamp(front.Mirrored().At({3.6f, 3.4f, 0}), kDoorLamp);
  Window(house.Around(2).At({-3, 5.1f, -3.03f}), {1.75f, 1.25f}, Surface::Light);
  Door(house.At({-5, 0, 0}, 90), side.Scaled(0.7f));
  WallLamp(house.At({-5, 3, 0}, 90), kDoorLamp);

  const WallStyle blast{
      .upper = Surface::ConcretePanels, .lower = {Surface::Plaster, side.Scaled(0.7f)}, .height = 3.2f};
  // Screens the flag, at z = 13, from the middle of the map: the wall runs from 9.5 to 17.
  BandedWall(level, blast, {18.5f, 0, 9.5f}, {18.5f, 0, 17});
  Case(level.At({19.3f, 0, 15.8f}), {1, 1, 1.8f}, Rgb(0x5C6B4A));
  LampPost(level.At({29.3f, 0, 13}, -90), kSodium);
  RoadBarrier(level.At({22.5f, 0, 21}, 15));
  CratePile(level.At({29.3f, 0, 23.5f}));
  CoveredLoad(level.At({13.5f, 0, 10.5f}, 40), Rgb(0x4A6E8C));
}

void AddSwitchyard(const Level& level) {
  Transformer(level.At({-25, 0, 11}).Repeated(2, {0, 0, 9}));
  Transformer(level.At({-14, 0, 15.5f}, 90));
  // Stands halfway between the two transformers, at z = 11 and 20.
  level.Block(Surface::ConcretePanels, {-26.5f, 0, 15.5f}, {7, 3.4f, 0.5f});
  LineGantry(level.At({-24.5f, 0, 24}), 9);
  LineGantry(level.At({-14, 0, 19}), 7);
  // Together with the fence from 18 to 25 this leaves an entrance 4 wide, along the edge of the
  // raised grass.
  Fence(level, {-19.5f, 0, 10}, {-19.5f, 0, 14});
  WarningSign(level.At({-19.45f, 1.7f, 12}, -90), 0.9f);
  Fence(level, {-19.5f, 0, 18}, {-19.5f, 0, 25});
  CableReel(level.At({-16.5f, 0, 9.5f}, 70));
  Van(level.At({-8.5f, 0, 22.6f}, 75), Rgb(0xD9A62E));
  Sandbags(level.At({-7.5f, 0, 14.5f}, 30));
  LampPost(level.At({-19, 0, 17.6f}, 110), kSodium);

  const Level lorry = level.At({10, 0, 22.9f}, -84);
  Lorry(lorry, kPlantTeal);
  // Placed in the frame of the truck's bed, so the casks and the blocker turn and move with the
  // lorry.
  WasteCask(FlatBed(lorry).At({0, 0, -1.9f}).Repeated(3, {0, 0, 1.9f}));
  FlatBed(lorry).Blocker({-1.2f, 0, -3}, {1.2f, 2.3f, 3.2f});  // nobody may wedge between the casks
  Barrels(level.At({1, 0, 24}), kSafetyYellow);
  LampPost(level.At({-2, 0, 24.5f}, 180), kSodium);
  LampPost(level.At({16, 0, 24.5f}, 180), kSodium);
}

void AddSpillway(const Level& level) {
  const Coat damp{Surface::Concrete, Rgb(0x7F8682)};
  // Everything on the bed is measured from its own floor: there, 0 is the bottom and 2 is the
  // level of the yard.
  const Level bed = level.At({3, kSpillwayBed, -22});
  bed.Box(damp, {-19, -1, -4}, {19, 0, 3});
  // Mirrored ramps at both ends, as wide as the bed. They climb outwards from 13 to 19 and end
  // flush with the yard; the water covers the flat stretch between them, 26 long.
  bed.Mirrored().At({13, 0, -0.5f}, 90).Ramp(damp, {7, -kSpillwayBed, 6});
  bed.Box(Surface::ConcretePanels, {-19, 0, -3.5f}, {19, 2, -2.9f});
  bed.Decor().Box(Surface::ConcretePanels, {-19, 0, 2.96f}, {19, 1.8f, 3.1f});
  bed.Decor().Box(Surface::Hazard, {-19, 1.8f, 2.9f}, {19, 2.02f, 3.3f});
  Patch(OnFloor(bed, Vec3(0)), {Surface::Water, Rgb(0x3E8078)}, {0, 0}, {26, 1.3f});
  PipeRun(bed.Repeated(2, {0, 0.8f, 0}), {{-19, 2.3f, -2.85f}, {19, 2.3f, -2.85f}}, 0.28f, kCoolant);
  // Turned by 180, the step along x runs backwards: the lamps are at 8, 0 and -8.
  WallLamp(bed.At({8, 1.7f, -2.9f}, 180).Repeated(3, {8, 0, 0}), {{}, Rgb(0xB8F0C8), 7, 0.7f});
  // The stairs meet the yard between x = 7.5 and 9.5, where the two railings leave a gap from 7.4
  // to 9.6.
  bed.At({5.5f, 0, 0}).Stairs(Surface::Concrete, {2, -kSpillwayBed, 3});
  Railing(level, {{-13, 0, -18.9f}, {7.4f, 0, -18.9f}});
  Railing(level, {{9.6f, 0, -18.9f}, {19, 0, -18.9f}});
  CratePile(bed.At({-8, 0, 1.9f}));
  Barrels(bed.At({-2, 0, -2}), kSafetyYellow);
  bed.Block(damp, {0.5f, 0, 1.8f}, {1, 1.9f, 2.3f});
  Case(bed.At({10.5f, 0, -1.95f}), {1.1f, 1.05f, 1.8f}, kSteel);
}

void AddPumpYard(const Level& level) {
  const Level shelter = level.At({24.5f, 0, -13.5f});
  Pump(shelter.Mirrored().At({2.3f, 0, 0}), kCoolant);
  Column(shelter.Mirrored().Repeated(2, {0, 0, 6}).At({4.6f, 0, -3}), 4.2f, kPlantTeal);
  // Turned by 90, the roof's length of 9.2 lies along x and matches the columns at 4.6 either
  // side, on whose tops, at 4.2, it rests.
  GabledRoof(shelter.At({0, 4.2f, 0}, 90), {Surface::Tin, kPlantTeal}, {Surface::Tin, kPale},
             {6.4f, 1.2f, 9.2f});
  HangingLamp(shelter.At({0, 5.3f, 0}), 1.4f, kSodium);
  // From each pump up to 3.3 and then 13 along z, to -0.5 in the world, the back wall of the
  // north-eastern house.
  PipeRun(shelter.Mirrored(), {{2.3f, 1.6f, 1}, {2.3f, 3.3f, 1}, {2.3f, 3.3f, 13}}, 0.3f, kPale);

  Tank(level.At({14.5f, 0, -12.5f}), 2.4f, 5.5f, kPale);
  // Rises from the top of the tank and ends at x = 11, in the hall's eastern wall.
  PipeRun(level, {{14.5f, 6, -12.5f}, {14.5f, 7.6f, -12.5f}, {14.5f, 7.6f, -3}, {11, 7.6f, -3}}, 0.4f,
          kCoolant);
  WasteCask(level.At({28.9f, 0, -2.6f}).Repeated(2, {0, 0, -1.85f}));
  PipeStack(level.At({17.5f, 0, -6.5f}, 60), kCoolant);
  Forklift(level.At({24, 0, -5.5f}, 120));
  Sandbags(level.At({7.5f, 0, -14.5f}, 30));
  Barrels(level.At({29, 0, -24}), kSafetyYellow);
  LampPost(level.At({11, 0, -18}, -30), kSodium);
  LampPost(level.At({-12, 0, -18}), kSodium);
  PalletOfBoxes(level.At({19.5f, 0, -16}, 20));
}

void AddSurroundings(const Level& level) {
  const WallStyle wall{.upper = Surface::ConcretePanels, .lower = Surface::Concrete, .height = 3.8f};
  BandedWall(level, wall, {-30.4f, 0, -25.2f}, {30.4f, 0, -25.2f});
  const Level both = level.Around(2);
  // With the twin, wall and fence close the east and west sides, except from z = -0.5 to 5.5 in
  // the east and its counterpart in the west, where the houses stand.
  BandedWall(both, wall, {30.2f, 0, 5.5f}, {30.2f, 0, 25});
  Fence(both, {30.1f, 0, -25}, {30.1f, 0, -0.5f});
  Fence(level, {-30, 0, 25.1f}, {30, 0, 25.1f});
  RollerDoor(both.At({30, 0, 19}, 90), {4.5f, 3}, kSteel);

  const Level far = level.Decor();
  CoolingTower(far.At({22, 0, 72}), 62);
  CoolingTower(far.At({72, 0, 46}), 62);
  Chimney(far.At({50, 0, -30}), 55);
  Warehouse(far.At({4, 0, -40}, 90), {20, 13, 50}, Rgb(0x7E99A2));
  Signboard(far.At({4, 8, -30}, 180), "DUNMERE POWER", 1.7f, kPlantTeal);
  Tank(far.At({40, 0, -14}).Repeated(2, {1, 0, 12}), 5, 8, kPale);
  Building(far.At({42, 0, 16}), {Surface::Plaster, kPale}, {12, 10, 15});
  Building(far.At({-44, 0, -24}), {Surface::Plaster, kPale}, {12, 6.6f, 12});
  // The first pylon stands in line with the switchyard's gantry at x = -24.5, and the next one
  // with the gantry at -14, so the lines seem to go on beyond the fence.
  Pylon(far.At({-24.5f, 0, 58}).Repeated(3, {-12, 0, 45}), 22);
  Pylon(far.At({-14, 0, 53}), 21);
  Trees(far, {-44, 0, -6}, {-40, 0, 42}, 14, Rgb(0x35503A));
  Trees(far, {-36, 0, 42}, {40, 0, 36}, 16, Rgb(0x35503A));
  Hills(far, {{Surface::Grass, Rgb(0x3C4A48)}, 115, 36});
}

}  // namespace

void BuildNuke(Object& parent) {
  const Level level(parent, kDusk, {{-34, -3, -30}, {34, 12, 29}});
  AddGround(level);
  AddHallWalls(level);
  AddHallInside(level);
  // Both halves in one call, as the two catwalks are alike. The bases take a call each, since
  // colour and name differ.
  AddCatwalk(level.Around(2));
  AddBase(level, kBadSide, "SECURITY");
  AddBase(level.At(Vec3(0), 180), kGoodSide, "CONTROL");
  AddSwitchyard(level);
  AddSpillway(level);
  AddPumpYard(level);
  AddSurroundings(level);
  Enclose(level, kArea);
}

MapLayout NukeLayout() {
  const std::vector<Stand> good = {
      {{-28, 0, -9}, 85}, {{-28, 0, -17}, 100}, {{-24, 0, -8}, 80}, {{-25, 0, -18}, 95}, {{-27, 0, -21}, 60}};
  // Stands carry the height of their ground: 0.08 on the switchyard's grass, kSpillwayBed in the
  // spillway. The mini-map's ceiling of 4.1 keeps the catwalks at 3 in view and cuts off the
  // hall's roof at 9.
  return {.spawns = {{{-15.5f, 0, -5}, 0},
                     {{-15.5f, 0, 5}, 180},
                     {{-27, 0, -9}, 85},
                     {{27, 0, 9}, -95},
                     {{-21.5f, 0.08f, 21}, 165},
                     {{-14, 0, 23.5f}, 140},
                     {{15.5f, 0, 3}, 190},
                     {{26, 0, -22}, -80},
                     {{-1, kSpillwayBed, -21.5f}, -100},
                     {{-19.5f, 0, -23}, 70},
                     {{8, 0, 2}, -120},
                     {{3, 0, 20.5f}, -90},
                     {{26, 0, 20}, -110},
                     {{-7, 0, -13.5f}, -80}},
          .goodSpawns = good,
          .badSpawns = Opposite(good),
          .goodFlag = kGoodFlag,
          .badFlag = kBadFlag,
          .overview = {-19, 9, -24.5f},
          .overviewTarget = {4, 7.5f, 4},
          .area = kArea,
          .miniMapCeiling = 4.1f};
}

}  // namespace content
