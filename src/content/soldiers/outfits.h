#pragma once

#include <array>

#include "content/kit/modeller.h"
#include "content/soldiers/body_rig.h"

// What hangs on the skeleton. Each shape is modelled about its joint.
namespace content::outfits {

using Garment = void (*)(const Modeller&);

inline constexpr int kCharacters = 8;

// All three go in the order of CharacterAccessories.
void AddBody(const BodyRig& rig, int character);
extern const std::array<Garment, kCharacters> kJackets;    // on the chest
extern const std::array<Garment, kCharacters + 1> kMasks;  // on the head

Color SleeveColor(int character);

inline constexpr Finish kLeather{Rgb(0x2B2622), 0.18f};
inline constexpr Finish kSteel{Rgb(0x9AA3AB), 0.65f};
inline constexpr Finish kBrass{Rgb(0xA87A2C), 0.8f};
inline constexpr Finish kBone{Rgb(0xE3DCC6), 0.15f};
inline constexpr Finish kHollow{Rgb(0x0D0E10), 0};

}  // namespace content::outfits
