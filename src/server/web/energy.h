#pragma once

#include <chrono>

#include "server/storage/store.h"

namespace server {

// An account's energy at one instant. Nothing runs on a timer: what came back since the record was saved is
// worked out when it is read.
class Energy {
 public:
  static constexpr int kFull = 10;
  static constexpr int kMatchCost = 1;
  static constexpr std::chrono::minutes kRefillTime{5};

  Energy(const EnergyRecord& saved, Instant now);

  // False, with nothing changed, when there is not enough.
  bool Spend(int amount);
  void Add(int amount);
  // Bought while one runs, it adds its time to the rest.
  void StartPack(int pack, std::chrono::hours length);

  const EnergyRecord& Record() const { return record_; }
  // 0 when full, and otherwise above 0.
  std::chrono::duration<double> UntilRefill() const;
  std::chrono::duration<double> UntilPackEnds() const;

 private:
  bool HasPack() const { return record_.pack >= 0; }

  EnergyRecord record_;
  Instant now_;
};

}  // namespace server
