#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/data/outbox_copies.h"

namespace Tamrick::inline Dunmere::outbox {

// Raised with an operation's refund, a text of its poster's, when the service refuses it.
inline Event<const std::string&> onRefund;

// Gives back what a refused operation was charged, before the copy leaves the file, so that what the refund
// posts reaches the file in the same write. While nothing can take it, as once the scene has gone at
// quitting, it is kept in `contents` as due instead, in that same write, and given at the next launch.
void GiveBack(const Copy& refused, Contents& contents);

}  // namespace Tamrick::inline Dunmere::outbox
