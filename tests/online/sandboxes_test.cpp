#include <gmock/gmock.h>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "online/analytics.h"
#include "online/crash_reports.h"
#include "online/social_login.h"
#include "support/scratch_directory.h"

namespace online {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Sandbox : public testing::Test {
 protected:
  Sandbox() { engine::App::dataDirectory = folder.Path(); }
  ~Sandbox() override { engine::App::dataDirectory.clear(); }

  const support::ScratchDirectory folder;
};

TEST_F(Sandbox, AnalyticsKeepTheNewestEventsInAPrivateFileOfBoundedSize) {
  // JSON escapes a newline with at least two characters, so an event takes over 1000 bytes and the
  // 700 together over 700 kB. An unescaped newline would also split an event over several lines.
  for (int number = 0; number < 700; ++number)
    Analytics::Send("Shop", {{"number", std::to_string(number)}, {"text", std::string(500, '\n')}});
  const auto path = folder.Path() / "analytics.jsonl";
  const std::string lines = engine::ReadFile(path).value();
  EXPECT_LE(lines.size(), Analytics::kMostBytes);
  // The file must begin with the start of an event: old ones are dropped whole, not cut in the
  // middle.
  EXPECT_THAT(lines, testing::AllOf(testing::StartsWith("{\"time\""), HasSubstr(R"("number":"699")")));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Sandbox, ACrashLeavesAReportAndStillEndsTheProgram) {
  const auto crash = [] {
    CrashReports::Start({.project = "dunmere", .version = "7", .user = "Ada"});
    std::abort();
  };
  // The crash happens in a child process, so this one survives to read the report from the shared
  // folder.
  EXPECT_DEATH(crash(), "");
  EXPECT_THAT(engine::ReadFile(folder.Path() / "crash-report.txt").value(),
              testing::AllOf(HasSubstr("version: 7"), HasSubstr("SIGABRT"), HasSubstr("[0x")));
}

TEST_F(Sandbox, ASocialIdDependsOnBothNameAndPassphrase) {
  const auto id = [](const char* name, const char* passphrase) {
    EXPECT_EQ(SocialSandbox::Confirm(name, passphrase), "");
    return SocialLogin::Query("/me").Value().values.at("id");
  };
  const std::string ada = id("Ada Lane", "open sesame");
  // Case and spare spaces in the name do not matter, while in the passphrase a single letter's
  // case does.
  EXPECT_EQ(id(" ada  lane", "open sesame"), ada);
  EXPECT_NE(id("Ada Lane", "open sesamE"), ada);
  EXPECT_NE(id("Ada Lake", "open sesame"), ada);
  EXPECT_NE(SocialSandbox::Confirm(" ", "open sesame"), "");
  EXPECT_NE(SocialSandbox::Confirm("Ada", "short"), "");
}

}  // namespace
}  // namespace online
