#pragma once

#include <deque>
#include <map>
#include <optional>

namespace Tamrick::inline Dunmere {

struct PlayerInfo;

// The kills that victims have announced and their killers have not yet published. A killer publishes a kill a
// whole round trip after its victim announced it, too late for a result that must come soon after the round's
// end. Every client hears the announcements and the players' reports in the server's one order, as the killer
// does, so each knows alike which announced kills a published count does not hold yet.
class KillCredits {
 public:
  // A victim's announcement of a kill by another player of the room, worth `points` to that player.
  void Announced(int killerId, int points);
  // A report of the player's published info, with the kills it holds.
  void Published(int playerId, int kills);
  void Forget(int playerId);
  // When every player starts counting afresh.
  void Clear() { players_.clear(); }
  // Adds to the player's published info the kills that it does not hold yet.
  void Credit(PlayerInfo& info) const;

 private:
  struct Unpublished {
    std::optional<int> kills;  // as last published
    std::deque<int> points;    // of each kill not yet published, oldest first
  };

  std::map<int, Unpublished> players_;
};

}  // namespace Tamrick::inline Dunmere
