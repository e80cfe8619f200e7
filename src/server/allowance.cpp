#include "server/allowance.h"

namespace server {

bool SharedAllowance::Spend(std::uint32_t address, double amount, double now) {
  Refill(now);
  auto part = parts_.find(address);
  if (part == parts_.end()) part = Take(address);
  const bool holds = part != parts_.end();
  const double own = holds ? std::max(0.0, part->second) : 0;
  const double full = burst_ * Part(parts_.size());
  const double spare = std::max(0.0, left_ - held_ - (holds ? full : 0));
  // Among many addresses a part is smaller than a line. A full one may still spend a line, as far as there is
  // that much left in all, and owes the part what neither it nor what no part holds covered.
  const bool owing = holds && part->second >= full && amount > own + spare;
  if (amount > left_ || (!owing && amount > own + spare)) return false;
  const double fromOwn = std::min(own, amount);
  const double owed = std::max(0.0, amount - fromOwn - spare);
  if (holds) part->second -= fromOwn + owed;
  held_ -= fromOwn;
  left_ -= amount;
  return true;
}

// The parts together hold no more than is left, so that each can be spent, once what full parts spent beyond
// themselves has come back.
void SharedAllowance::Refill(double now) {
  const double elapsed = now - last_;
  if (elapsed <= 0) return;
  last_ = now;
  left_ = std::min(burst_, left_ + elapsed * perSecond_);
  const double share = Part(parts_.size());
  held_ = 0;
  for (auto& [address, held] : parts_) {
    held = std::min(burst_ * share, held + elapsed * perSecond_ * share);
    held_ += std::max(0.0, held);
  }
}

SharedAllowance::Parts::iterator SharedAllowance::Take(std::uint32_t address) {
  if (parts_.size() >= mostHolders_) {
    const double full = burst_ * Part(parts_.size());
    std::erase_if(parts_, [&](const auto& entry) {
      if (entry.second < full) return false;
      held_ -= entry.second;
      return true;
    });
  }
  if (parts_.size() >= mostHolders_) return parts_.end();
  // A newcomer's part comes out of what no part holds, and others' shrink to theirs at the next refill.
  const double held = std::clamp(left_ - held_, 0.0, burst_ * Part(parts_.size() + 1));
  held_ += held;
  return parts_.emplace(address, held).first;
}

}  // namespace server
