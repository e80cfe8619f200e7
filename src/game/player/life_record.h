#pragma once

#include <map>
#include <optional>

namespace Tamrick::inline Dunmere::inline Player {

// One copy's account of a player's current life, kept from the calls alone: every client hears those in the
// server's one order, so every client judges a death alike. A death is a kill only of a player who was seen
// to harm that life, and of no more damage than that player could have dealt it in one blow, so an owner's
// false deaths cost nobody but itself, and one life makes one kill.
class LifeRecord {
 public:
  bool Living() const { return living_; }
  // Alive again, unharmed.
  void Begin();
  // Dead without a killer, or gone to the results.
  void End();
  // A blow or a throw by another player, of at most `mostDamage`.
  void Harmed(int playerId, float mostDamage);
  // Ends the life. The damage that stands as the killer's, if the death is that player's kill.
  std::optional<float> Death(int killerId, float damage);

 private:
  bool living_ = true;
  std::map<int, float> harm_;  // by player id, the most damage of one blow
};

}  // namespace Tamrick::inline Dunmere::inline Player
