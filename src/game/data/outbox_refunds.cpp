#include "game/data/outbox_refunds.h"

namespace Tamrick::inline Dunmere::outbox {

void GiveBack(const Copy& refused) {
  if (refused.refund.empty()) return;
  try {
    onRefund(refused.refund);
  } catch (const std::exception& error) {
    LogError("Giving back what {} was charged failed: {}", refused.path, error.what());
  }
}

}  // namespace Tamrick::inline Dunmere::outbox
