#pragma once

namespace protocol {

// The service remembers what it answered to an operation for this long, and a device gives up on one that
// it has had no answer to well before, so that a repeat never comes after the service has forgotten it.
inline constexpr int kOperationRememberedDays = 30;
inline constexpr int kOperationHeldDays = 14;

}  // namespace protocol
