#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// Chance for play, not for secrets. Seeded differently in every run.
struct Random {
  static void Seed(uint64_t seed);
  static float Value() { return Range(0, 1); }
  static float Range(float low, float high);
  // From `low` up to but not including `high`; `low` when that leaves nothing.
  static int Integer(int low, int high);
  // Throws when there is nothing to choose from.
  template <class List>
  static const auto& Among(const List& choices) {
    return choices.at(Integer(0, static_cast<int>(choices.size())));
  }
  static Vec2 InCircle();
  static Vec3 InSphere();
  static Vec3 Direction();
};

// Smooth gradient noise from 0 to 1, the same in every run, with features about 1 apart.
float Noise(float x, float y);

}  // namespace engine
