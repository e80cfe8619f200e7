#include <gmock/gmock.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/app/app.h"
#include "engine/app/frame_loop.h"
#include "engine/core/files.h"
#include "engine/web/http.h"
#include "game/data/utilities.h"
#include "game/hub_test.h"
#include "protocol/operations.h"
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
  ~Outbox() override { FileWriter::Finish(); }  // before its folder goes

  void AnswerWith(Reply reply) {
    const std::lock_guard lock(mutex);
    answer = std::move(reply);
  }
  // While held, a post has come but is not answered.
  void Hold(bool held) {
    const std::lock_guard lock(mutex);
    isHeld = held;
    released.notify_all();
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
  size_t PostsSoFar() {
    const std::lock_guard lock(mutex);
    return filesAtPosts.size();
  }

  const support::ScratchDirectory directory;
  const std::filesystem::path file = directory.Path() / "outbox.json";
  std::mutex mutex;
  std::condition_variable released;
  bool isHeld = false;
  Reply answer = kBusy;
  std::vector<std::string> received;
  std::vector<std::string> filesAtPosts;  // the outbox's file as each post came
  const support::ScriptedWebServer server{[this](const support::ScriptedWebServer::Request& request) {
    std::unique_lock lock(mutex);
    received.push_back(request.path + " " + request.body);
    filesAtPosts.push_back(ReadFile(file).value_or(""));
    released.wait(lock, [this] { return !isHeld; });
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
  FileWriter::Finish();  // as quitting does

  Received();
  AnswerWith(kAcknowledged);
  const RecordOutbox& after = NewOutbox();
  ASSERT_TRUE(RunUntil([&] { return after.IsEmpty(); }));
  EXPECT_THAT(
      Received(),
      ElementsAre(Post(Constants::PLAYER_DATA_POST_URL.path, {{"email", "a"}, {"data", "{}"}}),
                  Post(Constants::PLAYER_PROFILE_POST_URL.path, {{"email", "a"}, {"data", Profile(2)}})));
  FileWriter::Finish();
  EXPECT_TRUE(NewOutbox().IsEmpty()) << "an acknowledged copy stays acknowledged";
}

// An operation, unlike a record, is never replaced: each keeps the id that it got when asked for, in the same
// write as the copy that pays for it, and hears only of what the service answered, whichever run that is in.
TEST_F(Outbox, AnOperationGoesWithItsIdUntilTheServiceAnswersIt) {
  RecordOutbox& before = NewOutbox();
  before.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(1)}});
  const auto pack = before.Perform(Constants::LOCAL_ENERGY_PACK_POST_URL, {{"email", "a"}, {"pack", "3"}});
  const auto other = before.Perform(Constants::LOCAL_ENERGY_PACK_POST_URL, {{"email", "a"}, {"pack", "3"}});
  ASSERT_TRUE(RunUntil([&] { return PostsSoFar() >= 2; }));
  const auto stored = nlohmann::json::parse([&] {
    const std::lock_guard lock(mutex);
    return filesAtPosts.at(0);
  }());
  ASSERT_EQ(stored.size(), 3u) << "the charge and what it buys, in one write";
  const std::string id = stored[1]["fields"][2][1], otherId = stored[2]["fields"][2][1];
  EXPECT_EQ(stored[1]["fields"][2][0], "operation");
  EXPECT_EQ(id.size(), 32u);
  EXPECT_NE(id, otherId);
  EXPECT_FALSE(pack.IsReady()) << "a busy service has not answered";
  before.Owner().Destroy();
  Frames(1);
  FileWriter::Finish();

  Received();
  AnswerWith(kAcknowledged);
  const RecordOutbox& after = NewOutbox();
  ASSERT_TRUE(RunUntil([&] { return after.IsEmpty(); }));
  const auto operation = [&](const std::string& withId) {
    return Post(Constants::LOCAL_ENERGY_PACK_POST_URL.path,
                {{"email", "a"}, {"pack", "3"}, {"operation", withId}});
  };
  // A record that failed may have let the operations go first, each kind in its order.
  const auto received = Received();
  EXPECT_THAT(received, testing::UnorderedElementsAre(Post(Constants::PLAYER_PROFILE_POST_URL.path,
                                                           {{"email", "a"}, {"data", Profile(1)}}),
                                                      operation(id), operation(otherId)));
  EXPECT_LT(std::ranges::find(received, operation(id)), std::ranges::find(received, operation(otherId)));

  // In one run, the caller hears of the answer that settles it, not of the attempts before.
  AnswerWith(kBusy);
  RecordOutbox& outbox = NewOutbox();
  const auto feedback = outbox.Perform(Constants::FEEDBACK_URL, {{"email", "a"}, {"message", "hi"}});
  const size_t posts = PostsSoFar();
  ASSERT_TRUE(RunUntil([&] { return PostsSoFar() >= posts + 2; }));
  EXPECT_FALSE(feedback.IsReady());
  AnswerWith(kAcknowledged);
  ASSERT_TRUE(RunUntil([&] { return feedback.IsReady(); }));
  EXPECT_TRUE(feedback.Value());
}

