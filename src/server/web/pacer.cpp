/*
 * Runs functions at set times on one thread, and limits how often each address may call. At adds a
 * function to a table sorted by time and wakes Serve, which waits for the earliest. CallRate is
 * separate: it only works out a wait, and leaves the waiting to its caller.
 */
#include "server/web/pacer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace server {

Pacer::Pacer() : thread_([this] { Serve(); }) {}

Pacer::~Pacer() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Pacer::At(Clock::time_point time, std::function<void()> call) {
  {
    const std::lock_guard lock(mutex_);
    calls_.emplace(time, std::move(call));
  }
  wake_.notify_one();
}

void Pacer::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    if (calls_.empty()) {
      if (closing_) return;
      wake_.wait(lock);
      continue;
    }
    const auto first = calls_.begin();
    // Once closing, the calls that are left run without waiting, still in order of time.
    if (!closing_ && Clock::now() < first->first) {
      wake_.wait_until(lock, first->first);
      continue;
    }
    std::function<void()> call = std::move(first->second);
    calls_.erase(first);
    // Released during the call, so that the function may itself use At.
    lock.unlock();
    call();
    lock.lock();
  }
}

std::optional<Pacer::Clock::duration> CallRate::Wait(const std::string& address, Pacer::Clock::time_point now,
                                                     std::chrono::seconds longest) {
  const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
  const std::lock_guard lock(mutex_);
  // Keeps the table as small as the addresses that called lately.
  if (seconds - swept_ > burst_ / perSecond_) {
    std::erase_if(byAddress_, [seconds](const auto& entry) { return entry.second.IsFull(seconds); });
    swept_ = seconds;
  }
  Allowance& calls = byAddress_.try_emplace(address, perSecond_, burst_).first->second;
  // A new allowance counts from 0 on its clock, so it starts full at any time after.
  calls.Charge(1, seconds);
  // A balance of -1 at 50 calls a second gives a wait of 1 / 50 = 0.02 s.
  const double wait = std::max(0.0, -calls.Left(seconds)) / perSecond_;
  if (wait <= static_cast<double>(longest.count()))
    return std::chrono::duration_cast<Pacer::Clock::duration>(std::chrono::duration<double>(wait));
  // Takes the charge back, so that a refused call does not lengthen the waits after it.
  calls.Charge(-1, seconds);
  return {};
}

}  // namespace server
