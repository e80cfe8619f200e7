/*
 * Checks how the game and its driver meet bad input. The first test starts the game anew for each
 * faulty command line and reads its exit code and log. The second sends faulty commands to one
 * driver and then asks it for its scene.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "playtests/library/client.h"

namespace playtest {
namespace {

TEST(Launch, ABadOptionGetsOneClearLineAndAFailure) {
  const std::vector<std::vector<std::string>> cases{{"--size", "wide"},
                                                    {"--rooms", "host"},
                                                    {"--rooms", "host:70000"},
                                                    {"--web-base", "file:///etc"},
                                                    {"--scramble-key", "300"},
                                                    {"--profile", "../up"},
                                                    {"--scene", "Nowhere"},
                                                    {"--no-such-option"},
                                                    {"--data-dir", "/dev/null/below"}};
  for (auto command : cases) {
    SCOPED_TRACE(command.front());
    const support::ScratchDirectory folder;
    // The case {"--size", "wide"} becomes program, "--headless", "--size", "wide"; the loop takes
    // a copy because of this insert.
    command.insert(command.begin(), {support::Program("dunmere"), "--headless"});
    support::Process game(command, {{"XDG_DATA_HOME=" + folder.Path().string()}, folder.Path() / "log"});
    // Zero would mean success, and a shell reports death by signal as 128 or more.
    EXPECT_THAT(game.Wait(), testing::AllOf(testing::Gt(0), testing::Lt(128)));
    // The pattern must match the whole log, so a second line fails the case.
    EXPECT_THAT(engine::ReadFile(folder.Path() / "log").value(), testing::MatchesRegex("dunmere: [^\n]+\n"));
  }
}

TEST(Launch, TheDriverRefusesBadCommandsAndGoesOn) {
  Client client({.arguments = {"--scene", "Empty"}});
  for (const char* line :
       {"", "nonsense", "[]", R"({"do":"dance"})", R"({"do":"key"})", R"({"do":"tap","name":3})",
        R"({"do":"tap","name":"nothing"})", R"({"do":"shot","path":"headless.png"})"}) {
    // Send hands back a refusal as it is, where Do would throw.
    EXPECT_THAT(client.Send(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_EQ(client.Screen().scene, "Empty");
}

}  // namespace
}  // namespace playtest