// A player who enters a match while the profile cannot be posted still enters it, and a feedback that cannot
// be sent holds no record back; records and operations each keep their order.
TEST_F(Outbox, OneThatFailsHoldsUpNoneOfTheOtherKind) {
  std::atomic<bool> isProfileBusy = true;
  const support::ScriptedWebServer service([&](const support::ScriptedWebServer::Request& request) {
    const bool isBusy =
        (isProfileBusy && request.path.ends_with("profile/set")) || request.path.ends_with("feedback");
    return isBusy ? kBusy : Reply{200, EngineUtility::EncryptData(R"({"error":"","data":{"energy":9}})")};
  });
  WebSettings::base = service.Base();
  RecordOutbox& outbox = NewOutbox();
  outbox.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(1)}});
  const auto spent = outbox.Perform(Constants::LOCAL_ENERGY_SPENT_GET_URL, {{"email", "a"}, {"energy", "1"}});
  const auto feedback = outbox.Perform(Constants::FEEDBACK_URL, {{"email", "a"}, {"message", "hi"}});
  const auto data = outbox.Deliver(Constants::PLAYER_DATA_POST_URL, {{"email", "a"}, {"data", "{}"}});
  ASSERT_TRUE(RunUntil([&] { return spent.IsReady(); }));
  EXPECT_TRUE(spent.Value());
  EXPECT_FALSE(data.IsReady()) << "behind the profile";

  isProfileBusy = false;
  ASSERT_TRUE(RunUntil([&] { return data.IsReady(); }));
  EXPECT_TRUE(data.Value());
  EXPECT_FALSE(feedback.IsReady());
  EXPECT_FALSE(outbox.IsEmpty());
}

// Refused outright by the service, the same bytes would be refused for ever; a busy or restarting service,
// and whatever answers in its place (a captive portal, a proxy, a firewall), are asked again.
TEST_F(Outbox, OnlyACopyThatTheServiceItselfRefusesIsDropped) {
  const auto refusal = [](const char* why) {
    return EngineUtility::EncryptData(fmt::format(R"({{"error":"{}"}})", why));
  };
  const std::pair<Reply, bool> cases[] = {{{200, refusal("no")}, true},
                                          {{400, refusal("bad")}, true},
                                          {{404, refusal("unknown account")}, true},
                                          {{404, ""}, false},
                                          {{403, ""}, false},
                                          {{403, R"({"error":"forbidden"})"}, false},
                                          {{407, "<html>Sign in to the network</html>"}, false},
                                          {{503, refusal("the database is not available")}, false},
                                          {{429, ""}, false},
                                          {kBusy, false},
                                          {{200, "<html>"}, false}};
  for (const auto& [reply, isDropped] : cases) {
    AnswerWith(reply);
    RecordOutbox& outbox = NewOutbox();
    const auto sent = outbox.Send(Constants::MISSION_POST_URL, {{"email", "a"}, {"data", "[]"}});
    ASSERT_TRUE(RunUntil([&] { return sent.IsReady(); }));
    FileWriter::Finish();
    EXPECT_EQ(outbox.IsEmpty(), isDropped) << reply.status << " " << reply.body;
    EXPECT_EQ(ReadFile(file) == "[]", isDropped) << reply.status << " " << reply.body;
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
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
    Frames(1);
    FileWriter::Finish();
    EXPECT_EQ(ReadFile(file), "[]") << damaged;
  }
}

