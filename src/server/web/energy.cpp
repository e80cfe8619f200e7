/*
 * Brings a saved energy record up to one instant in the constructor; the other methods then change
 * or read that copy, with refills counted from refillFrom.
 */
#include "server/web/energy.h"

#include <algorithm>

namespace server {

Energy::Energy(const EnergyRecord& saved, Instant now) : record_(saved), now_(now) {
  if (record_.packEnds <= now) record_.pack = -1;
  // The clock may have been set back, or another server's may be ahead.
  record_.refillFrom = std::min(record_.refillFrom, now);
  const std::int64_t refills = (now - record_.refillFrom) / kRefillTime;
  // Moves by whole refills only, so a part already waited is kept: 12 minutes give 2 refills and
  // leave 2 minutes, and UntilRefill returns 3.
  record_.refillFrom += refills * kRefillTime;
  Add(static_cast<int>(std::min<std::int64_t>(refills, kFull)));
}

bool Energy::Spend(int amount) {
  if (amount > record_.count) return false;
  if (!HasPack()) record_.count -= amount;
  return true;
}

void Energy::Add(int amount) {
  record_.count += std::min(amount, kFull - record_.count);
  // Waiting while full earns nothing, so the next refill takes a whole kRefillTime from the
  // spending.
  if (record_.count == kFull) record_.refillFrom = now_;
}

void Energy::StartPack(int pack, std::chrono::hours length) {
  record_.packEnds = std::max(record_.packEnds, now_) + length;
  record_.pack = pack;
  Add(kFull);
}

std::chrono::duration<double> Energy::UntilRefill() const {
  if (record_.count == kFull) return {};
  return record_.refillFrom + kRefillTime - now_;
}

std::chrono::duration<double> Energy::UntilPackEnds() const {
  if (!HasPack()) return {};
  return record_.packEnds - now_;
}

}  // namespace server
