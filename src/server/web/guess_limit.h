#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/allowance.h"

namespace server {

// Thrown instead of any answer about an account while its sender is paused. It says the same for every id.
struct Throttled {
  std::chrono::seconds wait;
};

// An account id is its only credential, so the ids that one address names and the service does not know, and
// the accounts that it creates, are limited: a burst, then a few a second, and past that a pause in which the
// address is told nothing about any account. Held in the process: servers that share a database limit alone.
class GuessLimit {
 public:
  // An allowance needs a clock that never goes back, and a pause should not last an hour longer when the wall
  // clock is set back by one.
  using Clock = std::chrono::steady_clock;

  // A LAN party of ten behind one address, each player a guest and then a social login, with room to spare.
  static constexpr double kBurst = 30;
  static constexpr double kPerSecond = 2;
  static constexpr std::chrono::seconds kPause{60};

  // Throws a Throttled while the address is paused.
  void Check(const std::string& peer, Clock::time_point now);
  // Counts a guess. Throws a Throttled, and pauses the address, when there is none left.
  void Charge(const std::string& peer, Clock::time_point now);

 private:
  struct Guesser {
    Allowance guesses{kPerSecond, kBurst};
    Clock::time_point pausedUntil;
  };

  void ForgetTheRested(Clock::time_point now);

  std::mutex mutex_;
  std::unordered_map<std::string, Guesser> byAddress_;
  Clock::time_point swept_;
};

}  // namespace server
