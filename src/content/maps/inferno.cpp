// All underground. From west to east lead the laboratories in the north, the cavern with its drill over the
// lava, and the old mine in the south.
#include "content/maps/places.h"
#include "content/maps/props/cargo.h"
#include "content/maps/props/excavation.h"
#include "content/maps/props/power.h"
#include "content/maps/props/structures.h"
#include "content/maps/props/underground.h"

namespace content {
namespace {

// The two are half a turn apart. AddBase marks kBadFlag in both of its calls, and the turned call
// carries that mark from x = 25.5 to -25.5, so a flag moved alone would part from its mark.
constexpr Vec3 kGoodFlag{-25.5f, 0, 0}, kBadFlag{25.5f, 0, 0};
// Serves both as the floor of the pit and as the measure of the kill volume in InfernoLayout, so
// the two move together.
constexpr int kLavaLevel = -1;
constexpr Color kEmber = Rgb(0xFF7A2A), kToxic = Rgb(0x7BE86A), kIce = Rgb(0x58D0F0);
constexpr Lamp kWarm{.color = Rgb(0xFFDDB0), .range = 8, .strength = 0.6f};
constexpr Lamp kCold{.color = Rgb(0xE0F4FF), .range = 8, .strength = 0.5f};

constexpr Color kGloom{0.43f, 0.41f, 0.44f};
// With a black sun and one gloom for sky and indoors, the light comes from the lamps and this even
// base. Zenith and horizon share a colour, so no sky gradient shows.
constexpr Atmosphere kUnderground{.sun = {0, 0, 0},
                                  .skyLight = kGloom,
                                  .indoorLight = kGloom,
                                  .zenith = Rgb(0x2A1C18),
                                  .horizon = Rgb(0x2A1C18),
                                  .clouds = Rgb(0, 0),
                                  .fogStart = 14,
                                  .fogEnd = 130};

const Coat kBasalt{Surface::Rock, Rgb(0x85736A)}, kSandstone{Surface::Rock, Rgb(0x9C8468)},
    kBunkerWall{Surface::ConcretePanels, Rgb(0xB4B0A6)}, kBunkerFloor{Surface::Paving, Rgb(0x8F8D88)};
const Lining kCavern{.floor = {Surface::Concrete, Rgb(0x8A817A)}, .walls = kBasalt, .rough = true};
const Lining kPit{.floor = Surface::Lava, .walls = kBasalt, .rough = true};
const Lining kMine{.floor = {Surface::Sand, Rgb(0x93795A)}, .walls = kSandstone, .rough = true};
const Lining kWest{kBunkerFloor, kBunkerWall, Rgb(0x46648C), kChalk};
const Lining kEast{kBunkerFloor, kBunkerWall, Rgb(0x94473E), kChalk};
const Lining kService{Surface::TreadPlate, {Surface::Brick, Rgb(0x9A7460)}, Rgb(0x5C5650), kSafetyYellow};
const Lining kLab{
    {Surface::Tiles, Rgb(0xA9B8B6)}, {Surface::MetalPanels, Rgb(0xDCE3E2)}, Rgb(0x5E9C98), kSoot};

// Lining, two opposite corners in x and z, height, and a floor level where it is not 0. Neighbours
// share an edge and none overlap: the first passage touches the west base at x = -20 and the
// service room at x = -19. The bases and the middle way map onto themselves under a half turn, (x,
// z) to (-x, -z), which lets AddBase and AddPumpRoom place the same props on both sides.
// Laboratories and mine have no such twin. Doors, lamps and signs below are placed by numbers
// taken from this table, so a changed chamber needs them changed too.
const Chamber kChambers[] = {{&kWest, {-30, -7}, {-20, 7}, 5},
                             {&kEast, {20, -7}, {30, 7}, 5},
                             // The middle way.
                             {&kService, {-20, 3}, {-19, 6}, 3},
                             {&kService, {-19, -6}, {-14, 7}, 4},
                             {&kService, {-14, -6}, {-10, -2}, 3},
                             {&kCavern, {-10, -9}, {10, -4}, 10},
                             {&kCavern, {-10, 4}, {10, 9}, 10},
                             {&kCavern, {-10, -4}, {-5, 4}, 10},
                             {&kCavern, {5, -4}, {10, 4}, 10},
                             {&kPit, {-5, -4}, {5, 4}, 10, kLavaLevel},
                             {&kService, {10, 2}, {14, 6}, 3},
                             {&kService, {14, -7}, {19, 6}, 4},
                             {&kService, {19, -6}, {20, -3}, 3},
                             // The laboratories.
                             {&kWest, {-27, 7}, {-23, 19}, 4},
                             {&kLab, {-23, 15}, {-18, 19}, 3},
                             {&kLab, {-18, 12}, {-4, 24}, 4},
                             {&kLab, {-9, 9}, {-6, 12}, 3},
                             {&kLab, {-4, 20}, {-3, 23}, 3},
                             {&kLab, {-3, 13}, {13, 24}, 5},
                             {&kLab, {6, 9}, {9, 13}, 3},
                             {&kLab, {13, 19}, {14, 22}, 3},
                             {&kLab, {14, 15}, {27, 24}, 4},
                             {&kService, {15, 6}, {18, 15}, 3},
                             {&kEast, {23, 7}, {27, 15}, 4},
                             // The mine.
                             {&kMine, {-27, -16}, {-23, -7}, 4},
                             {&kMine, {-27, -20}, {-12, -16}, 4},
                             {&kMine, {-19, -16}, {-15, -6}, 4},
                             {&kMine, {-12, -24}, {4, -13}, 7},
                             {&kMine, {-2, -13}, {2, -9}, 4},
                             {&kMine, {4, -23}, {16, -19}, 4},
                             {&kMine, {16, -24}, {28, -13}, 5},
                             {&kMine, {23, -13}, {27, -7}, 4}};

// Built as the east one; the west one is the same, turned round.
void AddBase(const Level& level, Color side, std::string_view left, std::string_view right) {
  HomeMark(level, kBadFlag, side);
  // Things on a wall are hung with their z pointing into it: 90 faces along x, into the wall at x
  // = 30. Here x runs along that wall, so the mirrored lockers land at z = 4.6 and -4.6, either
  // side of the door.
  const Level back = level.At({30, 0, 0}, 90);
  RollerDoor(back, {4, 3.2f}, kSteel);
  Signboard(back.At({0, 4.2f, 0}), "LIFT ^", 0.45f, side.Scaled(0.6f));
  Lockers(back.Mirrored().At({4.6f, 0, 0}), side.Scaled(0.7f));
  WallScreen(level.At({20, 2.8f, 1.5f}, -90), {4.6f, 2}, side);
  Console(level.At({20.5f, 0, 1.5f}, -90), side);
  CratePile(level.At({21.2f, 0, 6.3f}, 90));
  // Six lamps under the ceiling of 5: x is 22.5 and 27.5, z is -4, 0 and 4. The beams that follow
  // lie between these rows, at z = -2 and 2, and their tops touch the ceiling (4.8 + 0.2).
  StripLamp(level.At({22.5f, 5, -4}).Repeated(2, {5, 0, 0}).Repeated(3, {0, 0, 4}),
            {{}, kWarm.color, 9, 0.42f});
  level.Detail({Surface::PaintedMetal, kDarkSteel})
      .Repeated(2, {0, 0, 4})
      .Box({25, 4.8f, -2}, {10, 0.4f, 0.35f});
  // In the east base this doorway, towards positive z, leads to the laboratories. Turned round it
  // stands at z = -7.3 and leads to the mine, hence the names come from the caller.
  Bulkhead(level.At({25, 0, 7.3f}), {4, 3.6f}, right, "LIFT");
  Bulkhead(level.At({25, 0, -7.3f}, 180), {4, 3.6f}, left, "LIFT");
  Bulkhead(level.At({19.5f, 0, -4.5f}, -90), {3, 3}, "DRILL", "LIFT");
}

// Written for the eastern room. The caller passes both halves at once, which works here, unlike in
// AddBase, because no colour or sign differs between the sides.
void AddPumpRoom(const Level& level) {
  Pump(level.At({18, 0, 0.5f}), kSignalRed);
  PipeRun(level, {{18, 1.6f, 1.5f}, {18, 3.5f, 1.5f}, {14, 3.5f, 1.5f}}, 0.25f, kSteel);
  // Two pipes, at 2.3 and 2.75, hug the wall at x = 14. They turn into it at z = 1.5, as the
  // pump's pipe does, just short of the passage that opens at z = 2.
  PipeRun(level.Repeated(2, {0, 0.45f, 0}), {{14.2f, 2.3f, -7}, {14.2f, 2.3f, 1.5f}, {13, 2.3f, 1.5f}}, 0.14f,
          Rgb(0xB9772E));
  Barrels(level.At({14.9f, 0, -6.2f}), kSignalRed);
  SwitchBox(level.At({14, 0, -2}, -90));
  StripLamp(level.At({16.5f, 4, -4}).Repeated(2, {0, 0, 7.5f}), kWarm);
  Bulkhead(level.At({10.3f, 0, 4}, -90), {4, 3}, "DRILL", "PUMPS");
}

void AddCavern(const Level& level) {
  constexpr float kGallery = 3.6f;
  Drill(level);
  // A copy and its twin half a turn away. Mirrored as well, it gives all four corners of the pit,
  // which the railings and the glow below make use of.
  const Level both = level.Around(2);
  // The platform lies over the middle of the pit. Its two bridges run on to x = 5.3, which is 0.3
  // past the rim at 5, so that they rest on the cavern floor.
  Deck(level, {-2.5f, 0.05f, -2.5f}, {2.5f, 0.05f, 2.5f});
  Deck(both, {2.5f, 0.05f, -1.1f}, {5.3f, 0.05f, 1.1f});
  // Guards the bridges, the pit's short sides and the ends of its long ones. The platform's edges
  // at z = 2.5 and -2.5 and the middle 4 of each long rim stay open, with 1.5 of lava between
  // them.
  Railing(both.Mirrored(),
          {{2.45f, 0, 2.45f}, {2.45f, 0, 1.05f}, {5.1f, 0, 1.05f}, {5.1f, 0, 4.1f}, {2, 0, 4.1f}});
  // The stripe is 0.5 deep around z = 4.25, so it begins right at the rim, z = 4.
  Patch(OnFloor(both, {0, 0, 4.25f}), Surface::Hazard, {0, 0}, {10.5f, 0.5f});
  both.Mirrored().Light({{3.7f, 2.8f, 2.9f}, kEmber, 14, 0.5f});
  both.Mirrored().Light({{5, 6.5f, 4}, Rgb(0xFFB070), 10, 0.35f});

  // The gallery reaches 0.3 into the rock at both ends and at the back, since the cavern stops at
  // x = 10 and z = 9. Otherwise a slit could show along the rough walls.
  Deck(level, {-10.3f, kGallery, 6.2f}, {10.3f, kGallery, 9.3f});
  Column(level.Mirrored().At({3, 0, 6.4f}), kGallery - 0.2f);
  // Starts at x = -7.9, the edge of the stairs, which are 2 wide around -8.9. They climb from z =
  // 0.2 over a length of 6 and so end at 6.2, the front of the deck. Stairs, railing and deck have
  // to be moved together.
  Railing(level, {{-7.9f, kGallery, 6.25f}, {6, kGallery, 6.25f}});
  RailedStairs(level.At({-8.9f, 0, 0.2f}), {2, kGallery, 6});
  Case(level.At({8.8f, kGallery, 8.2f}, 90), {1, 1.05f, 1.8f}, kSafetyYellow);
  Console(level.At({0, kGallery, 6.9f}, 180), kEmber);
  Signboard(level.At({0, 7, 8.6f}), "SHAFT 9", 0.8f, kSoot, kSafetyYellow);
  StripLamp(level.Mirrored().At({5, kGallery - 0.26f, 7.6f}, 90), kCold);

  Generator(level.At({0, 0, 8.1f}, 90), kSafetyYellow);
  Boulder(level.At({8.8f, 0, -7.8f}), {3, 4, 3}, kBasalt);
  CratePile(level.At({-5.5f, 0, -7.6f}));
  Sandbags(level.At({7.6f, 0, -2.8f}, 90));
  Barrels(level.At({4.6f, 0, -8}), kSignalRed);
}

void AddLaboratories(const Level& level) {
  StripLamp(level.At({-25, 4, 11}).Repeated(2, {0, 0, 6}), kWarm);
  Case(level.At({-26.4f, 0, 13}), {1, 1.05f, 1.8f}, kSteel);
  Signboard(level.At({-25, 2.1f, 19}), "LABS >", 0.4f, Rgb(0x2F6F6C));
  Bulkhead(level.At({-18.4f, 0, 17}, 90), {4, 3}, "LAB A", "LIFT");
  LabBench(level.At({-13.5f, 0, 16}).Repeated(2, {0, 0, 5}));
  LabBench(level.At({-8.5f, 0, 18.5f}, 90));
  // A pillar as high as the room, 4, in the coat of its walls.
  level.Block(kLab.walls, {-11, 0, 18.5f}, {1, 4, 1});
  Lockers(level.At({-15, 0, 12}, 180), Rgb(0x7FB0AC));
  WallScreen(level.At({-11, 2.4f, 24}), {4, 1.6f}, kIce);
  Console(level.At({-4.5f, 0, 15.5f}, 90), kToxic);
  WarningSign(level.At({-4, 2.6f, 15.5f}, 90), 1.1f);
  StripLamp(level.At({-15, 4, 15}).Repeated(2, {8, 0, 0}).Repeated(2, {0, 0, 6}), kCold);
  Bulkhead(level.At({-7.5f, 0, 9.3f}), {3, 3}, "LAB A", "DRILL");
  Bulkhead(level.At({-3.5f, 0, 21.5f}, 90), {3, 3}, "LAB B", "LAB A");

  SpecimenTube(level.At({1, 0, 20}).Repeated(3, {4, 0, 0}), kToxic);
  // The rings take their start and step from the tubes above, x = 1, 5 and 9 at z = 20, and the
  // pipe overhead follows the same z. Change them together.
  Arc(OnFloor(level.Repeated(3, {4, 0, 0}), {1, 0, 20}), {Surface::RoadPaint, kSafetyYellow}, {1.1f, 1.25f});
  PipeRun(level, {{-3, 4.4f, 20}, {13, 4.4f, 20}}, 0.26f, Rgb(0x5E9C98));
  Console(level.At({3, 0, 23.5f}).Repeated(2, {4, 0, 0}), kToxic);
  Signboard(level.At({5, 3.4f, 24}), "QUARANTINE", 0.6f, kSafetyYellow, kSoot);
  WallScreen(level.At({1.5f, 2.7f, 13}, 180), {5, 2}, kToxic);
  Barrels(level.At({12.1f, 0, 13.8f}), kToxic.Scaled(0.7f));
  Lockers(level.At({-3, 0, 17}, -90), Rgb(0x7FB0AC));
  Lettering(level.At({13, 3.3f, 16}, 90), {Surface::PaintedMetal, Rgb(0x5E9C98)}, "B2", 1.8f);
  Lettering(level.At({-18, 2.6f, 21.5f}, -90), {Surface::PaintedMetal, Rgb(0x5E9C98)}, "A1", 1.6f);
  // The two lines meet at (-25, 17) and lead from the west base round the corner to the door of
  // LAB A.
  FloorLine(level, {-25, 0, 8}, {-25, 0, 17}, {Rgb(0x5E9C98), 0.25f});
  FloorLine(level, {-25, 0, 17}, {-19.2f, 0, 17}, {Rgb(0x5E9C98), 0.25f});
  // Repeats step in the turned frame: after the turn by 90, a step of 5 along z goes along the
  // world's x. The lamps hang at x = 0, 5 and 10, where an unturned step would put the last at z =
  // 26, outside the room.
  StripLamp(level.At({0, 5, 16}, 90).Repeated(3, {0, 0, 5}), {{}, kCold.color, 10, 0.5f});
  Bulkhead(level.At({7.5f, 0, 9.3f}), {3, 3}, "LAB B", "DRILL");
  Bulkhead(level.At({13.5f, 0, 20.5f}, 90), {3, 3}, "DATA", "LAB B");

  ServerRacks(level.At({18.3f, 0, 20.5f}, 90));
  ServerRacks(level.At({22.5f, 0, 18.5f}));
  ServerRacks(level.At({22, 0, 23.45f}).Repeated(2, {3.3f, 0, 0}));
  Vent(level.At({27, 2.6f, 19.5f}, 90), {3, 1.2f});
  StripLamp(level.At({16, 4, 18}).Repeated(2, {7, 0, 3}), {{}, Rgb(0x9CC8FF), 9, 0.8f});
  // One call for two passages: the first lamp hangs in the way to the pumps, 3 high, and the step
  // of 8.5 across and 1 up puts the second under the ceiling of 4 in the way to the east base.
  StripLamp(level.At({16.5f, 3, 11}).Repeated(2, {8.5f, 1, 0}), kWarm);
  Bulkhead(level.At({16.5f, 0, 6.4f}), {3, 3}, "DATA", "PUMPS");
  Case(level.At({23.6f, 0, 12}), {1, 1.05f, 1.8f}, kSteel);
}

void AddMine(const Level& level) {
  // These passages run along z, those of the next loop along x, hence the turn there. All are 4
  // wide and 4 high, and the places lie on their middle lines.
  for (const Vec3 place : {Vec3(-25, 0, -13), Vec3(-17, 0, -12), Vec3(0, 0, -11), Vec3(25, 0, -11.5f)})
    PitProps(level.At(place));
  for (const Vec3 place : {Vec3(-21, 0, -18), Vec3(-13.5f, 0, -18), Vec3(6, 0, -21), Vec3(13.5f, 0, -21)})
    PitProps(level.At(place, 90));
  Bulkhead(level.At({-17, 0, -6.3f}), {4, 3.6f}, "PUMPS", "MINE");
  // Three legs, each starting where the last one ended. The slanting one crosses the big cave,
  // from the western tunnel's line at z = -18.6 to the eastern one's at -21.6. The carts repeat
  // these z values and have to follow when the track moves.
  Track(level, {-27, 0, -18.6f}, {-9, 0, -18.6f});
  Track(level, {-9, 0, -18.6f}, {0, 0, -21.6f});
  Track(level, {0, 0, -21.6f}, {27, 0, -21.6f});
  OreCart(level.At({-17.5f, 0, -18.6f}, 90));
  OreCart(level.At({9.5f, 0, -21.6f}, 90));
  // Coupled along the track: the step of 1.95 is in the turned frame, so the second cart stands at
  // x = 24.95.
  OreCart(level.At({23, 0, -21.6f}, 90).Repeated(2, {0, 0, 1.95f}));
  Crate(level.At({-26.3f, 0, -10.3f}));

  // At 8 it is taller than the cave, which is 7 high, so it meets the roof and stands as a pillar.
  Boulder(level.At({-4.5f, 0, -16.8f}), {2.8f, 8, 2.8f}, kSandstone);
  Boulder(level.At({1.5f, 0, -17.5f}, 20), {1.6f, 1.4f, 2.4f}, kSandstone);
  Crystals(level.At({-11, 0, -23}), 3, kIce);
  Crystals(level.At({-4.5f, 0, -23.3f}), 2, Rgb(0xB08CF5));
  Crystals(level.At({-10.8f, 0, -13.8f}), 1.8f, Rgb(0xB08CF5));
  Crystals(level.At({3.3f, 0, -13.8f}), 2.4f, kIce);
  level.Repeated(2, {-7, 0, 0}).Light({{-1, 4, -20}, Rgb(0x6CB8FF), 11, 0.6f});
  Stain(level, {Surface::Water, Rgb(0x3F8C9C)}, {-8, 0, -21.5f}, 2.2f);

  StorageRack(level.At({19.2f, 0, -13.9f}, 90));
  CoveredLoad(level.At({22, 0, -17.5f}, 70), Rgb(0x6C7A4A));
  CratePile(level.At({17, 0, -17.5f}));
  Barrels(level.At({27, 0, -18}), kSignalRed);
  HangingLamp(level.At({19.5f, 5.2f, -19.5f}).Repeated(2, {5.5f, 0, 2}), 1.5f, {{}, Rgb(0xFFC27A), 9, 0.8f});
}

}  // namespace

void BuildInferno(Object& parent) {
  // The bounds leave room around the chambers, which span x from -30 to 30, z from -24 to 24 and
  // heights from the lava at -1 up to 10. A chamber dug beyond them needs them widened.
  const Level level(parent, kUnderground, {{-32, -3, -26}, {32, 11, 26}});
  Excavate(level, kChambers);
  AddBase(level, kBadSide, "MINE", "LABS");
  // The half turn also swaps which door leads where, so the two names change places.
  AddBase(level.At(Vec3(0), 180), kGoodSide, "LABS", "MINE");
  AddPumpRoom(level.Around(2));
  AddCavern(level);
  AddLaboratories(level);
  AddMine(level);
}

MapLayout InfernoLayout() {
  const std::vector<Stand> good = {{{-28, 0, 4}, 90},
                                   {{-28, 0, -4}, 60},
                                   {{-23, 0, -4}, 10},
                                   {{-25.5f, 0, 4.5f}, 90},
                                   {{-25.5f, 0, -4.5f}, 170}};
  // The kill volume covers the pit's outline from -3 to -0.7: its top is 0.3 above the lava, which
  // catches feet on the surface but not on the decks at 0.05. The area spans x from -30 to 30 and
  // z from -25 to 25. The ceiling of the mini-map, 2.6, stays below the lowest rooms, 3 high, and
  // the gallery at 3.6.
  return {.spawns = {{{0, 0, 16}, 90},
                     {{10, 0, 16}, -90},
                     {{-27, 0, 4}, 90},
                     {{27, 0, -4}, -90},
                     {{-25, 0, 17}, 90},
                     {{-16.5f, 0, 22.5f}, 130},
                     {{25.5f, 0, 21}, -90},
                     {{-25, 0, -17.5f}, 90},
                     {{-8, 0, -15.5f}, 150},
                     {{26, 0, -15.5f}, -85},
                     {{16, 0, -2}, 0},
                     {{-16, 0, 2}, 180},
                     {{2, 0, -7}, -40},
                     {{18, 0, -22.8f}, 30}},
          .goodSpawns = good,
          .badSpawns = Opposite(good),
          .goodFlag = kGoodFlag,
          .badFlag = kBadFlag,
          .killVolumes = {{{-5, kLavaLevel - 2, -4}, {5, kLavaLevel + 0.3f, 4}}},
          .overview = {-8.5f, 5.2f, -7.8f},
          .overviewTarget = {1.5f, 2.2f, 2},
          .area = {-30, -25, 60, 50},
          .miniMapCeiling = 2.6f};
}

}  // namespace content
