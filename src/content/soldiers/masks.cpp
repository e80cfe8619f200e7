/*
 * Builds nine pieces of headgear from simple solids, one function to each. With, At, Scaled,
 * Mirrored and the like hand back a modeller that carries a finish or a place, so a local such as
 * `shell` or `steel` lets several solids share one setting while `m` stays as the caller gave it.
 * Lengths count from the head's joint, with y up and z out of the face, and angles are in degrees.
 * Plate, OnPlate and Hood are shared parts, and kMasks is the way to these functions from outside.
 */
#include "content/soldiers/outfits.h"

namespace content::outfits {
namespace {

// Covers any face, and its own front is round about the head's axis, where OnPlate puts things.
void Plate(const Modeller& m, float chin = 0.08f) {
  // `chin` sets only the width of the lowest ring: 0.11 gives a broad jaw, 0.04 a pointed one. The
  // three middle rings are nearly as wide as deep, about 0.2, which keeps the front round for
  // OnPlate.
  m.Loft({{{0, -0.02f, 0.06f}, {chin, 0.085f}, 1},
          {{0, 0.04f, 0.026f}, {0.17f, 0.196f}, 1},
          {{0, 0.1f, 0.024f}, {0.196f, 0.2f}, 1},
          {{0, 0.17f, 0.024f}, {0.196f, 0.2f}, 1},
          {{0, 0.22f, 0.015f}, {0.13f, 0.15f}, 1}},
         12);
}

// On the plate, to either side, with z outwards.
Modeller OnPlate(const Modeller& m, float yaw, float height, float roll = 0) {
  // Mirrored stands first, so that yaw and roll are mirrored too. The first At turns about the
  // plate's axis, and the second goes 0.096 outwards along the turned z. Yaw 0 ends at z 0.12,
  // just under the plate's front at 0.024 + 0.2 / 2 = 0.124, so whatever is put there needs some
  // depth of its own to show.
  return m.Mirrored().At({0, height, 0.024f}, {0, yaw, 0}).At({0, 0, 0.096f}, {0, 0, roll});
}

void Hood(const Modeller& m, float peak) {
  // `peak` moves the top ring back and the upper rim forward by the same length, while the lower
  // rim stays: 0.025 puts them at z -0.055 and 0.135.
  m.Loft({{{0, -0.06f, -0.035f}, {0.24f, 0.2f}, 1},
          {{0, 0.1f, -0.035f}, {0.245f, 0.235f}, 0.9f},
          {{0, 0.21f, -0.015f}, {0.215f, 0.26f}, 0.9f},
          {{0, 0.275f, -0.03f - peak}, {0.06f, 0.12f}, 1}},
         10);
  // Both ends of the path lie at x 0, so the mirrored half closes it to a ring round the face.
  m.Mirrored().Tube({{0, 0.235f, 0.11f + peak},
                     {0.075f, 0.195f, 0.095f + peak},
                     {0.112f, 0.1f, 0.065f + peak},
                     {0.08f, -0.02f, 0.06f},
                     {0, -0.06f, 0.075f}},
                    0.024f, 5);
}

void PatrolHelmet(const Modeller& m) {
  const Modeller shell =
      m.With({Rgb(0x55603C), 0.25f}).At({0, 0.15f, -0.008f}, {-9, 0, 0}).Scaled({1, 1, 1.14f});
  shell.Lathe({{0.121f, -0.006f}, {0.112f, 0.012f}, {0.106f, 0.06f}, {0.075f, 0.105f}, {0.02f, 0.122f}}, kUp,
              12);
  // The shell's radius at these two heights is about 0.110 and 0.108, so the band stands out by
  // some 0.0025 all round.
  shell.With(kLeather).Cylinder({0, 0.025f, 0}, {0, 0.048f, 0}, 0.113f, {.sides = 12, .endRadius = 0.11f});
  m.With({Rgb(0x55603C), 0.25f})
      .Mirrored()
      .Box({0.1f, 0.115f, -0.02f}, {0.026f, 0.075f, 0.09f}, {0.01f, {1, 1.35f}});
  const Modeller goggles = m.Mirrored().At({0.04f, 0.208f, 0.106f}, {-18, 16, 0});
  goggles.With(kLeather).Box({}, {0.078f, 0.052f, 0.026f}, {0.01f});
  goggles.With({Rgb(0xF29A30), 0.95f, 0.2f}).Box({0, 0, 0.01f}, {0.058f, 0.034f, 0.012f});
  m.With(kLeather).Mirrored().Tube({{0.095f, 0.09f, 0}, {0.068f, 0.02f, 0.04f}, {0, -0.008f, 0.072f}}, 0.007f,
                                   4);
}

void OfficersBeret(const Modeller& m) {
  m.With(kLeather)
      .Scaled({1, 1, 1.12f})
      .Cylinder({0, 0.168f, -0.003f}, {0, 0.19f, -0.003f}, 0.098f, {.sides = 10});
  m.Colored(Rgb(0xA0242B)).At({0.022f, 0.215f, 0}, {0, 0, -16}).Ellipsoid({}, {0.125f, 0.048f, 0.122f}, 10);
  m.With(kBrass).At({-0.04f, 0.218f, 0.108f}, {0, -20, 45}).Box({}, {0.028f, 0.028f, 0.012f});
  m.With(kLeather).Mirrored().Cylinder({0.085f, 0.11f, -0.005f}, {0.118f, 0.11f, -0.005f}, 0.042f,
                                       {.sides = 8, .bevel = 0.008f});
  m.With(kLeather).Tube({{-0.11f, 0.1f, 0.02f}, {-0.09f, 0.05f, 0.09f}, {-0.03f, 0.04f, 0.125f}}, 0.005f, 4);
  m.With(kLeather).Ball({-0.028f, 0.04f, 0.126f}, 0.012f, 5);
}

void Rebreather(const Modeller& m) {
  const Modeller rubber = m.With({Rgb(0x1F4F50), 0.3f});
  Plate(rubber);
  OnPlate(m.With(kSteel), 26, 0.135f).Cylinder({0, 0, -0.01f}, {0, 0, 0.014f}, 0.036f, {.sides = 10});
  OnPlate(m.With({Rgb(0x7CF0C0), 0.9f, 0.6f}), 26, 0.135f)
      .Cylinder({}, {0, 0, 0.017f}, 0.028f, {.sides = 10});
  rubber.Cylinder({0, 0.06f, 0.1f}, {0, 0.04f, 0.16f}, 0.04f, {.sides = 8, .endRadius = 0.026f});
  m.With({Rgb(0xE0BE2E), 0.4f})
      .Mirrored()
      .Cylinder({0.045f, 0.04f, 0.1f}, {0.1f, 0.01f, 0.14f}, 0.036f, {.sides = 8, .bevel = 0.007f});
  m.With(kLeather)
      .Scaled({1, 1, 1.15f})
      .Cylinder({0, 0.135f, -0.005f}, {0, 0.16f, -0.005f}, 0.1f, {.sides = 10});
}

void PaintedGrin(const Modeller& m) {
  Plate(m.With({Rgb(0xF2B830), 0.6f}), 0.05f);
  OnPlate(m.Colored(Rgb(0x1E7F9C)), 24, 0.135f, 45).Box({}, {0.052f, 0.052f, 0.008f});
  OnPlate(m.With(kHollow), 24, 0.135f, -12).Box({}, {0.036f, 0.014f, 0.013f});
  for (const float yaw : {6.f, 18.f, 30.f, 42.f}) {
    // Outer teeth sit higher, lean more and get shorter, which bends the row into a grin: from yaw
    // 6 to 42 the height goes from 0.049 to 0.087 and the bone's length from 0.033 to 0.015.
    const Modeller tooth = OnPlate(m, yaw, 0.048f + yaw * yaw * 2.2e-5f, yaw * 0.9f);
    tooth.With(kHollow).Box({0, 0, -0.004f}, {0.028f, 0.05f - yaw * 6e-4f, 0.016f});
    tooth.With(kBone).Box({0, 0, -0.002f}, {0.018f, 0.036f - yaw * 5e-4f, 0.017f});
  }
  const Modeller hat = m.At({0.02f, 0.215f, 0}, {-6, 0, -14});
  hat.Colored(Rgb(0xD9422B)).Cylinder({}, {0, 0.17f, 0}, 0.085f, {.sides = 8, .endRadius = 0.006f});
  hat.With(kBrass).Ball({0, 0.18f, 0}, 0.02f, 6);
}

void WolfVisage(const Modeller& m) {
  const Modeller steel = m.With({Rgb(0x5F6870), 0.6f});
  steel.Loft({{{0, 0.065f, 0.005f}, {0.21f, 0.235f}, 0.8f},
              {{0, 0.18f, 0.005f}, {0.2f, 0.235f}, 0.8f},
              {{0, 0.25f, 0}, {0.1f, 0.13f}, 1}},
             8);
  // Turned by 98 degrees, the box's height of 0.12 points forwards and slightly down, so its end
  // is near z 0.214, where the nose sits.
  steel.At({0, 0.085f, 0.155f}, {98, 0, 0}).Box({}, {0.095f, 0.12f, 0.07f}, {0.012f, {0.55f, 0.65f}});
  m.With(kHollow).Box({0, 0.088f, 0.215f}, {0.034f, 0.024f, 0.02f}, {0.006f});
  m.With(kBone)
      .Mirrored()
      .Repeated(2, {0.009f, 0, -0.04f})
      .Cylinder({0.02f, 0.06f, 0.195f}, {0.02f, 0.02f, 0.195f}, 0.008f, {.sides = 4, .endRadius = 0});
  OnPlate(m.With({Rgb(0xFFB12E), 0, 1}), 27, 0.145f, 20).Box({}, {0.04f, 0.014f, 0.018f});
  OnPlate(steel.Colored(Rgb(0x4E565E)), 27, 0.163f, 20).Box({}, {0.066f, 0.018f, 0.03f});
  steel.Mirrored().Cylinder({0.06f, 0.2f, -0.01f}, {0.1f, 0.34f, -0.02f}, 0.05f,
                            {.sides = 3, .endRadius = 0});
  steel.Mirrored().Cylinder({0.08f, 0.1f, 0.03f}, {0.15f, 0.04f, -0.02f}, 0.04f,
                            {.sides = 4, .endRadius = 0});
}

void BrassFace(const Modeller& m) {
  const Modeller brass = m.With(kBrass),
                 felt = m.Colored(Rgb(0x2C2228)).At({0, 0.18f, 0.005f}, {5, 0, 0}).Scaled({1, 1, 1.14f});
  Plate(brass, 0.11f);
  brass.Box({0, 0.1f, 0.128f}, {0.032f, 0.055f, 0.028f}, {.taper = {0.5f, 0.3f}, .lean = {0, -0.008f}});
  OnPlate(m.With(kHollow), 24, 0.13f, 8).Box({}, {0.04f, 0.013f, 0.012f});
  m.With(kHollow).Box({0, 0.045f, 0.121f}, {0.05f, 0.007f, 0.01f});
  felt.Lathe({{0.165f, 0}, {0.168f, 0.012f}, {0.104f, 0.014f}, {0.092f, 0.1f}, {0.07f, 0.112f}}, kUp, 12);
  // Keeps the hat's tilt and stretch by starting from `felt`. Its radius runs 0.002 outside the
  // crown's.
  felt.Colored(Rgb(0xB3262B))
      .Cylinder({0, 0.014f, 0}, {0, 0.042f, 0}, 0.106f, {.sides = 12, .endRadius = 0.102f});
}

void NightCowl(const Modeller& m) {
  const Modeller cloth = m.Colored(Rgb(0x272E44));
  cloth.Loft({{{0, -0.04f, 0.01f}, {0.15f, 0.16f}, 1},
              {{0, 0.03f, 0.012f}, {0.18f, 0.21f}, 0.9f},
              {{0, 0.108f, 0.008f}, {0.2f, 0.235f}, 1}},
             10);
  cloth.Loft({{{0, 0.146f, 0}, {0.2f, 0.225f}, 0.9f},
              {{0, 0.2f, -0.003f}, {0.185f, 0.21f}, 1},
              {{0, 0.25f, -0.008f}, {0.08f, 0.1f}, 1}},
             10);
  // Fills the gap between the two lofts, from y 0.108 to 0.146, at the sides and back. It ends at
  // z 0.05, so the slit for the eyes stays open in front.
  cloth.Box({0, 0.125f, -0.03f}, {0.195f, 0.06f, 0.16f}, {0.02f});
  const Modeller band = m.Colored(Rgb(0xB92C31));
  band.Loft({{{0, 0.155f, 0}, {0.206f, 0.232f}, 0.9f}, {{0, 0.183f, -0.002f}, {0.198f, 0.224f}, 0.95f}}, 10);
  band.Mirrored().Bar({0.005f, 0.17f, -0.11f}, {0.05f, 0.05f, -0.22f}, {0.03f, 0.006f});
  m.With(kSteel).Box({0, 0.17f, 0.113f}, {0.06f, 0.024f, 0.01f});
}

void BoneHood(const Modeller& m) {
  Hood(m.Colored(Rgb(0x2E2B2C)), 0.025f);
  Plate(m.With(kBone), 0.09f);
  OnPlate(m.With(kHollow), 25, 0.128f, 15).Cylinder({0, 0, -0.01f}, {0, 0, 0.005f}, 0.029f, {.sides = 6});
  OnPlate(m.With({Rgb(0x7FE0FF), 0, 1}), 25, 0.128f).Box({}, {0.009f, 0.009f, 0.013f});
  m.With(kHollow).Box({0, 0.085f, 0.121f}, {0.028f, 0.03f, 0.01f}, {.taper = {0.1f, 1}});
  // Yaw 0 lies on the centre line, so with the mirrored sides the slots stand at seven angles from
  // -30 to 30.
  for (const float yaw : {0.f, 10.f, 20.f, 30.f})
    OnPlate(m.With(kHollow), yaw, 0.042f).Box({0, 0, -0.005f}, {0.004f, 0.03f, 0.016f});
}

void MarshWraith(const Modeller& m) {
  Hood(m.Colored(Rgb(0x56684E)), 0);
  Plate(m.With({Rgb(0xD5E2DC), 0.4f, 0.2f}), 0.04f);
  OnPlate(m.With(kHollow), 24, 0.13f, 12).Ellipsoid({}, {0.018f, 0.03f, 0.007f}, 8);
  OnPlate(m.Colored(Rgb(0x6F8F86)), 25, 0.075f).Box({}, {0.004f, 0.06f, 0.006f}, {.taper = {3, 1}});
  m.Colored(Rgb(0x8A9559))
      .Mirrored()
      .Repeated(3, {0.012f, -0.02f, -0.06f})
      .Cylinder({0.1f, 0.2f, 0.04f}, {0.135f, -0.08f, 0.05f}, 0.016f, {.sides = 3, .endRadius = 0.003f});
}

}  // namespace

// The position of an entry is the number by which it is picked. Too few entries would still
// compile and leave null pointers at the end.
const std::array<Garment, kCharacters + 1> kMasks{PatrolHelmet, OfficersBeret, Rebreather,
                                                  PaintedGrin,  WolfVisage,    BrassFace,
                                                  NightCowl,    BoneHood,      MarshWraith};

}  // namespace content::outfits
