#include "server/web/guess_limit.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace server {
namespace {

// One subscriber is given a whole /64 of IPv6 addresses, so that is what counts as one address.
std::string Network(const std::string& peer) {
  std::array<unsigned char, 16> bytes{};
  if (inet_pton(AF_INET6, peer.c_str(), bytes.data()) != 1) return peer;
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  std::array<char, INET6_ADDRSTRLEN> text{};
  return inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
}

using Moment = GuessLimit::Clock::time_point;

// In seconds, as an allowance counts them.
double Seconds(Moment now) { return std::chrono::duration<double>(now.time_since_epoch()).count(); }

void ThrowWhilePaused(Moment pausedUntil, Moment now) {
  if (now < pausedUntil) throw Throttled{std::chrono::ceil<std::chrono::seconds>(pausedUntil - now)};
}

}  // namespace

void GuessLimit::Check(const std::string& peer, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = byAddress_.find(Network(peer));
  if (found != byAddress_.end()) ThrowWhilePaused(found->second.pausedUntil, now);
}

void GuessLimit::Charge(const std::string& peer, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  if (now - swept_ > kPause) ForgetTheRested(now);
  Guesser& guesser = byAddress_[Network(peer)];
  ThrowWhilePaused(guesser.pausedUntil, now);
  if (guesser.guesses.Spend(1, Seconds(now))) return;
  guesser.pausedUntil = now + kPause;
  throw Throttled{kPause};
}

// Keeps the table as small as the addresses that guessed lately.
void GuessLimit::ForgetTheRested(Clock::time_point now) {
  std::erase_if(byAddress_, [now](const auto& entry) {
    const Guesser& guesser = entry.second;
    return now >= guesser.pausedUntil && guesser.guesses.IsFull(Seconds(now));
  });
  swept_ = now;
}

}  // namespace server
