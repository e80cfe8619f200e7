#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>

#include "game/data/outbox_copies.h"

namespace Tamrick::inline Dunmere::outbox {

// What the outbox hands on when the game quits, once every component has heard of it. No frame runs while
// quitting waits for posts, so each reply sends the next copy. What is posted while the scene goes is one
// batch, written together once the scene is gone and before any of it goes out; what is posted after that
// is written and joins at once. A copy that the service does not answer stops the rest, which waits in the
// file for the next launch.
class Handover : public std::enable_shared_from_this<Handover> {
 public:
  // Takes over `contents` and the latest write of the file. It outlasts the outbox, which goes with the
  // scene, until the quit is heard.
  static std::shared_ptr<Handover> Begin(std::filesystem::path file, Contents contents, bool isHeld,
                                         std::shared_future<bool> stored);
  // The reply to the post in flight as the outbox hands over, which settles the first copy.
  void Await(const Pending<Reply>& inFlight);

  void Join(Copy copy);
  // Kept in the file with the rest.
  void KeepRefund(std::string refund);
  const Contents& Held() const { return contents_; }

 private:
  Handover(std::filesystem::path file, Contents contents, bool isHeld, std::shared_future<bool> stored);
  void EndBatch();
  void GoOn();
  void HandOn(const Pending<Reply>& request);

  std::filesystem::path file_;
  Contents contents_;
  bool isHeld_ = false;        // as while a link is in doubt: it all stays in the file
  bool isStopped_ = false;     // the service did not answer: the rest waits in the file for the next launch
  bool isAwaited_ = false;     // a post is in flight
  bool isTearingDown_ = true;  // until the scene is gone, what is posted waits to be written with the rest
  bool isUnstored_ = false;
  std::shared_future<bool> stored_;
};

}  // namespace Tamrick::inline Dunmere::outbox
