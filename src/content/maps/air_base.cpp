// From west to east lead the hangar in the north, the apron with the aircraft whose hold can be crossed, and
// the baggage hall with its roof terrace in the south.
#include "content/maps/places.h"
#include "content/maps/props/aviation.h"
#include "content/maps/props/cargo.h"
#include "content/maps/props/skyline.h"
#include "content/maps/props/structures.h"
#include "content/maps/props/underground.h"
#include "content/maps/props/vehicles.h"

namespace content {
namespace {

// x from -30 to 30 and z from -25 to 27, as the last two numbers are sizes. The same rectangle
// encloses the level and goes into the layout.
constexpr Rect kArea{-30, -25, 60, 52};
// The flags have to stay a half turn apart: AddBase marks kBadFlag, and the good base is that base
// turned by 180 degrees, which brings its mark to x -25.
constexpr Vec3 kGoodFlag{-25, 0, 0}, kBadFlag{25, 0, 0};
constexpr Color kOlive = Rgb(0x66714A), kSandy = Rgb(0xE0D2B4), kSignBlue = Rgb(0x23508C);
const Coat kDesert{Surface::Sand, Rgb(0xD2B584)};

constexpr Atmosphere kNoon{.sunBearing = 215,
                           .sunHeight = 62,
                           .sun = {0.56f, 0.49f, 0.34f},
                           .skyLight = {0.66f, 0.70f, 0.80f},
                           .indoorLight = {0.46f, 0.45f, 0.46f},
                           .zenith = Rgb(0x2C74D0),
                           .horizon = Rgb(0xCFE2EE),
                           .clouds = Rgb(0xFFFFFF, 0.5f),
                           .fogStart = 45,
                           .fogEnd = 380};

void AddGround(const Level& level) {
  level.Box({Surface::Paving, Rgb(0xB0ADA5)}, {-32, -1, -28}, {32, 0, 28});
  // Two boxes make a ring of desert: the first lies north and the second east of the 64 by 56
  // slab, and their half-turn copies cover the south and the west.
  const Level far = level.Decor().Around(2);
  far.Box(kDesert, {-320, -1, 28}, {320, 0, 320});
  far.Box(kDesert, {32, -1, -28}, {320, 0, 28});
  const Level floor = OnFloor(level, Vec3(0));
  const Coat tarmac{Surface::Asphalt, Rgb(0x626468)};
  Patch(floor, tarmac, {0, -15.5f}, {110, 5});
  // Raised by 4 cm because it overlaps the strip above, which runs to x 55 while this one starts
  // at 50; in one plane the two would flicker.
  Patch(OnFloor(level, {0, 0.04f, 0}), tarmac, {62, 0}, {24, 500});
  FloorLine(level, {62, 0.1f, -200}, {62, 0.1f, 200}, {.width = 0.8f, .dash = 10});
  FloorLine(level, {-30, 0, -15.5f}, {30, 0, -15.5f}, {.dash = 1.5f});

  FloorLine(level, {0, 0, -13}, {0, 0, 26}, {kSafetyYellow, 0.3f});
  FloorFrame(level, {0, 0, 0}, {29, 24.5f}, {kSignalRed, 0.2f});
  // A quarter circle about (11, 13) with a middle radius of 11 leaves the centre line at (0, 13)
  // and ends at (11, 2). The radii differ by 0.3, the width of that line, and the mirrored copy
  // curves west.
  Arc(OnFloor(level.Mirrored(), {11, 0, 13}), {Surface::RoadPaint, kSafetyYellow}, {10.85f, 11.15f}, 180,
      270);
  Lettering(OnFloor(level.Around(2), {-11, 0, -3}, 90), {Surface::RoadPaint, kChalk}, "A4", 2.6f);
  for (const Vec3 place : {Vec3(-5, 0, -4), Vec3(8.5f, 0, -3), Vec3(-20, 0, 14), Vec3(17, 0, 9)})
    Stain(level, {Surface::Paving, Rgb(0x8B8984)}, place, 1.3f);
  for (const Vec3 place : {Vec3(-29, 0, 24), Vec3(29.5f, 0, -9), Vec3(-29, 0, -23), Vec3(22, 0, 26.5f)})
    Stain(level, kDesert, place, 3.5f);
}

void AddBase(const Level& level, Color side) {
  HomeMark(level, kBadFlag, side);
  Revetment(level.At({19.5f, 0, 0}), 8);
  Case(level.At({20.75f, 0, 3.5f}), {1, 1, 1.8f}, kOlive);
  Sandbags(level.At({24, 0, 9}, 80));
  Sandbags(level.At({24.5f, 0, -9}, 100));
  // Being 6 m wide about x 33.1, the hut has its front at 30.1, where the sign and the door are
  // put at local x -3. Its 12 m length fills the gap that the side fences leave from z -6 to 6.
  const Level hut = level.At({33.1f, 0, 0});
  Building(hut, {Surface::Plaster, kSandy}, {6, 3.8f, 12});
  Signboard(hut.At({-3, 3.2f, 0}, 90), "GUARD POST", 0.4f, side.Scaled(0.7f));
  Door(hut.At({-3, 0, 0}, 90), side.Scaled(0.7f));
}

void AddApron(const Level& level) {
  Airlifter(level.At({0, 0, -1.5f}, 180));
  LuggageTrain(level.At({-6, 0, -10.5f}, 75), 2);
  LuggageTrain(level.At({7.5f, 0, 7}, -115), 2);
  Tanker(level.At({12.5f, 0, -6.5f}, 20), kSignalRed, "JET FUEL");
  AirFreightBox(level.At({-8, 0, 1}, 10));
  AirFreightBox(level.At({-7.5f, 0, 8.5f}, 80));
  CoveredLoad(level.At({-12, 0, 10}, 20), kOlive);
  Generator(level.At({5.5f, 0, -8.5f}, 15), kSafetyYellow);
  CratePile(level.At({10.5f, 0, 1.8f}, 60));
  RoadBarrier(level.At({0.5f, 0, -15.6f}, 10));
  RoadBarrier(level.At({-15, 0, -9.5f}, 70));
  Barrels(level.At({-17.5f, 0, 11.5f}), kOlive);
  CoveredLoad(level.At({15, 0, 10.5f}, -30), Rgb(0xB09A6C));
  AirFreightBox(level.At({-11, 0, -15}, -15));
  LuggageTrolley(level.At({10, 0, -14.5f}, 25), 6);
  TrafficCone(level.Mirrored().At({13.6f, 0, -1}).Repeated(2, {-9, 0, -10.5f}));
}

void AddHangarShell(const Level& hangar) {
  constexpr float kHalf = 14, kDepth = 6, kEaves = 4.4f, kRise = 5.4f;
  constexpr int kPanels = 12;
  const Coat sheet{Surface::Tin, Rgb(0xB9BFB4)};
  const WallStyle style{.upper = sheet, .lower = {Surface::Plaster, kOlive}, .height = kEaves};
  // Both side walls run from south to north. Their doorways are 3.2 m wide and stand 3.5 m apart
  // along the walls, so they do not face each other.
  BandedWall(hangar, style, {-kHalf, 0, -kDepth}, {-kHalf, 0, kDepth}, {{8, 3.2f, 0, 3.2f}});
  BandedWall(hangar, style, {kHalf, 0, -kDepth}, {kHalf, 0, kDepth}, {{4.5f, 3.2f, 0, 3.2f}});
  BandedWall(hangar, style, {-kHalf, 0, kDepth}, {kHalf, 0, kDepth});
  const WallStyle doors{
      .upper = {Surface::Container, kOlive}, .lower = Surface::Hazard, .height = kEaves, .band = 0.5f};
  BandedWall(hangar.Mirrored(), doors, {6.5f, 0, -kDepth}, {kHalf + 0.25f, 0, -kDepth});

  std::vector<Vec2> arch;
  for (int point = 0; point <= kPanels; ++point) {
    // `across` runs from -1 to 1 and the height follows a parabola: 4.4 m at the edges, 9.8 m in
    // the middle, and at point 3, where `across` is -0.5, 4.4 + 5.4 * 0.75 = 8.45 m. The 2.f keeps
    // the division from being done in integers.
    const float across = 2.f * point / kPanels - 1;
    arch.emplace_back(across * (kHalf + 0.4f), kEaves + kRise * (1 - across * across));
  }
  // The profile is drawn across the hangar but a prism is pulled along local x, so the level is
  // turned until that axis runs through the hangar's depth. The bars below therefore take the
  // arch's x as their z.
  const Level turned = hangar.At(Vec3(0), 90);
  for (int panel = 0; panel < kPanels; ++panel) {
    const Vec2 a = arch[panel], b = arch[panel + 1], up(0, 0.25f);
    turned.Prism({Surface::Tin, Rgb(0x9AA396)}, {a, b, b + up, a + up}, 2 * kDepth + 1);
    turned.Repeated(2, {12.9f, 0, 0})
        .Detail({Surface::PaintedMetal, kDarkSteel})
        .Bar({-6.45f, a.y, a.x}, {-6.45f, b.y, b.x}, {0.3f, 0.6f});
  }
  turned.Mirrored().At({kDepth, 0, 0}).Prism(sheet, arch, 0.3f);
  // The gable is 0.3 m thick about the depth of 6, so 0.15 more puts the sign on its outer face;
  // the rear window uses 0.15 less for the inner one.
  Signboard(hangar.At({-6.2f, 5.9f, -kDepth - 0.15f}), "HANGAR 2", 0.95f, kSignBlue);
  Window(hangar.At({6.2f, 5.9f, -kDepth - 0.15f}), {6.5f, 1.4f}, {Surface::Vehicle, Rgb(0x3F6478)});
  Window(hangar.At({0, 6.6f, kDepth - 0.15f}), {13, 1.6f}, {Surface::Light, Rgb(0xBFDCF2)});
  HangingLamp(hangar.At({-9, 7.6f, 0}).Repeated(4, {6, 0, 0}), 2.2f, {{}, Rgb(0xEAF2FF), 12, 0.5f});
}

void AddHangar(const Level& hangar) {
  AddHangarShell(hangar);
  Patch(OnFloor(hangar, Vec3(0)), {Surface::Concrete, Rgb(0x9CA39F)}, {0, 0}, {28, 12});
  Helicopter(hangar.At({-1.5f, 0, 0.5f}, -115));
  StorageRack(hangar.At({9.5f, 0, 5.1f}, 90));
  Lockers(hangar.At({-8, 0, 5.75f}), kSignalRed);
  Signboard(hangar.At({0, 3.3f, 5.8f}), "NO SMOKING", 0.45f, kChalk, kSignalRed);
  CratePile(hangar.At({-9.5f, 0, 1.6f}));
  Case(hangar.At({-8.5f, 0, -5.2f}, 90), {1, 1.05f, 2}, kOlive);
  CoveredLoad(hangar.At({9, 0, -1.5f}), Rgb(0xB09A6C));
  Barrels(hangar.At({12.9f, 0, -5}), kSignBlue);
}

void AddBaggageHall(const Level& hall) {
  constexpr float kRoof = 3.6f;
  const Coat render{Surface::Plaster, kSandy};
  const WallStyle style{
      .upper = render, .lower = {Surface::Tiles, Rgb(0x4F86A8)}, .height = kRoof - 0.3f, .frames = kChalk};
  BandedWall(hall.Mirrored(), style, {0, 0, 3.5f}, {11.2f, 0, 3.5f}, {{2.8f, 3, 1.2f, 2.4f}, {7.5f, 2.4f}});
  BandedWall(hall.Mirrored(), style, {11, 0, -3.5f}, {11, 0, 3.3f}, {{4.6f, 2.4f}});
  // The back wall rises 3 m above the roof, so it closes the terrace behind and carries the
  // lettering.
  BandedWall(hall, {render, style.lower, kRoof + 3}, {-11.2f, 0, -3.7f}, {11.2f, 0, -3.7f});
  hall.Box({Surface::Concrete, Rgb(0xC4BCAC)}, {-11.3f, kRoof - 0.3f, -3.5f}, {11.3f, kRoof, 3.9f});
  Patch(OnFloor(hall, Vec3(0)), {Surface::Tiles, Rgb(0xC9C2B2)}, {0, 0}, {22, 7});
  StripLamp(hall.Mirrored().At({3, kRoof - 0.3f, 0}).Repeated(2, {5, 0, 0}), {{}, Rgb(0xF4F6FF), 7, 0.45f});

  hall.Block(Surface::TreadPlate, {0, 0, -1.3f}, {9, 0.5f, 2.2f}, {.bevel = 0.08f});
  Patch(OnFloor(hall, {0, 0.5f, -1.3f}), {Surface::Plastic, kSoot}, {0, 0}, {8.6f, 1.8f});
  // The bags go from x -3.6 to 3.65 in steps of 1.45, alternating between z -1.7 and -0.8. Their
  // height of 0.5 is the top of the belt.
  for (int bag = 0; bag < 6; ++bag)
    Suitcase(hall.At({1.45f * bag - 3.6f, 0.5f, bag % 2 * 0.9f - 1.7f}, 90), bag);
  hall.Block(render, {0, 0, 1.9f}, {0.9f, kRoof - 0.3f, 2.8f});
  WallScreen(hall.Mirrored().At({7.5f, 2.2f, -3.5f}, 180), {2.8f, 1.2f}, kSafetyYellow);
  Signboard(hall.At({0, 2.4f, -3.5f}, 180), "BAGGAGE", 0.45f, kSignBlue);

  // The foot is at x 17.3 and the run is 6 m, so the stairs arrive at 11.3, the edge of the roof
  // slab. They are 2 m wide about z -2.4, and the railing below stops at z -1.4, which leaves the
  // landing open.
  RailedStairs(hall.Mirrored().At({17.3f, 0, -2.4f}, -90), {2, kRoof, 6}, kChalk);
  hall.Box(render, {-4.5f, kRoof, 3.5f}, {4.5f, kRoof + 1.1f, 3.9f}, 0.04f);
  Signboard(hall.At({0, kRoof + 0.4f, 3.9f}, 180), "ARRIVALS", 0.65f, kSignBlue);
  Railing(hall.Mirrored(), {{4.5f, kRoof, 3.8f}, {11.2f, kRoof, 3.8f}, {11.2f, kRoof, -1.4f}}, kChalk);
  Generator(hall.Mirrored().At({5.5f, kRoof, -0.5f}), Rgb(0xB4BABA));
  Lettering(hall.At({0, kRoof + 2, -3.5f}, 180), {Surface::Plaster, kSignBlue}, "DUNMERE FIELD", 1.1f);
}

void AddCorners(const Level& level) {
  Van(level.At({-22, 0, -15}, 70), kSafetyYellow);
  LuggageTrolley(level.At({-26.5f, 0, -22}, 20), 4);
  AirFreightBox(level.At({19, 0, -16.5f}, 30));
  Container(level.At({28.7f, 0, -21.9f}), {Rgb(0xB59B68), "STORES"});
  PalletOfBoxes(level.At({23.5f, 0, -20.5f}, 15));

  const Level lorry = level.At({-23.5f, 0, 18.5f}, 35);
  Lorry(lorry, kOlive);
  FlatBed(lorry).Block({Surface::Tarpaulin, kOlive}, Vec3(0), {2.4f, 2, 6}, {.bevel = 0.25f});
  Barrels(level.At({-15.2f, 0, 26}), kOlive);
  CratePile(level.At({-26, 0, 25}, 80));
  Tank(level.At({27.2f, 0, 24.2f}), 2.8f, 4.5f, kChalk);
  Revetment(level.At({21, 0, 18}, 20), 3);
  Barrels(level.At({28.8f, 0, 15}), kSignalRed);
  // Repeating before the turn keeps the 24 m step along z, so the posts stand at z -12 and 12 on
  // both sides.
  LampPost(level.Mirrored().Repeated(2, {0, 0, 24}).At({17, 0, -12}, -90), {.strength = 0});
}

// Together with the guard posts, the hangar and the baggage hall, these fences and walls close the
// edge: the northern fence starts at x 14.2 beside the hangar and the southern wall at 11.2 beside
// the hall.
void AddSurroundings(const Level& level) {
  const Level sides = level.Mirrored();
  Fence(sides, {30.1f, 0, -25}, {30.1f, 0, -6});
  Fence(sides, {30.1f, 0, 6}, {30.1f, 0, 27});
  Fence(sides, {14.2f, 0, 27.1f}, {30, 0, 27.1f});
  BandedWall(sides, {{Surface::Plaster, kSandy}, Surface::Concrete, 4.8f}, {11.2f, 0, -25.2f},
             {30.2f, 0, -25.2f});

  const Level far = level.Decor();
  ControlTower(far.At({19, 0, -36}));
  Building(far.At({-8, 0, -34}), {Surface::Plaster, kSandy}, {30, 10, 12});
  RadarDome(far.At({-52, 0, 44}), 6);
  Windsock(far.At({40, 0, 16}, 30));
  Warehouse(far.At({-54, 0, 4}), {16, 7, 30}, kOlive);
  Warehouse(far.At({22, 0, 58}, 90), {18, 8, 30}, Rgb(0xB9BFB4));
  Tank(far.At({-46, 0, -30}).Repeated(2, {-11, 0, 2}), 4.5f, 7, kChalk);
  Helicopter(far.At({-28, 0, 38}, 130));
  Scrub(far, {{Surface::Grass, Rgb(0x8A8F58)}, 46, 1.4f, 152, 388});
  Hills(far, {{Surface::Sand, Rgb(0xC7A474)}, 110, 14});
  Hills(far, {{Surface::Rock, Rgb(0x9A6442)}, 135, 56});
}

}  // namespace

void BuildAirBase(Object& parent) {
  // The box goes beyond kArea: it takes in the guard posts, which reach x 36.1, and the hangar
  // roof at about 10 m.
  const Level level(parent, kNoon, {{-37, -1, -29}, {37, 11, 31}});
  AddGround(level);
  AddBase(level, kBadSide);
  AddBase(level.At(Vec3(0), 180), kGoodSide);
  AddApron(level);
  AddHangar(level.At({0, 0, 21}));
  AddBaggageHall(level.At({0, 0, -21.5f}));
  AddCorners(level);
  AddSurroundings(level);
  Enclose(level, kArea);
}

// Positions come with a heading in degrees, 0 for north and 90 for east: the last spawn, at x -28,
// looks east into the level. The bad side's stands are derived from `good`, so a change there
// moves both teams.
MapLayout AirBaseLayout() {
  const std::vector<Stand> good = {{{-28, 0, 4}, 55},
                                   {{-28, 0, -4}, 125},
                                   {{-23, 0, 4}, 20},
                                   {{-23, 0, -4.5f}, 160},
                                   {{-25.5f, 0, 4.5f}, 50}};
  return {.spawns = {{{-15.5f, 0, -5}, 0},
                     {{-15.5f, 0, 5}, 180},
                     {{-27, 0, -4}, 125},
                     {{27, 0, 4}, -55},
                     {{-19, 0, 24.5f}, 110},
                     {{19, 0, 24.5f}, -160},
                     {{-11.5f, 0, 18}, 80},
                     {{5.5f, 0, 25}, -160},
                     {{-22.5f, 0, -21}, 80},
                     {{25.5f, 0, -16}, -70},
                     {{-7.5f, 0, -23}, 20},
                     {{7.5f, 0, -23}, -20},
                     {{16, 0, 2}, -50},
                     {{-28, 0, 12}, 90}},
          .goodSpawns = good,
          .badSpawns = Opposite(good),
          .goodFlag = kGoodFlag,
          .badFlag = kBadFlag,
          .overview = {-13, 7.5f, -21},
          .overviewTarget = {1.5f, 2.8f, 2},
          .area = kArea,
          .miniMapCeiling = 5.2f};
}

}  // namespace content
