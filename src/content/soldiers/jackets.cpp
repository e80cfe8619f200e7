/*
 * Models the eight jackets out of simple solids, in metres from the chest joint with +z to the
 * front. A jacket starts from a shared base, either the cloth of Shell or the armour of Plates,
 * and lays its details on top. The details are sunk a few millimetres into the surface below, so
 * that no gap shows, and stand out far enough to be seen. Whoever changes the depth of a base must
 * therefore move what sits on it.
 */
#include "content/soldiers/outfits.h"

namespace content::outfits {
namespace {

// Round the torso from the collar down to `hem`; its front and back are about 0.145 from the middle.
void Shell(const Modeller& m, float hem, float flare = 1) {
  // `flare` scales the lowest ring alone: 1.14 widens the hem from 0.355 to 0.405, while the chest
  // and the collar stay as they are. `hem` must lie below -0.06, the height of the next ring.
  m.Loft({{{0, hem, 0}, Vec2(0.355f, 0.265f) * flare, 0.7f},
          {{0, -0.06f, 0}, {0.365f, 0.275f}, 0.7f},
          {{0, 0.11f, 0.003f}, {0.41f, 0.285f}, 0.7f},
          {{0, 0.21f, -0.005f}, {0.38f, 0.22f}, 0.7f},
          {{0, 0.262f, -0.01f}, {0.19f, 0.16f}, 0.9f}});
}

void Straps(const Modeller& m) {
  const Modeller both = m.Mirrored();
  // Up the front, over the shoulder and down the back. The top bar reaches 0.005 past the ends of
  // the others, which closes the corners.
  both.Bar({0.11f, 0.12f, 0.14f}, {0.115f, 0.245f, 0.06f}, {0.06f, 0.022f});
  both.Bar({0.115f, 0.245f, 0.065f}, {0.115f, 0.245f, -0.075f}, {0.06f, 0.022f});
  both.Bar({0.115f, 0.245f, -0.07f}, {0.11f, 0.12f, -0.14f}, {0.06f, 0.022f});
}

void Plates(const Modeller& m) {
  // The front face is at 0.12 + 0.03 = 0.15, the depth from which badges and pouches are placed.
  m.Box({0, 0.02f, 0.12f}, {0.3f, 0.3f, 0.06f}, {0.022f, {0.88f, 1}});
  m.Box({0, 0.03f, -0.115f}, {0.3f, 0.32f, 0.06f}, {0.022f});
  m.Loft({{{0, -0.17f, 0}, {0.36f, 0.26f}}, {{0, -0.02f, 0}, {0.38f, 0.265f}}}, 8);
  Straps(m);
}

void Pouches(const Modeller& m, int count) {
  // Starts half a step of 0.092 to the left for each pouch after the first, which centres the row:
  // three stand at -0.092, 0 and 0.092, two at -0.046 and 0.046.
  const Modeller row = m.At({-0.046f * (count - 1), -0.08f, 0.168f}).Repeated(count, {0.092f, 0, 0});
  row.Box({}, {0.078f, 0.125f, 0.045f}, {0.01f});
  row.With(kLeather).Box({0, 0.035f, 0.022f}, {0.02f, 0.06f, 0.008f});
}

// Strips that hang from the waist at the back, clear of running legs.
void Tail(const Modeller& m, float x, float length, float width) {
  // The first turn lays the outline across the back. The second is taken within that one and
  // swings the lower end away from the legs, so the two cannot be merged or swapped.
  m.At({x, -0.16f, -0.135f}, {0, 90, 0})
      .At({}, {0, 0, 14})
      .Extrude({{-width / 2, 0},
                {width / 2, 0},
                {width / 2, -length * 0.75f},
                {0, -length},
                {-width / 2, -length * 0.75f}},
               0.014f);
}

void FieldVest(const Modeller& m) {
  Plates(m.Colored(Rgb(0x4B5234)));
  Pouches(m.Colored(Rgb(0x77704A)), 3);
  m.Colored(Rgb(0xDE5901)).Box({-0.06f, 0.1f, 0.151f}, {0.07f, 0.035f, 0.006f});
  m.Colored(Rgb(0x5D6340)).Box({0, 0.02f, -0.19f}, {0.25f, 0.27f, 0.11f}, {0.03f, {0.85f, 0.8f}});
  m.Colored(Rgb(0x8E7F5A)).Cylinder({-0.16f, 0.2f, -0.18f}, {0.16f, 0.2f, -0.18f}, 0.048f, {.sides = 8});
}

void CommandRig(const Modeller& m) {
  const Modeller carrier = m.With({Rgb(0x232C3C), 0.2f});
  Plates(carrier);
  Pouches(m.Colored(Rgb(0x3B485E)), 2);
  carrier.Mirrored().At({0.22f, 0.235f, 0}, {0, 0, -22}).Box({}, {0.15f, 0.04f, 0.17f}, {0.014f});
  m.With(kBrass).Repeated(3, {0, 0.022f, 0}).Box({0.06f, 0.07f, 0.151f}, {0.06f, 0.011f, 0.006f});
  m.With(kLeather).Box({-0.11f, 0.16f, 0.15f}, {0.055f, 0.1f, 0.04f}, {0.008f});
  m.With({Rgb(0x5FCB6B), 0, 1}).Box({-0.11f, 0.185f, 0.171f}, {0.03f, 0.014f, 0.004f});
  m.With(kLeather).Box({-0.03f, 0.03f, -0.18f}, {0.17f, 0.24f, 0.08f}, {0.012f});
  // The foot of the antenna is inside the pack, whose top is at 0.15.
  m.With(kSteel).Cylinder({-0.09f, 0.14f, -0.19f}, {-0.13f, 0.62f, -0.24f}, 0.006f, {.sides = 4});
}

void HazardHarness(const Modeller& m) {
  const Modeller rubber = m.With({Rgb(0x1F5F5E), 0.3f});
  rubber.Repeated(3, {0, 0.085f, 0}).Box({0, -0.09f, 0.115f}, {0.28f, 0.08f, 0.07f}, {0.025f});
  rubber.Loft({{{0, -0.15f, 0}, {0.355f, 0.255f}}, {{0, -0.07f, 0}, {0.36f, 0.26f}}}, 8);
  Straps(rubber);
  // The tanks are 0.164 apart from centre to centre and 0.075 in radius, which leaves 0.014
  // between them; their bands, at 0.078, still clear each other.
  const Modeller tanks = m.Mirrored().At({0.082f, 0, -0.2f});
  tanks.With({Rgb(0xE4E8E6), 0.5f})
      .Lathe({{0.04f, -0.2f}, {0.075f, -0.16f}, {0.075f, 0.18f}, {0.05f, 0.235f}, {0.018f, 0.25f}}, kUp, 8);
  tanks.With({Rgb(0xDE5901), 0.3f}).Cylinder({0, 0.06f, 0}, {0, 0.13f, 0}, 0.078f, {.sides = 8});
  m.With(kLeather).Tube(
      {{0.08f, 0.24f, -0.2f}, {0.13f, 0.3f, -0.1f}, {0.14f, 0.26f, 0.08f}, {0.06f, 0.13f, 0.16f}}, 0.014f, 5);
  m.With({Rgb(0x62D6A8), 0.6f, 0.7f}).Cylinder({0, 0.08f, 0.14f}, {0, 0.08f, 0.168f}, 0.035f, {.sides = 8});
}

void MotleyCoat(const Modeller& m) {
  const Modeller red = m.Colored(Rgb(0xD9422B)), gold = m.Colored(Rgb(0xF2B830));
  Shell(red, -0.2f);
  // The boxes go right through the torso and come out 0.148 from the middle, so one box makes a
  // diamond on the front and on the back. Turned by 45 degrees it is 0.102 high, just under the
  // step of 0.105.
  gold.Repeated(3, {0, 0.105f, 0}).At({0, -0.1f, 0}, {0, 0, 45}).Box({}, {0.072f, 0.072f, 0.296f});
  // Half a step higher than the gold ones, to fill the gaps between them.
  m.Colored(Rgb(0x1E7F9C))
      .Mirrored()
      .Repeated(2, {0, 0.105f, 0})
      .At({0.075f, -0.048f, 0}, {0, 0, 45})
      .Box({}, {0.06f, 0.06f, 0.28f});
  m.Colored(Rgb(0xF1ECDF))
      .At({0, 0.265f, 0})
      .Around(9, kUp)
      .Cylinder({0, 0.01f, 0.05f}, {0, -0.04f, 0.2f}, 0.045f, {.sides = 4, .endRadius = 0});
  Tail(red, -0.085f, 0.29f, 0.16f);
  Tail(gold, 0.085f, 0.29f, 0.16f);
}

void PeltMantle(const Modeller& m) {
  Shell(m.With({Rgb(0x5A3B25), 0.2f}), -0.19f);
  m.With(kLeather).Bar({-0.15f, 0.17f, 0.14f}, {0.15f, -0.15f, 0.14f}, {0.02f, 0.05f});
  // The step runs parallel to the strap, so the teeth stay on it.
  m.With(kBone)
      .Repeated(3, {0.045f, -0.048f, 0})
      .Cylinder({-0.04f, 0.05f, 0.155f}, {-0.05f, -0.02f, 0.165f}, 0.012f, {.sides = 4, .endRadius = 0});
  const Modeller fur = m.Colored(Rgb(0x8F897D));
  fur.Loft({{{0, 0.14f, -0.015f}, {0.56f, 0.33f}, 0.9f},
            {{0, 0.25f, -0.02f}, {0.5f, 0.3f}, 0.9f},
            {{0, 0.31f, -0.03f}, {0.24f, 0.2f}, 1}},
           10);
  // The stretch is outside the ring, so it makes the whole circle of tufts an oval as wide as the
  // shoulders.
  fur.Colored(Rgb(0x736E65))
      .At({0, 0, -0.015f})
      .Scaled({1.65f, 1, 1})
      .Around(14, kUp)
      .Cylinder({0, 0.2f, 0.125f}, {0, 0.06f, 0.18f}, 0.04f, {.sides = 4, .endRadius = 0});
  fur.At({0, 0.16f, -0.165f}, {0, 90, 0})
      .Extrude({{-0.2f, 0},
                {0.2f, 0},
                {0.17f, -0.42f},
                {0.08f, -0.34f},
                {0, -0.55f},
                {-0.08f, -0.34f},
                {-0.17f, -0.42f}},
               0.04f, 0.012f);
}

void BoardroomPlate(const Modeller& m) {
  const Modeller coat = m.With({Rgb(0x4A3440), 0.2f});
  Shell(coat, -0.36f, 1.14f);
  coat.Mirrored().At({0.2f, 0.225f, 0}, {0, 0, -8}).Box({}, {0.17f, 0.06f, 0.19f}, {0.02f});
  const Modeller front = m.At({0, 0, 0.142f}, {0, 90, 0});
  front.With({Rgb(0xECE9E0), 0.4f}).Extrude({{-0.075f, 0.21f}, {0.075f, 0.21f}, {0, -0.08f}}, 0.014f);
  // Thicker than the shirt front it shares a plane with, so it stands out from it.
  front.Colored(Rgb(0xB3262B))
      .Extrude({{-0.012f, 0.2f}, {0.012f, 0.2f}, {0.022f, 0.02f}, {0, -0.02f}, {-0.022f, 0.02f}}, 0.024f);
  m.Colored(Rgb(0x241A20)).Mirrored().Bar({0.1f, 0.22f, 0.125f}, {0.012f, -0.08f, 0.147f}, {0.022f, 0.045f});
  m.With(kBrass).Mirrored().Repeated(2, {0, -0.075f, 0.003f}).Box({0.05f, -0.13f, 0.142f}, Vec3(0.022f));
  m.With(kBrass).Tube({{0.05f, -0.13f, 0.148f}, {0.1f, -0.18f, 0.148f}, {0.15f, -0.12f, 0.125f}}, 0.005f, 4);
}

void ShadowWrap(const Modeller& m) {
  const Modeller scales = m.With({Rgb(0x59627A), 0.55f}), silk = m.Colored(Rgb(0xB92C31));
  Shell(m.Colored(Rgb(0x1D2233)), -0.17f, 0.94f);
  // The scales are 0.055 high at a step of 0.052, so they overlap slightly.
  scales.Repeated(4, {0, 0.052f, 0.002f})
      .At({0, -0.13f, 0.137f}, {-14, 0, 0})
      .Box({}, {0.19f, 0.055f, 0.012f}, {.taper = {1.15f, 1}});
  scales.Mirrored()
      .Repeated(3, {0.03f, -0.03f, 0})
      .At({0.2f, 0.26f, 0}, {0, 0, -32})
      .Box({}, {0.08f, 0.012f, 0.16f});
  silk.Bar({0.15f, 0.2f, 0.13f}, {-0.16f, -0.12f, 0.145f}, {0.02f, 0.05f});
  silk.Loft({{{0, 0.225f, 0.005f}, {0.22f, 0.22f}, 1}, {{0, 0.29f, 0}, {0.17f, 0.17f}, 1}}, 8);
  // The scabbard, the guard and the grip continue one line from the left hip past the right
  // shoulder; move them together.
  m.With(kLeather).Bar({-0.2f, -0.25f, -0.16f}, {0.13f, 0.25f, -0.16f}, {0.026f, 0.045f});
  m.With(kBrass).Bar({0.13f, 0.25f, -0.16f}, {0.138f, 0.262f, -0.16f}, {0.06f, 0.08f});
  silk.Bar({0.13f, 0.25f, -0.16f}, {0.235f, 0.41f, -0.16f}, {0.024f, 0.034f});
}

void OssuaryShroud(const Modeller& m) {
  const Modeller cloak = m.Colored(Rgb(0x2E2B2C)), ribs = m.With({Rgb(0xC9C6BA), 0.5f});
  Shell(m.Colored(Rgb(0x1C1A1A)), -0.19f);
  ribs.Box({0, 0.03f, 0.148f}, {0.025f, 0.22f, 0.016f}, {.taper = {1.8f, 1}});
  ribs.Mirrored()
      .Repeated(4, {-0.003f, -0.052f, 0})
      .Tube({{0.01f, 0.1f, 0.147f}, {0.1f, 0.075f, 0.143f}, {0.185f, 0.1f, 0.09f}}, 0.011f, 4);
  cloak.Loft({{{0, 0.15f, -0.015f}, {0.57f, 0.31f}, 0.8f},
              {{0, 0.245f, -0.01f}, {0.47f, 0.25f}, 0.8f},
              {{0, 0.29f, -0.01f}, {0.19f, 0.17f}, 1}},
             12);
  cloak.At({0, 0.17f, -0.15f}, {0, 90, 0})
      .At({}, {0, 0, 9})
      .Extrude({{-0.22f, 0},
                {0.22f, 0},
                {0.27f, -0.75f},
                {0.17f, -0.6f},
                {0.11f, -0.88f},
                {0.03f, -0.66f},
                {-0.06f, -0.92f},
                {-0.13f, -0.62f},
                {-0.25f, -0.8f}},
               0.016f);
  m.With(kBone)
      .Mirrored()
      .Repeated(2, {0.055f, -0.015f, 0})
      .Cylinder({0.16f, 0.25f, 0}, {0.2f, 0.35f, -0.01f}, 0.02f, {.sides = 4, .endRadius = 0});
}

}  // namespace

// In the order of the characters, since Wardrobe derives the accessory from the index. A missing
// entry would still compile and leave an empty garment at the end.
const std::array<Garment, kCharacters> kJackets{FieldVest,  CommandRig,     HazardHarness, MotleyCoat,
                                                PeltMantle, BoardroomPlate, ShadowWrap,    OssuaryShroud};

}  // namespace content::outfits
