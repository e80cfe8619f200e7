#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "server/allowance.h"

namespace server {

// Calls each function that it is given at its time, on a thread of its own. Those left when it is destroyed
// are called then.
class Pacer {
 public:
  using Clock = std::chrono::steady_clock;

  Pacer();
  ~Pacer();

  void At(Clock::time_point time, std::function<void()> call);

 private:
  void Serve();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<Clock::time_point, std::function<void()>> calls_;
  bool closing_ = false;
  std::thread thread_;
};

// A rate of calls for each address, beyond a burst. Safe from any thread.
class CallRate {
 public:
  CallRate(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

  // Counts a call, and returns how long it must wait for its turn: 0 within the rate. Nothing, and counts
  // none, when that would be longer than `longest`.
  std::optional<Pacer::Clock::duration> Wait(const std::string& address, Pacer::Clock::time_point now,
                                             std::chrono::seconds longest);

 private:
  std::mutex mutex_;
  const double perSecond_;
  const double burst_;
  std::unordered_map<std::string, Allowance> byAddress_;
  double swept_ = 0;
};

}  // namespace server