// One entry that does not read, or a file cut short, loses no more than that entry: the rest is kept in its
// order, and what the lost one was charged is given back. The file as it was is kept beside it.
TEST_F(Outbox, ADamagedFileKeepsEveryEntryThatReads) {
  RecordOutbox& before = NewOutbox();
  before.Hold();  // nothing goes out
  before.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(1)}});
  before.Perform(Constants::LOCAL_ENERGY_PACK_POST_URL, {{"email", "a"}, {"pack", "3"}}, R"({"gold":200})");
  before.Perform(Constants::MISSION_SKIP_URL, {{"email", "a"}, {"mission", "7"}}, R"({"cash":30})");
  before.Owner().Destroy();
  Frames(1);
  FileWriter::Finish();
  const std::string whole = ReadFile(file).value();
  const auto entries = nlohmann::json::parse(whole);
  ASSERT_EQ(entries.size(), 3u);
  const std::string skip = entries[2].dump();
  auto spoilt = entries[1];
  spoilt["fields"] = "spoilt";
  const auto joined = [](const std::vector<std::string>& texts) {
    std::string array;
    for (const std::string& text : texts) array += (array.empty() ? "[" : ",") + text;
    return array + "]";
  };

  struct Case {
    const char* name;
    std::string damaged;
    std::vector<int> kept;
    std::vector<std::string> refunds;
  };
  const Case cases[] = {
      {"an entry that does not read",
       joined({entries[0].dump(), spoilt.dump(), skip}),
       {0, 2},
       {R"({"gold":200})"}},
      {"an entry that is not JSON", joined({entries[0].dump(), "{\"path\": oops}", skip}), {0, 2}, {}},
      {"a bracket too many",
       joined({entries[0].dump() + "}", entries[1].dump(), skip}),
       {0},
       {R"({"gold":200})", R"({"cash":30})"}},
      {"cut short after a refund", whole.substr(0, whole.find(R"(30}")") + 4), {0, 1}, {R"({"cash":30})"}},
      {"cut short at its end", whole.substr(0, whole.size() - 1), {0, 1, 2}, {}},
      {"cut short before it", whole.substr(0, whole.rfind("mission")), {0, 1}, {}},
      {"cut short between entries", whole.substr(0, whole.size() - skip.size() - 1), {0, 1}, {}},
  };
  for (const Case& c : cases) {
    std::ofstream(file, std::ios::trunc) << c.damaged;
    RecordOutbox& after = NewOutbox();
    after.Hold();
    EXPECT_TRUE(after.TakeDamaged()) << c.name;
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), c.damaged) << c.name;
    Frames(1);
    FileWriter::Finish();
    auto expected = nlohmann::json::array();
    for (const int kept : c.kept) expected.push_back(entries[kept]);
    for (const std::string& refund : c.refunds) expected.push_back({{"refundDue", refund}});
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file).value()), expected) << c.name;
    EXPECT_EQ(after.TakeRefunds(), c.refunds) << c.name;
    after.Owner().Destroy();
    Frames(1);
    FileWriter::Finish();
  }
}

