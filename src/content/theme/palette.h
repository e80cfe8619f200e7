#pragma once

#include "engine/core/math.h"

namespace content::theme {

inline constexpr engine::Color kInk = engine::Rgb(0x0E1216);
inline constexpr engine::Color kPanel = engine::Rgb(0x1A2129);
inline constexpr engine::Color kRaised = engine::Rgb(0x252F3A);  // rows and cards on a panel
inline constexpr engine::Color kLine = engine::Rgb(0x2E3945);
inline constexpr engine::Color kSteel = engine::Rgb(0x435262);  // the edge of what can be pressed
inline constexpr engine::Color kText = engine::Rgb(0xEEF2F5);
inline constexpr engine::Color kMuted = engine::Rgb(0x93A1AE);
inline constexpr engine::Color kAccent = engine::Rgb(0xDE5901);
inline constexpr engine::Color kGold = engine::Rgb(0xF2C230);
inline constexpr engine::Color kCash = engine::Rgb(0x5FCB6B);
inline constexpr engine::Color kEnergy = engine::Rgb(0x35C4F0);
inline constexpr engine::Color kProtector = engine::Rgb(0x3D8BFF);
inline constexpr engine::Color kPredator = engine::Rgb(0xF0453A);
inline constexpr engine::Color kGood = kCash;
inline constexpr engine::Color kBad = kPredator;
inline constexpr engine::Color kWhite{};

// In canvas units.
inline constexpr float kGap = 8;
inline constexpr float kMargin = 24;
inline constexpr float kThumb = 56;  // the shortest side of a control

}  // namespace content::theme
