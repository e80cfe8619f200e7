#include "game/match/kill_credits.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

#include "game/match/player_info.h"

namespace Tamrick::inline Dunmere {
namespace {

// Far more than a round's kills by one player: the announcements come from peers.
constexpr std::size_t kMostUnpublished = 64;

}  // namespace

void KillCredits::Announced(int killerId, int points) {
  std::deque<int>& unpublished = players_[killerId].points;
  if (unpublished.size() < kMostUnpublished) unpublished.push_back(points);
}

// A killer counts the announcements in the order it hears them, so a count that has grown holds the oldest.
void KillCredits::Published(int playerId, int kills) {
  Unpublished& player = players_[playerId];
  if (player.kills && kills > *player.kills) {
    const auto grown = static_cast<std::size_t>(std::int64_t{kills} - *player.kills);
    player.points.erase(player.points.begin(), player.points.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                           grown, player.points.size())));
  }
  player.kills = kills;
}

void KillCredits::Forget(int playerId) { players_.erase(playerId); }

void KillCredits::Credit(PlayerInfo& info) const {
  const auto found = players_.find(info.playerId);
  if (found == players_.end()) return;
  // The published figures come from a peer, and may be anything.
  const auto add = [](int& figure, std::int64_t more) {
    figure = static_cast<int>(std::min<std::int64_t>(figure + more, INT_MAX));
  };
  const std::deque<int>& unpublished = found->second.points;
  add(info.score, std::accumulate(unpublished.begin(), unpublished.end(), std::int64_t{0}));
  add(info.kills, std::ssize(unpublished));
}

}  // namespace Tamrick::inline Dunmere