// Posts at every kill must not wait for the disk, and what the service may have heard of must outlast a kill.
TEST_F(Outbox, TheFileIsWrittenBesideTheFramesAndEachCopyBeforeItGoesOut) {
  std::atomic<int> writes = 0, writesOnFrameThread = 0;
  onFileReplaced = [&, frames = std::this_thread::get_id()](const std::filesystem::path&) {
    ++writes;
    writesOnFrameThread += std::this_thread::get_id() == frames;
  };
  AnswerWith(kAcknowledged);
  RecordOutbox& outbox = NewOutbox();
  for (int gold = 1; gold <= 3; ++gold) {
    outbox.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(gold)}});
    outbox.Send(Constants::PLAYER_DATA_POST_URL, {{"email", "a"}, {"data", "{}"}});
    ASSERT_TRUE(RunUntil([&] { return outbox.IsEmpty(); }));
  }
  FileWriter::Finish();
  onFileReplaced = nullptr;
  EXPECT_GT(writes, 0);
  EXPECT_EQ(writesOnFrameThread, 0);
  EXPECT_EQ(ReadFile(file), "[]");
  const std::lock_guard lock(mutex);
  ASSERT_EQ(filesAtPosts.size(), 6u);
  for (int gold = 1; gold <= 3; ++gold) {
    EXPECT_THAT(filesAtPosts[2 * gold - 2], testing::HasSubstr(nlohmann::json(Profile(gold)).dump()));
    EXPECT_THAT(filesAtPosts[2 * gold - 1], testing::HasSubstr(Constants::PLAYER_DATA_POST_URL.path));
  }
}

// A purchase posts its profile and its player data in one frame: a kill between two writes would keep the
// charge and lose what it bought.
TEST_F(Outbox, WhatOneFramePostsReachesTheDiskTogether) {
  std::vector<std::string> written;
  onFileReplaced = [&](const std::filesystem::path& path) {
    const std::lock_guard lock(mutex);
    if (path == file) written.push_back(ReadFile(file).value_or(""));
  };
  AnswerWith(kAcknowledged);
  RecordOutbox& outbox = NewOutbox();
  outbox.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(1)}});
  FileWriter::Finish();  // however quick the disk is
  outbox.Send(Constants::PLAYER_DATA_POST_URL, {{"email", "a"}, {"data", "{}"}});
  ASSERT_TRUE(RunUntil([&] { return outbox.IsEmpty(); }));
  FileWriter::Finish();
  onFileReplaced = nullptr;
  const std::lock_guard lock(mutex);
  ASSERT_FALSE(written.empty());
  // The profile goes out first, so the player data is left alone once the service has it.
  for (const std::string& content : written) {
    if (content.find(Constants::PLAYER_PROFILE_POST_URL.path) == std::string::npos) continue;
    EXPECT_THAT(content, testing::HasSubstr(Constants::PLAYER_DATA_POST_URL.path));
  }
}

// A refund that must wait for the account outlasts a restart in the file, and leaves it in the write that
// holds the profile it is given to: a kill at any moment neither loses it nor gives it twice.
TEST_F(Outbox, ARefundThatWaitsLeavesTheFileInTheWriteThatGivesIt) {
  RecordOutbox& before = NewOutbox();
  before.KeepRefund(R"({"gold":5})");
  before.Owner().Destroy();
  Frames(1);
  FileWriter::Finish();

  std::vector<std::string> written;
  onFileReplaced = [&](const std::filesystem::path& path) {
    const std::lock_guard lock(mutex);
    if (path == file) written.push_back(ReadFile(file).value_or(""));
  };
  RecordOutbox& after = NewOutbox();
  EXPECT_THAT(after.TakeRefunds(), ElementsAre(R"({"gold":5})"));
  after.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(6)}});
  Frames(1);
  FileWriter::Finish();
  onFileReplaced = nullptr;
  EXPECT_THAT(after.TakeRefunds(), testing::IsEmpty());
  const std::lock_guard lock(mutex);
  ASSERT_FALSE(written.empty());
  for (const std::string& content : written) {
    const bool given = content.find(Constants::PLAYER_PROFILE_POST_URL.path) != std::string::npos;
    EXPECT_NE(content.find("refundDue") != std::string::npos, given) << content;
  }
}

