#pragma once

#include <filesystem>
#include <future>

#include "game/data/outbox_copies.h"

namespace Tamrick::inline Dunmere::outbox {

// The outbox's file. What it holds is written whole, at most once a frame; a write that fails is tried again,
// spaced as the posts are, and until one succeeds nothing more should go out.
class Journal {
 public:
  // Empty keeps everything in memory.
  std::filesystem::path file;

  struct Read {
    Contents contents;
    bool wasDamaged = false;  // some of what the file held is lost
  };
  // What the file holds. Of a damaged file (an entry that does not read, or a file cut short) every entry
  // that reads is kept, and what is lost is logged, its refund kept as due; the file as it was is copied
  // beside it. An entry with a path that is neither a record nor an operation is skipped.
  static Read Load(const std::filesystem::path& file);
  static std::shared_future<bool> Write(const std::filesystem::path& file, const Contents& contents);

  // The contents have changed, and are written at the next WriteIfChanged; false takes that back.
  void Change(bool changed = true) { isUnstored_ = changed && !file.empty(); }
  void WriteIfChanged(const Contents& contents);
  // True once the contents as they are now are on the disk.
  bool IsStored() const;
  // True when a failed write is due to be tried again: the caller marks the contents changed.
  bool IsWriteDueAgain();
  // The latest write.
  const std::shared_future<bool>& Stored() const { return stored_; }

 private:
  std::shared_future<bool> stored_;
  bool isUnstored_ = false, isWriteFailing_ = false;
  double writePause_ = 0, writeAgainAt_ = 0;
};

}  // namespace Tamrick::inline Dunmere::outbox
