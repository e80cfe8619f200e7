#pragma once

#include <algorithm>

namespace server {

// Permits a steady rate, and bursts up to a limit. `now` is in seconds on any clock that does not go back.
class Allowance {
 public:
  Allowance(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), left_(burst) {}

  bool Spend(double amount, double now) {
    left_ = std::min(burst_, left_ + (now - last_) * perSecond_);
    last_ = now;
    if (amount > left_) return false;
    left_ -= amount;
    return true;
  }
  // Whether it would forget nothing by starting afresh.
  bool IsFull(double now) const { return left_ + (now - last_) * perSecond_ >= burst_; }

 private:
  double perSecond_;
  double burst_;
  double left_;
  double last_ = 0;
};

}  // namespace server