// A refusal that comes while nothing can give its refund back, as once the scene has gone at quitting, or in
// a run without the data hub, keeps that refund in the write that drops its operation, to be given at the
// next launch.
TEST_F(Outbox, ARefundThatNobodyCanTakeWaitsInTheFile) {
  AnswerWith({200, EngineUtility::EncryptData(R"({"error":"unknown pack"})")});
  const std::vector<WebField> pack{{"email", "a"}, {"pack", "3"}};
  Hold(true);
  RecordOutbox& quitting = NewOutbox();
  quitting.Perform(Constants::LOCAL_ENERGY_PACK_POST_URL, pack, R"({"gold":200})");
  ASSERT_TRUE(RunUntil([&] { return PostsSoFar() == 1; }));
  quitting.AppQuitting();
  quitting.AppSaving();
  Scenes::Clear();
  App::onQuit();
  Hold(false);
  Http::FinishOrdered(support::kPatience);
  FileWriter::Finish();
  EXPECT_EQ(ReadFile(file), R"([{"refundDue":"{\"gold\":200}"}])");

  RecordOutbox& alone = NewOutbox();
  const auto refused = alone.Perform(Constants::LOCAL_ENERGY_PACK_POST_URL, pack, R"({"gold":25})");
  ASSERT_TRUE(RunUntil([&] { return refused.IsReady(); }));
  FileWriter::Finish();
  EXPECT_EQ(nlohmann::json::parse(ReadFile(file).value()).size(), 2u);
  EXPECT_THAT(alone.TakeRefunds(), ElementsAre(R"({"gold":200})", R"({"gold":25})"));
  EXPECT_THAT(alone.TakeRefunds(), testing::IsEmpty());
}

// The service remembers an operation's answer for a month, so the device gives up on one long before: older,
// it is taken as refused, and its refund given.
TEST_F(Outbox, AnOperationHeldTooLongIsGivenUpAndRefunded) {
  expectedErrors = 1;
  AnswerWith(kAcknowledged);
  const auto daysAgo = [](int days) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               (std::chrono::system_clock::now() - std::chrono::days(days)).time_since_epoch())
        .count();
  };
  const auto operation = [](const std::string& id, const std::string& refund) {
    return nlohmann::json{
        {"path", Constants::LOCAL_ENERGY_PACK_POST_URL.path},
        {"fields", nlohmann::json::parse(R"([["email","a"],["pack","1"],["operation",")" + id + R"("]])")},
        {"refund", refund}};
  };
  nlohmann::json stored{operation("old", R"({"gold":25})"), operation("recent", R"({"gold":80})"),
                        operation("unstamped", R"({"gold":200})")};
  stored[0]["made"] = daysAgo(protocol::kOperationHeldDays + 1);
  stored[1]["made"] = daysAgo(protocol::kOperationHeldDays - 1);
  std::ofstream(file) << stored.dump();
  const int gold = profile.gold;
  RecordOutbox& outbox = NewOutbox();
  ASSERT_TRUE(RunUntil([&] { return outbox.IsEmpty(); }));
  std::vector<std::string> packs;
  std::ranges::copy_if(Received(), std::back_inserter(packs), [](const std::string& post) {
    return post.starts_with(Constants::LOCAL_ENERGY_PACK_POST_URL.path);
  });
  const auto pack = [](const std::string& id) {
    return Post(Constants::LOCAL_ENERGY_PACK_POST_URL.path,
                {{"email", "a"}, {"pack", "1"}, {"operation", id}});
  };
  EXPECT_THAT(packs, ElementsAre(pack("recent"), pack("unstamped")));
  EXPECT_EQ(profile.gold, gold + 25) << "the refund of the one given up";
}

