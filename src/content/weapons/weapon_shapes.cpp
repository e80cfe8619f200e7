/*
 * Builds the knife, the grenades and the accessories out of simple solids, and hands out finished
 * meshes for them and for the guns. Each shape is a plain function that draws on the Gunsmith it
 * is given, in millimetres, with forward as the first coordinate and up as the second. The mesh
 * functions at the end pick such a function, by place in an array or by map lookup, and pass it
 * with the detail to one cache, which makes a mesh the first time that pair is asked for. The
 * arrays are indexed by enum value, so both have to change together.
 */
#include "content/weapons/weapon_shapes.h"

#include "game/prelude.h"

namespace content {
namespace {

using namespace stuff;
using Tamrick::GunAccessories;
using Tamrick::WeaponType;
using Smith = const Gunsmith&;

void Thorn(Smith g) {
  g(kOlive).Plate({{-58, 13}, {-10, 17}, {52, 14}, {52, -15}, {34, -12}, {0, -18}, {-40, -13}, {-58, -19}},
                  24, 7);
  g(kRubber).Fine().Row(4, 20).Block({-34, -30}, {-16, 16.5f}, 25, 5);
  g(kSteel).Plate({{-57, 14}, {-76, 2}, {-68, -20}, {-57, -20}}, 20, 3);
  g(kSteel).Plate({{52, 24}, {64, 28}, {61, 0}, {66, -32}, {52, -26}}, 18, 2);
  g({Rgb(0xD5DBE0), 0.9f})
      .Plate({{60, 12}, {180, 14}, {246, 6}, {218, -12}, {180, -21}, {84, -18}, {76, -12}, {60, -12}}, 3,
             1.4f);
  g({Rgb(0x5B626A), 0.6f}).Plate({{60, 17}, {172, 18}, {192, 10}, {228, 6}, {180, -9}, {60, -8}}, 6, 1.4f);
  g(kSteel).Fine().Row(6, 11).Plate({{80, 16}, {82, 23}, {90, 16}}, 4, 0);
  // A little wider than the 6 of the plate it lies in, so 0.2 shows on each side; at 6 or less it
  // would vanish inside.
  g(kGap).Fine().Block({76, 160}, {3, 7}, 6.4f);
}

// The striker, lever and ring on top of a grenade whose body is that wide.
void Fuse(Smith g, float radius) {
  g(kBright).Post(0, {46, 62}, 10);
  g(kSteel).Block({-12, 14}, {60, 73}, 16, 2);
  // One closed outline, down the outer side and back up the inner, about 3 thick. It hangs clear
  // of the body: Ticker passes 35 for a body whose radius is 32 at most, so the lever hangs
  // between 36 and 40 from the axis.
  g(kBright).Plate({{-12, 76},
                    {16, 76},
                    {radius + 4, 40},
                    {radius + 5, -18},
                    {radius + 2, -18},
                    {radius + 1, 39},
                    {14, 73},
                    {-12, 73}},
                   12, 0);
  g(kBrass).Fine().At({-21, 60, -6}, {0, 20, 0}).Hoop({-1, 1}, 0, 11, 13.5f);
}

void Ticker(Smith g) {
  g(kOlive).Turned({{12, -34}, {26, -25}, {32, -6}, {32, 22}, {25, 41}, {12, 49}}, kUp);
  g(kOlive).Fine().Around(8, kUp).Row(3, 0, 17).Block({26, 35}, {-17, -3}, 21, 3);
  g({Rgb(0xE0B52C), 0.2f}).Turned({{28.5f, 35}, {25.6f, 41}}, kUp);
  g(kPolymer).Block({-40, -22}, {16, 38}, 32, 3);
  g(Lit(0xFF4030)).Pair(6).Block({-40.5f, -38}, {21, 33}, 8);
  Fuse(g, 35);
}

void ArcCoil(Smith g) {
  g(Lit(0x6FDCFF)).Post(0, {-32, 38}, 20);
  g({Rgb(0xC4713A), 0.8f}).Row(4, 0, 15).Post(0, {-23, -16}, 27);
  g(kSteel).Turned({{18, -48}, {31, -40}, {31, -29}}, kUp);
  g(kSteel).Turned({{31, 35}, {31, 44}, {16, 52}}, kUp);
  g(kBright).Fine().Around(4, kUp).Block({27, 32}, {-32, 38}, 6);
  Fuse(g, 31);
}

void PowderKeg(Smith g) {
  g({Rgb(0xA5341F), 0.2f}).Turned({{28, -44}, {36, -22}, {39, 4}, {36, 30}, {28, 52}}, kUp);
  g(kSteel).Turned({{32, -37}, {36, -27}}, kUp);
  g(kSteel).Turned({{36, 35}, {32, 45}}, kUp);
  g({Rgb(0xE0B52C), 0.2f}).Turned({{38.6f, -4}, {39.6f, 4}, {38.6f, 12}}, kUp);
  g(kBrass).Post(0, {50, 60}, 11);
  // The cord starts at 58, inside the brass collar that ends at 60, and the lit tip starts at 25,
  // just before the cord's end at 26, so neither joint shows a gap.
  g(kSand).Wire({{0, 58}, {2, 74}, {12, 86}, {26, 86}}, 3);
  g(Lit(0xFFB640)).Rod({25, 33}, 86, 4.5f, 2);
}

void SeaFret(Smith g) {
  g({Rgb(0x7E8B93), 0.4f}).Turned({{29, -62}, {29, -56}, {27, -55}, {27, 43}, {29, 44}, {29, 50}}, kUp);
  g({Rgb(0xEEF2F5), 0.2f}).Post(0, {8, 26}, 28);
  g({Rgb(0x2F8F9C), 0.2f}).Fine().Post(0, {-2, 4}, 28);
  // Dark stubs that pass for holes: they end at 27.6, just outside the wall's 27, in one circle at
  // -41 and another 76 higher at 35.
  g(kGap).Fine().Around(8, kUp).Row(2, 0, 76).Rod({24, 27.6f}, -41, 3.5f);
  Fuse(g, 28);
}

void HushCan(Smith g) {
  g(kSteel).Rod({-24, 0}, 0, 15, 19);
  g(kPolymer).Brake({0, 92}, 0, 22, 0);
  g(kSand).Rod({18, 66}, 0, 23.5f);
  g(kRubber).Fine().Row(2, 30).Rod({24, 30}, 0, 24.5f);
}

void Nightjar(Smith g) {
  g(kBright).Rod({-24, -4}, 0, 17);
  g(kSteel).Brake({-4, 200}, 0, 18, 0);
  g(kPolymer).Fine().Row(7, 24).Rod({18, 28}, 0, 20);
}

void DeadCalm(Smith g) {
  g(kSteel).Rod({-24, 0}, 0, 16);
  g({Rgb(0x8B8A84), 0.6f}).Plate({{-4, 17}, {152, 17}, {152, -14}, {140, -30}, {-4, -30}}, 34, 5);
  g(kSteel).Fine().Row(5, 24).Plate({{14, -20}, {22, -20}, {32, 8}, {24, 8}}, 35, 0);
  g(kGap).Fine().Rod({150, 152.5f}, 0, 7);
}

// The header gives these in metres from the socket; here they become the millimetres of the
// shapes, 42 up and 80 back. The optics are placed from kLine, so they follow when the header's
// line of sight moves.
constexpr float kLine = kScopeSightHeight / kMillimetre, kBack = -kEyepiece / kMillimetre;

void Mount(Smith g, Vec2 along, float top) {
  g(kSteel).Block(along, {-3, top}, 25, 2);
  g(kBright).Fine().Pin({(along.x + along.y) / 2, 3}, 3.5f, 32);
}

struct Telescope {
  float front, tube, bell, turret;
  Finish finish, glass;
};

// Draws everything about an axis raised to the line of sight, except the feet, which stand on the
// socket. The profile needs front - 76 to stay ahead of -28, so front has to exceed 48; Osprey's
// 112 leaves a straight tube from -28 to 36.
void AddTelescope(Smith g, const Telescope& scope) {
  const auto [front, tube, bell, turret, finish, glass] = scope;
  const Gunsmith axis = g.At({0, kLine, 0});
  axis(finish).Turned(
      {{23, kBack + 4}, {23, -44}, {tube, -28}, {tube, front - 76}, {bell, front - 40}, {bell, front}},
      kForward);
  axis(kRubber).Fine().Hoop({kBack - 3, kBack + 12}, 0, 21, 25);
  axis(kRubber).Fine().Hoop({front - 6, front + 6}, 0, bell - 3, bell + 1.5f);
  axis(glass).Rod({front - 1, front + 0.6f}, 0, bell - 3);
  axis({Rgb(0x16324A), 1}).Fine().Rod({kBack + 3, kBack + 5}, 0, 21);
  axis(kSteel).Post(22, {0, tube + turret}, 11);
  axis(kSteel).Fine().Pin({22, 0}, 10, 2 * (tube + turret) - 4);
  axis(kBrass).Fine().Post(22, {tube + 3, tube + 5}, 11.6f);
  axis(kSteel).Fine().Row(2, 66).Rod({-18, -4}, 0, tube + 3);
  // The same Row as the steel rings above keeps each foot under its ring, and the top is the
  // underside of the tube: 42 - 14 = 28 for Heron.
  Mount(g.Row(2, 66), {-20, -2}, kLine - tube);
}

void Heron(Smith g) { AddTelescope(g, {180, 14, 25, 13, kPolymer, {Rgb(0x3B86B8), 1}}); }
void Osprey(Smith g) { AddTelescope(g, {112, 18, 23, 8, kSand, {Rgb(0xD0742C), 1}}); }
void Condor(Smith g) { AddTelescope(g, {250, 17, 33, 22, {Rgb(0x5C636B), 0.5f}, {Rgb(0x3FAE86), 1}}); }

void Dot(Smith g, float forward) { g(Lit(0xFF3020)).Fine().Rod({forward, forward + 0.4f}, kLine, 1.5f); }

// An open window about the line of sight.
void Window(Smith g, Vec2 along, Vec2 half, float wall) {
  g.Pair(half.x).Plate({{along.x - 12, kLine - half.y},
                        {along.x, kLine + half.y},
                        {along.y, kLine + half.y},
                        {along.y, kLine - half.y}},
                       wall, wall / 3);
  g.Block(along, {kLine + half.y - 1, kLine + half.y + wall - 1}, 2 * half.x, wall / 3);
}

void EmberDot(Smith g) {
  Mount(g, {-16, 26}, 10);
  g(kPolymer).Plate({{-10, 9}, {-18, 22}, {-18, 27}, {28, 30}, {22, 9}}, 26, 3);
  Window(g(kPolymer), {18, 26}, {14, 13}, 2.6f);
  g({Rgb(0xC2452A), 0.4f}).Fine().Pin({2, 20}, 5, 29);
  // 22 is the middle of the window's 18 to 26; whoever moves the window has to move the dot too.
  Dot(g, 22);
}

void HaloSight(Smith g) {
  Mount(g, {-26, 56}, 8);
  g(kSand).Plate({{-32, 7}, {-28, 22}, {50, 25}, {66, 20}, {66, 7}}, 40, 3);
  Window(g(kPolymer), {2, 26}, {23, 19}, 3.4f);
  g(kRubber).Fine().Pair(8).Block({-33, -28}, {11, 18}, 10, 1);
  g(Lit(0xFF3020)).Fine().Hoop({14, 14.3f}, kLine, 7, 8.1f);
  Dot(g, 14);
}

void PrismTube(Smith g) {
  // At its lowest the tube's wall lies between 21 and 24 above the socket, so a top of 23 ends
  // inside the wall: it touches without showing in the bore.
  Mount(g, {-8, 36}, kLine - 19);
  g(kSteel).Hoop({-14, 42}, kLine, 18, 21);
  g(kRubber).Fine().Row(2, 56).Hoop({-18, -10}, kLine, 18, 22.5f);
  g(kBrass).Fine().Post(14, {kLine + 20, kLine + 28}, 8);
  g(kSteel).Fine().At({25, 0, 0}).Pin({14, kLine}, 9, 10);
  g(Lit(0xFFB020)).Fine().Hoop({30, 30.3f}, kLine, 4.4f, 5.6f);
  Dot(g, 30);
}

// The front end is fixed and `length` grows backwards: 60 puts the body from -26 to 26 and the
// rubber cap behind it from -32 to -26, while 78 moves the body's back to -44.
void LaserTube(Smith g, Finish finish, float radius, float length, uint32_t light) {
  g(finish).Rod({34 - length, 26}, 0, radius);
  g(kBright).Rod({24, 36}, 0, radius + 1);
  g(kSteel).Block({-12, 10}, {-radius - 3, radius + 3}, 28, 3);
  g(Lit(light)).Fine().Rod({35, 36.6f}, 0, radius * 0.55f);
  g(kRubber).Fine().Rod({28 - length, 34 - length}, 0, radius * 0.6f);
}

void Pointer(Smith g) { LaserTube(g, kPolymer, 11, 60, 0xFF3020); }
void FenLight(Smith g) { LaserTube(g, kOlive, 7.5f, 78, 0x4DFF6A); }

void Pathfinder(Smith g) {
  g(kSand).Plate({{-34, -14}, {-34, 8}, {-24, 15}, {34, 15}, {34, -14}}, 29, 3);
  g(kRubber).Fine().Row(2, 22).Pin({-10, 0}, 6, 33);
  g(kSteel).Rod({32, 39}, 0, 9);
  g(Lit(0xFF3020)).Fine().Rod({38, 39.6f}, 0, 5);
}

// These two are in the order of their enums.
constexpr const GunDesign* kGuns[] = {&kWarden,   &kWardenScout, &kPaladin,   &kLongwatch, &kBrigand,
                                      &kMarauder, &kReaver,      &kHornet,    &kSandfly,   &kTempest,
                                      &kSidekick, &kDeputy,      &kMagistrate};
constexpr GunDesign::Part kKnifeAndGrenades[] = {Thorn, Ticker, ArcCoil, PowderKeg, SeaFret};

GunDesign::Part ShapeOf(GunAccessories accessory) {
  using enum GunAccessories;
  static const std::map<GunAccessories, GunDesign::Part> kShapes{
      {Silencer, HushCan},     {Silencer1, Nightjar},     {Silencer2, DeadCalm},
      {LongRangeScope, Heron}, {LongRangeScope1, Osprey}, {LongRangeScope2, Condor},
      {RedDotSight, EmberDot}, {RedDotSight1, HaloSight}, {RedDotSight2, PrismTube},
      {LaserDot, Pointer},     {LaserDot1, FenLight},     {LaserDot2, Pathfinder}};
  const auto found = kShapes.find(accessory);
  return found == kShapes.end() ? nullptr : found->second;
}

// Keeps one mesh for each part and detail until the program ends, so repeated calls share it, as
// do two weapons with the same part. A null part leaves its entry empty and returns null.
std::shared_ptr<Mesh> MeshOf(GunDesign::Part part, Detail detail) {
  static std::map<std::pair<GunDesign::Part, Detail>, std::shared_ptr<Mesh>> made;
  auto& mesh = made[{part, detail}];
  if (part && !mesh) mesh = MakeMesh([=](const Modeller& m) { part(Gunsmith(m, detail)); });
  return mesh;
}

// The place of a type in its array, where `first` itself gives 0. A type before `first` would give
// a negative index, so the caller has to pick the right array beforehand.
int After(WeaponType first, WeaponType type) { return static_cast<int>(type) - static_cast<int>(first); }

}  // namespace

const GunDesign& DesignOf(WeaponType gun) { return *kGuns[After(WeaponType::M4A1, gun)]; }

std::shared_ptr<Mesh> WeaponMesh(WeaponType type, Detail detail) {
  // Values below Knife are guns and take the body of their design; the rest count from Knife.
  return MeshOf(
      type < WeaponType::Knife ? DesignOf(type).body : kKnifeAndGrenades[After(WeaponType::Knife, type)],
      detail);
}

std::shared_ptr<Mesh> MagazineMesh(WeaponType gun, Detail detail) {
  return MeshOf(DesignOf(gun).magazine, detail);
}
std::shared_ptr<Mesh> IronSightsMesh(WeaponType gun, Detail detail) {
  return MeshOf(DesignOf(gun).sights, detail);
}
std::shared_ptr<Mesh> AccessoryMesh(GunAccessories accessory, Detail detail) {
  return MeshOf(ShapeOf(accessory), detail);
}

}  // namespace content
