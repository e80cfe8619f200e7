// Three ways lead from west to east: the quay in the north, the container yard, and the shed in the south.
#include "content/maps/places.h"
#include "content/maps/props/cargo.h"
#include "content/maps/props/harbour.h"
#include "content/maps/props/skyline.h"
#include "content/maps/props/structures.h"
#include "content/maps/props/vehicles.h"

namespace content {
namespace {

// From x = -30 to 30 and z = -25 to 26, which takes in 4 m of water beyond the quay edge.
constexpr Rect kArea{-30, -25, 60, 51};
// The ground, the fences and the kill volume share the edge; the water, the ship, the lighthouse
// and the kill volume share the level. Change them here, not in one place of use.
constexpr float kQuayEdge = 22, kSeaLevel = -1.8f;
// Used for the marks on the ground and again in the layout, so that flag and mark coincide.
constexpr Vec3 kGoodFlag{-25, 0, 1}, kBadFlag{25, 0, 1};

constexpr Livery kRed{Rgb(0xB5482F), "KORVA"}, kBlue{Rgb(0x2F6DA8), "ALDEN"}, kGreen{Rgb(0x3F8563), "TALVI"},
    kOchre{Rgb(0xD39A2E), "OSTRA"}, kWhite{Rgb(0xC5C6BE)}, kTeal{Rgb(0x2E8B92)}, kBrown{Rgb(0x8C4B35)};

constexpr Atmosphere kLateAfternoon{.sunBearing = 302,
                                    .sunHeight = 27,
                                    .sun = {0.88f, 0.62f, 0.30f},
                                    .skyLight = {0.66f, 0.68f, 0.80f},
                                    .indoorLight = {0.40f, 0.38f, 0.40f},
                                    .zenith = Rgb(0x4A7FC0),
                                    .horizon = Rgb(0xF0D2AC),
                                    .clouds = Rgb(0xFFE6C8, 0.85f),
                                    .fogStart = 30,
                                    .fogEnd = 300};

void AddGround(const Level& level) {
  level.Box({Surface::Asphalt, Rgb(0x807D7A)}, {-300, -5, -300}, {300, 0, 12});
  level.Box({Surface::Paving, Rgb(0xA9A398)}, {-300, -5, 12}, {300, 0, kQuayEdge});
  // The water is scenery and carries nobody. The unseen bed below it has its top at -3, so whoever
  // falls in comes to rest 1.2 m under the surface, within the kill volume.
  level.Decor().Box({Surface::Water, Rgb(0x2F7080)}, {-300, -6, kQuayEdge}, {300, kSeaLevel, 300});
  level.Unseen().Box(Surface::Sand, {-32, -5, kQuayEdge}, {32, -3, 28});
  // A kerb 15 cm high that hides the joint at the edge and overhangs it by 5 cm.
  level.Box(Surface::Hazard, {-60, -0.3f, kQuayEdge - 0.4f}, {60, 0.15f, kQuayEdge + 0.05f});
  Bollard(level.At({-27, 0, kQuayEdge - 0.9f}).Repeated(7, {9, 0, 0}));
  // Starting 4.5 m further out with the same step of 9 sets the fenders midway between the
  // bollards.
  Fender(level.At({-31.5f, -0.9f, kQuayEdge}).Repeated(8, {9, 0, 0}));

  const Stroke yellow{kSafetyYellow};
  // The rails of the cranes. Their middle is z = 16.75, where the three gantry cranes of this map
  // are placed, and they run to 70 to pass under the far ones.
  for (const float z : {13.5f, 20.f}) FloorLine(level, {-70, 0, z}, {70, 0, z}, {kDarkSteel, 0.3f});
  FloorLine(level, {-30, 0, 11.7f}, {30, 0, 11.7f}, yellow);
  FloorLine(level, {-29, 0, -8.3f}, {30, 0, -8.3f}, {.dash = 2});
  FloorFrame(level, {0, 0, 2}, {13, 7}, yellow);
  Lettering(OnFloor(level, {0, 0, 2}), {Surface::RoadPaint, kSafetyYellow}, "BAY 7", 1.6f);
  Lettering(OnFloor(level, {0, 0, 17}), {Surface::RoadPaint, kChalk}, "KEEP CLEAR", 0.9f);
  // Four arrows, at x = 21 and -21 and at z = -7 and 9. A caret looks the same when mirrored, so
  // one call serves both halves.
  Lettering(OnFloor(level.Mirrored().Repeated(2, {0, 0, 16}), {21, 0, -7}, -90), {Surface::RoadPaint, kChalk},
            "^", 2);
  FloorLine(level.Repeated(4, {3, 0, 0}), {-28.5f, 0, -24.5f}, {-28.5f, 0, -19.5f});
  for (const Vec3 place :
       {Vec3(-3, 0, -2), Vec3(17, 0, -7), Vec3(-20, 0, -13), Vec3(9, 0, 5), Vec3(-16, 0, 6)})
    Stain(level, {Surface::Asphalt, Rgb(0x686664)}, place, 1.5f);
}

// The bases mirror each other in x, but are written out twice because their colours differ, and
// crates on one side answer barrels on the other. A barrier's 80 degrees becomes 100 across the
// map. Move cover on both sides to keep the match even.
void AddBases(const Level& level) {
  HomeMark(level, kGoodFlag, kGoodSide);
  ContainerStack(level.At({-19.5f, 0, -2}), {kBlue, kWhite});
  ContainerStack(level.At({-19.5f, 0, 4.1f}), {kTeal, kBlue});
  CratePile(level.At({-28.9f, 0, 10}));
  RoadBarrier(level.At({-24.5f, 0, 10.5f}, 80));
  RoadBarrier(level.At({-24, 0, -7.5f}, 100));

  HomeMark(level, kBadFlag, kBadSide);
  ContainerStack(level.At({19.5f, 0, -2}), {kBrown, kRed});
  ContainerStack(level.At({19.5f, 0, 4.1f}), {kRed, kOchre});
  Barrels(level.At({29, 0, 9.5f}), kSignalRed);
  RoadBarrier(level.At({24.5f, 0, 10.5f}, 100));
  RoadBarrier(level.At({24, 0, -7.5f}, 80));
}

void AddYard(const Level& level) {
  constexpr float kRoof = kContainerSize.y;
  Container(level.At({-7, 0, 9.5f}, 90), kGreen);
  Container(level.At({7, 0, 9.5f}, 90), kOchre);
  // The bridge between the two containers, level with their roofs. Together with the stairs it
  // makes a raised way across the yard.
  Deck(level, {-4, kRoof, 8.5f}, {4, kRoof, 10.5f});
  // The second railing is 1.9 m on, which leaves both 5 cm inside the edges of the 2 m deck.
  Railing(level.Repeated(2, {0, 0, 1.9f}), {{-4, kRoof, 8.55f}, {4, kRoof, 8.55f}});
  // Turned by -90 the stairs climb inwards, from x = 15 to 10, and the mirrored flight does the
  // same from the west.
  RailedStairs(level.Mirrored().At({15, 0, 9.5f}, -90), {2, kRoof, 5});
  level.Box({Surface::PaintedMetal, kDarkSteel}, {-1.9f, kRoof, 8.42f}, {1.9f, kRoof + 1, 8.5f});
  Lettering(level.At({0, kRoof + 0.5f, 8.42f}), {Surface::Plastic, kChalk}, "QUAY ^", 0.6f);
  // The crates stand 0.7 m to opposite sides of the middle line, so the way past them changes
  // sides.
  Crate(level.At({-6.5f, kRoof, 10.2f}));
  Crate(level.At({6.5f, kRoof, 8.8f}));

  OpenContainer(level.At({-8.5f, 0, -4.5f}, 90), kRed);
  ContainerStack(level.At({7, 0, -4.5f}, 90), {kBlue, kGreen});
  Container(level.At({-13, 0, 2.5f}, 8), kOchre);
  // Turned by the same 8 degrees as the container beside it, to stay flush when either is moved.
  CratePile(level.At({-11.2f, 0, 2}, 8));
  OpenContainer(level.At({13.3f, 0, 2}, -14), kGreen);
  CratePile(level.At({10.55f, 0, -4.6f}));
  Barrels(level.At({-4.6f, 0, 7.4f}), kBlue.color);
  PalletOfBoxes(level.At({8.3f, 0, 2.6f}, 12));
  CoveredLoad(level.At({-1, 0, -4.6f}, 75), Rgb(0x4E7F8F));
  Forklift(level.At({1.5f, 0, -8.9f}, -70));
  CratePile(level.At({-14.5f, 0, -8.5f}, 20));
  CableReel(level.At({15.5f, 0, -8.6f}, 30));
}

void AddQuay(const Level& level) {
  GantryCrane(level.At({0, 0, 16.75f}), Rgb(0xD9682A));
  // Hangs 8 m up under the crane, well above the traffic on the quay.
  Container(level.At({0, 8, 17}, 84), kBlue);
  Container(level.At({-14, 0, 18}, 12), kRed);
  CratePile(level.At({-15.95f, 0, 17.8f}, 12));
  const Level lorry = level.At({14, 0, 17.6f}, -68);
  Lorry(lorry, Rgb(0xE4E0D4));
  // Takes its place from the lorry's own Level, so the load follows the lorry's turn of -68
  // degrees.
  Container(FlatBed(lorry), kTeal);
  PipeStack(level.At({0.5f, 0, 15.3f}, 80), Rgb(0x8A5A3C));
  CratePile(level.At({-1.5f, 0, 19.6f}, 10));
  CableReel(level.At({-23, 0, 17}, -20));
  CoveredLoad(level.At({23.5f, 0, 16.5f}, 10), Rgb(0xB9642E));
  Barrels(level.At({-9, 0, 14.5f}), kGreen.color);
  PalletOfBoxes(level.At({28.8f, 0, 19}));
  TrafficCone(level.At({6.5f, 0, 16}).Repeated(3, {0.5f, 0, 1.3f}));
  // Strength 0 keeps the posts as objects that add no light to the afternoon.
  LampPost(level.Mirrored().At({19.5f, 0, 12}), {.strength = 0});
}

// Works in the shed's own coordinates: walls at x = 13 and -13, z = 7 and -7. With the 0.4 m
// default thickness their faces lie 0.2 m to either side, hence the 7.2, 6.8 and 13.2 used for
// what hangs on them.
void AddShedShell(const Level& shed) {
  const Coat sheet{Surface::Tin, Rgb(0x7FA0A4)};
  const WallStyle style{.upper = sheet, .lower = Surface::Brick, .height = 6.2f, .frames = kSafetyYellow};
  // The third number of an opening is its sill: 0 makes a doorway, 1.2 a window just above the 1.1
  // m band. Sill and height add up to 3.6 in all four, so their tops line up.
  BandedWall(
      shed, style, {-13, 0, 7}, {13, 0, 7},
      {{3.5f, 2.6f, 1.2f, 2.4f}, {8.5f, 3.4f, 0, 3.6f}, {19, 3.4f, 0, 3.6f}, {23.4f, 2.2f, 1.2f, 2.4f}});
  // No openings here, because this wall stands on the southern limit of the playing area.
  BandedWall(shed, style, {-13, 0, -7}, {13, 0, -7});
  BandedWall(shed, style, {-13, 0, -7}, {-13, 0, 7}, {{9.5f, 4, 0, 4}});
  BandedWall(shed, style, {13, 0, -7}, {13, 0, 7}, {{6, 4, 0, 4}});
  // Brick piers on the four corners cover the joints where the walls meet.
  shed.Mirrored().Repeated(2, {0, 0, 14}).Block(Surface::Brick, {13, 0, -7}, {0.8f, 6.2f, 0.8f});
  // The turn by 90 degrees lays the ridge along x. The span of 14.4 is the 14 m between the wall
  // lines plus half a thickness on both sides, so the eaves reach the outer faces.
  GabledRoof(shed.At({0, 6.2f, 0}, 90), {Surface::Tin, Rgb(0x9A5A44)}, sheet, {14.4f, 2.4f, 26});
  Patch(OnFloor(shed, Vec3(0)), {Surface::Concrete, Rgb(0x9C988E)}, {0, 0}, {26, 14});
  Truss(shed.Repeated(4, {6, 0, 0}), {-9, 6.3f, -7}, {-9, 6.3f, 7}, 0.7f, kDarkSteel);
  // The lamps share the trusses' x positions, and 5.6 is the girders' underside: 6.3 less a depth
  // of 0.7. Change these together, or the lamps hang from nothing.
  HangingLamp(shed.At({-9, 5.6f, -2.5f}).Repeated(4, {6, 0, 0}).Repeated(2, {0, 0, 6}), 0.5f,
              {.range = 8.5f, .strength = 0.5f});

  // The outer face of the yard side. The half turn reverses x, so the sign at -0.7 ends up at 0.7
  // in the shed.
  const Level front = shed.At({0, 0, 7.2f}, 180);
  Signboard(front.At({-0.7f, 4.9f, 0}), "DUNMERE DOCKS", 0.75f, Rgb(0x23435E));
  SwitchBox(front.At({-0.5f, 0, 0}));
  Window(front.Mirrored().At({9, 4.8f, 0}), {5, 1.1f}, {Surface::Vehicle, Rgb(0x4A6478)});
  // On the inside of the blank wall, facing the room. After the half turn the step of 6 runs
  // towards -x, giving windows at 9, 3, -3 and -9.
  Window(shed.At({9, 5, -6.8f}, 180).Repeated(4, {6, 0, 0}), {4, 1}, {Surface::Light, Rgb(0xB9C8D6)});
  Lettering(shed.Around(2).At({13.2f, 6, 0}, -90), {Surface::Tin, kChalk}, "SHED 3", 1.3f);
}

void AddShed(const Level& shed) {
  constexpr float kLoft = 2.7f;
  AddShedShell(shed);
  Deck(shed, {-6, kLoft, -6.8f}, {6, kLoft, -3});
  // Climbs from x = 11 to 6, where the loft begins.
  RailedStairs(shed.Mirrored().At({11, 0, -5.7f}, -90), {2, kLoft, 5});
  // Two gaps are left on purpose: z = -6.7 to -4.7 at the ends, where the stairs arrive, and the
  // middle 2.4 m of the front, from which players can drop to the floor.
  Railing(shed.Mirrored(), {{6, kLoft, -4.7f}, {6, kLoft, -3.05f}, {1.2f, kLoft, -3.05f}});
  // The columns stop 0.2 m below the loft's walking surface, so they do not poke through it.
  Column(shed.At({-5.8f, 0, -3.2f}).Repeated(3, {5.8f, 0, 0}), kLoft - 0.2f);
  PalletOfBoxes(shed.Mirrored().At({3.4f, kLoft, -3.9f}, 90));
  StorageRack(shed.At({0.6f, 0, 2.6f}));
  StorageRack(shed.At({-6.5f, 0, 0}, 90));
  CoveredLoad(shed.At({7.5f, 0, 0.2f}), Rgb(0x6C7A4A));
  CratePile(shed.At({11.6f, 0, 4.4f}, 90));
  PalletOfBoxes(shed.At({-2.6f, 0, -6}).Repeated(2, {1.3f, 0, 0}));
  Barrels(shed.At({4.6f, 0, -6}), kSafetyYellow);
  Crate(shed.At({-7.8f, 0, 6.1f}), 1.1f);
  FloorFrame(shed, {0, 0, 1.5f}, {21, 7}, {kSafetyYellow, 0.12f});
}

void AddBackLots(const Level& level) {
  Van(level.At({-27, 0, -22}), Rgb(0xDAD8CE));
  const Level office = level.At({-25.5f, 0, -13.5f});
  // Fills x = -30 to -21, with its back end against the western limit. The door is on the free
  // end, at half the length of 9.
  Building(office, {Surface::MetalPanels, Rgb(0xD5CFBC)}, {9, 3.2f, 3.6f});
  Door(office.At({4.5f, 0, 0}, -90), kBlue.color);
  Signboard(office.At({0, 2.95f, 1.8f}, 180), "CUSTOMS", 0.28f, kBlue.color);
  Container(level.At({-18, 0, -21.9f}), kGreen);
  CratePile(level.At({-16.2f, 0, -22.5f}));
  Barrels(level.At({-17.5f, 0, -13.5f}), kBrown.color);

  // Tanks of 2.5 m radius at a step of 5.1 leave a gap of 0.1 m, too narrow to walk through. They
  // also just fit the corner, ending at x = 29.9 and z = -24.8.
  Tank(level.At({27.4f, 0, -22.3f}).Repeated(2, {0, 0, 5.1f}), 2.5f, 5.2f, Rgb(0xD8D4C6));
  // Must repeat with the tanks' step. The run starts 0.3 m inside the tank wall, then drops to the
  // ground.
  PipeRun(level.Repeated(2, {0, 0, 5.1f}), {{25.2f, 1.6f, -22.3f}, {24.6f, 1.6f, -22.3f}, {24.6f, 0, -22.3f}},
          0.14f, kSignalRed);
  Container(level.At({22, 0, -13}, 90), kWhite);
  Generator(level.At({18.5f, 0, -19}, 10), kGreen.color);
  PalletOfBoxes(level.At({14.5f, 0, -23.8f}));
}

void AddSurroundings(const Level& level) {
  const WallStyle wall{.upper = Surface::ConcretePanels, .lower = Surface::Concrete, .height = 3.6f};
  // Starts at 13.4 because the shed closes the middle: its corner piers end there. Centred on
  // -25.2, the wall has its inner face on the limit of the area.
  BandedWall(level.Mirrored(), wall, {13.4f, 0, -25.2f}, {30.4f, 0, -25.2f});
  BandedWall(level.Mirrored(), wall, {30.2f, 0, -25}, {30.2f, 0, 12});
  // From the paving on, a fence replaces the wall and leaves the view along the quay open.
  Fence(level.Mirrored(), {30.1f, 0, 12}, {30.1f, 0, kQuayEdge});
  // The gates are dressing on unbroken walls, turned to face inwards and centred on z = 1, in line
  // with the flags.
  const Level west = level.At({-30, 0, 1}, -90), east = level.At({30, 0, 1}, 90);
  RollerDoor(west, {6, 3}, kBlue.color);
  RollerDoor(east, {6, 3}, kRed.color);
  Signboard(west.At({0, 4.1f, 0}), "WEST GATE", 0.6f, kBlue.color);
  Signboard(east.At({0, 4.1f, 0}), "EAST GATE", 0.6f, kRed.color);

  // What follows lies outside the playing area and is added as scenery only.
  const Level far = level.Decor();
  Freighter(far.At({34, kSeaLevel, 37}, -90));
  GantryCrane(far.At({48, 0, 16.75f}), Rgb(0x3E78A8));
  GantryCrane(far.At({-62, 0, 16.75f}), Rgb(0xD9682A));
  ContainerBlock(far.At({-41, 0, -8}), {5, 4, 5});
  ContainerBlock(far.At({42, 0, -14}), {5, 4, 4});
  ContainerBlock(far.At({-41, 0, 17}, 90), {3, 2, 2});
  ContainerBlock(far.At({62, 0, 14}, 90), {4, 3, 2});
  Building(far.At({38, 0, 5}), Surface::Brick, {10, 10, 10});
  Warehouse(far.At({-22, 0, -38}, 90), {16, 9, 32}, Rgb(0xB59B78));
  Warehouse(far.At({20, 0, -42}, 90), {20, 11, 38}, Rgb(0x8A98A6));
  Chimney(far.At({-8, 0, -70}), 42);
  Town(far, {{Surface::Plaster, Rgb(0xC9B9A6)}, 85, 34, 98, 262});
  Hills(far, {{Surface::Grass, Rgb(0x66795A)}, 190, 34, -30, 84});
  Hills(far, {{Surface::Grass, Rgb(0x66795A)}, 150, 44, 84, 282});
  Lighthouse(far.At({-48, kSeaLevel, 95}));
}

}  // namespace

void BuildTerminal(Object& parent) {
  const Level level(parent, kLateAfternoon, {{-36, -3, -30}, {36, 12, 32}});
  AddGround(level);
  AddBases(level);
  AddYard(level);
  AddQuay(level);
  // Moves the shed 18 m south: its front wall at z = 7 comes to -11, and its back wall to -25.
  AddShed(level.At({0, 0, -18}));
  AddBackLots(level);
  AddSurroundings(level);
  Enclose(level, kArea);
}

// Positions are in map coordinates and repeat nothing from the builders except the shared
// constants, so a prop that is moved has to be checked against the spawns. For example, (4, -14.5)
// and (-10, -20.5) lie inside the shed.
MapLayout TerminalLayout() {
  return {.spawns = {{{-5, 0, 2}, 90},
                     {{5, 0, 2}, -90},
                     {{-27, 0, 5}, 60},
                     {{27, 0, -4}, -130},
                     {{-27, 0, 15}, 100},
                     {{27, 0, 14}, -90},
                     {{-22, 0, -19}, 50},
                     {{21, 0, -23}, -50},
                     {{-10, 0, -20.5f}, 90},
                     {{4, 0, -14.5f}, 150},
                     {{-9.5f, 0, 18}, 100},
                     {{16.5f, 0, 6.5f}, 190},
                     {{-16.5f, 0, -3}, 10},
                     {{8, 0, 12.5f}, -60}},
          .goodSpawns = {{{-28, 0, 6}, 50},
                         {{-28, 0, -4}, 120},
                         {{-23, 0, 6}, 10},
                         {{-23, 0, -4}, 170},
                         {{-28.5f, 0, 3.5f}, 55}},
          .badSpawns = {{{28, 0, 6}, -50},
                        {{28, 0, -4}, -120},
                        {{23, 0, 6}, -10},
                        {{23, 0, -4}, -170},
                        {{28.5f, 0, 3.5f}, -55}},
          .goodFlag = kGoodFlag,
          .badFlag = kBadFlag,
          .killVolumes = {{{-34, -8, kQuayEdge}, {34, kSeaLevel, 30}}},
          .overview = {-24, 13, -13},
          .overviewTarget = {2, 2, 9},
          .area = kArea,
          .miniMapCeiling = 5.4f};
}

}  // namespace content
