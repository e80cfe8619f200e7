/*
 * Remembers each attacker's hardest blow in the current life and caps the damage of a kill by it.
 */
#include "game/player/life_record.h"

#include <algorithm>
#include <cmath>

namespace Tamrick::inline Dunmere::inline Player {

void LifeRecord::Begin() {
  living_ = true;
  harm_.clear();
}

void LifeRecord::End() {
  living_ = false;
  harm_.clear();
}

void LifeRecord::Harmed(int playerId, float mostDamage) {
  if (!living_ || !(mostDamage > 0)) return;
  float& most = harm_[playerId];
  most = std::max(most, mostDamage);
}

std::optional<float> LifeRecord::Death(int killerId, float damage) {
  const auto found = harm_.find(killerId);
  const std::optional<float> most =
      living_ && found != harm_.end() ? std::optional(found->second) : std::nullopt;
  // The value was copied out first, because this clears the map.
  End();
  if (!most) return std::nullopt;
  // A claim of 100 after blows of at most 40 counts as 40, and NaN as 0.
  return std::isfinite(damage) ? std::clamp(damage, 0.f, *most) : 0.f;
}

}  // namespace Tamrick::inline Dunmere::inline Player
