/*
 * Hands a refused copy's refund to the handlers of onRefund, or keeps it in refundsDue while there
 * are none.
 */
#include "game/data/outbox_refunds.h"

namespace Tamrick::inline Dunmere::outbox {

void GiveBack(const Copy& refused, Contents& contents) {
  if (refused.refund.empty()) return;
  if (!onRefund.HasHandlers()) {
    LogWarning("What {} was charged is given back at the next launch", refused.path);
    contents.refundsDue.push_back(refused.refund);
    return;
  }
  // What a handler throws ends here, so the caller still goes on to its write.
  try {
    onRefund(refused.refund);
  } catch (const std::exception& error) {
    LogError("Giving back what {} was charged failed: {}", refused.path, error.what());
  }
}

}  // namespace Tamrick::inline Dunmere::outbox
