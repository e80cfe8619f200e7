#include "game/data/outbox_copies.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "protocol/operations.h"

namespace Tamrick::inline Dunmere::outbox {

namespace {

using Json = nlohmann::json;

// A kind holds one record at the service, so only its newest copy matters. The service keeps the region
// that it heard of last.
struct RecordKind {
  const Endpoint* url;
  int kind;
};
constexpr RecordKind kRecordKinds[] = {{&Constants::PLAYER_PROFILE_POST_URL, 0},
                                       {&Constants::PLAYER_DATA_POST_URL, 1},
                                       {&Constants::MISSION_POST_URL, 2},
                                       {&Constants::REGION_URL_CONNECT, 3},
                                       {&Constants::REGION_URL_DISCONNECTED, 3}};

const RecordKind* KindOf(std::string_view path) {
  const auto found = std::ranges::find(kRecordKinds, path, [](const RecordKind& k) { return k.url->path; });
  return found == std::end(kRecordKinds) ? nullptr : found;
}

// Each is a kind of its own, which nothing replaces.
constexpr const Endpoint* kOperations[] = {&Constants::LOCAL_ENERGY_SPENT_GET_URL,
                                           &Constants::LOCAL_ENERGY_ADD_POST_URL,
                                           &Constants::LOCAL_ENERGY_PACK_POST_URL,
                                           &Constants::ENERGY_MOVE_URL,
                                           &Constants::MISSION_SKIP_URL,
                                           &Constants::BLACK_MARKET_DATA_POST_URL,
                                           &Constants::FEEDBACK_URL};

// Refused on the device as the service would refuse it.
Pending<Reply> RefusedHere(const std::string& path, const std::string& why) {
  LogError("{} cannot be sent, so that copy is dropped: {}", path, why);
  Pending<Reply> refused;
  refused.Fulfil({WebOutcome::Refused, Json{{"error", why}}.dump(), 0});
  return refused;
}

}  // namespace

bool IsRecord(std::string_view path) { return KindOf(path) != nullptr; }

const Endpoint* OperationOf(std::string_view path) {
  const auto found = std::ranges::find(kOperations, path, [](const Endpoint* url) { return url->path; });
  return found == std::end(kOperations) ? nullptr : *found;
}

bool IsSameKind(std::string_view path, std::string_view other) {
  const RecordKind *kind = KindOf(path), *otherKind = KindOf(other);
  return kind && otherKind && kind->kind == otherKind->kind;
}

// 128 random bits, as hexadecimal digits.
std::string NewOperationId() {
  thread_local std::random_device source;
  std::string id;
  for (int part = 0; part < 4; ++part) id += fmt::format("{:08x}", source());
  return id;
}

// A time-out, a busy service and whatever answers in its place (a captive portal, a proxy, a firewall),
// whatever the status, are worth another try.
bool IsSettled(const Reply& reply) {
  const bool isBusy = reply.status == 408 || reply.status == 429 || reply.status >= 500;
  return reply || (!isBusy && IsRefusedByTheService(reply));
}

void Queue(std::list<Copy>& copies, Copy copy) {
  const auto older = std::ranges::find_if(
      copies, [&](const Copy& queued) { return !queued.isSent && IsSameKind(queued.path, copy.path); });
  if (older != copies.end()) {
    std::ranges::move(older->waiters, std::back_inserter(copy.waiters));
    std::ranges::move(older->names, std::back_inserter(copy.names));
    copies.erase(older);
  }
  copies.push_back(std::move(copy));
}

// A copy that leaves the queue with no outcome, or refused while a newer one of its kind waits, hands its
// named deliveries on to that newer one, as RecordOutbox::Deliver follows it.
void Conclude(Contents& contents, Copy& sent, std::optional<bool> accepted) {
  const auto newer = std::ranges::find_if(
      contents.copies, [&](const Copy& queued) { return IsSameKind(queued.path, sent.path); });
  if (accepted != true && newer != contents.copies.end()) {
    std::ranges::move(sent.names, std::back_inserter(newer->names));
  } else if (accepted) {
    for (std::string& name : sent.names) contents.outcomes.insert_or_assign(std::move(name), *accepted);
  }
  sent.names.clear();
}

std::int64_t MillisecondsNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// An operation held longer than the service remembers its answer would be done again, so the device gives up
// on it well before: by then the service has surely never had it.
Pending<Reply> Post(const Copy& copy) {
  if (const size_t bytes = PostedBytes(copy.fields); bytes > kMostPostedBytes)
    return RefusedHere(copy.path, fmt::format("its {} bytes are more than the service takes", bytes));
  constexpr std::int64_t kLongestHeld = std::int64_t{protocol::kOperationHeldDays} * 24 * 3600 * 1000;
  if (IsOperation(copy) && MillisecondsNow() - copy.made > kLongestHeld)
    return RefusedHere(copy.path,
                       fmt::format("it has waited more than {} days", protocol::kOperationHeldDays));
  try {
    const Endpoint* operation = OperationOf(copy.path);
    return CallService(
        {.path = copy.path.c_str(), .onSecondHost = operation && operation->onSecondHost, .inOrder = true},
        copy.fields);
  } catch (const std::exception& error) {
    return RefusedHere(copy.path, error.what());
  }
}

}  // namespace Tamrick::inline Dunmere::outbox
