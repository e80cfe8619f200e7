#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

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
  // Whether Spend would take the amount now.
  bool Allows(double amount, double now) const {
    return amount <= std::min(burst_, left_ + (now - last_) * perSecond_);
  }
  // Takes the amount even beyond what is left, for what has gone out already; what is owed is paid off first.
  void Charge(double amount, double now) {
    left_ = std::min(burst_, left_ + (now - last_) * perSecond_) - amount;
    last_ = now;
  }
  // Below 0 while something is owed.
  double Left(double now) const { return std::min(burst_, left_ + (now - last_) * perSecond_); }
  // Nothing is owed: whatever comes next may be charged.
  bool IsPaidUp(double now) const { return left_ + (now - last_) * perSecond_ >= 0; }
  // Whether it would forget nothing by starting afresh.
  bool IsFull(double now) const { return left_ + (now - last_) * perSecond_ >= burst_; }

 private:
  double perSecond_;
  double burst_;
  double left_;
  double last_ = 0;
};

// An allowance that many addresses spend. Each address that has spent holds an even part of the rate and of
// the burst, which no other can spend, and one part more is kept for the addresses that hold none. An address
// spends its own part first, then what no part holds: a holder only as far as it leaves that one part. A full
// part may spend more than it holds, as far as the whole allowance has it, and owes the rest to its part.
class SharedAllowance {
 public:
  // Once `mostHolders` hold parts, a newcomer has those whose part is full again forgotten, or holds none.
  SharedAllowance(double perSecond, double burst, std::size_t mostHolders)
      : perSecond_(perSecond), burst_(burst), mostHolders_(mostHolders), left_(burst) {}

  bool Spend(std::uint32_t address, double amount, double now);
  std::size_t Holders() const { return parts_.size(); }

 private:
  using Parts = std::unordered_map<std::uint32_t, double>;

  // Of the rate and of the burst, while `holders` hold parts.
  static double Part(std::size_t holders) { return 1 / static_cast<double>(holders + 1); }
  void Refill(double now);
  // End when there is no room for the address.
  Parts::iterator Take(std::uint32_t address);

  double perSecond_;
  double burst_;
  std::size_t mostHolders_;
  double left_;      // in all
  double held_ = 0;  // of that, in the parts that owe nothing
  double last_ = 0;
  Parts parts_;  // what each address holds, below 0 while it owes
};

}  // namespace server
