/*
 * Checks that FileWriter carries out queued replacements one by one, in order and off the calling
 * thread.
 */
#include "engine/core/files.h"

#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "support/scratch_directory.h"

namespace engine {
namespace {

TEST(FileWriter, WritesBesideItsCallerInTheOrderAsked) {
  const support::ScratchDirectory folder;
  const auto first = folder.Path() / "first", second = folder.Path() / "second";
  std::mutex mutex;
  std::vector<std::string> written, expected;
  int byCaller = 0;
  // This runs on the writing thread, hence the lock. Reading the file back here shows that each
  // text was in place before the next one replaced it.
  onFileReplaced = [&, caller = std::this_thread::get_id()](const std::filesystem::path& path) {
    const std::lock_guard lock(mutex);
    written.push_back(path.filename().string() + " " + ReadFile(path).value_or(""));
    byCaller += std::this_thread::get_id() == caller;
  };
  for (int turn = 1; turn <= 10; ++turn) {
    for (const auto& file : {first, second}) {
      FileWriter::Replace(file, std::to_string(turn));
      expected.push_back(file.filename().string() + " " + std::to_string(turn));
    }
  }
  // After this wait the vectors can be read without the lock, and the hook, which refers to
  // locals, can be taken down.
  FileWriter::Finish();
  onFileReplaced = nullptr;
  EXPECT_EQ(written, expected);
  EXPECT_EQ(byCaller, 0);
  EXPECT_EQ(std::filesystem::status(first).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace engine
