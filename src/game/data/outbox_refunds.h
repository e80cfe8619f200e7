#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/data/outbox_copies.h"

namespace Tamrick::inline Dunmere::outbox {

// Raised with an operation's refund, a text of its poster's, when the service refuses it.
inline Event<const std::string&> onRefund;

// Gives back what a refused operation was charged, before the copy leaves the file, so that what the refund
// posts reaches the file in the same write.
void GiveBack(const Copy& refused);

}  // namespace Tamrick::inline Dunmere::outbox
