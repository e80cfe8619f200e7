#include "server/allowance.h"

namespace server {

bool SharedAllowance::Spend(std::uint32_t address, double amount, double now) {
  Refill(now);
  auto part = parts_.find(address);
  if (part == parts_.end()) part = Take(address);
  const bool holds = part != parts_.end();
  const double own = holds ? part->second : 0;
  const double unheld = left_ - held_;
  const double spare = holds ? std::max(0.0, unheld - burst_ * Part(parts_.size())) : unheld;
  if (amount > own + spare) return false;
  const double fromOwn = std::min(own, amount);
  if (holds) part->second -= fromOwn;
  held_ -= fromOwn;
  left_ -= amount;
  return true;
}

// The parts together never hold more than is left, so that a part can always be spent.
void SharedAllowance::Refill(double now) {
  const double elapsed = now - last_;
  if (elapsed <= 0) return;
  last_ = now;
  left_ = std::min(burst_, left_ + elapsed * perSecond_);
  const double share = Part(parts_.size());
  held_ = 0;
  for (auto& [address, held] : parts_) {
    held = std::min(burst_ * share, held + elapsed * perSecond_ * share);
    held_ += held;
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
  const double held = std::min(burst_ * Part(parts_.size() + 1), left_ - held_);
  held_ += held;
  return parts_.emplace(address, held).first;
}

}  // namespace server
