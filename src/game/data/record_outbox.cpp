#include "game/data/record_outbox.h"

namespace Tamrick::inline Dunmere {

namespace {

// A waiter's continuation that throws stops neither the others nor the outbox.
template <class T>
void Tell(const Pending<T>& waiter, const T& value) {
  try {
    waiter.Fulfil(value);
  } catch (const std::exception& error) {
    LogError("Handling the reply to a record failed: {}", error.what());
  }
}

}  // namespace

Pending<WebResult<std::string>> RecordOutbox::Send(const Endpoint& url, std::vector<WebField> fields) {
  if (!outbox::IsRecord(url.path)) return CallService(url, fields);
  return Queue({.path = url.path, .fields = std::move(fields)});
}

Pending<RecordOutbox::Reply> RecordOutbox::Queue(Copy copy) {
  auto reply = copy.waiters.emplace_back();
  if (handover_) {
    handover_->Join(std::move(copy));
    return reply;
  }
  outbox::Queue(copies_, std::move(copy));
  Store();
  SendInTurn();
  return reply;
}

Pending<WebResult<std::string>> RecordOutbox::Perform(const Endpoint& url, std::vector<WebField> fields,
                                                      std::string refund) {
  const bool hasId = std::ranges::any_of(
      fields, [](const WebField& field) { return field.name == Constants::OPERATION_PARAM; });
  if (!hasId) fields.emplace_back(Constants::OPERATION_PARAM, outbox::NewOperationId());
  return Queue({.path = url.path,
                .fields = std::move(fields),
                .refund = std::move(refund),
                .made = outbox::MillisecondsNow()});
}

bool RecordOutbox::IsEmpty() const {
  return copies_.empty() && (!handover_ || handover_->Held().copies.empty());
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
    const auto next = std::ranges::find_if(
        self->copies_, [&](const Copy& queued) { return outbox::IsSameKind(queued.path, path); });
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

void RecordOutbox::Created() {
  journal_.file = file;
  auto read = outbox::Journal::Load(file);
  contents_ = std::move(read.contents);
  wasDamaged_ = read.wasDamaged;
  // What was read replaces the damaged file, whose copy is kept beside it.
  if (wasDamaged_) Store();
}

void RecordOutbox::Started() { SendInTurn(); }

void RecordOutbox::SendInTurn() {
  if (isHeld_ || sending_.IsRunning() || copies_.empty() || !Owner().IsActiveInTree()) return;
  sending_ = Run(SendAll());
}

Sequence RecordOutbox::SendAll() {
  while (!copies_.empty() && !isHeld_) {
    copies_.front().isSent = true;
    // What the service may have heard of must outlast a kill.
    while (!journal_.IsStored()) co_await NextFrame();
    const bool wasOperation = outbox::IsOperation(copies_.front());
    inFlight_ = outbox::Post(copies_.front());
    auto request = *inFlight_;
    const auto reply = co_await request;
    inFlight_.reset();
    if (Answered(reply)) continue;
    pause_ = std::clamp(pause_ * 2, kFirstRetryPause, kLongestRetryPause);
    // A copy of the other kind that has not failed yet goes at once.
    if (!copies_.empty() && !copies_.front().hasFailed &&
        outbox::IsOperation(copies_.front()) != wasOperation)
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
  const bool settled = outbox::IsSettled(reply);
  if (settled && !reply) {
    LogWarning("{} was refused, so that copy is dropped", sent.path);
    ++refusals_;
    outbox::GiveBack(sent, contents_);
  }
  const bool isReplaced = std::ranges::any_of(
      copies_, [&](const Copy& queued) { return outbox::IsSameKind(queued.path, sent.path); });
  if (!settled && !isReplaced) {
    Copy again{.path = sent.path,
               .fields = std::move(sent.fields),
               .names = std::move(sent.names),
               .refund = std::move(sent.refund),
               .made = sent.made,
               .hasFailed = true};
    // What the service did is not known yet.
    if (outbox::IsOperation(again)) again.waiters = std::move(sent.waiters);
    // Records and operations each keep their order, and one that fails holds up none of the other kind.
    const auto next = std::ranges::find_if(copies_, [&](const Copy& queued) {
      return outbox::IsOperation(queued) == outbox::IsOperation(again);
    });
    if (next != copies_.begin()) Store();
    copies_.insert(next, std::move(again));
  } else {
    outbox::Conclude(contents_, sent, settled ? std::optional(static_cast<bool>(reply)) : std::nullopt);
    Store();
  }
  for (const auto& waiter : sent.waiters) Tell(waiter, reply);
  if (settled) pause_ = 0;
  if (!settled || copies_.empty()) EndFlushes(settled);
  return settled;
}

void RecordOutbox::EndFlushes(bool sent) {
  for (const auto& flushed : std::exchange(flushes_, {})) Tell(flushed, sent);
}

// After every component has heard of the pause or of quitting, so that what they posted on hearing it is
// kept too, whichever heard first. Only quitting hands over: a pause that meets a quit already asked for is
// still a pause, in the middle of a frame.
void RecordOutbox::AppSaving() {
  StoreNow();
  if (isQuitting_ && !handover_) HandOver();
}

void RecordOutbox::HandOver() {
  StopSequences();
  handover_ = outbox::Handover::Begin(file, std::exchange(contents_, {}), isHeld_, journal_.Stored());
  if (inFlight_) handover_->Await(*inFlight_);
}

void RecordOutbox::KeepRefund(std::string refund) {
  if (handover_) {
    handover_->KeepRefund(std::move(refund));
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

// What one frame posts lands in one write, so that a kill never keeps one half of a purchase (its profile
// without its player data).
// Once handed over, the handover writes the file.
void RecordOutbox::Store() { journal_.Change(!handover_); }

void RecordOutbox::StoreNow() { journal_.WriteIfChanged(contents_); }

void RecordOutbox::AfterFrame() {
  // A full or failing disk: the copies stay in memory and nothing more goes out until they are on the disk
  // again. The attempts are spaced as the posts are.
  if (journal_.IsWriteDueAgain()) Store();
  StoreNow();
}

void RecordOutbox::Destroyed() { StoreNow(); }

}  // namespace Tamrick::inline Dunmere
