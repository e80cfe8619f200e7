#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "game/data/outbox_copies.h"
#include "game/data/outbox_handover.h"
#include "game/data/outbox_journal.h"
#include "game/data/outbox_refunds.h"
#include "game/data/web.h"

namespace Tamrick::inline Dunmere {

// The posts of whole records (profile, player data, missions, region) that the service has not yet
// acknowledged: the newest copy of each kind, kept in a file, sent one at a time in the order of the posts
// and again after a pause while the service does not answer, in this run or the next. A copy that the
// service itself refuses outright is dropped, because the same bytes would be refused again; so is one that
// it could not take. What is posted together, in one frame or while the scene goes at quitting, reaches the
// file in one write before any of it goes out; a write that fails is tried again, and until one succeeds
// nothing more goes out. Once every component has heard of quitting, the rest go out one after another for
// as long as quitting waits for posts, and what is posted after that joins them.
// This is the sender, with its pauses and its hold; what it holds and how a copy of each kind is queued and
// posted are in outbox_copies.h, the file in outbox_journal.h, the quit's handover in outbox_handover.h and
// the refunds in outbox_refunds.h.
class RecordOutbox : public Component {
 public:
  // Where the copies outlast the run; empty keeps them in memory. Of a damaged file every entry that reads is
  // kept, and the refund of one that does not is due.
  std::filesystem::path file;

  // A post of anything else goes out once, beside the copies. A newer copy replaces one of the same kind
  // that has not gone out yet. The reply is that of the first attempt with this copy or a newer one.
  Pending<WebResult<std::string>> Send(const Endpoint& url, std::vector<WebField> fields);
  // True once the service has answered every copy; false when an attempt fails. Tries at once.
  Pending<bool> Flush();
  // How many copies have been dropped in this run, refused by the service or unfit to send.
  int Refusals() const { return refusals_; }
  bool IsEmpty() const;

  // An operation, which the service does once however often it arrives: it gets its id here, when the player
  // asks, unless its fields hold one that the caller keeps, and goes out in turn with the copies, kept in the
  // file until the service answers. The reply is the service's own, an acceptance or a refusal, in this run;
  // a copy posted in the same frame, such as the profile that pays for it, reaches the file in the same
  // write. `refund`, a text of the caller's, is kept with it and raised as onRefund should the service refuse
  // it, in whichever run that comes; while onRefund has nobody to hear it, as once the scene has gone at
  // quitting, it waits in the file as KeepRefund's do.
  Pending<WebResult<std::string>> Perform(const Endpoint& url, std::vector<WebField> fields,
                                          std::string refund = {});
  static inline Event<const std::string&>& onRefund = outbox::onRefund;
  // A refund that its taker cannot give yet waits in the file, in the write that drops its operation, so
  // that a kill neither loses it nor gives it twice. TakeRefunds hands them over to be given in this frame,
  // whose write then holds what they posted and no longer holds them.
  void KeepRefund(std::string refund);
  std::vector<std::string> TakeRefunds();

  // For a whole record: true once the service has accepted this copy or a newer one of its kind, false once
  // it has refused it, however many attempts that takes. With a name, that outcome is also kept in the file,
  // in the write that takes the copy out, until it is forgotten: a later run can read it with Outcome.
  Pending<bool> Deliver(const Endpoint& url, std::vector<WebField> fields, std::string name = {});
  // The kept outcome of a named delivery. Empty while it waits, and for a name never given or forgotten.
  std::optional<bool> Outcome(const std::string& name) const;
  void Forget(const std::string& name);
  // While held nothing goes out and Flush waits, as while it is in doubt which account holds the records.
  void Hold() { isHeld_ = true; }
  void Release();
  // The copies that name one account name another, to which the service has moved its records.
  void Readdress(const std::string& from, const std::string& to);
  // True once after a damaged file was read: some of what it held is lost.
  bool TakeDamaged() { return std::exchange(wasDamaged_, false); }
  // The file is written once at the end of a frame; this writes it now, so that a file written after it
  // (the stored settings) reaches the disk after it.
  void StoreNow();

  void Created() override;
  void Started() override;
  void AfterFrame() override;
  void AppQuitting() override { isQuitting_ = true; }
  void AppSaving() override;
  void Destroyed() override;

 private:
  using Copy = outbox::Copy;
  using Contents = outbox::Contents;
  using Reply = outbox::Reply;

  Pending<Reply> Queue(Copy copy);
  void Store();
  void SendInTurn();
  Sequence SendAll();
  bool Answered(const Reply& reply);
  void EndFlushes(bool sent);
  void Follow(const Pending<Reply>& attempt, std::string path, const Pending<bool>& delivered);
  void HandOver();

  Contents contents_;
  std::list<Copy>& copies_ = contents_.copies;
  outbox::Journal journal_;
  std::optional<Pending<Reply>> inFlight_;
  std::vector<Pending<bool>> flushes_;
  SequenceHandle sending_;
  std::shared_ptr<outbox::Handover>
      handover_;  // what quitting hands on, once every component has heard of it
  bool isPausing_ = false, isHeld_ = false, wasDamaged_ = false, isQuitting_ = false;
  double pause_ = 0;
  int refusals_ = 0;
};

}  // namespace Tamrick::inline Dunmere
