#include "content/soldiers/body_rig.h"

#include "content/kit/modeller.h"
#include "content/kit/patterns.h"
#include "content/soldiers/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/render/effects.h"
#include "game/ui/store/store_character.h"

namespace content {
namespace {

struct Outfit {
  Color cloth, gear, skin;
};

// In the order of the characters.
constexpr Outfit kOutfits[] = {
    {Rgb(0x6B7547), Rgb(0x3E4430), Rgb(0xD9A583)}, {Rgb(0x3C5578), Rgb(0x232E3F), Rgb(0xB97F5B)},
    {Rgb(0xD8C23A), Rgb(0x2F6E6A), Rgb(0xE6BB9B)}, {Rgb(0x8A3FA0), Rgb(0x2E8B57), Rgb(0xF0E2D6)},
    {Rgb(0x7D8187), Rgb(0x54402E), Rgb(0xC8946E)}, {Rgb(0x2B2B30), Rgb(0xB8922F), Rgb(0x8A5A3C)},
    {Rgb(0x1F2533), Rgb(0xA8262B), Rgb(0xDDB48F)}, {Rgb(0x35302F), Rgb(0xD6D0C0), Rgb(0xBDB8AE)},
};
constexpr int kCharacters = std::size(kOutfits);
constexpr Color kLeather = Rgb(0x24211F);

using Part = void (*)(Modeller, Outfit);

void Hips(Modeller m, Outfit outfit) {
  m.Colored(outfit.cloth)
      .Loft({{{0, -0.12f, 0}, {0.3f, 0.2f}}, {{0, 0, 0}, {0.36f, 0.24f}}, {{0, 0.1f, 0}, {0.32f, 0.22f}}}, 8);
  m.Colored(kLeather).Box({0, 0.06f, 0}, {0.35f, 0.05f, 0.245f}, {.bevel = 0.015f});
}

void Belly(Modeller m, Outfit outfit) {
  m.Colored(outfit.cloth).Loft({{{0, 0, 0}, {0.31f, 0.21f}}, {{0, 0.26f, 0}, {0.35f, 0.24f}}}, 8);
}

void Chest(Modeller m, Outfit outfit) {
  m.Colored(outfit.cloth)
      .Loft(
          {{{0, -0.08f, 0}, {0.34f, 0.23f}}, {{0, 0.16f, 0}, {0.42f, 0.25f}}, {{0, 0.24f, 0}, {0.2f, 0.16f}}},
          8);
  m.Colored(outfit.skin).Cylinder({0, 0.2f, 0}, {0, 0.3f, 0.01f}, 0.055f, {.sides = 7});
}

void Head(Modeller m, Outfit outfit) {
  m.Colored(outfit.skin).Ellipsoid({0, 0.1f, 0.01f}, {0.092f, 0.12f, 0.105f}, 8);
  m.Colored(outfit.skin).Box({0, 0.075f, 0.112f}, {0.025f, 0.04f, 0.025f}, {.taper = {0.6f, 0.4f}});
}

void UpperArm(Modeller m, Outfit outfit) {
  m.Colored(outfit.cloth).Ball({0, 0, 0}, 0.072f, 7);
  m.Colored(outfit.cloth).Cylinder({0, 0, 0}, {0, -0.3f, 0}, 0.064f, {.sides = 7, .endRadius = 0.052f});
}

void Forearm(Modeller m, Outfit outfit) {
  m.Colored(outfit.cloth).Cylinder({0, 0.03f, 0}, {0, -0.27f, 0}, 0.054f, {.sides = 7, .endRadius = 0.04f});
}
void Fist(Modeller m, Outfit) {
  m.Colored(kLeather).Box({0, 0, 0}, {0.075f, 0.09f, 0.095f}, {.bevel = 0.018f});
}
void Thigh(Modeller m, Outfit outfit) {
  m.Colored(outfit.cloth).Cylinder({0, 0.03f, 0}, {0, -0.45f, 0}, 0.095f, {.sides = 8, .endRadius = 0.072f});
}

void Shin(Modeller m, Outfit outfit) {
  m.Colored(outfit.cloth).Cylinder({0, 0.02f, 0}, {0, -0.28f, 0}, 0.073f, {.sides = 8, .endRadius = 0.06f});
  m.Colored(outfit.gear).Box({0, -0.02f, 0.06f}, {0.11f, 0.14f, 0.05f}, {.bevel = 0.018f});
  m.Colored(kLeather).Cylinder({0, -0.26f, 0}, {0, -0.42f, 0}, 0.062f, {.sides = 8});
}

void Boot(Modeller m, Outfit) {
  m.Colored(kLeather).Extrude(
      {{-0.07f, -0.08f}, {0.19f, -0.08f}, {0.18f, -0.025f}, {0.06f, 0.03f}, {-0.07f, 0.03f}}, 0.11f, 0.012f);
}

void Vest(Modeller m, Outfit outfit) {
  const Modeller gear = m.Colored(outfit.gear);
  gear.Box({0, 0.03f, 0}, {0.34f, 0.33f, 0.29f}, {.bevel = 0.035f});
  gear.Colored(outfit.gear.Scaled(0.75f))
      .Repeated(3, {0.095f, 0, 0})
      .Box({-0.095f, -0.06f, 0.16f}, {0.08f, 0.13f, 0.05f});
  gear.Box({0, 0.04f, -0.18f}, {0.25f, 0.28f, 0.1f}, {.bevel = 0.025f});
}

void Helmet(Modeller m, Outfit outfit) {
  m.Colored(outfit.gear).Lathe({{0.128f, 0.125f}, {0.12f, 0.18f}, {0.08f, 0.235f}, {0.02f, 0.25f}}, kUp, 10);
  m.With({Rgb(0x18222B), 0.9f}).Box({0, 0.11f, 0.085f}, {0.17f, 0.045f, 0.065f}, {.bevel = 0.012f});
}

Object& Wear(Object& joint, const std::string& name, Part part, int outfit) {
  const auto mesh =
      SharedMesh(fmt::format("soldier {} {}", name, outfit), [=](Modeller m) { part(m, kOutfits[outfit]); });
  return AddModel(joint, name + "-shape", mesh).Owner();
}

void AddCharacter(const BodyRig& rig, int outfit) {
  Wear(*rig.hips, "hips", Hips, outfit);
  Wear(*rig.hips->FindChild("spine"), "belly", Belly, outfit);
  Wear(*rig.chest, "chest", Chest, outfit);
  Wear(*rig.head, "head", Head, outfit);
  for (const auto& arm : {rig.leftArm, rig.rightArm}) {
    Wear(*arm.upper, "upper-arm", UpperArm, outfit);
    Wear(*arm.middle, "forearm", Forearm, outfit);
    Wear(*arm.end, "fist", Fist, outfit);
  }
  for (const auto& leg : {rig.leftLeg, rig.rightLeg}) {
    Wear(*leg.upper, "thigh", Thigh, outfit);
    Wear(*leg.middle, "shin", Shin, outfit);
    Wear(*leg.end, "boot", Boot, outfit);
  }
}

std::vector<CharacterAccessorieStruct> Wardrobe(Object& joint, const std::string& name, Part part,
                                                CharacterAccessories first, int count) {
  std::vector<CharacterAccessorieStruct> parts;
  for (int i = 0; i < count; ++i) {
    parts.push_back({Wear(joint, name, part, std::min(i, kCharacters - 1)),
                     static_cast<CharacterAccessories>(static_cast<int>(first) + i)});
    parts.back().obj->SetActive(false);
  }
  return parts;
}

int OutfitOf(CharacterAccessories character) {
  return std::clamp(static_cast<int>(character) - static_cast<int>(CharacterAccessories::LiuetenantBody), 0,
                    kCharacters - 1);
}

}  // namespace

std::shared_ptr<Texture> SleeveTexture(CharacterAccessories character) {
  const Color cloth = kOutfits[OutfitOf(character)].cloth;
  return PatternTexture(128, [=](Vec2 point) { return cloth.Scaled(Mottle(point, 5) > 0.52f ? 0.72f : 1); });
}

BodyRig BuildBodyRig(Object& body, CharacterAccessories character) {
  const BodyRig rig = AddSkeleton(body);
  AddCharacter(rig, OutfitOf(character));
  auto& wardrobe = body.Add<StoreCharacter>();
  wardrobe.jacket = Wardrobe(*rig.chest, "jacket", Vest, CharacterAccessories::LiuetenantJacket, kCharacters);
  wardrobe.mask = Wardrobe(*rig.head, "mask", Helmet, CharacterAccessories::LiuetenantMask, kCharacters + 1);
  body.Add<PosedModels>();
  body.Add<ContactShadow>();
  body.Add<Animator>(BodyMotions());
  return rig;
}

}  // namespace content
