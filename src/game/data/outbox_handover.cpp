#include "game/data/outbox_handover.h"

#include "engine/app/app.h"
#include "game/data/outbox_journal.h"
#include "game/data/outbox_refunds.h"

namespace Tamrick::inline Dunmere::outbox {

Handover::Handover(std::filesystem::path file, Contents contents, bool isHeld,
                   std::shared_future<bool> stored)
    : file_(std::move(file)), contents_(std::move(contents)), isHeld_(isHeld), stored_(std::move(stored)) {}

std::shared_ptr<Handover> Handover::Begin(std::filesystem::path file, Contents contents, bool isHeld,
                                          std::shared_future<bool> stored) {
  std::shared_ptr<Handover> handover(
      new Handover(std::move(file), std::move(contents), isHeld, std::move(stored)));
  // The handler holds the handover until it is heard.
  App::onQuit.Add([held = std::make_shared<std::shared_ptr<Handover>>(handover)] {
    if (const auto handover = std::exchange(*held, nullptr)) {
      handover->isTearingDown_ = false;
      handover->EndBatch();
    }
  });
  return handover;
}

void Handover::Await(const Pending<Reply>& inFlight) {
  isAwaited_ = true;
  HandOn(inFlight);
}

void Handover::Join(Copy copy) {
  Queue(contents_.copies, std::move(copy));
  isUnstored_ = !file_.empty();
  if (!isTearingDown_) EndBatch();
}

void Handover::KeepRefund(std::string refund) {
  contents_.refundsDue.push_back(std::move(refund));
  isUnstored_ = !file_.empty();
}

void Handover::EndBatch() {
  if (std::exchange(isUnstored_, false)) stored_ = Journal::Write(file_, contents_);
  GoOn();
}

void Handover::GoOn() {
  auto& copies = contents_.copies;
  if (isHeld_ || isStopped_ || isAwaited_ || isTearingDown_ || copies.empty()) return;
  // Quitting may wait for the disk: what the service may hear of must outlast a kill. A write that fails
  // is tried once more; after that the copy goes all the same, as nothing else could keep it.
  if (stored_.valid() && !stored_.get() && !file_.empty()) {
    LogError("The unsent records cannot be stored in {}; trying once more before quitting", file_.string());
    stored_ = Journal::Write(file_, contents_);
    stored_.wait();
  }
  copies.front().isSent = true;
  isAwaited_ = true;
  HandOn(Post(copies.front()));
}

void Handover::HandOn(const Pending<Reply>& request) {
  request.Then([handover = shared_from_this()](const Reply& reply) {
    handover->isAwaited_ = false;
    if (!IsSettled(reply)) {
      handover->isStopped_ = true;
      return;
    }
    auto& copies = handover->contents_.copies;
    Copy sent = std::move(copies.front());
    copies.pop_front();
    Conclude(handover->contents_, sent, static_cast<bool>(reply));
    handover->isUnstored_ = !handover->file_.empty();
    if (!reply)
      GiveBack(sent, handover->contents_);  // what that posts joins, and is written without the refused copy
    handover->EndBatch();
  });
}

}  // namespace Tamrick::inline Dunmere::outbox
