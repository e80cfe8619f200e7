/*
 * Puts together aircraft, airfield buildings and baggage from simple shapes, all placed relative
 * to the Level that the caller passes. The transport plane is made in pieces: Hold builds a hollow
 * middle to walk through, Wings adds wings, tail and engines, and Fuselage lofts nose and tail
 * from lists of ribs that meet the hold at z = 6 and z = -6. The joints fit because both sides use
 * the same kHold constants. The luggage nests: a train places trolleys, a trolley places
 * suitcases, and a number handed down varies them.
 */
#include "content/maps/props/aviation.h"

#include "content/kit/patterns.h"
#include "content/maps/props/cargo.h"
#include "content/maps/props/structures.h"
#include "content/maps/props/vehicles.h"

namespace content {
namespace {

const Coat kAirframe{Surface::MetalPanels, Rgb(0x9DA9AE)}, kBelly{Surface::MetalPanels, Rgb(0x6E7B82)},
    kCanopy{Surface::Vehicle, Rgb(0x1F3444)}, kBlack{Surface::Vehicle, kSoot},
    kFlash{Surface::Vehicle, Rgb(0xE0662A)};
// The hold, the ribs at its ends, the stairs and the ramp take these heights and this half length
// from here. The half widths 2 and 1.1 and the place of the side doors are written out where they
// are used, and must be kept in step by hand.
constexpr float kHoldFloor = 1.2f, kHoldShoulder = 3.5f, kHoldTop = 4.4f, kHoldHalf = 6;

// An eight-sided cross-section of a fuselage.
struct Rib {
  float z, halfWidth;
  std::array<float, 4> heights;  // of the keel, the lower and the upper end of the side, and the top
  bool glazed = false;           // the upper facets from here to the next rib

