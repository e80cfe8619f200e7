/*
 * Checks that settings reach the disk, survive damage and failed writes, and are never left half
 * written. StoredSettings is shared by the whole process, so each test opens its own file in a
 * scratch folder, and opening the same file again makes it read back what was stored.
 */
#include "engine/core/stored_settings.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/world_test.h"
#include "support/scratch_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Settings : public WorldTest {
 protected:
  // This body runs before the members are destroyed, so the settings let go of the file while its
  // folder still exists.
  ~Settings() override { StoredSettings::Open({}); }

  support::ScratchDirectory folder;
  fs::path file = folder.Path() / "settings.json";
};

TEST_F(Settings, ReachAPrivateFileByThemselves) {
  StoredSettings::Open(file);
  StoredSettings::SetString("name", "Zoë");
  StoredSettings::SetInt("runs", 3);
  ASSERT_TRUE(RunUntil([&] { return fs::exists(file); }));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  StoredSettings::Open(file);
  EXPECT_EQ(StoredSettings::GetString("name"), "Zoë");
  EXPECT_EQ(StoredSettings::GetInt("runs"), 3);
  // "name" holds text, so asking for a number yields the fallback.
  EXPECT_EQ(StoredSettings::GetInt("name", -1), -1);
}

TEST_F(Settings, ADamagedFileIsSetAside) {
  // These are a text cut short, valid JSON that is not an object, and an empty file.
  for (const char* damaged : {R"({"name":"Zo)", "[1]", ""}) {
    ReplaceFile(file, damaged);
    StoredSettings::Open(file);
    EXPECT_FALSE(StoredSettings::Has("name"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
  }
}

TEST_F(Settings, SaveNowTellsOnlyOnceTheyAreOnTheDiskAndTriesAFailedWriteAgain) {
  EXPECT_FALSE(StoredSettings::SaveNow().Value());  // no file is open
  const fs::path missing = folder.Path() / "missing";
  StoredSettings::Open(missing / "settings.json");
  StoredSettings::SetInt("runs", 3);
  const Pending<bool> saved = StoredSettings::SaveNow();
  // The first attempt has now failed for want of a folder, and a frame has passed in which an
  // answer could arrive. The result must stay open rather than turn false.
  FileWriter::Finish();
  Frames(1);
  EXPECT_FALSE(saved.IsReady());

  fs::create_directory(missing);
  ASSERT_TRUE(RunUntil([&] { return saved.IsReady(); }));
  EXPECT_TRUE(saved.Value());
  EXPECT_THAT(ReadFile(missing / "settings.json"), testing::Optional(testing::HasSubstr(R"("runs": 3)")));
}

TEST_F(Settings, AKillDuringWritingLeavesAWholeFile) {
  constexpr size_t kSize = 300'000;
  for (int round = 0; round < 20; ++round) {
    fs::remove(file);
    const pid_t writer = fork();
    // The child never leaves this loop; it writes until it is killed.
    if (writer == 0) {
      StoredSettings::Open(file);
      for (unsigned turn = 0;; ++turn) {
        StoredSettings::SetString("text", std::string(kSize, 'a' + turn % 26));
        StoredSettings::Save();
      }
    }
    const bool written = RunUntil([&] { return fs::exists(file); });
    // The delay grows from 0 to about 7 ms over the twenty rounds.
    std::this_thread::sleep_for(
        std::chrono::microseconds(round * 370));  // to hit different moments of a write
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_TRUE(written);
    StoredSettings::Open(file);
    // A torn file would be set aside as damaged and leave the text empty, so the full length shows
    // a whole write.
    ASSERT_EQ(StoredSettings::GetString("text").size(), kSize);
  }
}

}  // namespace
}  // namespace engine
