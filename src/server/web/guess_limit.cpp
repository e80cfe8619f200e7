/*
 * Keeps an allowance of guesses and a pause for each Subscriber of a peer address, all under one
 * mutex. Check only looks and adds no entry; Charge spends a guess and starts the pause when none
 * is left.
 */
#include "server/web/guess_limit.h"

#include <algorithm>

#include "server/web/address.h"

namespace server {
namespace {

using Moment = GuessLimit::Clock::time_point;

// In seconds, as an allowance counts them.
double Seconds(Moment now) { return std::chrono::duration<double>(now.time_since_epoch()).count(); }

void ThrowWhilePaused(Moment pausedUntil, Moment now) {
  if (now < pausedUntil) throw Throttled{std::chrono::ceil<std::chrono::seconds>(pausedUntil - now)};
}

}  // namespace

void GuessLimit::Check(const std::string& peer, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = byAddress_.find(Subscriber(peer));
  if (found != byAddress_.end()) ThrowWhilePaused(found->second.pausedUntil, now);
}

void GuessLimit::Charge(const std::string& peer, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  // Before the entry is looked up, since the sweep could erase the one that the reference names.
  if (now - swept_ > kPause) ForgetTheRested(now);
  Guesser& guesser = byAddress_[Subscriber(peer)];
  // Comes before the spending, so guesses made during a pause neither cost anything nor lengthen
  // it.
  ThrowWhilePaused(guesser.pausedUntil, now);
  if (guesser.guesses.Spend(1, Seconds(now))) return;
  guesser.pausedUntil = now + kPause;
  throw Throttled{kPause};
}

// Keeps the table as small as the addresses that guessed lately.
void GuessLimit::ForgetTheRested(Clock::time_point now) {
  std::erase_if(byAddress_, [now](const auto& entry) {
    const Guesser& guesser = entry.second;
    // Forgetting an entry that is still paused would end its pause early.
    return now >= guesser.pausedUntil && guesser.guesses.IsFull(Seconds(now));
  });
  swept_ = now;
}

}  // namespace server
