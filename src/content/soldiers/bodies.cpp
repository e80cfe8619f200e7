/*
 * Models the soldiers' bodies in code, one mesh for each joint of the rig. A row of kBuilds
 * describes a character by colours, bulk and a few choices, and the part functions turn that row
 * into shapes placed around their joint's origin, with y up and z forward. Limb does most of the
 * work by joining rounded cross-sections into a closed form. AddBody hangs the meshes on a rig and
 * shares them by part and character.
 */
#include "content/soldiers/outfits.h"

namespace content::outfits {
namespace {

enum class Hair { Cropped, Moustache, Bun, Tufts, Mane, Bald, Plait, Gaunt };
// The choice reaches beyond the belt: Holster changes the buckle to brass, and Sash leaves the
// pockets off the thighs.
enum class Belt { Pouches, Holster, Flasks, Sash };
enum class Arms { Sleeves, Rolled, Gauntlets, Wrapped };

// kBuilds fills this by position. Five colours stand in a row, so swapping two of them still
// compiles and merely paints the wrong part.
struct Build {
  Color top, trousers, trim, skin, hair;
  float bulk;  // of the limbs
  Hair head;
  Belt belt;
  Arms arms;
  bool kneePads;
};

// The row number is the character's number. If kCharacters outgrew the rows, the extra ones would
// be zeroed, with a bulk of 0 that shrinks the limbs to nothing.
constexpr Build kBuilds[kCharacters] = {
    {Rgb(0x8A8455), Rgb(0x59603C), Rgb(0x3A3F2A), Rgb(0xD9A583), Rgb(0x5B3A22), 1, Hair::Cropped,
     Belt::Pouches, Arms::Rolled, true},
    {Rgb(0x46648F), Rgb(0x2C3A52), Rgb(0x1E2635), Rgb(0xB97F5B), Rgb(0xB9B9B4), 1.08f, Hair::Moustache,
     Belt::Holster, Arms::Sleeves, true},
    {Rgb(0xE0BE2E), Rgb(0xC9A825), Rgb(0x1F5F5E), Rgb(0xE6BB9B), Rgb(0x9C3F1E), 0.9f, Hair::Bun, Belt::Flasks,
     Arms::Gauntlets, true},
    {Rgb(0xE9E2D2), Rgb(0x1E7F9C), Rgb(0xD9522B), Rgb(0xC99672), Rgb(0xE0702A), 0.88f, Hair::Tufts,
     Belt::Sash, Arms::Wrapped, false},
    {Rgb(0x6D5A45), Rgb(0x4D5450), Rgb(0x3A2C20), Rgb(0xC8946E), Rgb(0x77716A), 1.24f, Hair::Mane,
     Belt::Pouches, Arms::Rolled, false},
    {Rgb(0x4A3440), Rgb(0x3A3038), Rgb(0xE8E4DA), Rgb(0x8A5A3C), Rgb(0x1B1715), 1.2f, Hair::Bald,
     Belt::Holster, Arms::Sleeves, false},
    {Rgb(0x323C58), Rgb(0x272E44), Rgb(0xB92C31), Rgb(0xDDB48F), Rgb(0x15151A), 0.86f, Hair::Plait,
     Belt::Sash, Arms::Wrapped, false},
    {Rgb(0x4A4846), Rgb(0x37332F), Rgb(0xB9B19C), Rgb(0xBDB8AE), Rgb(0x55524E), 0.94f, Hair::Gaunt,
     Belt::Flasks, Arms::Gauntlets, true},
};

// Rounded sections from the top down, as {height, width, depth, shift forward}.
void Limb(const Modeller& m, float bulk, std::initializer_list<Vec4> rows) {
  std::vector<Section> sections;
  // Inserting at the front turns the order round, because Loft takes its sections from the bottom
  // up: heights 0.1, -0.03, -0.14 arrive as -0.14, -0.03, 0.1. Bulk scales width and depth but not
  // height or shift, so a stout limb is as long as a thin one.
  for (const Vec4 row : rows)
    sections.insert(sections.begin(), {{0, row.x, row.w}, Vec2(row.y, row.z) * bulk, 0.85f});
  m.Loft(sections, 8);
}

void AddBeltGear(const Modeller& m, const Build& build) {
  const Modeller trim = m.Colored(build.trim), leather = m.With(kLeather);
  switch (build.belt) {
    case Belt::Pouches:
      trim.Mirrored().At({0.165f, 0.02f, 0.06f}, {0, 55, 0}).Box({}, {0.09f, 0.11f, 0.06f}, {0.012f});
      return trim.Box({0, 0.01f, -0.14f}, {0.2f, 0.11f, 0.07f}, {0.018f});
    case Belt::Holster:
      leather.At({0.195f, -0.06f, 0}, {8, 0, 4}).Box({}, {0.045f, 0.2f, 0.07f}, {0.012f, {1, 1.6f}});
      return m.With(kSteel).Bar({0.19f, 0.04f, -0.01f}, {0.19f, 0.1f, -0.06f}, {0.028f, 0.04f});
    case Belt::Flasks:
      return m.With({Rgb(0x62D6A8), 0.8f, 0.45f})
          .Mirrored()
          .Repeated(2, {0.035f, 0, -0.05f})
          .Cylinder({0.14f, -0.03f, 0.105f}, {0.14f, 0.08f, 0.105f}, 0.024f,
                    {.sides = 6, .endRadius = 0.014f});
    case Belt::Sash:
      // Slightly larger than the leather belt that Hips has already made, 0.37 against 0.36 at the
      // widest, so it covers the belt. Its front, at about 0.134, also hides the buckle, which
      // ends at 0.13.
      Limb(trim, 1, {{0.13f, 0.33f, 0.24f, 0}, {0.07f, 0.37f, 0.27f, 0}, {0, 0.365f, 0.26f, 0}});
      return trim.At({-0.17f, 0.04f, 0.06f}, {0, 0, -10})
          .Repeated(2, {-0.012f, 0.06f, -0.06f})
          .Box({0, -0.17f, 0}, {0.014f, 0.3f, 0.075f}, {.taper = {1, 0.5f}});
  }
}

void Hips(const Modeller& m, const Build& build) {
  // The hips ignore bulk, which lets the belt, the buckle and the gear keep fixed positions on
  // every build. The belt below is about 0.03 wider than the trousers so that it stands clear of
  // them.
  Limb(m.Colored(build.trousers), 1,
       {{0.1f, 0.3f, 0.21f, 0}, {-0.03f, 0.36f, 0.25f, -0.008f}, {-0.14f, 0.2f, 0.16f, 0}});
  Limb(m.With(kLeather), 1, {{0.085f, 0.335f, 0.24f, 0}, {0.03f, 0.36f, 0.255f, -0.004f}});
  m.With(build.belt == Belt::Holster ? kBrass : kSteel).Box({0, 0.057f, 0.123f}, {0.06f, 0.045f, 0.014f});
  AddBeltGear(m, build);
}

void Belly(const Modeller& m, const Build& build) {
  // 0.86 and 1.24 are the smallest and largest bulk in kBuilds, and a new build beyond them calls
  // for new limits. The belly varies less than the limbs: a bulk of 1 gives a girth of about 0.99.
  const float girth = Lerp(0.92f, 1.1f, InverseLerp(0.86f, 1.24f, build.bulk));
  Limb(m.Colored(build.top), girth,
       {{0.27f, 0.31f, 0.21f, 0}, {0.12f, 0.305f, 0.22f, 0.005f}, {0, 0.29f, 0.2f, 0}});
}

void Chest(const Modeller& m, const Build& build) {
  const Modeller top = m.Colored(build.top);
  Limb(top, 1,
       {{0.26f, 0.15f, 0.13f, -0.01f},
        {0.2f, 0.39f, 0.2f, -0.005f},
        {0.1f, 0.39f, 0.25f, 0.005f},
        {-0.08f, 0.32f, 0.22f, 0}});
  Limb(top.Colored(build.top.Scaled(0.75f)), 1, {{0.285f, 0.14f, 0.135f, -0.008f}, {0.23f, 0.18f, 0.17f, 0}});
  // The neck follows bulk although the collar does not. At the largest bulk its radius is 0.05 *
  // 1.24 = 0.062, which still fits inside the collar's half depth of 0.0675.
  m.Colored(build.skin.Scaled(0.88f))
      .Cylinder({0, 0.22f, -0.005f}, {0, 0.33f, 0.005f}, 0.05f * build.bulk, {.sides = 8});
}

void AddHair(const Modeller& hair, Hair style) {
  // The cap of hair that the styles below add to. Cropped and Gaunt consist of nothing else.
  if (style != Hair::Bald)
    Limb(hair, 1,
         {{0.236f, 0.1f, 0.12f, -0.01f},
          {0.18f, 0.186f, 0.2f, -0.01f},
          {0.11f, 0.18f, 0.14f, -0.04f},
          {0.045f, 0.12f, 0.07f, -0.05f}});
  switch (style) {
    case Hair::Moustache:
      return hair.Mirrored().Bar({0, 0.07f, 0.108f}, {0.045f, 0.052f, 0.094f}, {0.014f, 0.018f});
    case Hair::Bun:
      return hair.Ball({0, 0.1f, -0.13f}, 0.048f, 7);
    case Hair::Tufts:
      return hair.Mirrored()
          .Repeated(2, {-0.01f, -0.045f, -0.03f})
          .Cylinder({0.06f, 0.14f, -0.04f}, {0.15f, 0.15f, -0.07f}, 0.04f, {.sides = 5, .endRadius = 0});
    case Hair::Mane:
      // The first form hangs behind the head, with negative shifts; the second is the beard, which
      // comes forward as it narrows.
      Limb(hair, 1, {{0.12f, 0.19f, 0.12f, -0.06f}, {0, 0.2f, 0.1f, -0.08f}, {-0.06f, 0.1f, 0.04f, -0.11f}});
      return Limb(hair, 1,
                  {{0.06f, 0.165f, 0.16f, 0.022f}, {0, 0.13f, 0.12f, 0.05f}, {-0.07f, 0.03f, 0.03f, 0.09f}});
    case Hair::Bald:
      return hair.Box({0, 0.012f, 0.088f}, {0.045f, 0.045f, 0.03f}, {.taper = {1.3f, 1}});
    case Hair::Plait:
      return hair.Tube({{0, 0.17f, -0.1f}, {0, 0.15f, -0.17f}, {0, 0.02f, -0.2f}, {0, -0.14f, -0.19f}}, 0.02f,
                       5);
    case Hair::Cropped:
    case Hair::Gaunt:
      return;
  }
}

void Head(const Modeller& m, const Build& build) {
  const Modeller skin = m.Colored(build.skin), hair = m.Colored(build.hair);
  // The square root softens bulk, so the jaw goes from about 0.13 to 0.156. The sections above it
  // have fixed widths, because the hair is modelled to one size of skull.
  const float jaw = build.head == Hair::Gaunt ? 0.115f : 0.14f * std::sqrt(build.bulk);
  // Passed straight to Loft, so these sections run from the bottom up, unlike the rows given to
  // Limb.
  skin.Loft({{{0, -0.005f, 0.05f}, {jaw * 0.5f, 0.07f}, 0.7f},
             {{0, 0.035f, 0.017f}, {jaw, 0.16f}, 0.8f},
             {{0, 0.1f, 0.003f}, {0.17f, 0.195f}, 0.85f},
             {{0, 0.165f, 0}, {0.172f, 0.2f}, 0.85f},
             {{0, 0.222f, -0.005f}, {0.1f, 0.12f}, 1}},
            10);
  skin.Box({0, 0.098f, 0.107f}, {0.03f, 0.05f, 0.026f}, {.taper = {0.5f, 0.3f}, .lean = {0, -0.008f}});
  skin.Mirrored().Box({0.087f, 0.11f, -0.005f}, {0.016f, 0.045f, 0.028f});
  m.Colored(build.skin * Rgb(0xB07A72)).Box({0, 0.047f, 0.096f}, {0.044f, 0.007f, 0.01f});
  const Modeller eye = m.Mirrored().At({0.038f, 0.124f, 0.09f}, {0, 18, 0});
  eye.Colored(Rgb(0xEFEAE0)).Box({}, {0.03f, 0.013f, 0.012f});
  // Sits 0.002 further forward than the white, which has the same depth; level with it, the two
  // faces would coincide and flicker.
  eye.With(kHollow).Box({-0.003f, 0, 0.002f}, {0.013f, 0.013f, 0.012f});
  eye.Colored(build.hair).At({0, 0.015f, 0.003f}, {0, 0, 9}).Box({}, {0.042f, 0.011f, 0.014f});
  AddHair(hair, build.head);
}

void UpperArm(const Modeller& m, const Build& build) {
  Limb(m.Colored(build.top), build.bulk,
       {{0.07f, 0.06f, 0.06f, 0},
        {0.025f, 0.135f, 0.14f, 0},
        {-0.1f, 0.125f, 0.135f, 0},
        {-0.27f, 0.1f, 0.105f, 0},
        {-0.33f, 0.055f, 0.055f, 0}});
  // The band is about 0.008 wider than the sleeve beneath it. Both use the same bulk, so it stays
  // outside on every build.
  Limb(m.Colored(build.trim), build.bulk, {{-0.09f, 0.133f, 0.143f, 0}, {-0.135f, 0.128f, 0.137f, 0}});
}

void Forearm(const Modeller& m, const Build& build) {
  const bool bare = build.arms == Arms::Rolled;
  const Modeller trim = m.Colored(build.trim);
  Limb(m.Colored(bare ? build.skin : build.top), build.bulk,
       {{0.02f, 0.085f, 0.085f, 0}, {-0.08f, 0.1f, 0.1f, 0}, {-0.27f, 0.062f, 0.066f, 0}});
  if (bare)
    Limb(m.Colored(build.top.Scaled(1.15f)), build.bulk,
         {{0.02f, 0.11f, 0.11f, 0}, {-0.06f, 0.12f, 0.12f, 0}});
  if (build.arms == Arms::Sleeves)
    Limb(trim, build.bulk, {{-0.21f, 0.085f, 0.088f, 0}, {-0.25f, 0.078f, 0.08f, 0}});
  if (build.arms == Arms::Gauntlets)
    Limb(trim, build.bulk, {{-0.08f, 0.13f, 0.13f, 0}, {-0.27f, 0.075f, 0.078f, 0}});
  if (build.arms == Arms::Wrapped) {
    // The modeller carries the repetition, so Limb needs no loop. The copy lies 0.06 lower, and as
    // a band is 0.035 high, 0.025 of sleeve shows in between.
    Limb(trim.Repeated(2, {0, -0.06f, 0}), build.bulk,
         {{-0.13f, 0.098f, 0.1f, 0}, {-0.165f, 0.09f, 0.092f, 0}});
  }
}

void Fist(const Modeller& m, const Build&) {
  m.With(kLeather).Box({}, {0.07f, 0.09f, 0.088f}, {0.02f});
  m.With(kLeather).Cylinder({0, 0.02f, 0}, {0, 0.065f, 0}, 0.04f, {.sides = 6});
}

void Thigh(const Modeller& m, const Build& build) {
  // Softened by the square root, so the legs differ less between builds than the arms do: 1.24
  // becomes about 1.11.
  const float bulk = std::sqrt(build.bulk);
  Limb(m.Colored(build.trousers), bulk,
       {{0.06f, 0.12f, 0.15f, 0},
        {-0.06f, 0.185f, 0.215f, 0},
        {-0.24f, 0.17f, 0.19f, 0.005f},
        {-0.42f, 0.13f, 0.14f, 0},
        {-0.485f, 0.07f, 0.07f, 0}});
  if (build.belt == Belt::Sash) return;
  // The sideways offset grows with bulk to keep the pocket half sunk in the thigh's surface
  // instead of buried or floating.
  m.Colored(build.trousers.Scaled(0.8f)).Mirrored().Box({0.078f * bulk, -0.22f, 0}, {0.03f, 0.13f, 0.11f});
}

void Shin(const Modeller& m, const Build& build) {
  const float bulk = std::sqrt(build.bulk);
  Limb(m.Colored(build.trousers), bulk,
       {{0.02f, 0.12f, 0.125f, 0}, {-0.12f, 0.138f, 0.155f, -0.01f}, {-0.25f, 0.12f, 0.13f, 0}});
  // The boot's shaft starts at -0.23, above the end of the trousers at -0.25, and is wider there,
  // so the trousers look tucked in.
  Limb(m.With(kLeather), bulk,
       {{-0.23f, 0.13f, 0.14f, 0}, {-0.33f, 0.1f, 0.11f, 0}, {-0.42f, 0.105f, 0.125f, 0}});
  if (!build.kneePads) return;
  m.With({build.trim, 0.3f}).Box({0, -0.015f, 0.062f}, {0.09f, 0.13f, 0.05f}, {0.018f, {1.2f, 1}});
}

void Boot(const Modeller& m, const Build&) {
  m.With(kLeather).Loft({{{0, -0.06f, 0.055f}, {0.115f, 0.26f}},
                         {{0, -0.02f, 0.05f}, {0.105f, 0.24f}},
                         {{0, 0.035f, 0.005f}, {0.09f, 0.12f}}},
                        8);
  // The sole is wider than the boot and its top at -0.055 overlaps the boot's lower edge at -0.06,
  // which leaves no gap between them.
  m.Colored(Rgb(0x151413))
      .Loft({{{0, -0.08f, 0.055f}, {0.122f, 0.27f}}, {{0, -0.055f, 0.055f}, {0.122f, 0.27f}}}, 8);
}

}  // namespace

// The index is not checked here: it must be from 0 to kCharacters - 1, as in AddBody.
Color SleeveColor(int character) { return kBuilds[character].top; }

void AddBody(const BodyRig& rig, int character) {
  const auto add = [&](Object& joint, const std::string& name, void (*part)(const Modeller&, const Build&)) {
    const auto shape = [=](const Modeller& m) { part(m, kBuilds[character]); };
    // The key holds the part and the character, the two things a shape depends on. If a part came
    // to depend on anything else, that would have to go into the key, or soldiers would share the
    // wrong mesh.
    AddModel(joint, name + "-shape", SharedMesh(fmt::format("soldier {} {}", name, character), shape));
  };
  add(*rig.hips, "hips", Hips);
  // Found by name, so the rig must have a \"spine\" directly reachable from the hips.
  add(*rig.hips->FindChild("spine"), "belly", Belly);
  add(*rig.chest, "chest", Chest);
  add(*rig.head, "head", Head);
  // Left and right ask for the same key and get the same mesh. Arm and leg parts must therefore be
  // symmetrical from side to side, as the mirrored thigh pockets are.
  for (const auto& arm : {rig.leftArm, rig.rightArm}) {
    add(*arm.upper, "upper-arm", UpperArm);
    add(*arm.middle, "forearm", Forearm);
    add(*arm.end, "fist", Fist);
  }
  for (const auto& leg : {rig.leftLeg, rig.rightLeg}) {
    add(*leg.upper, "thigh", Thigh);
    add(*leg.middle, "shin", Shin);
    add(*leg.end, "boot", Boot);
  }
}

}  // namespace content::outfits
