#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/web.h"

namespace Tamrick::inline Dunmere::outbox {

using Reply = WebResult<std::string>;

// A post that waits in the outbox: a copy of a whole record, or an operation.
struct Copy {
  std::string path;
  std::vector<WebField> fields;
  std::vector<Pending<Reply>> waiters;
  std::vector<std::string> names;  // the named deliveries whose outcome this copy's is
  std::string refund;              // of an operation
  std::int64_t made = 0;           // an operation's, in milliseconds since 1970
  bool isSent = false;
  bool hasFailed = false;  // at least once
};

// What the outbox's file holds.
struct Contents {
  std::list<Copy> copies;
  std::map<std::string, bool, std::less<>> outcomes;  // by the name of a delivery: accepted
  std::vector<std::string> refundsDue;
};

// A whole record of a kind that holds one at the service, so that only its newest copy matters.
bool IsRecord(std::string_view path);
// Something the service does once however often it arrives, a kind of its own that nothing replaces.
const Endpoint* OperationOf(std::string_view path);
inline bool IsOperation(const Copy& copy) { return OperationOf(copy.path) != nullptr; }
bool IsSameKind(std::string_view path, std::string_view other);

// An operation's id: unique, though not secret.
std::string NewOperationId();
// For an operation's `made`.
std::int64_t MillisecondsNow();

// The service itself answered, and would answer the same again.
bool IsSettled(const Reply& reply);

// A newer copy replaces one of its kind that has not gone out yet, and stands for it.
void Queue(std::list<Copy>& copies, Copy copy);
// Settles the named deliveries of a copy that leaves the queue, accepted, refused or with no outcome.
void Conclude(Contents& contents, Copy& sent, std::optional<bool> accepted);

// One attempt at the service. A copy that cannot be sent is refused here as the service would refuse it.
Pending<Reply> Post(const Copy& copy);

}  // namespace Tamrick::inline Dunmere::outbox
