/*
 * Makes the textures of skins and scope overlays in code and registers each under the path that
 * the game data gives for it. A skin is a function from a point to a color, looked up by item
 * name; an overlay is computed pixel by pixel from the distance to its centre.
 */
#include "content/weapons/weapon_textures.h"

#include "content/kit/patterns.h"
#include "engine/scene/resources.h"
#include "game/data/data_manager.h"

namespace content {
namespace {

// With `blocks`, the patches are made of that many squares across.
Pattern Camouflage(uint32_t ground, uint32_t patches, uint32_t spots, float blocks = 0) {
  return [=](Vec2 point) {
    // Every point in a square takes the color of the square's corner: with 12 blocks, 0.30 becomes
    // 3 / 12 = 0.25.
    if (blocks > 0) point = glm::floor(point * blocks) / blocks;
    if (Mottle(point, 6, 2) > 0.58f) return Rgb(spots);
    return Rgb(Mottle(point, 4, 1) > 0.5f ? patches : ground);
  };
}

Color Stripes(Vec2 point) { return Rgb(Wrap((point.x + point.y) * 4, 1) < 0.3f ? 0xFF2A20 : 0x26262B); }
Color Gold(Vec2 point) { return Lerp(Rgb(0xE09A1E), Rgb(0xFFD95A), Mottle(point, 3)); }

// 16 by 9: black but for a round lens with a fine cross, which may be marked for range.
Bitmap ScopeOverlay(int width, int height, bool marked) {
  Bitmap overlay(width, height);
  const float radius = 0.385f * static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Folding the four quadrants into one makes `across` the distance to the nearer arm of the
      // cross and `along` the place on that arm.
      const Vec2 offset = glm::abs(Vec2(x, y) + 0.5f - Vec2(width, height) / 2.f);
      const float out = glm::length(offset) / radius;
      const float along = std::max(offset.x, offset.y), across = std::min(offset.x, offset.y);
      const bool onMark = marked && along > 20 && Wrap(along, 32) < 2;
      const bool onReticle = across < (out > 0.6f ? 3.f : onMark ? 7.f : 1.f);
      // The rim darkens softly: halfway out it is practically clear, at 0.9 its opacity is about
      // 0.23, and from 1 on it is full.
      const float rim = out >= 1 ? 1 : std::pow(out, 14.f);
      overlay.At(x, y) = ToPixel({0, 0, 0, std::max(rim, onReticle ? 0.9f : 0)});
    }
  }
  return overlay;
}

}  // namespace

std::shared_ptr<Texture> FactoryFinish() {
  // At a Mottle of 0.5 this scales by 1 / 3, which the gain of 3 brings back to 1.
  static const auto finish = PatternTexture(
      64, [](Vec2 point) { return Color().Scaled((0.9f + 0.2f * Mottle(point, 8)) / kSkinGain); });
  return finish;
}

void RegisterWeaponTextures(const Tamrick::DataManager& hub) {
  const std::map<std::string, Pattern> patterns{{"SkinDesert", Camouflage(0xE6CD9A, 0xB9975F, 0x7D6547)},
                                                {"SkinWoodland", Camouflage(0x7F9450, 0x44602F, 0x5A4128)},
                                                {"SkinArctic", Camouflage(0xFFFFFF, 0xC5D2DC, 0x667585, 32)},
                                                {"SkinUrban", Camouflage(0xB4B8BC, 0x73787E, 0x3A3E43, 12)},
                                                {"SkinCrimson", Stripes},
                                                {"SkinGold", Gold}};
  for (const auto& skin : hub.weaponTextureList) {
    const auto found = patterns.find(skin.ItemName);
    // Copied out of the local map, so that the callback does not depend on it. A skin whose name
    // has no pattern gets the factory finish.
    const Pattern pattern = found == patterns.end() ? nullptr : found->second;
    Resources::Register<Texture>(skin.FullBodyPath(),
                                 [=] { return pattern ? PatternTexture(128, pattern) : FactoryFinish(); });
  }
  for (const auto& scope : hub.scopeList) {
    if (scope.ScopeType != Tamrick::ScopeType::Scope) continue;
    const bool marked = scope.GunAccessories == Tamrick::GunAccessories::LongRangeScope2;
    Resources::Register<Sprite>(scope.SpritePath(), [=] {
      return std::make_shared<Sprite>(
          Sprite{Texture::Lazy(1280, 720, [=] { return ScopeOverlay(1280, 720, marked); })});
    });
  }
}

}  // namespace content
