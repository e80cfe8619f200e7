#include "game/data/record_outbox.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/scene/clock.h"

namespace Tamrick::inline Dunmere {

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

const Endpoint* OperationOf(std::string_view path) {
  const auto found = std::ranges::find(kOperations, path, [](const Endpoint* url) { return url->path; });
  return found == std::end(kOperations) ? nullptr : *found;
}

bool IsSameKind(std::string_view path, std::string_view other) {
  const RecordKind *kind = KindOf(path), *otherKind = KindOf(other);
  return kind && otherKind && kind->kind == otherKind->kind;
}

// 128 random bits, as hexadecimal digits: unique, though not secret.
std::string NewOperationId() {
  thread_local std::random_device source;
  std::string id;
  for (int part = 0; part < 4; ++part) id += fmt::format("{:08x}", source());
  return id;
}

// The service itself answered, and would answer the same again. A time-out, a busy service and whatever
// answers in its place (a captive portal, a proxy, a firewall), whatever the status, are worth another try.
bool IsSettled(const WebResult<std::string>& reply) {
  const bool isBusy = reply.status == 408 || reply.status == 429 || reply.status >= 500;
  return reply || (!isBusy && IsRefusedByTheService(reply));
}

// Refused on the device as the service would refuse it.
Pending<WebResult<std::string>> RefusedHere(const std::string& path, const std::string& why) {
  LogError("{} cannot be sent, so that copy is dropped: {}", path, why);
  Pending<WebResult<std::string>> refused;
  refused.Fulfil({WebOutcome::Refused, Json{{"error", why}}.dump(), 0});
  return refused;
}

// A waiter's continuation that throws stops neither the others nor the outbox.
template <class T>
void Tell(const Pending<T>& waiter, const T& value) {
  try {
    waiter.Fulfil(value);
  } catch (const std::exception& error) {
    LogError("Handling the reply to a record failed: {}", error.what());
  }
}

std::vector<WebField> FieldsOf(const Json& fields) {
  std::vector<WebField> read;
  for (const Json& field : fields)
    read.emplace_back(field.at(0).get<std::string>(), field.at(1).get<std::string>());
  return read;
}

}  // namespace

struct RecordOutbox::Handover {
  std::filesystem::path file;
  Contents contents;
  bool isHeld = false;        // as while a link is in doubt: it all stays in the file
  bool isStopped = false;     // the service did not answer: the rest waits in the file for the next launch
  bool isAwaited = false;     // a post is in flight
  bool isTearingDown = true;  // until the scene is gone, what is posted waits to be written with the rest
  bool isUnstored = false;
  std::shared_future<bool> stored;
};

Pending<WebResult<std::string>> RecordOutbox::Send(const Endpoint& url, std::vector<WebField> fields) {
  if (!KindOf(url.path)) return CallService(url, fields);
  return Queue({.path = url.path, .fields = std::move(fields)});
}

Pending<RecordOutbox::Reply> RecordOutbox::Queue(Copy copy) {
  auto reply = copy.waiters.emplace_back();
  if (handover_) {
    Join(handover_, std::move(copy));
    return reply;
  }
  Queue(copies_, std::move(copy));
  Store();
  SendInTurn();
  return reply;
}

Pending<WebResult<std::string>> RecordOutbox::Perform(const Endpoint& url, std::vector<WebField> fields,
                                                      std::string refund) {
  fields.emplace_back(Constants::OPERATION_PARAM, NewOperationId());
  return Queue({.path = url.path, .fields = std::move(fields), .refund = std::move(refund)});
}

