/*
 * Models and pictures the market's goods: gold, cash, power cells and bundles. Small shapers draw
 * one piece, Pyramid and Hoard pile pieces up by tier, and Picture turns a shaper into a sprite.
 * AddMarketPictures registers makers under names such as gold_pack1, and these hold copies of
 * their shaper and framing because the originals are locals of the registering call.
 */
#include "content/kit/modeller.h"
#include "content/kit/pictures.h"
#include "content/sprites/sprite_lists.h"
#include "content/theme/theme.h"
#include "content/weapons/weapon_rigs.h"

namespace content {
namespace {

constexpr Finish kBullion{Rgb(0xEDAE22), 0.7f, 0.05f}, kNotes{Rgb(0x58B765), 0.1f, 0.15f};
constexpr Finish kSteel{Rgb(0x77838F), 0.6f}, kCharge{theme::kEnergy, 0.4f, 0.7f};
constexpr ModelFraming kPackView{.width = 320, .height = 320, .view = {26, 32, 0}, .margin = 0.04f};

// A bar and a wad each take this much room in a pile.
constexpr Vec3 kPiece{0.11f, 0.05f, 0.22f};

// Stays within kPiece, 0.1 of 0.11 wide and 0.21 of 0.22 deep, so neighbours in a row don't touch.
// The plate on top is centred on the surface at 0.05 and shows 0.001 above it.
void GoldBar(const Modeller& m) {
  m.With(kBullion).Box({0, 0.025f, 0}, {0.1f, 0.05f, 0.21f}, {.bevel = 0.004f, .taper = {0.74f, 0.88f}});
  m.With(kBullion).Colored(Rgb(0xC98F14)).Box({0, 0.05f, 0}, {0.036f, 0.002f, 0.1f});
}

void CashWad(const Modeller& m) {
  const Modeller paper = m.With(kNotes);
  // Three bundles 0.014 thick at steps of 0.016 leave thin gaps and end at 0.047, where the print
  // lies. The paper band, slightly wider than the notes, wraps the whole stack.
  paper.Repeated(3, {0, 0.016f, 0}).Box({0, 0.008f, 0}, {0.1f, 0.014f, 0.21f}, {.bevel = 0.002f});
  paper.Colored(Rgb(0x2F7D43)).Box({0, 0.047f, 0}, {0.076f, 0.002f, 0.18f});
  paper.Colored(Rgb(0xF3EBD0)).Box({0, 0.025f, 0}, {0.104f, 0.051f, 0.045f});
}

void Pyramid(const Modeller& m, int base, const Shaper& piece) {
  for (int layer = 0; layer < base; ++layer) {
    const int count = base - layer;
    // Centring each row shifts it half a piece against the one below, so pieces rest on the
    // joints. A base of 4 starts at x = -0.165, the next row at -0.11, and the pile holds 4 + 3 +
    // 2 + 1 = 10.
    piece(m.At({-kPiece.x * (count - 1) / 2, kPiece.y * layer, 0}).Repeated(count, {kPiece.x, 0, 0}));
  }
}

// Stands on the origin.
void Crate(const Modeller& m, Vec3 size, Color color) {
  const Vec3 middle{0, size.y / 2, 0};
  m.With({color, 0.3f, 0.1f}).Box(middle, size, {.bevel = 0.01f});
  const Modeller steel = m.With(kSteel);
  // The straps are a little larger than the box, because faces in the same plane would flicker
  // through each other.
  steel.Mirrored().Box(middle + Vec3(size.x * 0.36f, 0, 0), {0.035f, size.y + 0.008f, size.z + 0.012f},
                       {.bevel = 0.003f});
  steel.Box({0, size.y * 0.78f, 0}, {size.x + 0.01f, 0.014f, size.z + 0.01f});
  m.With(kBullion).Box({0, size.y * 0.66f, -size.z / 2}, {0.05f, 0.06f, 0.024f}, {.bevel = 0.004f});
}

// Tier 1 is a few pieces; tier 4 a crate with more on top and in front.
void Hoard(const Modeller& m, int tier, const Shaper& piece) {
  // Tiers 1 and 2 are bare piles with bases of 2 and 4, that is 3 and 10 pieces.
  if (tier <= 2) return Pyramid(m, 2 * tier, piece);
  const Vec3 crate = tier == 3 ? Vec3(0.5f, 0.16f, 0.3f) : Vec3(0.62f, 0.3f, 0.34f);
  Crate(m, crate, tier == 3 ? Rgb(0x56643F) : Rgb(0x8E2F26));
  // Starts at the crate's lid with a base of 4 or 5. Five pieces take 0.55 of the larger crate's
  // 0.62, so a wider base would overhang.
  Pyramid(m.At({0, crate.y, 0}), tier + 1, piece);
  // Six more pieces, turned by 12 degrees and far enough forward to clear the crate's front at
  // -0.17.
  if (tier == 4) Pyramid(m.At({0.12f, 0, -0.33f}, {0, -12, 0}), 3, piece);
}

void PowerCells(const Modeller& m, int count) {
  constexpr float kPitch = 0.15f;
  // Centres the row on the origin: three cells start at x = -0.15. The pitch leaves 0.018 between
  // caps of radius 0.066.
  const Modeller cell = m.At({-kPitch * (count - 1) / 2, 0, 0}).Repeated(count, {kPitch, 0, 0});
  const RoundShape round{.sides = 20, .bevel = 0.005f};
  cell.With(kCharge).Cylinder({0, 0.03f, 0}, {0, 0.19f, 0}, 0.058f, round);
  // One cap drawn twice, from 0 to 0.04 and from 0.18 to 0.22; both overlap the charge by 0.01 so
  // that no gap shows.
  cell.With(kSteel).Repeated(2, {0, 0.18f, 0}).Cylinder({0, 0, 0}, {0, 0.04f, 0}, 0.066f, round);
  cell.With(kBullion).Cylinder({0, 0.22f, 0}, {0, 0.24f, 0}, 0.024f, round);
  // The sign lies at z = -0.06, just outside the charge's radius of 0.058, so it isn't buried in
  // the cylinder.
  cell.With({Color(), 0, 1})
      .At({0, 0.11f, -0.06f}, {0, 90, 0})
      .Extrude({{0.014f, 0.055f},
                {-0.028f, -0.008f},
                {-0.004f, -0.008f},
                {-0.014f, -0.055f},
                {0.028f, 0.01f},
                {0.004f, 0.01f}},
               0.006f);
}

Sprite Picture(const Shaper& shape, ModelFraming framing = kPackView) {
  return ModelPicture([shape](Object& model) { AddModel(model, "pack", MakeMesh(shape)); }, framing);
}

struct BundleLook {
  const char* id;
  WeaponType gun;
  Color crate;
};
constexpr BundleLook kBundles[] = {{"bundle_raider", WeaponType::MP9, Rgb(0x5E7040)},
                                   {"bundle_marksman", WeaponType::AWP, Rgb(0xB4C6D4)},
                                   {"bundle_demolition", WeaponType::AKM, Rgb(0xC8571B)},
                                   {"bundle_shadow", WeaponType::MP11, Rgb(0x4B3F78)}};

// Its gun over its crate.
Sprite BundlePicture(const BundleLook& look) {
  const auto build = [look](Object& model) {
    AddModel(model, "crate", MakeMesh([look](const Modeller& m) {
               Crate(m, {0.66f, 0.26f, 0.3f}, look.crate);
             }));
    // The crate is 0.26 high, so a gun placed at 0.4 hangs above the lid.
    BuildBodyWeapon(model.AddChild("gun", {-0.13f, 0.4f, 0}).SetLocalEuler({-16, 90, 0}), look.gun);
  };
  return ModelPicture(build, {.width = 320, .height = 320, .view = {14, 18, 0}});
}

}  // namespace

void AddMarketPictures(ObjectManager& sprites) {
  const auto addPack = [&sprites](const char* family, int tier, const Shaper& shape,
                                  ModelFraming framing = kPackView) {
    sprites.Add(TypeOfList::MarketItem, family + std::to_string(tier),
                [=] { return Picture(shape, framing); });
  };
  for (int tier = 1; tier <= 4; ++tier) {
    // `tier` is captured by value, since the loop variable is gone by the time a stored maker
    // runs.
    addPack("gold_pack", tier, [tier](const Modeller& m) { Hoard(m, tier, GoldBar); });
    addPack("cash_pack", tier, [tier](const Modeller& m) { Hoard(m, tier, CashWad); });
  }
  for (int tier = 1; tier <= 3; ++tier) {
    addPack("pack", tier, [tier](const Modeller& m) { PowerCells(m, tier); },
            {.width = 400, .height = 200, .view = {14, 8, 0}});
  }
  for (const BundleLook& look : kBundles)
    sprites.Add(TypeOfList::BundleItem, look.id, [&look] { return BundlePicture(look); });
}

}  // namespace content
