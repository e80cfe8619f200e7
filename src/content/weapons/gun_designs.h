#pragma once

#include "content/weapons/gunsmith.h"

namespace content {

// How the left hand helps.
enum class Support { Handguard, Foregrip, OverFist };

// One gun, in millimetres from the middle of the right fist. Points are (forward, up).
struct GunDesign {
  using Part = void (*)(const Gunsmith&);
  Part body, magazine, sights;
  float sightLine;  // its height
  Vec2 muzzle, rail;
  Vec3 laser;
  Vec2 magazineFoot;  // where the left hand takes it
  Support support = Support::Handguard;
  Vec2 leftHand{0};  // the middle of what it holds

  bool IsPistol() const { return support == Support::OverFist; }
};

extern const GunDesign kWarden, kWardenScout, kPaladin, kLongwatch, kBrigand, kMarauder, kReaver;
extern const GunDesign kHornet, kSandfly, kTempest, kSidekick, kDeputy, kMagistrate;

}  // namespace content