// A newer copy replaces one of its kind that has not gone out yet, and stands for it.
void RecordOutbox::Queue(std::list<Copy>& copies, Copy copy) {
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
// named deliveries on to that newer one, as Deliver follows it.
void RecordOutbox::Conclude(Contents& contents, Copy& sent, std::optional<bool> accepted) {
  const auto newer = std::ranges::find_if(
      contents.copies, [&](const Copy& queued) { return IsSameKind(queued.path, sent.path); });
  if (accepted != true && newer != contents.copies.end()) {
    std::ranges::move(sent.names, std::back_inserter(newer->names));
  } else if (accepted) {
    for (std::string& name : sent.names) contents.outcomes.insert_or_assign(std::move(name), *accepted);
  }
  sent.names.clear();
}

bool RecordOutbox::IsEmpty() const {
  return copies_.empty() && (!handover_ || handover_->contents.copies.empty());
}

Pending<bool> RecordOutbox::Flush() {
  Pending<bool> flushed;
  if (copies_.empty()) {
    flushed.Fulfil(true);
    return flushed;
  }
  flushes_.push_back(flushed);
  if (isPausing_) {
    StopSequences();
    isPausing_ = false;
  }
  SendInTurn();
  return flushed;
}

Pending<bool> RecordOutbox::Deliver(const Endpoint& url, std::vector<WebField> fields, std::string name) {
  Pending<bool> delivered;
  Copy copy{.path = url.path, .fields = std::move(fields)};
  if (!name.empty()) {
    contents_.outcomes.erase(name);
    copy.names.push_back(std::move(name));
  }
  Follow(Queue(std::move(copy)), url.path, delivered);
  return delivered;
}

std::optional<bool> RecordOutbox::Outcome(const std::string& name) const {
  const auto found = contents_.outcomes.find(name);
  return found == contents_.outcomes.end() ? std::nullopt : std::optional(found->second);
}

void RecordOutbox::Forget(const std::string& name) {
  if (contents_.outcomes.erase(name) > 0) Store();
}

// A copy that is tried again, or that a newer one of its kind replaces, is still on its way: a copy of that
// kind is queued by the time that the attempt is answered.
void RecordOutbox::Follow(const Pending<WebResult<std::string>>& attempt, std::string path,
                          const Pending<bool>& delivered) {
  attempt.Then([self = Ref<RecordOutbox>(this), path, delivered](const WebResult<std::string>& reply) {
    if (reply || !self) return delivered.Fulfil(static_cast<bool>(reply));
    const auto next = std::ranges::find_if(self->copies_,
                                           [&](const Copy& queued) { return IsSameKind(queued.path, path); });
    if (next == self->copies_.end()) return delivered.Fulfil(false);
    self->Follow(next->waiters.emplace_back(), path, delivered);
  });
}

void RecordOutbox::Release() {
  isHeld_ = false;
  SendInTurn();
}

void RecordOutbox::Readdress(const std::string& from, const std::string& to) {
  for (Copy& copy : copies_) {
    for (WebField& field : copy.fields) {
      if (field.name == Constants::EMAIL_PARAM && field.value == from) field.value = to;
    }
  }
  Store();
}

void RecordOutbox::Created() { Load(); }

void RecordOutbox::Started() { SendInTurn(); }

void RecordOutbox::SendInTurn() {
  if (isHeld_ || sending_.IsRunning() || copies_.empty() || !Owner().IsActiveInTree()) return;
  sending_ = Run(SendAll());
}

Sequence RecordOutbox::SendAll() {
  while (!copies_.empty() && !isHeld_) {
    copies_.front().isSent = true;
    // What the service may have heard of must outlast a kill.
    while (!IsStored()) co_await NextFrame();
    const bool wasOperation = IsOperation(copies_.front());
    inFlight_ = Post(copies_.front());
    auto request = *inFlight_;
    const auto reply = co_await request;
    inFlight_.reset();
    if (Answered(reply)) continue;
    pause_ = std::clamp(pause_ * 2, kFirstRetryPause, kLongestRetryPause);
    // A copy of the other kind that has not failed yet goes at once.
    if (!copies_.empty() && !copies_.front().hasFailed && IsOperation(copies_.front()) != wasOperation)
      continue;
    isPausing_ = true;
    co_await RealSeconds(pause_);
    isPausing_ = false;
  }
}

// True when the reply settles the copy in flight.
bool RecordOutbox::Answered(const Reply& reply) {
  Copy sent = std::move(copies_.front());
  copies_.pop_front();
  const bool settled = IsSettled(reply);
  if (settled && !reply) {
    LogWarning("{} was refused, so that copy is dropped", sent.path);
    ++refusals_;
    GiveBack(sent);
  }
  const bool isReplaced =
      std::ranges::any_of(copies_, [&](const Copy& queued) { return IsSameKind(queued.path, sent.path); });
  if (!settled && !isReplaced) {
    Copy again{.path = sent.path,
               .fields = std::move(sent.fields),
               .names = std::move(sent.names),
               .refund = std::move(sent.refund),
               .hasFailed = true};
    // What the service did is not known yet.
    if (IsOperation(again)) again.waiters = std::move(sent.waiters);
    // Records and operations each keep their order, and one that fails holds up none of the other kind.
    const auto next = std::ranges::find_if(
        copies_, [&](const Copy& queued) { return IsOperation(queued) == IsOperation(again); });
    if (next != copies_.begin()) Store();
    copies_.insert(next, std::move(again));
  } else {
    Conclude(contents_, sent, settled ? std::optional(static_cast<bool>(reply)) : std::nullopt);
    Store();
  }
  for (const auto& waiter : sent.waiters) Tell(waiter, reply);
  if (settled) pause_ = 0;
  if (!settled || copies_.empty()) EndFlushes(settled);
  return settled;
}

bool RecordOutbox::IsOperation(const Copy& copy) { return OperationOf(copy.path) != nullptr; }

void RecordOutbox::EndFlushes(bool sent) {
  for (const auto& flushed : std::exchange(flushes_, {})) Tell(flushed, sent);
}

Pending<RecordOutbox::Reply> RecordOutbox::Post(const Copy& copy) {
  if (const size_t bytes = PostedBytes(copy.fields); bytes > kMostPostedBytes)
    return RefusedHere(copy.path, fmt::format("its {} bytes are more than the service takes", bytes));
  try {
    const Endpoint* operation = OperationOf(copy.path);
    return CallService(
        {.path = copy.path.c_str(), .onSecondHost = operation && operation->onSecondHost, .inOrder = true},
        copy.fields);
  } catch (const std::exception& error) {
    return RefusedHere(copy.path, error.what());
  }
}

// After every component has heard of the pause or of quitting, so that what they posted on hearing it is
// kept too, whichever heard first. Only quitting hands over: a pause that meets a quit already asked for is
// still a pause, in the middle of a frame.
void RecordOutbox::AppSaving() {
  StoreNow();
  if (isQuitting_ && !handover_) HandOver();
}

// No frame runs while quitting waits for posts, so each reply sends the next copy. What goes with the scene
// posts as one batch, written together once the scene is gone.
void RecordOutbox::HandOver() {
  StopSequences();
  handover_ = std::make_shared<Handover>(
      Handover{.file = file, .contents = std::exchange(contents_, {}), .isHeld = isHeld_, .stored = stored_});
  // The handler outlasts this outbox, which goes with the scene, and holds the handover until it is heard.
  App::onQuit.Add([held = std::make_shared<std::shared_ptr<Handover>>(handover_)] {
    if (const auto handover = std::exchange(*held, nullptr)) {
      handover->isTearingDown = false;
      EndBatch(handover);
    }
  });
  if (!inFlight_) return;
  handover_->isAwaited = true;
  HandOn(handover_, *inFlight_);
}

void RecordOutbox::Join(const std::shared_ptr<Handover>& handover, Copy copy) {
  Queue(handover->contents.copies, std::move(copy));
  handover->isUnstored = !handover->file.empty();
  if (!handover->isTearingDown) EndBatch(handover);
}

void RecordOutbox::EndBatch(const std::shared_ptr<Handover>& handover) {
  if (std::exchange(handover->isUnstored, false))
    handover->stored = Write(handover->file, handover->contents);
  GoOn(handover);
}

void RecordOutbox::GoOn(const std::shared_ptr<Handover>& handover) {
  Handover& state = *handover;
  auto& copies = state.contents.copies;
  if (state.isHeld || state.isStopped || state.isAwaited || state.isTearingDown || copies.empty()) return;
  // Quitting may wait for the disk: what the service may hear of must outlast a kill. A write that fails
  // is tried once more; after that the copy goes all the same, as nothing else could keep it.
  if (state.stored.valid() && !state.stored.get() && !state.file.empty()) {
    LogError("The unsent records cannot be stored in {}; trying once more before quitting",
             state.file.string());
    state.stored = Write(state.file, state.contents);
    state.stored.wait();
  }
  copies.front().isSent = true;
  state.isAwaited = true;
  HandOn(handover, Post(copies.front()));
}

void RecordOutbox::HandOn(const std::shared_ptr<Handover>& handover, const Pending<Reply>& request) {
  request.Then([handover](const Reply& reply) {
    handover->isAwaited = false;
    if (!IsSettled(reply)) {
      handover->isStopped = true;
      return;
    }
    auto& copies = handover->contents.copies;
    Copy sent = std::move(copies.front());
    copies.pop_front();
    Conclude(handover->contents, sent, static_cast<bool>(reply));
    handover->isUnstored = !handover->file.empty();
    if (!reply) GiveBack(sent);  // what that posts joins, and is written without the refused copy
    EndBatch(handover);
  });
}

// Before the copy leaves the file, so that what the refund posts reaches it in the same write.
void RecordOutbox::GiveBack(const Copy& refused) {
  if (refused.refund.empty()) return;
  try {
    onRefund(refused.refund);
  } catch (const std::exception& error) {
    LogError("Giving back what {} was charged failed: {}", refused.path, error.what());
  }
}

void RecordOutbox::KeepRefund(std::string refund) {
  if (handover_) {
    handover_->contents.refundsDue.push_back(std::move(refund));
    handover_->isUnstored = !handover_->file.empty();
    return;
  }
  contents_.refundsDue.push_back(std::move(refund));
  Store();
}

std::vector<std::string> RecordOutbox::TakeRefunds() {
  if (contents_.refundsDue.empty()) return {};
  Store();
  return std::exchange(contents_.refundsDue, {});
}

void RecordOutbox::Load() {
  if (file.empty()) return;
  const auto text = ReadFile(file);
  if (!text) return;
  try {
    for (const Json& stored : Json::parse(*text)) {
      if (stored.contains("refundDue")) {
        contents_.refundsDue.push_back(stored.at("refundDue").get<std::string>());
        continue;
      }
      if (stored.contains("name") && !stored.contains("path")) {
        contents_.outcomes.insert_or_assign(stored.at("name").get<std::string>(),
                                            stored.at("accepted").get<bool>());
        continue;
      }
      Copy copy{.path = stored.at("path").get<std::string>(),
                .fields = FieldsOf(stored.at("fields")),
                .refund = stored.value("refund", std::string())};
      if (!KindOf(copy.path) && !OperationOf(copy.path)) continue;
      if (stored.contains("names")) copy.names = stored.at("names").get<std::vector<std::string>>();
      Queue(copies_, std::move(copy));
    }
  } catch (const Json::exception& error) {
    contents_ = {};
    wasDamaged_ = true;
    const std::string aside = file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
    LogWarning("The unsent records are damaged and have been set aside as {}: {}", aside, error.what());
  }
}

// What one frame posts lands in one write, so that a kill never keeps one half of a purchase (its profile
// without its player data).
// Once handed over, the handover writes the file.
void RecordOutbox::Store() { isUnstored_ = !file.empty() && !handover_; }

void RecordOutbox::StoreNow() {
  if (std::exchange(isUnstored_, false)) stored_ = Write(file, contents_);
}

void RecordOutbox::AfterFrame() {
  WriteAgainWhenDue();
  StoreNow();
}

void RecordOutbox::Destroyed() { StoreNow(); }

// A full or failing disk: the copies stay in memory and nothing more goes out until they are on the disk
// again. The attempts are spaced as the posts are.
void RecordOutbox::WriteAgainWhenDue() {
  if (!stored_.valid() || stored_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  if (stored_.get()) {
    isWriteFailing_ = false;
    writePause_ = 0;
    return;
  }
  if (!std::exchange(isWriteFailing_, true)) {
    LogError("The unsent records cannot be stored in {}; they are kept and written again", file.string());
    writeAgainAt_ = Clock::RealNow();
  }
  if (Clock::RealNow() < writeAgainAt_ || isUnstored_) return;
  writePause_ = std::clamp(writePause_ * 2, kFirstRetryPause, kLongestRetryPause);
  writeAgainAt_ = Clock::RealNow() + writePause_;
  Store();
}

bool RecordOutbox::IsStored() const {
  return !isUnstored_ &&
         (!stored_.valid() ||
          (stored_.wait_for(std::chrono::seconds(0)) == std::future_status::ready && stored_.get()));
}

std::shared_future<bool> RecordOutbox::Write(const std::filesystem::path& file, const Contents& contents) {
  Json stored = Json::array();
  for (const Copy& copy : contents.copies) {
    Json fields = Json::array();
    for (const WebField& field : copy.fields) fields.push_back({field.name, field.value});
    Json entry{{"path", copy.path}, {"fields", std::move(fields)}};
    if (!copy.names.empty()) entry["names"] = copy.names;
    if (!copy.refund.empty()) entry["refund"] = copy.refund;
    stored.push_back(std::move(entry));
  }
  for (const auto& [name, accepted] : contents.outcomes)
    stored.push_back({{"name", name}, {"accepted", accepted}});
  for (const std::string& refund : contents.refundsDue) stored.push_back({{"refundDue", refund}});
  return FileWriter::Replace(file, stored.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace Tamrick::inline Dunmere