// One too large for the service, and one whose waiter throws.
TEST_F(Outbox, ACopyThatCannotBeSentIsDroppedAndTheOthersGoOn) {
  expectedErrors = 2;
  AnswerWith(kAcknowledged);
  RecordOutbox& outbox = NewOutbox();
  const auto tooLarge = outbox.Send(Constants::PLAYER_DATA_POST_URL,
                                    {{"email", "a"}, {"data", std::string(kMostPostedBytes, 'x')}});
  outbox.Send(Constants::MISSION_POST_URL, {{"email", "a"}, {"data", "[]"}}).Then([](const auto&) {
    throw std::runtime_error("a careless waiter");
  });
  outbox.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(1)}});
  ASSERT_TRUE(RunUntil([&] { return outbox.IsEmpty(); }));
  EXPECT_TRUE(tooLarge.Value().IsRefused());
  outbox.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(2)}});
  ASSERT_TRUE(RunUntil([&] { return outbox.IsEmpty(); }));
  EXPECT_THAT(
      Received(),
      ElementsAre(Post(Constants::MISSION_POST_URL.path, {{"email", "a"}, {"data", "[]"}}),
                  Post(Constants::PLAYER_PROFILE_POST_URL.path, {{"email", "a"}, {"data", Profile(1)}}),
                  Post(Constants::PLAYER_PROFILE_POST_URL.path, {{"email", "a"}, {"data", Profile(2)}})));
}

// No frame runs while quitting waits for posts. What the service has not acknowledged stays for the next
// launch, and a copy posted once the rest was handed over joins them.
TEST_F(Outbox, QuittingHandsOnWhatWaitsBehindAPostInFlight) {
  const std::vector<WebField> profile1{{"email", "a"}, {"data", Profile(1)}},
      data{{"email", "a"}, {"data", "{}"}}, missions{{"email", "a"}, {"data", "[]"}};
  for (const bool isAcknowledged : {true, false}) {
    AnswerWith(isAcknowledged ? kAcknowledged : kBusy);
    Hold(true);
    RecordOutbox& outbox = NewOutbox();
    outbox.Send(Constants::PLAYER_PROFILE_POST_URL, profile1);
    ASSERT_TRUE(RunUntil([&] {
      const std::lock_guard lock(mutex);
      return received.size() == 1;
    }));
    outbox.Send(Constants::PLAYER_DATA_POST_URL, data);
    outbox.AppQuitting();
    outbox.AppSaving();
    outbox.Send(Constants::MISSION_POST_URL, missions);
    Scenes::Clear();
    App::onQuit();
    Hold(false);
    Http::FinishOrdered(support::kPatience);
    FileWriter::Finish();

    const auto posts = Received();
    EXPECT_EQ(posts.size(), isAcknowledged ? 3u : 1u);
    EXPECT_EQ(posts.back(),
              isAcknowledged
                  ? Post(Constants::MISSION_POST_URL.path, {{"email", "a"}, {"data", "[]"}})
                  : Post(Constants::PLAYER_PROFILE_POST_URL.path, {{"email", "a"}, {"data", Profile(1)}}));
    const auto left = nlohmann::json::parse(ReadFile(file).value());
    EXPECT_EQ(left.size(), isAcknowledged ? 0u : 3u);
  }
}

// A purchase that the scene posts as it goes: its profile and its player data.
struct PostsAsItGoes : Component {
  Ref<RecordOutbox> outbox;

  void Destroyed() override {
    outbox->Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", R"({"gold":3})"}});
    outbox->Send(Constants::PLAYER_DATA_POST_URL, {{"email", "a"}, {"data", "{}"}});
  }
};

// With nothing in flight, the first of them would go out at once if each were written by itself.
TEST_F(Outbox, WhatTheSceneSendsAsItGoesReachesTheDiskTogetherBeforeAnyOfItGoesOut) {
  AnswerWith(kAcknowledged);
  RecordOutbox& outbox = NewOutbox();
  NewObject().Add<PostsAsItGoes>().outbox = &outbox;
  QuitApp();
  Http::FinishOrdered(support::kPatience);
  FileWriter::Finish();
  EXPECT_EQ(Received().size(), 2u);
  EXPECT_EQ(ReadFile(file), "[]");
  const std::lock_guard lock(mutex);
  ASSERT_FALSE(filesAtPosts.empty());
  EXPECT_THAT(filesAtPosts[0], testing::HasSubstr(Constants::PLAYER_PROFILE_POST_URL.path));
  EXPECT_THAT(filesAtPosts[0], testing::HasSubstr(Constants::PLAYER_DATA_POST_URL.path));
}