  // Keel and top, indices 0 and 3, are drawn in to 55 % of the half width. For 2 m that gives 1.1,
  // the edge of the hold's roof and belly.
  Vec3 Corner(int index) const { return {halfWidth * (index % 3 ? 1 : 0.55f), heights[index], z}; }
};

// From the tail forwards, closed at both ends.
void Fuselage(const Level& level, Coat paint, const std::vector<Rib>& ribs) {
  // One half is drawn and mirrored. An outline has six points from keel to top, the first and last
  // on the axis, so that the halves close. Ribs must come in order of rising z, and there must be
  // at least one for front() and back().
  const Level halves = level.Mirrored();
  const auto onAxis = [](Vec3 point) { return Vec3(0, point.y, point.z); };
  const auto outline = [&](const Rib& rib) {
    return std::vector{onAxis(rib.Corner(0)), rib.Corner(0), rib.Corner(1),
                       rib.Corner(2),         rib.Corner(3), onAxis(rib.Corner(3))};
  };
  for (size_t rib = 1; rib < ribs.size(); ++rib) {
    const std::vector<Vec3> aft = outline(ribs[rib - 1]), fore = outline(ribs[rib]);
    for (int facet = 0; facet < 5; ++facet) {
      // Facets count up from the keel: 0 and 1 are belly, 2 is the side, 3 and 4 are the slope and
      // the top. The rib at the aft end decides on the glass.
      const Coat coat = facet < 2 ? kBelly : facet > 2 && ribs[rib - 1].glazed ? kCanopy : paint;
      halves.Detail(coat).Polygon({aft[facet], aft[facet + 1], fore[facet + 1], fore[facet]});
    }
    // The unseen prism spans both halves, hence `level` and not `halves`. It has 90 % of the mean
    // width: half widths of 2 and 1.9 give 3.51 m.
    const Rib &a = ribs[rib - 1], &b = ribs[rib];
    level.Unseen().Prism(paint,
                         {{a.z, a.heights[0]}, {b.z, b.heights[0]}, {b.z, b.heights[3]}, {a.z, a.heights[3]}},
                         0.9f * (a.halfWidth + b.halfWidth));
  }
  // Both caps list their points in the same order, so the one at the tail is reversed to face
  // backwards.
  std::vector<Vec3> tail = outline(ribs.front());
  std::ranges::reverse(tail);
  halves.Detail(paint).Polygon(tail);
  halves.Detail(paint).Polygon(outline(ribs.back()));
}

void Hold(const Level& level) {
  // A prism's profile is given as (z, y) with its depth across. The quarter turn makes that (x, y)
  // with the depth along the hold.
  const Level across = level.At(Vec3(0), 90);
  across.Prism(kBelly, {{-1.1f, 0.3f}, {1.1f, 0.3f}, {2, kHoldFloor}, {-2, kHoldFloor}}, 2 * kHoldHalf);
  // Fills the space between ground and floor, and goes on for 3 m under the nose.
  level.Unseen().Box(kBelly, {-1.9f, 0, -kHoldHalf}, {1.9f, kHoldFloor, kHoldHalf + 3});
  Patch(OnFloor(level, {0, kHoldFloor, 0}), Surface::TreadPlate, {0, 0}, {3.8f, 2 * kHoldHalf});
  level.Box(kAirframe, {-1.1f, kHoldTop - 0.15f, -kHoldHalf}, {1.1f, kHoldTop, kHoldHalf});
  level.Mirrored()
      .At(Vec3(0), 90)
      .Prism(kAirframe,
             {{2, kHoldShoulder}, {1.1f, kHoldTop}, {1.1f, kHoldTop - 0.15f}, {1.85f, kHoldShoulder}},
             2 * kHoldHalf);
  // The opening is 10 m along a wall that starts at z = -6, so at z = 4, where the stairs stand as
  // well: move both together. The half turn puts the other door at z = -4.
  const Level sides = level.Around(2);
  sides.Wall(kAirframe, {1.925f, kHoldFloor, -kHoldHalf}, {1.925f, kHoldFloor, kHoldHalf},
             kHoldShoulder - kHoldFloor, 0.15f, {{10, 1.7f, 0, 2.2f}});
  RailedStairs(sides.At({4.2f, 0, 4}, -90), {1.8f, kHoldFloor, 2.2f}, kChalk);
  // In this frame x runs along the hold and -z points outwards. The stripe covers -6 to 3.1 and so
  // ends just before the door, whose edge is at 4 - 0.85 = 3.15.
  const Level skin = sides.At({2, 0, 0}, -90);
  Patch(skin, kFlash, {-1.45f, 1.6f}, {9.1f, 0.35f});
  Lettering(skin.At({-1.6f, 2.3f, 0}), kBlack, "AIR CARGO", 0.55f);
  skin.Repeated(5, {1.6f, 0, 0}).Detail(kCanopy).Disc({-4.8f, 3.05f, -0.01f}, 0.19f, 8);
  sides.Repeated(5, {0, 0, 2}).Detail(kBelly).Box({1.8f, 2.35f, -5.4f}, {0.14f, 2.3f, 0.14f});

  level.At({0, 0, -kHoldHalf - 4}).Ramp(Surface::TreadPlate, {3.4f, kHoldFloor, 4});
  level.Mirrored()
      .At({1.925f, 0, 0})
      .Prism(kAirframe,
             {{-kHoldHalf, kHoldFloor}, {-kHoldHalf, kHoldShoulder}, {-kHoldHalf - 3, kHoldShoulder}}, 0.15f);
  StripLamp(level.At({0, kHoldTop - 0.15f, -3}).Repeated(2, {0, 0, 6}), {.range = 6, .strength = 0.6f});
  // The half turn sets the two cases diagonally, at z = -1.4 and 1.4, each away from the door on
  // its own side.
  Case(level.At({0, kHoldFloor, 0}).Around(2).At({1.3f, 0, -1.4f}), {1, 1.05f, 1.7f}, Rgb(0x5C6B4A));
  Door(level.At({0, kHoldFloor, kHoldHalf}), kSteel);
}

void Wings(const Level& level) {
  // Each wing starts on the axis and lies 2 degrees short of flat. Over 13 m it rises by 0.45,
  // from 4.55 to 5, which is the height given to the coloured tip.
  const Level pair = level.Mirrored();
  // A block on its side tapers towards the tip.
  pair.At({0, 4.55f, 0.8f}, {0, 0, -88}).Block(kAirframe, Vec3(0), {0.5f, 13, 3.8f}, {0.15f, {0.5f, 0.5f}});
  pair.At({12.9f, 5, 0.8f}, {0, 0, -88}).Detail(kFlash).Box({0, 0.3f, 0}, {0.27f, 0.8f, 1.9f}, {0.08f});
  pair.At({0, 4.6f, -13.3f}, {0, 0, -90})
      .Detail(kAirframe)
      .Box({0, 2.6f, 0}, {0.3f, 5.2f, 2.6f}, {0.08f, {0.6f, 0.5f}, {0, -0.5f}});
  level.Detail(kAirframe).Extrude({{-9.5f, 4.3f}, {-14.8f, 4.5f}, {-14.9f, 8}, {-12.4f, 8}}, 0.35f, 0.08f);
  level.Detail(kFlash).Extrude({{-12.4f, 8}, {-14.9f, 8}, {-14.95f, 9.3f}, {-13.4f, 9.3f}}, 0.35f, 0.08f);
  // Turned about the fin's own middle, so the number lands on both faces: 0.175 is half of the
  // fin's 0.35.
  Lettering(level.At({0, 6.3f, -13.2f}).Around(2).At({0.175f, 0, 0}, -90), kBlack, "47", 1.2f);

  // The outer engine is 4 m further out and 0.14 higher, as much as the wing rises over that
  // distance.
  const Level engines = pair.At({4.6f, 4.25f, 0}).Repeated(2, {4, 0.14f, -0.2f});
  engines.Detail(kBelly).Lathe({{0.2f, -0.8f}, {0.62f, 1}, {0.62f, 3.4f}, {0.4f, 4}}, kForward, 10);
  engines.Detail(kFlash).Lathe({{0.3f, 4}, {0.22f, 4.4f}, {0.02f, 4.7f}}, kForward, 8);
  engines.Detail(kBlack)
      .At({0, 0, 4.2f}, {0, 0, 40})
      .Around(4, kForward)
      .Box({0, 0.95f, 0}, {0.3f, 1.6f, 0.05f}, {.taper = {0.5f, 1}});
}

}  // namespace

// The nose begins with the hold's own cross-section, and its rear cap closes the hold in front.
// The tail's last rib has its keel at 3.4, which leaves the way in above the ramp open. Its side
// is 1 cm high and not zero, so the facet there does not shrink to a line.
void Airlifter(const Level& level) {
  Hold(level);
  Wings(level);
  Fuselage(level, kAirframe,
           {{kHoldHalf, 2, {0.3f, kHoldFloor, kHoldShoulder, kHoldTop}},
            {8, 1.9f, {0.35f, 1.2f, 3.2f, 4.2f}, true},
            {9.3f, 1.55f, {0.55f, 1.25f, 2.6f, 3.05f}},
            {10.5f, 1, {0.9f, 1.35f, 2.2f, 2.6f}},
            {11.2f, 0.35f, {1.45f, 1.6f, 1.9f, 2.05f}}});
  Fuselage(level, kAirframe,
           {{-15, 0.35f, {4.2f, 4.3f, 4.6f, 4.7f}},
            {-9, 2, {3.3f, kHoldShoulder, 3.7f, 4.45f}},
            {-kHoldHalf, 2, {3.4f, kHoldShoulder - 0.01f, kHoldShoulder, kHoldTop}}});
  Axle(level.At({0, 0, -0.7f}).Repeated(2, {0, 0, 1.4f}), 4.5f, 0.58f);
  Axle(level.At({0, 0, 8.6f}), 1, 0.35f);
}

void Helicopter(const Level& level) {
  const Coat olive{Surface::Vehicle, Rgb(0x66714A)};
  Fuselage(level, olive,
           {{-7, 0.14f, {1.85f, 1.9f, 2.1f, 2.15f}},
            {-2.6f, 0.4f, {1.3f, 1.5f, 2.05f, 2.25f}},
            {-1.2f, 1.05f, {0.4f, 0.8f, 1.9f, 2.4f}},
            {1.2f, 1.05f, {0.4f, 0.8f, 1.6f, 2.4f}, true},
            {2.4f, 0.8f, {0.45f, 0.8f, 1.2f, 1.55f}},
            {2.9f, 0.35f, {0.7f, 0.85f, 1.05f, 1.15f}}});
  // The keel hangs at 0.4 over the skids. This reaches down to the ground, where the prisms of the
  // fuselage leave a gap.
  level.Blocker({-1.1f, 0, -1.6f}, {1.1f, 1, 2.4f});
  const Modeller paint = level.Detail(olive), black = level.Detail(kBlack);
  paint.Box({0, 2.6f, -0.6f}, {1, 0.6f, 2.4f}, {.bevel = 0.18f});
  paint.Extrude({{-6.3f, 2}, {-7, 1.9f}, {-7.6f, 3.3f}, {-7.2f, 3.3f}}, 0.1f);
  paint.Box({0, 2, -5.4f}, {2, 0.06f, 0.5f});
  black.Cylinder({0, 2.8f, 0}, {0, 3.4f, 0}, 0.12f);
  black.At({0, 3.35f, 0}, {0, 35, 0}).Around(4, kUp).Box({0, 0, 2.4f}, {0.3f, 0.04f, 4.8f});
  black.At({0.14f, 3, -7.3f}).Around(3, kRight).Box({0, 0.4f, 0}, {0.03f, 0.8f, 0.14f});
  black.Mirrored().Tube({{1.1f, 0.06f, -1.6f}, {1.1f, 0.06f, 1.9f}, {1.1f, 0.3f, 2.4f}}, 0.06f, 5);
  black.Mirrored().Repeated(2, {0, 0, 2}).Bar({1.1f, 0.06f, -0.9f}, {0.8f, 0.7f, -0.9f}, Vec2(0.07f));
  // The panes need the stretch between z = -1.2 and 1.2, where both ribs are 1.05 wide and the
  // side is flat. They span heights 1.1 to 1.6, within a facet that ends at 1.6 at its front.
  Patch(level.Around(2).At({1.05f, 0, 0}, -90), kCanopy, {0, 1.35f}, {1.3f, 0.5f});
}

void ControlTower(const Level& level) {
  Building(level, {Surface::Plaster, Rgb(0xE0D6C0)}, {12, 6.6f, 10});
  const Modeller white = level.Detail({Surface::Plaster, kChalk});
  // The shaft starts at 6, inside a building 6.6 high, so that no gap shows at the roof.
  white.Lathe({{2.8f, 6}, {2.3f, 18}, {4.6f, 20}, {4.6f, 20.8f}}, kUp, 8);
  // The shaft is about 2.51 wide in radius at 13 and 2.40 at 15.5. The band keeps some 7 cm
  // outside it, with the same eight sides so that the facets line up.
  level.Detail({Surface::Plaster, kSignalRed}).Lathe({{2.58f, 13}, {2.48f, 15.5f}}, kUp, 8);
  level.Detail({Surface::Vehicle, Rgb(0x2F6478)}).Lathe({{3.9f, 20.8f}, {4.6f, 23.4f}}, kUp, 8);
  white.Lathe({{5, 23.4f}, {5, 23.9f}, {1, 24.8f}, {0.1f, 25}, {0.06f, 30}}, kUp, 8);
}

void Windsock(const Level& level) {
  level.Detail({Surface::PaintedMetal, kChalk}).Cylinder(Vec3(0), {0, 7, 0}, 0.08f, {.sides = 6});
  for (int band = 0; band < 5; ++band) {
    // The drop grows with the square of the step: the far end, step 5, is 3 m out and 0.75 lower.
    // Each band ends with the radius at which the next begins.
    const auto at = [](int step) { return Vec3(0, 6.8f - 0.03f * step * step, 0.6f * step); };
    level.Detail(band % 2 ? Coat(Surface::Vehicle, kChalk) : kFlash)
        .Cylinder(at(band), at(band + 1), 0.45f - 0.06f * band,
                  {.sides = 8, .endRadius = 0.39f - 0.06f * band});
  }
}

// At the plinth's top, 0.6 radii below its centre, the ball is still 0.8 radii wide. That hides
// the rim of the plinth, which is 0.7.
void RadarDome(const Level& level, float radius) {
  level.Detail(Surface::ConcretePanels).Cylinder(Vec3(0), kUp * 1.4f * radius, 0.7f * radius);
  level.Detail({Surface::Plastic, kChalk}).Ball(kUp * 2.f * radius, radius, 14);
}

void Suitcase(const Level& level, int number) {
  constexpr uint32_t kColors[] = {0xB83A32, 0x2F5C94, 0x2E2F33, 0xD9A62E, 0x3F8563, 0x7A4A2E, 0x7B4C8F};
  // With a Speckle from 0 to 1 the case is 0.5 to 0.6 wide, 0.66 to 0.8 long and turned by up to
  // 12 degrees either way.
  const Vec3 size(0.5f + 0.1f * Speckle(number, 0), 0.28f, 0.66f + 0.14f * Speckle(number, 1));
  const Level placed = level.At({0, size.y / 2, 0}, 24 * Speckle(number, 2) - 12);
  placed.Detail({Surface::Plastic, Rgb(kColors[number % std::size(kColors)])})
      .Box(Vec3(0), size, {.bevel = 0.05f});
  placed.Detail(kBlack).Box(Vec3(0), {size.x + 0.1f, 0.04f, 0.2f});
}

void LuggageTrolley(const Level& level, int number) {
  const Coat frame{Surface::PaintedMetal, Rgb(0x2F6DA8)};
  level.Unseen().Block(Surface::Plastic, Vec3(0), {1.4f, 1.1f, 2.6f}, {});
  const Modeller steel = level.Detail(frame);
  steel.Box({0, 0.47f, 0}, {1.45f, 0.12f, 2.6f});
  steel.Around(2, kUp).Box({0, 0.82f, 1.28f}, {1.45f, 0.6f, 0.06f});
  level.Detail(kBlack).Box({0, 0.35f, 1.55f}, {0.08f, 0.06f, 0.7f});
  level.Mirrored()
      .Repeated(2, {0, 0, 1.7f})
      .Detail(kBlack)
      .Cylinder({0.52f, 0.21f, -0.85f}, {0.7f, 0.21f, -0.85f}, 0.21f);
  // Two columns by three rows, in two layers: bag 7 goes to layer 1, x = 0.33, z = -0.82. Stopping
  // at 11 leaves one place free on top. Steps of 3 through seven colours keep any seven bags in a
  // row different.
  for (int bag = 0; bag < 11; ++bag) {
    const int row = bag / 6;
    Suitcase(level.At({bag % 2 * 0.66f - 0.33f, 0.53f + row * 0.28f, bag / 2 % 3 * 0.82f - 0.82f}),
             number * 5 + bag * 3);
  }
}

void LuggageTrain(const Level& level, int trolleys) {
  const Coat paint{Surface::Vehicle, kSafetyYellow};
  level.Unseen().Block(paint, Vec3(0), {1.4f, 1.05f, 2.6f}, {});
  level.Detail(paint).Extrude({{-1.3f, 0.25f},
                               {1.3f, 0.25f},
                               {1.3f, 0.9f},
                               {0.2f, 1.1f},
                               {0.1f, 0.7f},
                               {-0.7f, 0.7f},
                               {-0.8f, 1.05f},
                               {-1.3f, 1.05f}},
                              1.35f, 0.06f);
  Axle(level.At({0, 0, -0.8f}).Repeated(2, {0, 0, 1.6f}), 1.45f, 0.32f);
  const Modeller black = level.Detail(kBlack);
  black.Box({0, 1.1f, -0.68f}, {1.05f, 0.6f, 0.14f}, {.bevel = 0.04f});
  black.Cylinder({0, 1.22f, 0.05f}, {0, 1.19f, 0.08f}, 0.19f);
  Patch(level.At({0, 0, 1.3f}, 180), Surface::Hazard, {0, 0.5f}, {1.2f, 0.3f});
  // A trolley is 2.6 long, so a pitch of 3.1 leaves 0.5 between them, which the drawbar of 0.7
  // bridges. Zero trolleys leave the tractor alone.
  for (int trolley = 1; trolley <= trolleys; ++trolley)
    LuggageTrolley(level.At({0, 0, -3.1f * trolley}), trolley);
}

void AirFreightBox(const Level& level) {
  level.Prism({Surface::MetalPanels, Rgb(0xC3C8CA)},
              {{-1, 0}, {0.6f, 0}, {1.1f, 0.6f}, {1.1f, 1.9f}, {-1, 1.9f}}, 1.6f, 0.04f);
  // The shift comes before the half turn, so both sides sit at z = -0.15, away from the slanted
  // foot. After it, the far side would land at +0.15.
  const Level sides = level.At({0, 0, -0.15f}).Around(2).At({0.8f, 0, 0}, -90);
  Patch(sides, {Surface::Tarpaulin, Rgb(0x2F5C94)}, {0, 0.98f}, {1.35f, 1.55f});
  Lettering(sides.At({0, 1.3f, 0}), {Surface::Tarpaulin, kChalk}, "DM4", 0.3f);
}

void Revetment(const Level& level, int baskets) {
  constexpr float kSide = 1.4f;
  level.Unseen().Block(Surface::Sand, Vec3(0), {kSide, 2 * kSide, baskets * kSide}, {});
  // Centres the row on the origin: four baskets stand at -2.1, -0.7, 0.7 and 2.1. The netting
  // below is one patch over both layers, so it uses `stack` before that is doubled upwards.
  const Level stack = level.At({0, 0, (1 - baskets) * kSide / 2}).Repeated(baskets, {0, 0, kSide});
  stack.Repeated(2, {0, kSide, 0})
      .Detail({Surface::Tarpaulin, Rgb(0xBFA878)})
      .Box({0, kSide / 2, 0}, Vec3(kSide), {.bevel = 0.08f});
  Patch(stack.Around(2).At({kSide / 2, 0, 0}, -90), Surface::NetFence, {0, kSide},
        {kSide - 0.1f, 2 * kSide - 0.1f}, 2);
}

}  // namespace content
