/*
 * Puts a soldier together on a given object: first the skeleton, since the body, the jackets and
 * the masks all hang on its joints, then the components that dress, draw and animate it. The
 * character value is turned into an index that picks both the body and the color of the sleeves.
 */
#include "content/soldiers/body_rig.h"

#include <span>

#include "content/kit/patterns.h"
#include "content/soldiers/outfits.h"
#include "content/soldiers/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/render/effects.h"
#include "game/ui/store/store_character.h"

namespace content {
namespace {

// All of them hidden, until one is put on.
std::vector<CharacterAccessorieStruct> Wardrobe(Object& joint, const std::string& name,
                                                std::span<const outfits::Garment> shapes,
                                                CharacterAccessories first) {
  std::vector<CharacterAccessorieStruct> parts;
  for (int i = 0; i < std::ssize(shapes); ++i) {
    Object& part =
        AddModel(joint, name + "-shape", SharedMesh(fmt::format("soldier {} {}", name, i), shapes[i]))
            .Owner();
    part.SetActive(false);
    // The garments must be listed in the order of the enum's values, since the value is found by
    // counting up from `first`.
    parts.push_back({part, static_cast<CharacterAccessories>(static_cast<int>(first) + i)});
  }
  return parts;
}

int IndexOf(CharacterAccessories character) {
  using enum CharacterAccessories;
  // A value outside the range of bodies is taken as the nearest one, so the index always fits the
  // tables of outfits.
  return static_cast<int>(std::clamp(character, LiuetenantBody, GrimBody)) - static_cast<int>(LiuetenantBody);
}

}  // namespace

std::shared_ptr<Texture> SleeveTexture(CharacterAccessories character) {
  const Color cloth = outfits::SleeveColor(IndexOf(character));
  return PatternTexture(128, [=](Vec2 point) { return cloth.Scaled(Mottle(point, 5) > 0.52f ? 0.8f : 1); });
}

BodyRig BuildBodyRig(Object& body, CharacterAccessories character) {
  BodyRig rig = AddSkeleton(body);
  outfits::AddBody(rig, IndexOf(character));
  auto& wardrobe = body.Add<StoreCharacter>();
  wardrobe.jacket = Wardrobe(*rig.chest, "jacket", outfits::kJackets, CharacterAccessories::LiuetenantJacket);
  wardrobe.mask = Wardrobe(*rig.head, "mask", outfits::kMasks, CharacterAccessories::LiuetenantMask);
  body.Add<PosedModels>();
  body.Add<ContactShadow>();
  body.Add<Animator>(BodyMotions());
  return rig;
}

}  // namespace content