// A quit that comes in the same poll as going to the background: the pause hands over nothing, and the rest
// of the frame still releases the outbox, as a link that is settled does.
TEST_F(Outbox, APauseThatMeetsAQuitAskedForHandsOverNothing) {
  AnswerWith(kAcknowledged);
  RecordOutbox& outbox = NewOutbox();
  outbox.Hold();
  outbox.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(1)}});
  Frames(1);
  App::Quit();
  PauseApp(true);
  outbox.Release();
  outbox.Send(Constants::PLAYER_DATA_POST_URL, {{"email", "a"}, {"data", "{}"}});
  QuitApp();
  Http::FinishOrdered(support::kPatience);
  FileWriter::Finish();
  EXPECT_THAT(
      Received(),
      ElementsAre(Post(Constants::PLAYER_PROFILE_POST_URL.path, {{"email", "a"}, {"data", Profile(1)}}),
                  Post(Constants::PLAYER_DATA_POST_URL.path, {{"email", "a"}, {"data", "{}"}})));
  EXPECT_EQ(ReadFile(file), "[]");
}

// A full disk, here a file where the folder should be: the copy stays in memory, goes nowhere until a write
// has put it on the disk, and is written again once the disk can take it.
TEST_F(Outbox, AFailedWriteIsLoggedAndTriedAgainBeforeTheCopyGoesOut) {
  expectedErrors = 1;
  AnswerWith(kAcknowledged);
  const std::filesystem::path folder = directory.Path() / "full", inFolder = folder / "outbox.json";
  std::ofstream(folder) << "";
  RecordOutbox& outbox =
      *Instantiate([&](Object& object) { object.Add<RecordOutbox>().file = inFolder; }).Get<RecordOutbox>();
  const int errorsBefore = LoggedErrors();
  outbox.Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", Profile(1)}});
  ASSERT_TRUE(RunUntil([&] { return LoggedErrors() > errorsBefore; }));
  Frames(10);
  FileWriter::Finish();
  EXPECT_THAT(Received(), testing::IsEmpty());
  EXPECT_FALSE(outbox.IsEmpty());

  std::filesystem::remove(folder);
  std::filesystem::create_directory(folder);
  ASSERT_TRUE(RunUntil([&] { return outbox.IsEmpty(); }));
  FileWriter::Finish();
  EXPECT_THAT(Received(), ElementsAre(Post(Constants::PLAYER_PROFILE_POST_URL.path,
                                           {{"email", "a"}, {"data", Profile(1)}})));
  EXPECT_EQ(ReadFile(inFolder), "[]");
}

// Posts a profile when it hears of a pause or of quitting, as the match does.
struct PostsOnHearing : Component {
  Ref<RecordOutbox> outbox;
  std::function<void()> onHearing;

  void AppPaused(bool paused) override {
    if (paused) Post();
  }
  void AppQuitting() override { Post(); }
  void Post() {
    if (onHearing) onHearing();
    outbox->Send(Constants::PLAYER_PROFILE_POST_URL, {{"email", "a"}, {"data", R"({"gold":2})"}});
  }
};

// Held back: the outbox holds, as while a link is in doubt. In flight: the service answers the first post
// only once the poster has heard.
enum class Service { Answering, Away, HeldBack, InFlight };

struct Hearing {
  bool isPosterFirst;  // to hear of it, before the outbox
  Service service;
};

// Whichever component hears first, a copy posted on hearing is at the service or in the file, as is one that
// was posted before.
class OutboxHearing : public Outbox, public testing::WithParamInterface<Hearing> {
 protected:
  OutboxHearing() {
    const Service service = GetParam().service;
    AnswerWith(IsAnswering() ? kAcknowledged : kBusy);
    if (GetParam().isPosterFirst) poster = &NewObject("poster").Add<PostsOnHearing>();
    outbox = &NewOutbox();
    if (!GetParam().isPosterFirst) poster = &NewObject("poster").Add<PostsOnHearing>();
    poster->outbox = outbox;
    if (service == Service::HeldBack) outbox->Hold();
    if (service == Service::InFlight) {
      Hold(true);
      poster->onHearing = [this] { Hold(false); };
    }
    outbox->Send(Constants::PLAYER_DATA_POST_URL, {{"email", "a"}, {"data", "{}"}});
    Frames(1);
    if (service == Service::InFlight) {
      EXPECT_TRUE(RunUntil([&] {
        const std::lock_guard lock(mutex);
        return received.size() == 1;
      }));
    }
  }
  ~OutboxHearing() override { Hold(false); }

