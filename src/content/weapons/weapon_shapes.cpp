#include "content/weapons/weapon_shapes.h"

#include "content/weapons/weapon_textures.h"
#include "game/prelude.h"

namespace content {
namespace {

using Tamrick::WeaponType;

constexpr Finish kSteel{Rgb(0x2B2F34), 0.6f}, kBright{Rgb(0xB9C0C6), 0.9f}, kPolymer{Rgb(0x1E2124), 0.3f};
constexpr Color kReceiver = Rgb(0x494E54);
constexpr Color kBlack = Rgb(0x33373C), kWood = Rgb(0x8A5129), kTan = Rgb(0xA8926A), kOlive = Rgb(0x59643F);

enum class Stock { None, Wire, Tube, Solid };

// Lengths run forward from the fist.
struct GunShape {
  float receiver, handguard, barrel;  // where each ends; a pistol has no handguard
  Stock stock;
  float magazineAt, magazineLength, magazineCurve;
  Color furniture;

  bool IsPistol() const { return handguard == 0; }
  float Bore() const { return IsPistol() ? 0.058f : 0.078f; }
  float Top() const { return Bore() + (IsPistol() ? 0.016f : 0.034f); }
};

// In the order of WeaponType.
constexpr GunShape kGuns[] = {
    {0.2f, 0.4f, 0.56f, Stock::Tube, 0.13f, 0.16f, 0.025f, kBlack},
    {0.2f, 0.32f, 0.42f, Stock::Wire, 0.13f, 0.15f, 0.02f, kTan},
    {0.22f, 0.52f, 0.63f, Stock::Solid, 0.13f, 0.13f, 0, Rgb(0x7B8792)},
    {0.24f, 0.46f, 0.86f, Stock::Solid, 0.12f, 0.06f, 0, kOlive},
    {0.22f, 0.38f, 0.6f, Stock::Solid, 0.14f, 0.19f, 0.085f, kWood},
    {0.22f, 0.41f, 0.64f, Stock::Tube, 0.14f, 0.19f, 0.07f, Rgb(0x5A2A22)},
    {0.22f, 0.35f, 0.5f, Stock::Wire, 0.14f, 0.21f, 0.1f, Rgb(0xB0662A)},
    {0.12f, 0.19f, 0.23f, Stock::Wire, -0.012f, 0.2f, 0, kBlack},
    {0.17f, 0.28f, 0.33f, Stock::Solid, 0.11f, 0.2f, 0.04f, kTan},
    {0.2f, 0.26f, 0.36f, Stock::Tube, 0.1f, 0.22f, 0, Rgb(0x3B5470)},
    {0.14f, 0, 0.145f, Stock::None, -0.01f, 0.1f, -0.012f, kBlack},
    {0.18f, 0, 0.195f, Stock::None, -0.01f, 0.135f, -0.016f, kTan},
    {0.21f, 0, 0.225f, Stock::None, -0.01f, 0.1f, -0.012f, kWood},
};

const GunShape& ShapeOf(WeaponType gun) {
  return kGuns[static_cast<int>(gun) - static_cast<int>(WeaponType::M4A1)];
}

// Wood and coloured furniture keep their own colour under any skin.
Finish Skinned(Color color, float shine) {
  if (std::max({color.r, color.g, color.b}) > 1 / kSkinGain) return {color, shine};
  return {.color = color.Scaled(kSkinGain), .shine = shine, .texturing = 1};
}

void AddStock(const Modeller& m, const GunShape& gun) {
  const Modeller furniture = m.With(Skinned(gun.furniture, 0.25f)), steel = m.With(kSteel);
  if (gun.stock == Stock::Solid)
    furniture.Extrude({{-0.06f, 0.09f}, {-0.3f, 0.075f}, {-0.31f, -0.04f}, {-0.16f, 0.025f}, {-0.06f, 0.04f}},
                      0.04f, 0.006f);
  if (gun.stock == Stock::Tube) {
    steel.Cylinder({0, 0.075f, -0.06f}, {0, 0.075f, -0.2f}, 0.015f, {.sides = 8});
    furniture.Extrude(
        {{-0.15f, 0.095f}, {-0.27f, 0.095f}, {-0.275f, -0.02f}, {-0.24f, -0.01f}, {-0.15f, 0.055f}}, 0.04f,
        0.006f);
  }
  if (gun.stock == Stock::Wire)
    steel.Tube({{0, 0.08f, -0.06f}, {0, 0.07f, -0.27f}, {0, -0.02f, -0.28f}, {0, 0.045f, -0.06f}}, 0.007f, 5);
}

void AddGun(const Modeller& m, const GunShape& gun) {
  const Modeller metal = m.With(Skinned(kReceiver, 0.55f)), furniture = m.With(Skinned(gun.furniture, 0.25f));
  const Modeller steel = m.With(kSteel);
  const float bore = gun.Bore(), top = gun.Top();
  furniture.Extrude({{0.022f, 0.04f}, {-0.022f, 0.04f}, {-0.048f, -0.055f}, {-0.002f, -0.062f}}, 0.03f,
                    0.005f);
  steel.Tube({{0, 0.04f, 0.065f}, {0, 0.008f, 0.06f}, {0, 0.004f, 0.012f}}, 0.003f, 4);
  steel.Cylinder({0, bore, 0.1f}, {0, bore, gun.barrel}, 0.009f, {.sides = 8});
  steel.Box({0.014f, bore + 0.006f, 0.07f}, {gun.IsPistol() ? 0.004f : 0.02f, 0.014f, 0.05f});
  if (gun.IsPistol()) {
    metal.Bar({0, bore, -0.04f}, {0, bore, gun.receiver}, {0.029f, 0.032f}, 0.004f);
    furniture.Bar({0, 0.036f, -0.045f}, {0, 0.036f, gun.receiver - 0.01f}, {0.027f, 0.014f});
    steel.Repeated(4, {0, 0, 0.008f}).Box({0, bore, -0.03f}, {0.031f, 0.022f, 0.003f});
    return;
  }
  metal.Extrude({{-0.065f, 0.04f},
                 {-0.06f, top - 0.012f},
                 {-0.04f, top - 0.006f},
                 {gun.receiver, top - 0.006f},
                 {gun.receiver, 0.03f},
                 {0.07f, 0.022f},
                 {0.065f, 0.04f}},
                0.042f, 0.005f);
  steel.Repeated(static_cast<int>(gun.receiver / 0.02f) + 1, {0, 0, 0.02f})
      .Box({0, top - 0.003f, -0.02f}, {0.022f, 0.006f, 0.012f});
  furniture.Bar({0, bore, gun.receiver}, {0, bore, gun.handguard}, {0.048f, 0.052f}, 0.01f);
  const int vents = static_cast<int>((gun.handguard - gun.receiver) / 0.045f);
  m.With(kPolymer)
      .Repeated(vents, {0, 0, 0.04f})
      .Box({0, bore + 0.004f, gun.receiver + 0.03f}, {0.05f, 0.009f, 0.024f});
  steel.Cylinder({0, bore, gun.barrel - 0.04f}, {0, bore, gun.barrel}, 0.014f, {.sides = 6});
  AddStock(m, gun);
}

void AddKnife(const Modeller& m) {
  m.With(kPolymer).Cylinder({0, 0, -0.06f}, {0, 0, 0.055f}, 0.016f, {.sides = 8, .bevel = 0.004f});
  m.With(kSteel).Box({0, 0, 0.06f}, {0.016f, 0.06f, 0.01f}, {.bevel = 0.003f});
  m.With(kBright).Extrude(
      {{0.065f, 0.017f}, {0.18f, 0.017f}, {0.25f, 0.004f}, {0.21f, -0.014f}, {0.065f, -0.018f}}, 0.005f,
      0.002f);
}

void AddGrenade(const Modeller& m, WeaponType type) {
  const auto lit = [&](uint32_t color) { return m.With({.color = Rgb(color), .glow = 1}); };
  if (type == WeaponType::DigiGrenade) {
    m.With({kOlive, 0.3f}).Ellipsoid({0, 0.01f, 0}, {0.034f, 0.043f, 0.034f});
    lit(0xFF4030).Box({0, 0.025f, -0.031f}, {0.022f, 0.012f, 0.006f});
  } else if (type == WeaponType::ElectroGrenade) {
    m.With(kSteel).Cylinder({0, -0.04f, 0}, {0, 0.052f, 0}, 0.024f);
    lit(0x5FD0FF).Repeated(3, {0, 0.028f, 0}).Cylinder({0, -0.026f, 0}, {0, -0.016f, 0}, 0.031f);
  } else if (type == WeaponType::FuseGrenade) {
    m.With({Rgb(0x9C2E22), 0.2f})
        .Lathe({{0.028f, -0.045f}, {0.041f, -0.015f}, {0.041f, 0.022f}, {0.028f, 0.052f}});
    m.With(kSteel).Repeated(2, {0, 0.04f, 0}).Cylinder({0, -0.02f, 0}, {0, -0.013f, 0}, 0.043f);
  } else {
    m.With({Rgb(0x8D969C), 0.4f}).Cylinder({0, -0.055f, 0}, {0, 0.052f, 0}, 0.028f, {.bevel = 0.004f});
    m.Colored(Rgb(0xEEF2F5)).Cylinder({0, 0.02f, 0}, {0, 0.038f, 0}, 0.029f);
  }
  m.With(kSteel).Cylinder({0, 0.05f, 0}, {0, 0.072f, 0}, 0.011f, {.sides = 6});
  m.With(kBright).Tube({{0, 0.072f, 0}, {0.03f, 0.06f, 0}, {0.044f, 0, 0}}, 0.004f, 4);
}

std::shared_ptr<Mesh> Shared(const char* part, WeaponType type, Shaper shape) {
  return SharedMesh(fmt::format("{} {}", part, static_cast<int>(type)), std::move(shape));
}

}  // namespace

GunPoints PointsOf(WeaponType type) {
  const GunShape& gun = ShapeOf(type);
  const float bore = gun.Bore();
  const Vec3 support = gun.IsPistol() ? Vec3(-0.022f, -0.018f, 0.008f)
                                      : Vec3(0, bore - 0.04f, std::min(gun.handguard - 0.04f, 0.3f));
  return {.muzzle = {0, bore, gun.barrel},
          .rail = {0, gun.Top(), 0.02f},
          .underBarrel = gun.IsPistol() ? Vec3(0, 0.016f, gun.receiver - 0.04f)
                                        : Vec3(0.036f, bore, gun.handguard - 0.04f),
          .shellPort = {0.025f, bore, 0.07f},
          .leftHand = support,
          .magazine = {0, 0.03f, gun.magazineAt},
          .eyeRelief = gun.IsPistol() ? 0.42f : 0.27f};
}

std::shared_ptr<Mesh> WeaponMesh(WeaponType type) {
  return Shared("weapon", type, [=](Modeller m) {
    if (type < WeaponType::Knife) return AddGun(m, ShapeOf(type));
    if (type == WeaponType::Knife) return AddKnife(m);
    AddGrenade(m, type);
  });
}

std::shared_ptr<Mesh> MagazineMesh(WeaponType type) {
  return Shared("magazine", type, [=](Modeller m) {
    const GunShape& gun = ShapeOf(type);
    const float half = gun.magazineAt < 0 ? 0.014f : 0.03f, down = -gun.magazineLength,
                bend = gun.magazineCurve;
    m.With(kPolymer)
        .At(PointsOf(type).magazine)
        .Extrude({{-half, 0},
                  {half, 0},
                  {half + bend / 3, down / 2},
                  {half + bend, down + bend / 3},
                  {bend - half, down},
                  {bend / 3 - half, down / 2}},
                 0.023f);
  });
}

// The tip of the front post is on the line of sight, and shows in the notch of the rear one.
std::shared_ptr<Mesh> IronSightsMesh(WeaponType type) {
  return Shared("iron sights", type, [=](Modeller m) {
    const GunShape& gun = ShapeOf(type);
    const float front = (gun.IsPistol() ? gun.receiver : gun.handguard) - 0.03f, line = kIronSightHeight;
    const Modeller steel = m.With(kSteel);
    steel.Box({0, (line - 0.008f) / 2, -0.04f}, {0.022f, line - 0.008f, 0.008f});
    steel.Mirrored().Box({0.008f, line - 0.004f, -0.04f}, {0.006f, 0.009f, 0.004f});
    steel.Box({0, (line - 0.014f) / 2, front}, {0.008f, line + 0.008f, 0.012f}, {.taper = {0.4f, 0.4f}});
    m.With({.color = Rgb(0x9CFF6B), .glow = 1}).Box({0, line - 0.0015f, front}, Vec3(0.003f));
  });
}

}  // namespace content
