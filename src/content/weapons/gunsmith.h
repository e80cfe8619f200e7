#pragma once

#include "content/kit/modeller.h"
#include "content/weapons/weapon_textures.h"

namespace content {

inline constexpr float kMillimetre = 0.001f;

// The materials of weapons.
namespace stuff {

// A skin replaces the colour of these parts, which must be dark and nearly grey.
constexpr Finish Skinned(uint32_t color, float shine) {
  const Color plain = Rgb(color);
  return {.color = {plain.r * kSkinGain, plain.g * kSkinGain, plain.b * kSkinGain, 1},
          .shine = shine,
          .texturing = 1,
          .tile = 220};
}
constexpr Finish Lit(uint32_t color) { return {.color = Rgb(color), .glow = 1}; }

inline constexpr Finish kAlloy = Skinned(0x464A50, 0.3f), kShell = Skinned(0x383B3F, 0.15f);
inline constexpr Finish kSteel{Rgb(0x262A30), 0.35f}, kBright{Rgb(0x8A9199), 0.6f},
    kBrass{Rgb(0xC79A3C), 0.8f};
inline constexpr Finish kPolymer{Rgb(0x27292C), 0.2f}, kRubber{Rgb(0x191A1C), 0.05f}, kGap{Rgb(0x08090A), 0};
inline constexpr Finish kWood{Rgb(0x6E401F), 0.25f}, kSand{Rgb(0x917D58), 0.15f}, kOlive{Rgb(0x56633B), 0.2f};

}  // namespace stuff

// A coarse model has no bevels, fewer sides and none of the fine parts.
enum class Detail { Coarse, Full };

// Draws a weapon from the side, in millimetres: outlines are (forward, up) points, and a `Vec2` named for a
// direction is a span from one value to another.
class Gunsmith {
 public:
  Gunsmith(const Modeller& metres, Detail detail) : m_(metres.Scaled(Vec3(kMillimetre))), detail_(detail) {}

  [[nodiscard]] Gunsmith operator()(Finish finish) const { return Using(m_.With(finish)); }
  [[nodiscard]] Gunsmith Fine() const { return IsFull() ? *this : Using(m_.Into(nullptr)); }
  [[nodiscard]] Gunsmith At(Vec3 position, Vec3 euler = Vec3(0)) const {
    return Using(m_.At(position, euler));
  }
  // On both sides, that far from the middle.
  [[nodiscard]] Gunsmith Pair(float x) const { return Using(m_.Mirrored().At({x, 0, 0})); }
  [[nodiscard]] Gunsmith Row(int count, float forward, float up = 0) const {
    return Using(m_.Repeated(count, {0, up, forward}));
  }
  [[nodiscard]] Gunsmith Around(int count, Vec3 axis = kForward) const {
    return Using(m_.Around(count, axis));
  }

  void Plate(const std::vector<Vec2>& outline, float width, float bevel = 2.5f) const;
  void Block(Vec2 along, Vec2 up, float width, float bevel = 0) const;
  // Lying along the weapon.
  void Rod(Vec2 along, float height, float radius, float endRadius = -1) const;
  // Standing upright.
  void Post(float forward, Vec2 up, float radius) const;
  // Lying across the weapon.
  void Pin(Vec2 at, float radius, float width) const;
  void Wire(const std::vector<Vec2>& path, float radius) const;
  // Open from end to end.
  void Hoop(Vec2 along, float height, float inner, float outer) const;
  // (radius, distance) points turned about an axis.
  void Turned(const std::vector<Vec2>& profile, Vec3 axis) const;

  // Parts that most guns have.
  void Rail(Vec2 along, float top) const;
  void Grip(float width = 30) const;  // about the origin, with the trigger and its guard
  void Port(Vec2 along, float height, float gunWidth) const;
  void Brake(Vec2 along, float height, float radius, int slots) const;
  // Hangs from `top`, and sweeps forward by `bend` degrees over its length.
  struct Magazine {
    Vec2 top;
    float depth, length, bend = 0, width = 24;
    int ribs = 2;
  };
  void Box(const Magazine& magazine) const;
  // Sights that stand on `foot` (forward, up) and reach the line of sight at the height `line`.
  void Peep(Vec2 foot, float line) const;
  void Notch(Vec2 foot, float line) const;
  void Blade(Vec2 foot, float line, bool guarded) const;

 private:
  Gunsmith Using(Modeller modeller) const;
  bool IsFull() const { return detail_ == Detail::Full; }
  int Sides(float radius) const { return !IsFull() ? 6 : radius < 6 ? 8 : 14; }

  Modeller m_;
  Detail detail_;
};

}  // namespace content
