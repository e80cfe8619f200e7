#include <gmock/gmock.h>

#include <fstream>
#include <mutex>

#include "engine/core/files.h"
#include "game/data/utilities.h"
#include "game/hub_test.h"
#include "support/scratch_directory.h"
#include "support/scripted_web_server.h"
#include "support/web_client.h"

namespace Tamrick {
namespace {

using testing::ElementsAre;
using Reply = support::ScriptedWebServer::Reply;

const Reply kAcknowledged{200, EngineUtility::EncryptData(R"({"error":""})")};
const Reply kBusy{503, ""};

// A service that answers every post as it is told to, and notes what it was sent.
class Outbox : public HubTest {
 protected:
  Outbox() { WebSettings::base = server.Base(); }

  void AnswerWith(Reply reply) {
    const std::lock_guard lock(mutex);
    answer = std::move(reply);
  }
  // Path and unscrambled form of each post, in the order they came.
  std::vector<std::string> Received() {
    const std::lock_guard lock(mutex);
    return std::exchange(received, {});
  }
  static std::string Post(const std::string& path, const support::FormFields& fields) {
    return path + " " + support::ScrambledForm(fields);
  }
  RecordOutbox& NewOutbox() {
    return *Instantiate([&](Object& object) { object.Add<RecordOutbox>().file = file; }).Get<RecordOutbox>();
  }
  static std::string Profile(int gold) { return fmt::format(R"({{"gold":{}}})", gold); }

  const support::ScratchDirectory directory;
  const std::filesystem::path file = directory.Path() / "outbox.json";
  std::mutex mutex;
  Reply answer = kBusy;
  std::vector<std::string> received;
  const support::ScriptedWebServer server{[this](const support::ScriptedWebServer::Request& request) {
    const std::lock_guard lock(mutex);
    received.push_back(request.path + " " + request.body);
    return answer;
  }};
};

TEST_F(Outbox, TheNewestCopyOfEachKindOutlastsARestartAndKeepsTheOrderOfThePosts) {
  RecordOutbox& before = NewOutbox();
  const auto first = before.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(1)}});
  ASSERT_TRUE(RunUntil([&] { return first.IsReady(); }));
  EXPECT_TRUE(first.Value().IsTransportError());
  before.Send(Constants::PLAYER_DATA_POST_URL, {{"email", "a"}, {"data", "{}"}});
  before.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(2)}});
  before.Owner().Destroy();
  Frames(1);

  Received();
  AnswerWith(kAcknowledged);
  const RecordOutbox& after = NewOutbox();
  ASSERT_TRUE(RunUntil([&] { return after.IsEmpty(); }));
  EXPECT_THAT(
      Received(),
      ElementsAre(Post(Constants::PLAYER_DATA_POST_URL.path, {{"email", "a"}, {"data", "{}"}}),
                  Post(Constants::PLAYER_PROFILE_POST_URL.path, {{"email", "a"}, {"data", Profile(2)}})));
  EXPECT_TRUE(NewOutbox().IsEmpty()) << "an acknowledged copy stays acknowledged";
}

// Refused outright, the same bytes would be refused for ever; a busy or restarting service is asked again.
TEST_F(Outbox, OnlyACopyThatTheServiceCannotTakeIsDropped) {
  const std::pair<Reply, bool> cases[] = {{{200, EngineUtility::EncryptData(R"({"error":"no"})")}, true},
                                          {{400, EngineUtility::EncryptData(R"({"error":"bad"})")}, true},
                                          {{404, ""}, true},
                                          {{429, ""}, false},
                                          {kBusy, false},
                                          {{200, "<html>"}, false}};
  for (const auto& [reply, isDropped] : cases) {
    AnswerWith(reply);
    RecordOutbox& outbox = NewOutbox();
    const auto sent = outbox.Send(Constants::MISSION_POST_URL, {{"email", "a"}, {"data", "[]"}});
    ASSERT_TRUE(RunUntil([&] { return sent.IsReady(); }));
    EXPECT_EQ(outbox.IsEmpty(), isDropped) << reply.status << " " << reply.body;
    EXPECT_EQ(ReadFile(file) == "[]", isDropped);
    outbox.Owner().Destroy();
    Frames(1);
    std::filesystem::remove(file);
  }
}

TEST_F(Outbox, TheAccountIsFetchedOnlyOnceTheServiceHasEveryCopy) {
  StoredSettings::SetString(ServerDataManager::PLAYER_EMAIL_ID, profile.PlayerId);
  int failures = 0;
  ServerDataManager::SendPlayerDataLoadFailMsg.Add(&NewObject(), [&] { ++failures; });
  AnswerWith(kAcknowledged);
  hub.serverDataManager->PostPlayerProfile();
  hub.serverDataManager->RegisterPlayer();
  // This service's register reply has no account in it.
  ASSERT_TRUE(RunUntil([&] { return failures == 1; }));
  const auto posts = Received();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_THAT(posts[0], testing::StartsWith(Constants::PLAYER_PROFILE_POST_URL.path));
  EXPECT_THAT(posts[1], testing::StartsWith(Constants::EMAIL_REGISTRATION_POST_URL.path));

  AnswerWith(kBusy);
  hub.serverDataManager->PostPlayerProfile();
  hub.serverDataManager->RegisterPlayer();
  ASSERT_TRUE(RunUntil([&] { return failures == 2; }));
  for (const std::string& post : Received())
    EXPECT_THAT(post, testing::StartsWith(Constants::PLAYER_PROFILE_POST_URL.path));
  EXPECT_FALSE(hub.outbox->IsEmpty());
}

TEST_F(Outbox, ADamagedFileIsSetAside) {
  for (const char* damaged : {"[{\"path\": 5}]", "{\"path\"", "[[1, 2]]"}) {
    std::ofstream(file) << damaged;
    EXPECT_TRUE(NewOutbox().IsEmpty()) << damaged;
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

}  // namespace
}  // namespace Tamrick