  bool IsAnswering() const {
    return GetParam().service == Service::Answering || GetParam().service == Service::InFlight;
  }

  // Each copy as the service would be sent it, from the file.
  std::vector<std::string> Kept() const {
    std::vector<std::string> kept;
    for (const auto& copy : nlohmann::json::parse(ReadFile(file).value())) {
      kept.push_back(Post(copy.at("path"), copy.at("fields").get<support::FormFields>()));
    }
    return kept;
  }
  // Those acknowledged, as every post is when the service answers.
  std::vector<std::string> Acknowledged() { return IsAnswering() ? Received() : std::vector<std::string>{}; }

  const std::string data = Post(Constants::PLAYER_DATA_POST_URL.path, {{"email", "a"}, {"data", "{}"}});
  const std::string profile =
      Post(Constants::PLAYER_PROFILE_POST_URL.path, {{"email", "a"}, {"data", R"({"gold":2})"}});
  RecordOutbox* outbox = nullptr;
  PostsOnHearing* poster = nullptr;
};

TEST_P(OutboxHearing, QuittingKeepsWhatIsPostedOnHearingIt) {
  QuitApp();
  Http::FinishOrdered(support::kPatience);  // however slow the machine
  FileWriter::Finish();
  const auto kept = Kept();
  const auto acknowledged = Acknowledged();
  // In one of the two places, and taken by the service at most once.
  for (const std::string& copy : {data, profile}) {
    EXPECT_EQ(std::ranges::count(kept, copy) + std::ranges::count(acknowledged, copy), 1) << copy;
  }
  if (GetParam().service == Service::HeldBack) {
    EXPECT_THAT(Received(), testing::IsEmpty());
  }
}

TEST_P(OutboxHearing, PausingStoresWhatIsPostedOnHearingIt) {
  PauseApp(true);
  // A phone may end a paused program here.
  EXPECT_THAT(Kept(), testing::IsSupersetOf(std::vector{data, profile}));

  PauseApp(false);
  Received();
  if (GetParam().service == Service::HeldBack) outbox->Release();
  // Tried again, and again kept.
  ASSERT_TRUE(RunUntil([&] {
    const std::lock_guard lock(mutex);
    return !received.empty();
  }));
  if (IsAnswering()) {
    ASSERT_TRUE(RunUntil([&] { return outbox->IsEmpty(); }));
    EXPECT_THAT(Received(), testing::IsSupersetOf(std::vector{profile}));
  } else {
    FileWriter::Finish();
    EXPECT_THAT(Kept(), testing::IsSupersetOf(std::vector{data, profile}));
  }
}

std::string NameOf(const testing::TestParamInfo<Hearing>& info) {
  constexpr const char* kServices[] = {"Answering", "Away", "HeldBack", "InFlight"};
  return fmt::format("{}{}", info.param.isPosterFirst ? "PosterFirst" : "OutboxFirst",
                     kServices[static_cast<int>(info.param.service)]);
}

INSTANTIATE_TEST_SUITE_P(, OutboxHearing,
                         testing::Values(Hearing{true, Service::Answering},
                                         Hearing{false, Service::Answering}, Hearing{true, Service::Away},
                                         Hearing{false, Service::Away}, Hearing{true, Service::HeldBack},
                                         Hearing{false, Service::HeldBack}, Hearing{true, Service::InFlight},
                                         Hearing{false, Service::InFlight}),
                         NameOf);

}  // namespace
}  // namespace Tamrick
